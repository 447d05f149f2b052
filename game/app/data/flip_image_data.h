#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/app/data/enums.h"

// One prize of the card-flip game.
struct FlipImageData {
    FlipDataType type = FlipDataType::CASH;
    std::string sprite;
    int32_t valueCoinReward = 0;
    int32_t valueCashReward = 0;

    FlipImageData() = default;
    FlipImageData(FlipDataType prizeType, std::string picture)
        : type(prizeType), sprite(std::move(picture)) {}

    bool operator==(const FlipImageData&) const = default;
};

struct FlipImageDatas {
    std::vector<FlipImageData> listFlipImageData;
    std::vector<std::string> listSprite;

    // Authoring: one prize per picture, its kind from the picture's position, no rewards.
    void ForceData();

    bool operator==(const FlipImageDatas&) const = default;
};
