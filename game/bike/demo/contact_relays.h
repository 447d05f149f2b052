#pragma once

#include <optional>

#include "platform/core/event.h"
#include "platform/physics/collision.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Collider;
}

// Relays its object's contacts to three events; the contact is readable during the call.
class GetCollision : public engine::Component {
public:
    engine::Event<> onCollisionEnter, onCollisionStay, onCollisionExit;

    // The contact of the last call, kept (a copy) until the end event.
    const engine::Collision* CurrentCollision() const { return current_ ? &*current_ : nullptr; }

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    std::optional<engine::Collision> current_;
};

// The same for trigger contacts, passing the other collider on.
class GetTrigger : public engine::Component {
public:
    engine::Event<engine::Collider&> onTriggerEnter, onTriggerStay, onTriggerExit;

    engine::Collider* CurrentTrigger() const { return current_.get(); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::WeakRef<engine::Collider> current_;
};
