#include "game/race/core/crash_ragdolls.h"

#include "game/app/shared/game_layers.h"
#include "game/bike/bike_model_parts.h"
#include "game/bike/ragdoll_mover.h"
#include "game/bike/rider_clips.h"
#include "game/race/core/change_material.h"
#include "platform/animation/animated_ragdoll.h"
#include "platform/animation/animator.h"
#include "platform/animation/humanoid_rig.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using BikeModelParts::Limb;
using BikeModelParts::Part;
using engine::Materials;
using engine::PrimitiveMeshes;
using engine::Quaternion;
using engine::Vector3;

namespace {

engine::GameObject& BuildLooseBike() {
    engine::GameObject& root = engine::GameObject::Create("LooseBike");
    root.SetLayer(GameLayers::Ragdoll);
    engine::Transform& t = root.transform();
    auto& box = root.AddComponent<engine::BoxCollider>();
    box.SetSize({0.36f, 0.9f, 1.9f});
    box.SetCenter({0.0f, 0.6f, 0.0f});
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(150.0f);
    body.SetAngularDrag(0.5f);
    const auto metal = Materials::Load("bike_frame");
    for (float z : {-0.7f, 0.7f}) {
        engine::GameObject& wheel = engine::GameObject::Create("Wheel", &t);
        wheel.transform().SetLocalPosition({0.0f, 0.5f, z});
        BikeModelParts::Wheel(wheel.transform(), 0.5f);
        BikeModelParts::Rim(wheel.transform(), 0.5f);
    }
    Part(t, "Engine", PrimitiveMeshes::Box({0.34f, 0.36f, 0.32f}), metal, {0.0f, 0.6f, 0.0f});
    Part(t, "Spine", PrimitiveMeshes::Box({0.12f, 0.12f, 1.0f}), metal, {0.0f, 0.96f, 0.02f},
         Quaternion::Euler(-8.0f, 0.0f, 0.0f));
    Part(t, "Seat", PrimitiveMeshes::Box({0.3f, 0.09f, 0.5f}), Materials::Load("bike_seat"),
         {0.0f, 1.03f, -0.27f});
    for (float side : {-1.0f, 1.0f})
        Limb(t, "Fork", {0.13f * side, 0.5f, 0.7f}, {0.11f * side, 1.3f, 0.5f}, 0.035f,
             Materials::Load("bike_chrome"));
    Part(t, "Handlebar", PrimitiveMeshes::Capsule(0.025f, 0.72f, 10), metal, {0.0f, 1.36f, 0.46f},
         Quaternion::Euler(0.0f, 0.0f, 90.0f));
    auto& paint = root.AddComponent<ChangeMaterial>();
    const auto painted = Materials::Load("bike_paint");
    paint.meshRenderer =
        &Part(t, "Tank", PrimitiveMeshes::Box({0.38f, 0.24f, 0.46f}), painted, {0.0f, 1.08f, 0.2f});
    paint.sameMaterial.emplace_back(&Part(t, "Tail", PrimitiveMeshes::Box({0.24f, 0.12f, 0.34f}),
                                          painted, {0.0f, 1.05f, -0.64f},
                                          Quaternion::Euler(-10.0f, 0.0f, 0.0f)));
    paint.sameMaterial.emplace_back(&Part(t, "Fairing", PrimitiveMeshes::Box({0.4f, 0.34f, 0.14f}),
                                          painted, {0.0f, 1.26f, 0.64f},
                                          Quaternion::Euler(-22.0f, 0.0f, 0.0f)));
    return root;
}

engine::GameObject& BuildRider() {
    engine::GameObject& root = engine::GameObject::Create("RiderRagdoll");
    root.SetLayer(GameLayers::Rider);
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.25f);
    capsule.SetHeight(1.7f);
    capsule.SetCenter({0.0f, 0.85f, 0.0f});
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(70.0f);
    body.SetIsKinematic(true);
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
    auto& paint = root.AddComponent<ChangeMaterial>();
    if (!parts.suit.painted.empty()) paint.meshRenderer = parts.suit.painted.front();
    for (size_t i = 1; i < parts.suit.painted.size(); ++i)
        paint.sameMaterial.push_back(parts.suit.painted[i]);
    return root;
}

}  // namespace

const engine::Template& CrashRagdolls::LooseBike() {
    static const engine::Template tmpl{"LooseBike",
                                       []() -> engine::GameObject& { return BuildLooseBike(); }};
    return tmpl;
}

const engine::Template& CrashRagdolls::Rider() {
    static const engine::Template tmpl{"RiderRagdoll",
                                       []() -> engine::GameObject& { return BuildRider(); }};
    return tmpl;
}
