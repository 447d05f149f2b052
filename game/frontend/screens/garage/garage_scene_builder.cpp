/*
 * Builds the whole garage scene in code: room, music lights, lamps, turntable, camera rig and the
 * controllers. The stand and the camera rig are made first because GarageController is then handed
 * references to them. Most positions are offsets from kStand, so the plinth, key lamps, camera and
 * customise poses move together if it is changed, while the room and the equaliser have fixed
 * places.
 */
#include "game/frontend/screens/garage/garage_scene_builder.h"

#include <memory>
#include <string>
#include <vector>

#include "game/app/shared/game_layers.h"
#include "game/frontend/kit/sound/spectrum_visualisers.h"
#include "game/frontend/screens/garage/biker_garage_controller.h"
#include "game/frontend/screens/garage/garage_camera.h"
#include "game/frontend/screens/garage/garage_controller.h"
#include "game/frontend/screens/garage/garage_scene_parts.h"
#include "platform/math/color.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/primitive_meshes.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The stand's centre on the floor.
constexpr Vector3 kStand{0.0f, 0.0f, 3.0f};

GameObject& Solid(const std::string& name, engine::MeshPtr mesh, const char* material,
                  const Vector3& position, const Quaternion& rotation = Quaternion::identity(),
                  engine::Transform* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent);
    // Position and rotation are in world space even when a parent is given.
    object.transform().SetPositionAndRotation(position, rotation);
    // The mesh is shared, not copied, so many objects can be made from one mesh.
    object.AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
        engine::Materials::Load(material));
    return object;
}

void Lamp(const std::string& name, const Vector3& position, const Color& color, float intensity,
          float range) {
    GameObject& lamp = GameObject::Create(name);
    lamp.transform().SetPosition(position);
    auto& light = lamp.AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = color;
    light.intensity = intensity;
    light.range = range;
}

void Room() {
    // Heights in this room are paired with positions so that things rest on the floor at y 0: the
    // back wall is 8 high and centred at 4, the container 2.6 high and centred at 1.3.
    Solid("Floor", engine::PrimitiveMeshes::Plane(40.0f, 40.0f, 4), "garage_floor",
          Vector3::zero());
    Solid("BackWall", engine::PrimitiveMeshes::Box({40.0f, 8.0f, 0.5f}), "garage_wall",
          {0.0f, 4.0f, 12.0f});
    // One pass for each side, mirrored through the sign: the walls stand at x -14 and 14.
    for (float side : {-1.0f, 1.0f})
        Solid("SideWall", engine::PrimitiveMeshes::Box({0.5f, 8.0f, 30.0f}), "garage_wall",
              {14.0f * side, 4.0f, 0.0f});
    Solid("Container", engine::PrimitiveMeshes::Box({6.0f, 2.6f, 2.4f}), "container_blue",
          {-7.5f, 1.3f, 9.0f}, Quaternion::Euler(0.0f, 12.0f, 0.0f));
    for (int i = 0; i < 3; ++i)
        Solid("Tyres" + std::to_string(i), engine::PrimitiveMeshes::Cylinder(0.45f, 1.2f), "tyres",
              {6.0f + 1.0f * static_cast<float>(i), 0.6f, 9.0f});
    // Strip lamps along the back wall, drawn bright; the light comes from the lamps below.
    for (float x : {-6.0f, 0.0f, 6.0f})
        Solid("StripLamp", engine::PrimitiveMeshes::Box({3.2f, 0.16f, 0.16f}), "garage_lamp",
              {x, 6.4f, 11.6f});
}

// An equaliser on the back wall and an accent lamp that pulse with the menu music.
void MusicLights() {
    GameObject& row = GameObject::Create("SpectrumBars");
    SpectrumVis& bars = row.AddComponent<SpectrumVis>();
    bars.barColor = Color(0.1f, 0.35f, 0.75f, 1.0f);
    bars.currentChannel = SpectrumVis::channelColour::all;
    bars.sizePower = 8.0f;
    bars.colorPower = 4.0f;
    // Each bar grows up from the floor: its box sits on its object's origin.
    engine::MeshPtr box = engine::PrimitiveMeshes::Box({0.42f, 1.0f, 0.12f});
    // Works on a copy of the vertices, so the primitive box keeps its own. A box spanning -0.5 to
    // 0.5 in height now spans 0 to 1, and scaling its y moves the top alone.
    std::vector<Vector3> raised = box->vertices();
    for (Vector3& v : raised) v.y += 0.5f;
    auto barMesh = std::make_shared<engine::Mesh>(*box);
    barMesh->SetVertices(std::move(raised));
    // The bounds copied with the box still describe the centred shape and would miss the upper
    // half of a bar.
    barMesh->RecalculateBounds();
    constexpr int kBars = 24;
    for (int i = 0; i < kBars; ++i) {
        // Centres the row on x 0: with 24 bars 0.6 apart, the first is at -6.9 and the last at
        // 6.9. A bar 0.42 wide leaves a gap of 0.18.
        const float x = (static_cast<float>(i) - (kBars - 1) * 0.5f) * 0.6f;
        GameObject& bar =
            Solid("Bar" + std::to_string(i), barMesh, "garage_lamp", {x, 0.0f, 11.65f});
        // A low resting height until the visualiser drives the bars.
        bar.transform().SetLocalScale({1.0f, 0.2f, 1.0f});
        bars.cubes.emplace_back(&bar);
    }
    GameObject& accent = GameObject::Create("BeatLamp");
    accent.transform().SetPosition({0.0f, 2.5f, 10.5f});
    auto& light = accent.AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = Color(0.3f, 0.55f, 1.0f, 1.0f);
    light.intensity = 1.0f;
    light.range = 9.0f;
    accent.AddComponent<SpectrumLight>();
}

