/*
 * Looks levels up by id and returns pointers into mode.listLevel, which hold only while that list
 * is not resized.
 */
#include "game/frontend/screens/map_choice.h"

#include "game/app/data/level_data.h"

namespace {

LevelData* LevelById(ModeLevelData& mode, int id) {
    for (LevelData& level : mode.listLevel)
        if (level.id == id) return &level;
    return nullptr;
}

}  // namespace

std::vector<LevelData*> MapChoiceLevels(ModeLevelData& mode, bool modeSwapsMaps, int currentId,
                                        int cellCount) {
    std::vector<LevelData*> cells;
    const int count = static_cast<int>(mode.listLevel.size());
    for (int i = 0; i < cellCount; ++i) {
        const int id = currentId + i;
        LevelData* level = LevelById(mode, id);
        // The exchange finds levels by their place in the list (id - 1).
        const bool swappable = modeSwapsMaps && id >= 1 && id <= count;
        // Cell 0 skips the swap test. With ids 1 to 5, current id 3 and four cells, a swapping
        // mode gives 3, 4, 5, null.
        cells.push_back(level && (i == 0 || swappable) ? level : nullptr);
    }
    return cells;
}
