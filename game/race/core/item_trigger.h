#pragma once

#include "game/race/rules/pickup_rules.h"
#include "platform/scene/component.h"

// A pick-up on the track: the player's bike collects it once.
class ItemTrigger : public engine::Component {
public:
    ItemType itemType = ItemType::COIN;
    float value = 1.0f;
    bool isActive = true;

    void OnTriggerEnter(engine::Collider& other) override;
    void DeActive();
    void Active();
    // Back after 2 s of game time; nothing calls it in a race.
    void ReSpawn();
};
