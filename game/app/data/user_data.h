#pragma once

#include <cstdint>

// Race statistics of the player record. The underscored members are reached through the
// properties below (getter `x()`, setter `set_x(value)`), which repair out-of-range values.
struct UserData {
    int32_t totalPlay = 0;
    int32_t totalWin = 0;
    int32_t totalLose = 0;
    float _levelPoint = 0.0f;
    float _winPoint = 0.1f;
    float _losePoint = -1.0f;
    int32_t _winStreak = 0;
    int32_t _loseStreak = 0;

    float levelPoint() const { return _levelPoint; }
    void set_levelPoint(float value);
    // A stored win point <= 0 is repaired to 0.1, a stored lose point >= 0 to -1.
    float winPoint();
    void set_winPoint(float value) { _winPoint = value; }
    float losePoint();
    void set_losePoint(float value) { _losePoint = value; }
    int32_t winStreak() const { return _winStreak; }
    // A win streak ends the lose streak and the other way round.
    void set_winStreak(int32_t value);
    int32_t loseStreak() const { return _loseStreak; }
    void set_loseStreak(int32_t value);

    // Moves the level point by the streaks, kept within 0..2.
    void SetLevelPoint();

    bool operator==(const UserData&) const = default;
};
