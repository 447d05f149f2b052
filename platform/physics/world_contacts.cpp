// Contacts and triggers of a step, found in Bullet's manifolds and delivered to components.

#include <algorithm>
#include <optional>

#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/weak_ref.h"

namespace engine {

namespace {
// Finds which collider a contact point belongs to. A lone collider or a body using its child's
// shape directly ignores the index; a compound body uses it as a position in children, so -1 or
// one past the end gives null. A body with directShape set must have at least one child.
ColliderEntry* SideOf(const WorldObject& owner, int index) {
    if (owner.collider) return owner.collider;
    if (owner.body && owner.body->directShape) return owner.body->children.front();
    if (!owner.body || index < 0 || index >= static_cast<int>(owner.body->children.size()))
        return nullptr;
    return owner.body->children[static_cast<size_t>(index)];
}

// The components that hear about a collider's contacts: its object's and its body's, of
// the classes that override a contact hook.
void Receivers(const ColliderEntry& entry, std::vector<WeakRef<Component>>& out) {
    out.clear();
    // Weak references are kept because a callback may destroy a component that is still waiting
    // its turn.
    const auto add = [&](Component* c) {
        if (c->hearsContacts()) out.emplace_back(c);
    };
    GameObject& own = entry.collider->gameObject();
    own.ForEachComponent<Component>(add);
    if (!entry.body) return;
    GameObject& bodyObject = entry.body->rigidbody->gameObject();
    // When the collider sits on the body's own object, the components are already listed and must
    // not hear the contact twice.
    if (&bodyObject == &own) return;
    bodyObject.ForEachComponent<Component>(add);
}

// `points` lends its storage to the collision's contacts.
Collision Describe(const PairContact& contact, bool forA, bool withPoints,
                   std::vector<ContactPoint>&& points) {
    const ColliderEntry& self = forA ? *contact.a : *contact.b;
    const ColliderEntry& other = forA ? *contact.b : *contact.a;
    Collision collision;
    // Moving takes over the buffer and clear drops the old points but keeps the capacity, so
    // steady contacts need no new allocation.
    collision.contacts = std::move(points);
    collision.contacts.clear();
    collision.collider = other.collider;
    collision.rigidbody = other.body ? other.body->rigidbody : nullptr;
    collision.gameObject =
        collision.rigidbody ? &collision.rigidbody->gameObject() : &other.collider->gameObject();
    collision.transform = &collision.gameObject->transform();
    // The contact is stored as collider a sees it, so b gets normals and impulse reversed: a
    // normal of (0, 1, 0) for a is (0, -1, 0) for b.
    const float sign = forA ? 1.0f : -1.0f;
    collision.impulse = contact.impulseOnA * sign;
    // The solver has already changed the current velocities, so the ones from before the step are
    // used, and a collider without a body counts as still. Falling at (0, -3, 0) onto such a
    // collider gives a relative velocity of (0, 3, 0).
    const Vector3 selfVelocity = self.body ? self.body->velocityBeforeStep : Vector3::zero();
    const Vector3 otherVelocity = other.body ? other.body->velocityBeforeStep : Vector3::zero();
    collision.relativeVelocity = otherVelocity - selfVelocity;
    if (!withPoints) return collision;
    collision.contacts.reserve(contact.points.size());
    for (const ContactPoint& p : contact.points)
        collision.contacts.push_back(
            {p.point, p.normal * sign, p.separation, self.collider, other.collider});
    return collision;
}
}  // namespace

// Rebuilds the list of touching pairs, with one PairContact per pair of colliders however many
// points or manifolds they share. Must run before DeliverContacts, which reads both this step's
// list and the last one's.
void PhysicsWorldImpl::GatherContacts() {
    // The old list is kept for Exit events. The index holds positions in its own list, so the two
    // must be swapped together.
    std::swap(contacts, previousContacts);
    std::swap(contactIndex, previousIndex);
    contacts.clear();
    contactIndex.clear();
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        const int count = manifold->getNumContacts();
        // Bullet keeps a manifold while the bounding boxes overlap, even with no contact points in
        // it.
        if (count == 0) continue;
        const auto* owner0 =
            static_cast<const WorldObject*>(manifold->getBody0()->getUserPointer());
        const auto* owner1 =
            static_cast<const WorldObject*>(manifold->getBody1()->getUserPointer());
        if (!owner0 || !owner1) continue;
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // Resolved per point, since one manifold between compound bodies can cover several
            // pairs of colliders.
            ColliderEntry* c0 = SideOf(*owner0, point.m_index0);
            ColliderEntry* c1 = SideOf(*owner1, point.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool trigger = c0->trigger || c1->trigger;
            // Bullet also keeps points that are slightly apart; a trigger counts only from
            // distance 0 down.
            if (trigger && point.getDistance() > 0) continue;
            const uint64_t key = PairKey(ColliderPair::Of(c0->id, c1->id));
            // A new key gets contacts.size(), the very position the push_back below fills, while a
            // known key keeps its earlier position.
            auto [found, added] = contactIndex.try_emplace(key, contacts.size());
            if (added) {
                PairContact fresh;
                // Side a is the collider with the lower id: with c0 as 9 and c1 as 4, a is c1.
                // DeliverPair relies on this when it matches a and b with the pair's first and
                // second.
                fresh.a = c0->id < c1->id ? c0 : c1;
                fresh.b = fresh.a == c0 ? c1 : c0;
                fresh.trigger = trigger;
                contacts.push_back(std::move(fresh));
            }
            // Taken after the push_back, which may move the elements.
            PairContact& contact = contacts[found->second];
            if (trigger) continue;
            const Vector3 normalOnB = FromBullet(point.m_normalWorldOnB);  // from 1 towards 0
            const Vector3 towardA = contact.a == c0 ? normalOnB : -normalOnB;
            const Vector3 at = (FromBullet(point.getPositionWorldOnA()) +
                                FromBullet(point.getPositionWorldOnB())) *
                               0.5f;
            contact.points.push_back({at, towardA, static_cast<float>(point.getDistance()),
                                      contact.a->collider, contact.b->collider});
            // The push and the friction together: the whole change of momentum.
            const float side = contact.a == c0 ? 1.0f : -1.0f;
            // Only the friction needs the sign, as towardA is already turned. With a normal of (0,
            // 1, 0), an applied impulse of 2 and a being c1, the push adds (0, -2, 0). Sums over
            // all points of the pair.
            contact.impulseOnA +=
                towardA * static_cast<float>(point.getAppliedImpulse()) +
                FromBullet(point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 +
                           point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2) *
                    side;
        }
    }
}

