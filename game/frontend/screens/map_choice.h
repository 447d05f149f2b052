#pragma once

#include <vector>

struct LevelData;
struct ModeLevelData;

// The maps offered for the next race: cell i shows the level whose id is the current level's
// plus i. The data manager exchanges maps within the first mode's levels only, so in any other
// mode only the current map (cell 0) can take effect; cells that cannot are left empty (null)
// and hidden, as are cells past the last level.
std::vector<LevelData*> MapChoiceLevels(ModeLevelData& mode, bool modeSwapsMaps, int currentId,
                                        int cellCount);
