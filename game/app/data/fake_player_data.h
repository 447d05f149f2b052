#pragma once

#include <cstdint>
#include <string>

// One row of the race standings; the race fills it.
struct FakePlayerData {
    std::string name;
    int32_t order = 0;
    std::string avatar;  // flag picture
    bool isPlayer = false;
    int32_t lapComplete = 0;
    int32_t topCount = 0;  // laps completed in the lead
    float time = 0.0f;     // seconds
    std::string carName;
    float distance = 0.0f;
};
