#pragma once

#include <string>
#include <vector>

#include "game/app/shared/singleton.h"
#include "game/race/core/opponent_difficulty_rules.h"

// The opponents' strength from the player's rating, for the whole run of the app. A later
// copy replaces the instance. The static operations act on the instance.
class AIGameLevel : public StaticInstance<AIGameLevel>, public OpponentDifficulty {
public:
    static AIGameLevel* instance() { return Instance(); }

    // The four scale fields of the instance; without one the reads give the built-in
    // defaults and the writes are dropped.
    static float scaleUp();
    static void set_scaleUp(float value);
    static float scaleDown();
    static void set_scaleDown(float value);
    static float levelPointMin();
    static void set_levelPointMin(float value);
    static float levelPointMax();
    static void set_levelPointMax(float value);

    // With more than two rates: high, medium and low in that order; the rest are ignored.
    static void SetAILevel(const std::vector<float>& pointRates);
    static float GetScaleValue(float playerLevelPoint);
    // One entry per opponent, at least three. Without an instance the race still gets
    // `take` entries, all of factor 1.
    static std::vector<AILevelData> GetAIList(float playerLevelPoint, int take);
    // 1 without an instance or without curves.
    static float GetScaleValueRealTime(int index, float process, float minValue, float maxValue);

    // A persistent object carrying the component with the authored values of
    // content/opponents/difficulty (defaults where the file is missing or wrong).
    static AIGameLevel& Create();
    static AIGameLevel& Create(const OpponentDifficulty& values);

protected:
    void Awake() override;
};
