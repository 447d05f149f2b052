#pragma once

#include <cstdint>

class GameData;

// What the home screen shows when the player comes back to it: at most one home tutorial or,
// when none is due and suggestions are still allowed, the upgrade-now popup or the lucky wheel.
enum class HomeSuggestionShow {
    Nothing,
    UpgradeTutorial,
    HelmetTutorial,  // with the granted helmet's id
    FreeGoldTutorial,
    BuyBikeTutorial,  // with the bike's id
    UpgradeNow,
    LuckyWheel,
};

struct HomeSuggestion {
    HomeSuggestionShow show = HomeSuggestionShow::Nothing;
    int32_t itemId = 0;
};

// The home suggestion check, in its fixed order. A tutorial due is marked done and clears
// `useSuggestion`; the helmet tutorial's helmet is granted (owned, not worn) and the upgrade-now
// popup's loss count starts again from 0, each saved before anything shows. Nothing happens
// before the player record is loaded.
HomeSuggestion DecideHomeSuggestion(GameData& data, bool& useSuggestion);
