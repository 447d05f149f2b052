/*
 * Makes the mesh objects that the bike and its rider are assembled from. Part is the base that the
 * others end in: it creates one child with a pose, a mesh and a material and returns its renderer.
 * Limb turns two points into a capsule for it, while Wheel and Rim lay cylinders along the axle.
 * Rider strings limbs between joint positions and sorts their renderers into the groups that are
 * dressed later.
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

engine::MeshRenderer& Part(engine::Transform& parent, const std::string& name, engine::MeshPtr mesh,
                           engine::MaterialPtr material, const Vector3& localPosition,
                           const Quaternion& localRotation) {
    engine::GameObject& part = engine::GameObject::Create(name, &parent);
    // Set on every piece, since the layer is given per object here and not left to the parent.
    part.SetLayer(GameLayers::Bike);
    part.transform().SetLocalPosition(localPosition);
    part.transform().SetLocalRotation(localRotation);
    part.AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
    engine::MeshRenderer& renderer = part.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

engine::MeshRenderer& Limb(engine::Transform& parent, const std::string& name, const Vector3& from,
                           const Vector3& to, float radius, engine::MaterialPtr material) {
    const Vector3 along = to - from;
    // The capsule's length includes its round caps, so a radius is added at each end: points 0.5
    // apart with radius 0.05 need 0.6.
    const float length = along.magnitude() + 2.0f * radius;
    // Centred halfway and turned from the capsule's own y axis onto the line; the two points must
    // differ to give a direction.
    return Part(parent, name, PrimitiveMeshes::Capsule(radius, length, 12), std::move(material),
                (from + to) * 0.5f, Quaternion::FromToRotation(Vector3::up(), along));
}

void Wheel(engine::Transform& wheel, float radius) {
    Part(wheel, "Tyre", PrimitiveMeshes::Cylinder(radius, 0.2f, 28), Materials::Load("bike_tyre"),
         Vector3::zero(), kAxle);
    // Wider than the tyre's 0.2, so the hub sticks out by 0.03 on each side.
    Part(wheel, "Hub", PrimitiveMeshes::Cylinder(0.07f, 0.26f, 12), Materials::Load("bike_chrome"),
         Vector3::zero(), kAxle);
}

// `radius` is the tyre's; the rim takes 0.72 of it, 0.36 for a tyre of 0.5.
engine::MeshRenderer& Rim(engine::Transform& parent, float radius) {
    // A hair wider than the tyre, so its faces show on both sides.
    return Part(parent, "Rim", PrimitiveMeshes::Cylinder(radius * 0.72f, 0.21f, 28),
                Materials::Load("bike_rim"), Vector3::zero(), kAxle);
}

RiderParts Rider(engine::Transform& frame, float r, const Vector3& leftGrip,
                 const Vector3& rightGrip) {
    const auto suit = Materials::Load("rider_suit");
    const auto boots = Materials::Load("rider_boots");
    // Just above the upper face of the seat that BikeModel builds at 2r + 0.075; if that seat
    // moves, this has to follow or the rider floats or sinks.
    const float seat = 2.0f * r + 0.08f;
    engine::GameObject& rider = engine::GameObject::Create("Rider", &frame);
    rider.SetLayer(GameLayers::Bike);
    engine::Transform& body = rider.transform();
    RiderParts parts;
    auto suitPart = [&](engine::MeshRenderer& renderer) {
        parts.suit.painted.emplace_back(&renderer);
    };

    const Vector3 hips(0.0f, seat + 0.1f, -0.26f);
    // 0.46 above the hips and 0.32 ahead of them, which leans the torso towards the bars.
    const Vector3 neck(0.0f, seat + 0.56f, 0.06f);
    suitPart(Limb(body, "Torso", hips, neck, 0.17f, suit));
    parts.helmet.painted.emplace_back(&Part(body, "Helmet", PrimitiveMeshes::Sphere(0.16f, 24, 14),
                                            Materials::Load("rider_helmet"),
                                            neck + Vector3(0.0f, 0.17f, 0.05f)));
    // The visor's front lies 0.17 ahead of the helmet's centre, against a shell radius of 0.16, so
    // it shows through the shell.
    parts.helmet.attached.emplace_back(
        &Part(body, "Visor", PrimitiveMeshes::Box({0.22f, 0.07f, 0.06f}),
              Materials::Load("rider_visor"), neck + Vector3(0.0f, 0.19f, 0.19f)));
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 shoulder(0.17f * side, neck.y - 0.05f, neck.z - 0.02f);
        const Vector3 grip = side < 0.0f ? leftGrip : rightGrip;
        // Moved outwards, down and back from the midpoint, so that the arm bends instead of
        // running straight to the grip.
        const Vector3 elbow = (shoulder + grip) * 0.5f + Vector3(0.08f * side, -0.06f, -0.04f);
        // Both arm pieces end at the same elbow point, where their round caps overlap and close
        // the joint; the knee works the same way.
        suitPart(Limb(body, "UpperArm", shoulder, elbow, 0.055f, suit));
        suitPart(Limb(body, "Forearm", elbow, grip, 0.05f, suit));
        const Vector3 hip(0.12f * side, hips.y, hips.z);
        const Vector3 knee(0.22f * side, seat - 0.02f, 0.16f);
        // Slightly above the rear axle's height, so the feet rise with a larger wheel.
        const Vector3 foot(0.2f * side, r + 0.02f, -0.08f);
        suitPart(Limb(body, "Thigh", hip, knee, 0.08f, suit));
        // Wears the boots' material, so it goes into `attached` and not among the suit's painted
        // pieces.
        parts.suit.attached.emplace_back(&Limb(body, "Shin", knee, foot, 0.065f, boots));
    }
    return parts;
}

}  // namespace BikeModelParts
