/*
 * Makes the small building blocks of the bike and rider models: groups, single parts, limbs
 * between two points, wheels, rims and the rider's body. Nearly everything passes through Part,
 * which creates the object, places it under its parent and gives it mesh and material; Limb, Wheel
 * and Rim only work out what to ask of it. Renderers are returned so that callers can sort them
 * for later painting. Rider does that sorting itself, into one group for the suit and one for the
 * helmet.
 */
#include "game/bike/bike_model_parts.h"

#include "game/app/shared/game_layers.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"
#include "platform/scene/game_object.h"

using engine::Materials;
using engine::PrimitiveMeshes;
using engine::Quaternion;
using engine::Vector3;

namespace BikeModelParts {

namespace {
// The solids stand along y; a quarter turn about z lays them along the axle (x).
const Quaternion kAxle = Quaternion::Euler(0.0f, 0.0f, 90.0f);
}  // namespace

// Sets the layer on the group itself, as Part does on its own object, so that everything made here
// is on the bike layer.
engine::Transform& Group(const char* name, engine::Transform& parent) {
    engine::GameObject& group = engine::GameObject::Create(name, &parent);
    group.SetLayer(GameLayers::Bike);
    return group.transform();
}

// Position and rotation are in the parent's space, so the part follows whatever it hangs on.
engine::MeshRenderer& Part(engine::Transform& parent, const std::string& name, engine::MeshPtr mesh,
                           engine::MaterialPtr material, const Vector3& localPosition,
                           const Quaternion& localRotation) {
    engine::GameObject& part = engine::GameObject::Create(name, &parent);
    part.SetLayer(GameLayers::Bike);
    part.transform().SetLocalPosition(localPosition);
    part.transform().SetLocalRotation(localRotation);
    part.AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
    engine::MeshRenderer& renderer = part.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

// Stretches a capsule between two points by centring it halfway and turning its y axis onto the
// line between them.
engine::MeshRenderer& Limb(engine::Transform& parent, const std::string& name, const Vector3& from,
                           const Vector3& to, float radius, engine::MaterialPtr material) {
    const Vector3 along = to - from;
    // Adds a radius at each end, so the round caps are centred on the two points and reach past
    // them. Points 0.2 apart with radius 0.17 give a length of 0.54, and limbs that share a joint
    // overlap there without a gap.
    const float length = along.magnitude() + 2.0f * radius;
    return Part(parent, name, PrimitiveMeshes::Capsule(radius, length, 12), std::move(material),
                (from + to) * 0.5f, Quaternion::FromToRotation(Vector3::up(), along));
}

void Wheel(engine::Transform& wheel, float radius) {
    Part(wheel, "Tyre", PrimitiveMeshes::Cylinder(radius, 0.2f, 28), Materials::Load("bike_tyre"),
         Vector3::zero(), kAxle);
    // At 0.26 the hub is wider than the 0.2 tyre and stands out 0.03 on each side.
    Part(wheel, "Hub", PrimitiveMeshes::Cylinder(0.07f, 0.26f, 12), Materials::Load("bike_chrome"),
         Vector3::zero(), kAxle);
}

// At 0.72 of the wheel's radius a ring of tyre stays visible around it: for radius 0.3 the rim
// ends at 0.216. It starts in the stock rim material, and the returned renderer lets the caller
// repaint it.
engine::MeshRenderer& Rim(engine::Transform& parent, float radius) {
    // A hair wider than the tyre, so its faces show on both sides.
    return Part(parent, "Rim", PrimitiveMeshes::Cylinder(radius * 0.72f, 0.21f, 28),
                Materials::Load("bike_rim"), Vector3::zero(), kAxle);
}

// Dresses a rig's bones with simple solids. Suit limbs go into the suit's painted list, while
// boots, shins and gloves go into its attached list and so stay apart from the suit's own
// material.
RiderParts Rider(const engine::HumanoidRig& rig) {
    using B = engine::HumanBodyBones;
    const auto suit = Materials::Load("rider_suit");
    const auto boots = Materials::Load("rider_boots");
    RiderParts parts;
    auto suitLimb = [&](B bone, const char* name, const Vector3& from, const Vector3& to,
                        float radius) {
        // A bone the rig lacks just leaves its limb out; the rest of the rider is still built.
        if (engine::Transform* t = rig.bone(bone))
            parts.suit.painted.emplace_back(&Limb(*t, name, from, to, radius, suit));
    };
    auto bootPart = [&](engine::MeshRenderer& renderer) {
        parts.suit.attached.emplace_back(&renderer);
    };
    // The pelvis lies across the body along x, while the belly, chest and neck stand along y.
    suitLimb(B::Hips, "Pelvis", {-0.09f, 0.02f, 0.0f}, {0.09f, 0.02f, 0.0f}, 0.13f);
    suitLimb(B::Spine, "Belly", {0.0f, 0.02f, 0.0f}, {0.0f, 0.22f, 0.0f}, 0.15f);
    suitLimb(B::Chest, "Chest", {0.0f, 0.02f, 0.0f}, {0.0f, 0.2f, 0.0f}, 0.17f);
    suitLimb(B::Neck, "Neck", {0.0f, 0.0f, 0.0f}, {0.0f, 0.1f, 0.0f}, 0.06f);
    // Arms and legs run from the bone's origin to its rest tip, so their lengths follow the rig's
    // proportions and only the thickness is fixed here.
    for (B bone : {B::LeftUpperArm, B::RightUpperArm})
        suitLimb(bone, "UpperArm", Vector3::zero(), engine::HumanoidRig::RestTip(bone), 0.055f);
    for (B bone : {B::LeftLowerArm, B::RightLowerArm})
        suitLimb(bone, "Forearm", Vector3::zero(), engine::HumanoidRig::RestTip(bone), 0.05f);
    for (B bone : {B::LeftUpperLeg, B::RightUpperLeg})
        suitLimb(bone, "Thigh", Vector3::zero(), engine::HumanoidRig::RestTip(bone), 0.08f);
    // The lower legs are limbs like the thighs but wear the boot material, so they are added as
    // boot parts.
    for (B bone : {B::LeftLowerLeg, B::RightLowerLeg})
        if (engine::Transform* t = rig.bone(bone))
            bootPart(Limb(*t, "Shin", Vector3::zero(), engine::HumanoidRig::RestTip(bone), 0.065f,
                          boots));
    for (B bone : {B::LeftFoot, B::RightFoot})
        if (engine::Transform* t = rig.bone(bone))
            bootPart(Part(*t, "Boot", PrimitiveMeshes::Box({0.11f, 0.09f, 0.26f}), boots,
                          {0.0f, -0.02f, 0.07f}));
    for (B bone : {B::LeftHand, B::RightHand})
        if (engine::Transform* t = rig.bone(bone))
            bootPart(Part(*t, "Glove", PrimitiveMeshes::Sphere(0.055f, 12, 8), boots,
                          {0.0f, -0.05f, 0.0f}));
    // Without a head bone both helmet lists stay empty.
    if (engine::Transform* head = rig.bone(B::Head)) {
        parts.helmet.painted.emplace_back(
            &Part(*head, "Helmet", PrimitiveMeshes::Sphere(0.16f, 24, 14),
                  Materials::Load("rider_helmet"), {0.0f, 0.1f, 0.01f}));
        // The visor's front face lies at 0.15 + 0.03 = 0.18, just ahead of the helmet's at 0.01 +
        // 0.16 = 0.17; set further back it would sink into the sphere.
        parts.helmet.attached.emplace_back(
            &Part(*head, "Visor", PrimitiveMeshes::Box({0.22f, 0.07f, 0.06f}),
                  Materials::Load("rider_visor"), {0.0f, 0.12f, 0.15f}));
    }
    return parts;
}

}  // namespace BikeModelParts
