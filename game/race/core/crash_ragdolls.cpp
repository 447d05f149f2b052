/*
 * Builds the crash objects in code and hands them out as templates. Each builder makes a root on
 * its own layer, gives it one collider and a rigidbody, attaches the visible parts and lists their
 * renderers in ChangeMaterial components. No colour is applied here: the lists wait for a later
 * _ChangeMaterial call.
 */
#include "game/race/core/crash_ragdolls.h"

#include "game/app/shared/game_layers.h"
#include "game/bike/bike_model.h"
#include "game/bike/bike_model_parts.h"
#include "game/bike/bike_tuning.h"
#include "game/bike/ragdoll_mover.h"
#include "game/bike/renderer_group.h"
#include "game/bike/rider_clips.h"
#include "game/race/core/change_material.h"
#include "platform/animation/animated_ragdoll.h"
#include "platform/animation/animator.h"
#include "platform/animation/humanoid_rig.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {

// A ChangeMaterial on `object` for every painted renderer of `group`.
void Paints(engine::GameObject& object, const RendererGroup& group) {
    // The first painted renderer becomes the main one because _ChangeMaterial gives up when that
    // is missing. An empty group still gets the component, which then does nothing.
    auto& paint = object.AddComponent<ChangeMaterial>();
    if (!group.painted.empty()) paint.meshRenderer = group.painted.front();
    for (size_t i = 1; i < group.painted.size(); ++i)
        paint.sameMaterial.push_back(group.painted[i]);
}

engine::GameObject& BuildLooseBike(const BikeTuning& tuning) {
    engine::GameObject& root = engine::GameObject::Create("LooseBike");
    root.SetLayer(GameLayers::Ragdoll);
    // One body for every bike, so a crash plays out the same whatever the bike looks like.
    auto& box = root.AddComponent<engine::BoxCollider>();
    // With its centre at 0.6 and a height of 0.9, the box reaches from 0.15 to 1.05 above the
    // root.
    box.SetSize({0.36f, 0.9f, 1.9f});
    box.SetCenter({0.0f, 0.6f, 0.0f});
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(150.0f);
    body.SetAngularDrag(0.5f);
    RendererGroup panels, rims;
    BikeModel::DressLoose(root.transform(), tuning, panels, rims);
    Paints(root, panels);
    // The rims wear the live bike's wheels, from a ChangeMaterial of their own on a wheel.
    if (!rims.empty()) Paints(rims.painted.front()->gameObject(), rims);
    return root;
}

engine::GameObject& BuildRider() {
    engine::GameObject& root = engine::GameObject::Create("RiderRagdoll");
    root.SetLayer(GameLayers::Rider);
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.25f);
    capsule.SetHeight(1.7f);
    // Half of the 1.7 height puts the capsule's lower end at the root's origin, so the root sits
    // at the rider's feet.
    capsule.SetCenter({0.0f, 0.85f, 0.0f});
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(70.0f);
    // Kinematic, so forces and gravity don't move this outer body.
    body.SetIsKinematic(true);
    // The rig comes first: the suit parts and the animator's avatar are both made from it.
    const engine::HumanoidRig rig = engine::HumanoidRig::Build(root.transform(), GameLayers::Rider);
    BikeModelParts::RiderParts parts = BikeModelParts::Rider(rig);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetAvatar(rig);
    animator.controller = RiderClips::RagdollController();
    auto& ragdoll = root.AddComponent<engine::AnimatedRagdoll>();
    ragdoll.animator = &animator;
    ragdoll.puppetLayer = GameLayers::Ragdoll;
    auto& mover = root.AddComponent<RagdollMover>();
    mover.RagdollAnim = &ragdoll;
    mover.Mecanim = &animator;
    mover.CharacterRigidbody = &body;
    mover.GroundLayer = GameLayers::DrivableMask();
    Paints(root, parts.suit);
    return root;
}

}  // namespace

engine::Template CrashRagdolls::LooseBike(const BikeTuning& tuning) {
    // The tuning is captured by value, since the template may build its bike after the caller's
    // reference has gone.
    return {"LooseBike", [tuning]() -> engine::GameObject& { return BuildLooseBike(tuning); }};
}

const engine::Template& CrashRagdolls::Rider() {
    // Made on the first call and shared from then on; nothing in it depends on the racer, whose
    // colours are applied afterwards.
    static const engine::Template tmpl{"RiderRagdoll",
                                       []() -> engine::GameObject& { return BuildRider(); }};
    return tmpl;
}
