/*
 * Answers difficulty queries with constants, storing nothing between calls.
 */
#pragma once

#include <vector>

#include "game/app/shared/singleton.h"

// Stand-in until the opponents' difficulty lands: every opponent at factor 1.
enum class AILevelType { LOW = 0, MEDIUM = 1, HIGH = 2 };
struct AILevelData {
    float scaleValue = 1.0f;
    float pointRate = 0.0f;
    float pointExtra = 0.0f;
    AILevelType type = AILevelType::MEDIUM;
};
class AIGameLevel : public StaticInstance<AIGameLevel> {
public:
    // Returns at least 3 entries: take 0 or -1 gives 3, 5 gives 5. Testing before the cast keeps a
    // negative from becoming a huge size.
    static std::vector<AILevelData> GetAIList(float, int take) {
        return std::vector<AILevelData>(static_cast<size_t>(take < 3 ? 3 : take));
    }
    static float GetScaleValueRealTime(int, float, float, float) { return 1.0f; }
};
