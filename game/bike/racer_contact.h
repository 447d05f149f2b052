#pragma once

#include "game/bike/racer_contact_rules.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Rigidbody;
}
class Tressik;

// Keeps contact between racers a shove: after each physics step in which the bike touched
// another racer, the velocity the contact gave it beyond the limits is taken back, and so
// is the distance that extra velocity covered in the step.
class RacerContact : public engine::Component {
public:
    RacerShoveLimits limits;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

private:
    void Limit(const engine::Collision& collision);

    engine::WeakRef<Tressik> bike_;
    engine::WeakRef<engine::Rigidbody> body_;
};
