/*
 * Copies the levels and amounts as given and queues a reveal only for a positive amount, so 50
 * coins and 0 cash reveal coins alone.
 */
#include "game/frontend/screens/level_up_show.h"

LevelUpShow LevelUpShow::For(int lastShownLevel, int playerLevel, int pendingCoins,
                             int pendingCash) {
    LevelUpShow show;
    show.fromLevel = lastShownLevel;
    show.toLevel = playerLevel;
    show.coins = pendingCoins;
    show.cash = pendingCash;
    if (pendingCoins > 0) show.reveals.push_back(Reward::Coin);
    if (pendingCash > 0) show.reveals.push_back(Reward::Cash);
    return show;
}
