#include "game/race/race_sounds.h"

// The effects player joins the game with the sound set; until then the race is silent.
void RaceSounds::ReadyGo() {}
void RaceSounds::Complete() {}
void RaceSounds::Crash() {}
void RaceSounds::Destroy() {}
void RaceSounds::NitroItem() {}
void RaceSounds::CoinItem() {}
