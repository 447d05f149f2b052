#pragma once

#include "platform/scene/component.h"

// Breathes the object's scale on real time, so it still moves while the game is slowed down.
class PulseScale : public engine::Component {
public:
    float amount = 0.12f;
    float speed = 6.0f;

    void Update() override;
};
