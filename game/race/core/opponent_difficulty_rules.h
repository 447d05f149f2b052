#pragma once

#include <vector>

#include "platform/math/animation_curve.h"

enum class AILevelType { LOW = 0, MEDIUM = 1, HIGH = 2 };

// One opponent's difficulty: its kind and the factor on its stats.
struct AILevelData {
    float scaleValue = 1.0f;  // factor applied to the opponent's stats
    float pointRate = 0.0f;   // the rating from which this kind is handed out
    float pointExtra = 0.0f;  // added to the rating before the factor is computed
    AILevelType type = AILevelType::MEDIUM;
};

// Turns the player's rating into the opponents' difficulty entries and speed curves. The
// values are the authored ones of the opponent difficulty component.
struct OpponentDifficulty {
    engine::AnimationCurve realTimeCurve;  // nothing reads it
    // Speed factor over lap progress (0 .. 1), one curve per opponent style.
    std::vector<engine::AnimationCurve> realTimeCurveList;
    float _scaleUp = 0.15f;   // factor gain per rating point
    float _scaleDown = 1.0f;  // rating pivot
    float _levelPointMin = 0.0f;
    float _levelPointMax = 1.5f;
    AILevelData levelHigh{1.0f, 0.8f, 0.0f, AILevelType::HIGH};
    AILevelData levelMedium{1.0f, 0.5f, 0.0f, AILevelType::MEDIUM};
    AILevelData levelLow{1.0f, 0.2f, 0.0f, AILevelType::LOW};
    int realTimeCurveListCount = 3;

    // The stat factor of a rating: 0.95 + 0.15 x rating (rating within 0 .. 1.5) by default.
    float ScaleValue(float playerLevelPoint) const;
    // One entry per opponent in grid order; at least three, however few are asked for.
    std::vector<AILevelData> AIList(float playerLevelPoint, int take) const;
    // The factor of curve `index` (wrapped to the curves there are) at `process`, within
    // minValue .. maxValue; 1 when there is no curve to read.
    float ScaleValueRealTime(int index, float process, float minValue, float maxValue) const;

    // What a race gets when there is no difficulty to ask: `take` entries of factor 1.
    static std::vector<AILevelData> NeutralList(int take);
};
