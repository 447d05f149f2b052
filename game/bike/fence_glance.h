#pragma once

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Rigidbody;
}
class Tressik;

// Lets a bike that touches a fence or wall at a glancing angle slide along it and ride on,
// where the grip would otherwise hold it against the wall with its heading pointing in.
class FenceGlanceContact : public engine::Component {
public:
    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

private:
    void Glance(const engine::Collision& collision);

    engine::WeakRef<Tressik> bike_;
    engine::WeakRef<engine::Rigidbody> body_;
};
