#pragma once

#include "platform/scene/component.h"

// Where a track puts a pick-up and what it gives: a plain record the race reads to make the
// pick-up live. `itemType` 0 coin, 1 cash, 2 nitro; `value` coins or cash added, or nitro
// gauge added.
class PickupSpot : public engine::Component {
public:
    int itemType = 0;
    float value = 1.0f;
};