void PhysicsWorldImpl::DeliverContacts() {
    // The last call moved this vector away, so clear brings it back to a known empty state.
    touching.clear();
    for (const PairContact& contact : contacts)
        if (contact.a && contact.b)
            touching.push_back(ColliderPair::Of(contact.a->id, contact.b->id));
    events = tracker.Update(std::move(touching));
    for (const PairEvent& event : events) {
        const bool exit = event.phase == ContactPhase::Exit;
        // A pair that has ended is not in this step's list, so its details come from the previous
        // one.
        const auto& index = exit ? previousIndex : contactIndex;
        const auto found = index.find(PairKey(event.pair));
        if (found == index.end()) continue;
        const PairContact& contact = (exit ? previousContacts : contacts)[found->second];
        if (contact.a && contact.b) DeliverPair(event.pair, contact, event.phase);
    }
}

void PhysicsWorldImpl::DeliverPair(const ColliderPair& pair, const PairContact& contact,
                                   ContactPhase phase) {
    // A callback may take either collider out of the world; stop as soon as one is gone.
    // Only a collider leaving the world can end the pair: after the first look, look again
    // only once one has.
    std::optional<uint64_t> lookedAt;
    bool there = false;
    const auto stillThere = [&] {
        // The empty optional equals no count, so the first call does look.
        if (lookedAt == colliderRemovals) return there;
        lookedAt = colliderRemovals;
        const auto a = colliderById.find(pair.first);
        const auto b = colliderById.find(pair.second);
        // The entry is compared as well as the id, and only by address, so contact.a and contact.b
        // are not read before they are known to be present.
        there = a != colliderById.end() && a->second == contact.a && b != colliderById.end() &&
                b->second == contact.b;
        return there;
    };
    if (!stillThere()) return;
    for (const bool forA : {true, false}) {
        if (!stillThere()) return;
        const ColliderEntry& self = forA ? *contact.a : *contact.b;
        Collider* other = forA ? contact.b->collider : contact.a->collider;
        Receivers(self, receivers);
        if (contact.trigger) {
            for (const WeakRef<Component>& receiver : receivers) {
                if (!stillThere()) return;
                Component* c = receiver.get();
                // An earlier callback may have destroyed this component even though both colliders
                // remain.
                if (!c) continue;
                RunLoggingFailures([&] {
                    if (phase == ContactPhase::Enter) c->OnTriggerEnter(*other);
                    if (phase == ContactPhase::Stay) c->OnTriggerStay(*other);
                    if (phase == ContactPhase::Exit) c->OnTriggerExit(*other);
                });
            }
            continue;
        }
        if (receivers.empty()) continue;
        // An Exit collision carries no points, but still the impulse and velocities. One Collision
        // serves every receiver on this side.
        Collision collision =
            Describe(contact, forA, phase != ContactPhase::Exit, std::move(pointStorage));
        // The points' storage goes back for the next collision, however this one ends.
        struct GiveBack {
            Collision& collision;
            std::vector<ContactPoint>& storage;
            // Declared after collision, so it is destroyed first, while the contacts still exist,
            // on the early return too.
            ~GiveBack() { storage = std::move(collision.contacts); }
        } giveBack{collision, pointStorage};
        for (const WeakRef<Component>& receiver : receivers) {
            if (!stillThere()) return;
            Component* c = receiver.get();
            if (!c) continue;
            RunLoggingFailures([&] {
                if (phase == ContactPhase::Enter) c->OnCollisionEnter(collision);
                if (phase == ContactPhase::Stay) c->OnCollisionStay(collision);
                if (phase == ContactPhase::Exit) c->OnCollisionExit(collision);
            });
        }
    }
}

}  // namespace engine
