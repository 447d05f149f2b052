/*
 * Both functions only read the values handed to them; the tap rules are tried from locked to
 * suggestion to race, so the first that fits wins.
 */
#include "game/frontend/screens/level_tap.h"

#include "game/app/data/level_data.h"

LevelTap DecideLevelTap(const LevelTapInput& tap) {
    if (!tap.open) return LevelTap::Locked;
    // Equal speeds count as too slow.
    const bool tooSlow = tap.bikeSpeed <= tap.levelSpeed;
    if (tap.suggestionAvailable && tooSlow && tap.levelId != tap.lastSuggestedId)
        return LevelTap::SuggestUpgrade;
    return LevelTap::Race;
}

int LastOpenLevelIndex(const std::vector<LevelData>& levels) {
    int last = -1;
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].isOwner) last = static_cast<int>(i);
    return last;
}