// The turntable, turning slowly, with the stand the bike is put on.
engine::Transform& Turntable(BasicRotate*& spin) {
    // Height 0.16 centred at 0.08 puts the plinth's top at 0.16, the height at which the turntable
    // object is placed. Plinth and ring are not its children, so they stand still while the bike
    // turns.
    Solid("Plinth", engine::PrimitiveMeshes::Cylinder(2.4f, 0.16f, 48), "garage_turntable",
          kStand + Vector3(0.0f, 0.08f, 0.0f));
    // Slightly wider and lower than the plinth, so it shows as a thin rim round its foot.
    Solid("PlinthRing", engine::PrimitiveMeshes::Cylinder(2.46f, 0.06f, 48), "garage_ring",
          kStand + Vector3(0.0f, 0.03f, 0.0f));
    GameObject& table = GameObject::Create("Turntable");
    // Starts side on, at the same yaw that GarageController restores for the customise views.
    table.transform().SetPositionAndRotation(kStand + Vector3(0.0f, 0.16f, 0.0f),
                                             Quaternion::Euler(0.0f, 90.0f, 0.0f));
    spin = &table.AddComponent<BasicRotate>();
    spin->speed = 6.0f;
    // Left at the turntable's origin, so the bike spins on the spot rather than circling.
    GameObject& stand = GameObject::Create("CarPos", &table.transform());
    return stand.transform();
}

// One short burst at the stand, pointing up: `count` particles over `seconds`.
engine::ParticleSystem& StandBurst(engine::Transform& parent, const char* name, int count,
                                   float seconds, float speed, float size, const Color& colour,
                                   float cone, float gravity) {
    GameObject& host = GameObject::Create(name, &parent);
    // Turns the emitter's forward axis up, so the cone opens away from the floor.
    host.transform().SetLocalRotation(Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    auto& burst = host.AddComponent<engine::ParticleSystem>();
    // Stays silent until GarageController plays it.
    burst.playOnAwake = false;
    engine::ParticleSettings& s = burst.main;
    s.looping = false;
    s.duration = seconds;
    // Spreads the count over the duration: 36 particles in 0.3 s is a rate of 120 a second.
    s.rateOverTime = static_cast<float>(count) / seconds;
    // The bursts last 0.5 s at most and a particle lives 1.4 s, so a whole burst is alive at once
    // and a lower cap would cut it short.
    s.maxParticles = count;
    s.startLifetime = 1.4f;
    s.startSpeed = speed;
    s.startSize = size;
    s.startColor = colour;
    s.coneAngle = cone;
    s.gravityModifier = gravity;
    return burst;
}

// The effects at the stand: a shimmer when a bike is shown, a golden shower when one is
// bought, a blue rush for an upgrade and confetti for a bought look.
void StandEffects(GarageController& garage) {
    GameObject& holder = GameObject::Create("StandEffects");
    // Just above the plinth's top at 0.16, and outside the turntable so the effects do not turn
    // with it.
    holder.transform().SetPosition(kStand + Vector3(0.0f, 0.2f, 0.0f));
    engine::Transform& at = holder.transform();
    garage.selectCarParticle = &StandBurst(at, "SelectCar", 36, 0.3f, 1.6f, 0.1f,
                                           Color(0.6f, 0.85f, 1.0f, 0.9f), 40.0f, 0.0f);
    garage.unlockCarParticle = &StandBurst(at, "UnlockCar", 120, 0.4f, 4.5f, 0.16f,
                                           Color(1.0f, 0.8f, 0.25f, 1.0f), 55.0f, 0.6f);
    garage.upgradeCarParticle = &StandBurst(at, "UpgradeCar", 60, 0.5f, 3.0f, 0.12f,
                                            Color(0.3f, 0.9f, 1.0f, 1.0f), 15.0f, 0.0f);
    garage.buyItemParticle = &StandBurst(at, "BuyItem", 80, 0.3f, 3.5f, 0.12f,
                                         Color(1.0f, 0.45f, 0.75f, 1.0f), 50.0f, 0.5f);
}

// A pose of the customise camera: from `eye`, looking at `at`.
engine::Transform& Pose(const std::string& name, const Vector3& eye, const Vector3& at) {
    GameObject& pose = GameObject::Create(name);
    // The two points must differ, since a zero direction gives no rotation.
    pose.transform().SetPositionAndRotation(eye, Quaternion::LookRotation(at - eye));
    return pose.transform();
}

}  // namespace

