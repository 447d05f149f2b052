#pragma once

// The kinds of pick-up on a track.
enum class ItemType { COIN = 0, CASH = 1, NITRO = 2 };

// What collecting a pick-up adds while the race is on.
struct PickupGain {
    int coins = 0;
    int cash = 0;
    float nitro = 0.0f;
};

class PickupRules {
public:
    // Coins and cash count whole units (the value truncated); nitro adds the value.
    static PickupGain Gain(ItemType type, float value) {
        PickupGain gain;
        if (type == ItemType::COIN) gain.coins = static_cast<int>(value);
        if (type == ItemType::CASH) gain.cash = static_cast<int>(value);
        if (type == ItemType::NITRO) gain.nitro = value;
        return gain;
    }
};
