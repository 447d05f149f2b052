/*
 * Computes the opponents' strength from the player's rating without touching any scene object.
 * AIList picks the kinds for the grid and gets each factor from ScaleValue, while
 * ScaleValueRealTime varies the speed during the race from a curve.
 */
#include "game/race/core/opponent_difficulty_rules.h"

#include <algorithm>

#include "platform/math/mathf.h"

using engine::Mathf::Clamp;

float OpponentDifficulty::ScaleValue(float playerLevelPoint) const {
    const float counted = Clamp(playerLevelPoint, _levelPointMin, _levelPointMax);
    // _scaleDown counts twice, as a tenth added to the base and as the pivot. By default a rating
    // of 2 is clamped to 1.5 and gives 0.1 + 1 + 0.15 x 0.5 = 1.175.
    return _scaleDown * 0.1f + 1.0f - _scaleUp * (_scaleDown - counted);
}

std::vector<AILevelData> OpponentDifficulty::AIList(float playerLevelPoint, int take) const {
    const float p = playerLevelPoint;
    auto entry = [&](const AILevelData& level) {
        AILevelData made;
        made.scaleValue = ScaleValue(level.pointExtra + p);
        made.type = level.type;
        return made;
    };
    // The third entry is a medium opponent of factor 1 whatever the rating, which is why
    // mediumCount starts at 2.
    std::vector<AILevelData> list{entry(levelHigh), entry(levelMedium), AILevelData{}};
    int highCount = 1;
    int mediumCount = 2;
    // A zero rate gives an infinite ratio, which the rounding saturates, so no division
    // can leave the limits below.
    const int highAllowed =
        engine::Mathf::Clamp(engine::Mathf::RoundToInt(p / levelHigh.pointRate), 1, 2);
    // Each pass adds one entry, trying high, then medium, then low. With a rating of 1.5, 8
    // entries and default rates, highAllowed is 2 and the medium limit 3.2, so the result is 2
    // high, 4 medium and 2 low.
    while (static_cast<int>(list.size()) < take) {
        if (p >= levelHigh.pointRate && highCount < highAllowed) {
            list.push_back(entry(levelHigh));
            ++highCount;
        } else if (p >= levelMedium.pointRate &&
                   0.4f * static_cast<float>(take) > static_cast<float>(mediumCount)) {
            list.push_back(entry(levelMedium));
            ++mediumCount;
        } else {
            list.push_back(entry(levelLow));
        }
    }
    return list;
}

float OpponentDifficulty::ScaleValueRealTime(int index, float process, float minValue,
                                             float maxValue) const {
    // The count is taken when the component is made; never read past the curves there are.
    const int count = std::min(realTimeCurveListCount, static_cast<int>(realTimeCurveList.size()));
    if (count <= 0) return 1.0f;
    // The second step handles negative indices, as % keeps the sign in C++: with 3 curves, -1
    // becomes 2 and 4 becomes 1.
    const int wrapped = ((index % count) + count) % count;
    const float value = realTimeCurveList[static_cast<size_t>(wrapped)].Evaluate(process);
    return Clamp(value, minValue, maxValue);
}

std::vector<AILevelData> OpponentDifficulty::NeutralList(int take) {
    // A negative count is raised to 0, since converting it to size_t would ask for an enormous
    // list.
    return std::vector<AILevelData>(static_cast<size_t>(std::max(take, 0)), AILevelData{});
}
