#include "game/bike/bike_model.h"

#include "game/app/shared/game_layers.h"
#include "game/bike/bike_model_parts.h"
#include "game/bike/bike_tuning.h"
#include "game/bike/car_gara_manager.h"
#include "game/bike/rider_rig.h"
#include "game/bike/tressik.h"
#include "platform/loop/runtime.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using BikeModelParts::Limb;
using BikeModelParts::Part;
using engine::Materials;
using engine::PrimitiveMeshes;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// Where the parts go, in the leaning frame's space (ground at y 0, z forward).
struct BikeShape {
    float r = 0.5f;     // rear wheel radius
    float rf = 0.5f;    // front wheel radius
    float half = 0.7f;  // half the wheelbase
    float top = 1.0f;   // over the rear tyre
    Vector3 bar;        // the handlebar's middle
    Vector3 pivot;      // the steering's origin
};

Transform& Group(const char* name, Transform& parent) {
    engine::GameObject& group = engine::GameObject::Create(name, &parent);
    group.SetLayer(GameLayers::Bike);
    return group.transform();
}

// The painted shell on the frame: tank, tail and fairing, and in the garage set side panels,
// knee pads and a chrome tank strap as well.
void Body(Transform& frame, const BikeShape& s, bool garage, RendererGroup& body) {
    Transform& group = Group(garage ? "GarageBody" : "RaceBody", frame);
    const auto paint = Materials::Load("bike_paint");
    auto painted = [&](engine::MeshRenderer& renderer) { body.painted.emplace_back(&renderer); };
    painted(Part(group, "Tank", PrimitiveMeshes::Box({0.38f, 0.24f, 0.46f}), paint,
                 {0.0f, s.top + 0.08f, 0.2f}));
    painted(Part(group, "Tail", PrimitiveMeshes::Box({0.24f, 0.12f, 0.34f}), paint,
                 {0.0f, s.top + 0.05f, -0.64f}, Quaternion::Euler(-10.0f, 0.0f, 0.0f)));
    painted(Part(group, "Fairing", PrimitiveMeshes::Box({0.4f, 0.34f, 0.14f}), paint,
                 {0.0f, s.bar.y - 0.1f, s.bar.z + 0.18f}, Quaternion::Euler(-22.0f, 0.0f, 0.0f)));
    if (!garage) return;
    for (float side : {-1.0f, 1.0f}) {
        painted(Part(group, "SidePanel", PrimitiveMeshes::Box({0.04f, 0.2f, 0.36f}), paint,
                     {0.2f * side, s.r + 0.26f, -0.08f},
                     Quaternion::Euler(0.0f, 0.0f, 8.0f * side)));
        body.attached.emplace_back(
            &Part(group, "KneePad", PrimitiveMeshes::Box({0.03f, 0.1f, 0.16f}),
                  Materials::Load("bike_seat"), {0.2f * side, s.top + 0.06f, 0.08f}));
    }
    body.attached.emplace_back(&Part(group, "TankStrap", PrimitiveMeshes::Box({0.06f, 0.02f, 0.4f}),
                                     Materials::Load("bike_chrome"), {0.0f, s.top + 0.205f, 0.2f}));
}

// The painted front fender on the steering, and in the garage set the mirrors.
void Front(Transform& steering, const BikeShape& s, bool garage, RendererGroup& body) {
    Transform& group = Group(garage ? "GarageFront" : "RaceFront", steering);
    auto onSteering = [&](const Vector3& inFrame) { return inFrame - s.pivot; };
    body.painted.emplace_back(&Part(group, "Fender", PrimitiveMeshes::Box({0.16f, 0.04f, 0.46f}),
                                    Materials::Load("bike_paint"),
                                    onSteering({0.0f, 2.0f * s.rf + 0.05f, s.half})));
    if (!garage) return;
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 stem = onSteering(s.bar + Vector3(0.26f * side, 0.0f, 0.0f));
        body.attached.emplace_back(&Limb(group, "MirrorStem", stem,
                                         stem + Vector3(0.06f * side, 0.16f, 0.0f), 0.012f,
                                         Materials::Load("bike_chrome")));
        body.attached.emplace_back(
            &Part(group, "Mirror", PrimitiveMeshes::Box({0.12f, 0.07f, 0.02f}),
                  Materials::Load("bike_frame"), stem + Vector3(0.08f * side, 0.19f, 0.0f)));
    }
}

// A paddock stand under the rear axle, for the garage.
Transform& Stand(Transform& frame, const BikeShape& s) {
    Transform& group = Group("GarageStand", frame);
    const auto metal = Materials::Load("bike_frame");
    for (float side : {-1.0f, 1.0f})
        Limb(group, "StandLeg", {0.22f * side, 0.02f, -s.half - 0.05f},
             {0.18f * side, s.r - 0.08f, -s.half}, 0.02f, metal);
    Limb(group, "StandBar", {-0.24f, 0.02f, -s.half - 0.05f}, {0.24f, 0.02f, -s.half - 0.05f},
         0.02f, metal);
    return group;
}

}  // namespace

