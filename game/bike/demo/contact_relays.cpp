/*
 * Stores each physics contact in current_ and then fires the matching event, so a listener can
 * read the contact while it is being called. There is one slot per component: with several
 * contacts at once it holds the one reported last.
 */
#include "game/bike/demo/contact_relays.h"

#include "platform/physics/collider.h"

void GetCollision::OnCollisionEnter(const engine::Collision& collision) {
    // Stored before the event, which carries no argument: listeners get the contact through
    // CurrentCollision().
    current_ = collision;
    onCollisionEnter.Invoke();
}

void GetCollision::OnCollisionStay(const engine::Collision& collision) {
    current_ = collision;
    onCollisionStay.Invoke();
}

void GetCollision::OnCollisionExit(const engine::Collision& collision) {
    current_ = collision;
    onCollisionExit.Invoke();
    // Cleared only after the listeners have run, so they can still read the contact that ended.
    current_.reset();
}

void GetTrigger::OnTriggerEnter(engine::Collider& other) {
    current_ = &other;
    onTriggerEnter.Invoke(other);
}

void GetTrigger::OnTriggerStay(engine::Collider& other) {
    current_ = &other;
    onTriggerStay.Invoke(other);
}

void GetTrigger::OnTriggerExit(engine::Collider& other) {
    current_ = &other;
    onTriggerExit.Invoke(other);
    current_ = nullptr;
}
