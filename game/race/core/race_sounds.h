#pragma once

// The race's one-shot effects; each plays only where the sound effects exist.
class RaceSounds {
public:
    static void ReadyGo();
    static void Complete();
    static void Crash();
    static void Destroy();
    static void NitroItem();
    static void CoinItem();
};