CarGaraManager& BikeModel::Dress(Tressik& bike, const BikeTuning& tuning,
                                 std::optional<engine::Color> paint) {
    engine::BuildScope batch;
    auto& dressing = bike.gameObject().AddComponent<CarGaraManager>();
    const BikeReferences& refs = bike.bikeReferences;
    if (!refs.LeanTransform || !refs.BikeSteering || !refs.FrontWheel || !refs.RearWheel)
        return dressing;
    Transform& frame = *refs.LeanTransform;
    Transform& steering = *refs.BikeSteering;
    BikeShape s;
    s.r = tuning.geometry.RearWheelRadius;
    s.rf = tuning.geometry.FrontWheelRadius;
    s.half = tuning.layout.wheelbase * 0.5f;
    s.top = 2.0f * s.r;
    s.bar = {0.0f, s.top + 0.36f, s.half - 0.24f};
    s.pivot = frame.InverseTransformPoint(steering.position());

    const auto metal = Materials::Load("bike_frame");
    const auto chrome = Materials::Load("bike_chrome");
    Part(frame, "Engine", PrimitiveMeshes::Box({0.34f, 0.36f, 0.32f}), metal,
         {0.0f, s.r + 0.1f, 0.0f});
    Part(frame, "Spine", PrimitiveMeshes::Box({0.12f, 0.12f, 1.0f}), metal,
         {0.0f, s.top - 0.04f, 0.02f}, Quaternion::Euler(-8.0f, 0.0f, 0.0f));
    Part(frame, "Seat", PrimitiveMeshes::Box({0.3f, 0.09f, 0.5f}), Materials::Load("bike_seat"),
         {0.0f, s.top + 0.03f, -0.27f});
    for (float side : {-1.0f, 1.0f})
        Limb(frame, "Swingarm", {0.14f * side, s.r, -s.half}, {0.12f * side, s.r + 0.1f, -0.12f},
             0.04f, metal);
    Limb(frame, "Exhaust", {0.21f, s.r - 0.05f, -0.05f}, {0.23f, s.r + 0.1f, -s.half - 0.1f}, 0.06f,
         chrome);

    // The steering assembly yaws about the front wheel; its parts are laid out in the frame's
    // space and moved into the steering's.
    auto onSteering = [&](const Vector3& inFrame) { return inFrame - s.pivot; };
    for (float side : {-1.0f, 1.0f})
        Limb(steering, "Fork", onSteering({0.13f * side, s.rf, s.half}),
             onSteering({0.11f * side, s.bar.y - 0.06f, s.bar.z + 0.04f}), 0.035f, chrome);
    Part(steering, "Handlebar", PrimitiveMeshes::Capsule(0.025f, 0.72f, 10), metal,
         onSteering(s.bar), Quaternion::Euler(0.0f, 0.0f, 90.0f));
    Part(steering, "Lamp", PrimitiveMeshes::Sphere(0.09f, 16, 8), Materials::Load("bike_lamp"),
         onSteering({0.0f, s.bar.y - 0.2f, s.bar.z + 0.26f}));

    BikeModelParts::Wheel(*refs.FrontWheel, s.rf);
    BikeModelParts::Wheel(*refs.RearWheel, s.r);

    // The two sets.
    Body(frame, s, true, dressing.bodyRenderer);
    Front(steering, s, true, dressing.bodyRenderer);
    Body(frame, s, false, dressing.bodyRendererRace);
    Front(steering, s, false, dressing.bodyRendererRace);
    for (Transform* wheel : {refs.FrontWheel.get(), refs.RearWheel.get()}) {
        Transform& garageRim = Group("GarageRim", *wheel);
        dressing.listWheels.emplace_back(
            &BikeModelParts::Rim(garageRim, wheel == refs.RearWheel.get() ? s.r : s.rf));
        Transform& raceRim = Group("RaceRim", *wheel);
        dressing.listWheelsRace.emplace_back(
            &BikeModelParts::Rim(raceRim, wheel == refs.RearWheel.get() ? s.r : s.rf));
        dressing.garageModel.emplace_back(&garageRim.gameObject());
        dressing.raceModel.emplace_back(&raceRim.gameObject());
    }
    for (const char* name : {"GarageBody", "GarageFront"})
        for (Transform* parent : {&frame, &steering})
            if (Transform* group = parent->Find(name))
                dressing.garageModel.emplace_back(&group->gameObject());
    for (const char* name : {"RaceBody", "RaceFront"})
        for (Transform* parent : {&frame, &steering})
            if (Transform* group = parent->Find(name))
                dressing.raceModel.emplace_back(&group->gameObject());
    dressing.garageModel.emplace_back(&Stand(frame, s).gameObject());

    RiderSeat seat;
    seat.wheelRadius = s.r;
    seat.bar = s.bar;
    seat.pivot = s.pivot;
    BikeModelParts::RiderParts rider = RiderRig::Build(bike, frame, steering, seat);
    dressing.clothes = std::move(rider.suit);
    dressing.helmet = std::move(rider.helmet);

    // The race set shows until the bike is dressed for a place.
    for (const auto& part : dressing.garageModel) part->SetActive(false);
    dressing.isOnRace = true;
    if (paint) {
        auto own = std::make_shared<engine::Material>(*Materials::Load("bike_paint"));
        own->color = *paint;
        dressing.bodyRendererRace.SetSharedMaterial(own);
    }
    return dressing;
}