void BuildGarageScene() {
    Room();
    MusicLights();

    GameObject& sun = GameObject::Create("Light");
    sun.transform().SetRotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto& light = sun.AddComponent<engine::Light>();
    light.color = Color(1.0f, 0.96f, 0.9f, 1.0f);
    light.intensity = 0.8f;
    // The key lamp stands on the camera's side of the bike, while the orange rim lamp stands
    // behind it to light its outline.
    Lamp("KeyLamp", kStand + Vector3(-2.5f, 4.0f, -2.5f), Color(1.0f, 0.95f, 0.86f, 1.0f), 1.4f,
         10.0f);
    Lamp("RimLamp", kStand + Vector3(3.0f, 3.0f, 3.0f), Color(1.0f, 0.62f, 0.3f, 1.0f), 1.0f, 8.0f);

    // Filled in by Turntable and handed to the controller further down, which stops and restarts
    // the turning.
    BasicRotate* spin = nullptr;
    engine::Transform& stand = Turntable(spin);

    // The camera rig: the pivot over the stand, the camera on its local -z.
    GameObject& rig = GameObject::Create("GarageCameraRig");
    rig.transform().SetPosition(kStand + Vector3(0.0f, 0.9f, 0.0f));
    GameObject& pivot = GameObject::Create("Orbit", &rig.transform());
    // GarageCamera reads this tilt as its starting orbitX of 12 and later drifts towards 22; both
    // lie within the limits set below.
    pivot.transform().SetLocalRotation(Quaternion::Euler(12.0f, 0.0f, 0.0f));
    GameObject& eye = GameObject::Create("GarageCamera", &pivot.transform());
    eye.SetTag("MainCamera");
    // Gives the starting zoom distance, 8, and the direction of zooming. It has to lie between
    // minDistance and maxDistance, or the first pinch would jump to the nearer limit.
    eye.transform().SetLocalPosition({0.0f, 0.0f, -8.0f});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 40.0f;
    camera.nearClipPlane = 0.2f;
    camera.farClipPlane = 200.0f;
    // The bike is drawn out to any zoom; the room keeps the far plane.
    auto& culling = eye.AddComponent<CameraRenderManager>();
    // One entry for each of the 32 layers; zero leaves a layer at the far plane.
    culling.camLength.assign(32, 0.0f);
    // Well beyond the largest zoom distance of 12.
    culling.camLength[GameLayers::Bike] = 40.0f;
    GameObject::Create("ReflectionProbe").AddComponent<RealTimeReflect>();
    auto& orbit = rig.AddComponent<GarageCamera>();
    orbit.rotateObject = &pivot.transform();
    orbit.cameraObject = &eye.transform();
    orbit.minDistance = 4.5f;
    orbit.maxDistance = 12.0f;
    // Keeps the camera a little above the pivot's height, and so above the floor.
    orbit.minOrbitX = 2.0f;
    orbit.maxOrbitX = 40.0f;
    // At 60 frames a second, a finger moving 10 pixels in a frame turns the orbit by 10 * 6 / 60,
    // or 1 degree.
    orbit.rotationSensitivity = 6.0f;
    orbit.zoomSensitivity = 2.0f;

    GameObject& keeper = GameObject::Create("GarageController");
    auto& garage = keeper.AddComponent<GarageController>();
    garage._garageCamera = &orbit;
    garage.CarPos = &stand;
    garage.turntable = spin;
    // The same transform that GarageCamera zooms. The controller's canDrag switch decides which of
    // the two places it.
    garage.cameraTransform = &eye.transform();
    StandEffects(garage);
    // The subject sits in the upper middle, clear of the customise lists below it.
    const Vector3 c = kStand;
    // The order must stay BodyColor, Wheel, Helmet, Clothes, because GarageController::PoseFor
    // refers to these poses by index 0 to 3.
    garage.listCameraStats = {
        &Pose("PoseBodyColor", c + Vector3(-2.2f, 3.0f, -8.0f), c + Vector3(0.0f, 0.5f, 0.0f)),
        &Pose("PoseWheel", c + Vector3(-0.6f, 1.5f, -4.0f), c + Vector3(0.7f, 0.1f, 0.0f)),
        &Pose("PoseHelmet", c + Vector3(-1.2f, 3.6f, -4.2f), c + Vector3(0.0f, 1.8f, 0.0f)),
        &Pose("PoseClothes", c + Vector3(-1.6f, 3.2f, -5.4f), c + Vector3(0.0f, 1.1f, 0.0f)),
    };
    // Not wired to the garage here: GarageController reaches the rider through its static
    // instance.
    keeper.AddComponent<BikerGarageController>();
}
