#pragma once

#include <vector>

// What the level-up popup plays: the level text counts from the level last shown to the new
// one, then the positive rewards are revealed, coins before cash.
struct LevelUpShow {
    enum class Reward { Coin, Cash };

    int fromLevel = 1;
    int toLevel = 1;
    int coins = 0;
    int cash = 0;
    std::vector<Reward> reveals;

    static LevelUpShow For(int lastShownLevel, int playerLevel, int pendingCoins, int pendingCash);
};
