/*
 * Keeps the win and lose streaks exclusive and turns them into a level point. The point getters
 * write their repaired value back, which is why they are not const.
 */
#include "game/app/data/user_data.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/log.h"

void UserData::set_levelPoint(float value) {
    _levelPoint = value <= 0.0f ? 0.0f : value;
}

float UserData::winPoint() {
    if (_winPoint <= 0.0f) _winPoint = 0.1f;
    return _winPoint;
}

float UserData::losePoint() {
    if (_losePoint >= 0.0f) _losePoint = -1.0f;
    return _losePoint;
}

void UserData::set_winStreak(int32_t value) {
    _winStreak = value;
    if (value > 0) _loseStreak = 0;
}

void UserData::set_loseStreak(int32_t value) {
    _loseStreak = value;
    if (value > 0) _winStreak = 0;
}

void UserData::SetLevelPoint() {
    const float win = winPoint() * static_cast<float>(winStreak());
    const float lose = losePoint() * static_cast<float>(loseStreak());
    // A point of 0.5 with three wins at 0.1 gives about 0.8; with one loss at -1 it gives -0.5,
    // which the next line raises to 0.
    float point = std::clamp(levelPoint() + win + lose, -2.0f, 2.0f);
    if (point < 0.0f) point = 0.0f;
    set_levelPoint(point);
    engine::Log::Info("Set Level Point: winStreak: " + std::to_string(winStreak()) +
                      " loseStreak: " + std::to_string(loseStreak()) +
                      " levelPoint: " + engine::ToString(levelPoint()));
}
