/*
 * Builds the meshes of a bike from its tuning, on a live bike or as a loose one. ShapeOf first
 * boils the tuning down to a few lengths in the frame's space, and the mechanics, shell and stand
 * are all placed by them. Dress builds the garage and race sets side by side and records their
 * renderers and objects in the CarGaraManager it adds, which needs those lists to switch and paint
 * them. DressLoose builds the race parts alone and hands the renderers to the caller's groups
 * instead.
 */
#include "game/bike/bike_model.h"

#include "game/app/shared/game_layers.h"
#include "game/bike/bike_model_parts.h"
#include "game/bike/bike_model_shell.h"
#include "game/bike/bike_template.h"
#include "game/bike/bike_tuning.h"
#include "game/bike/car_gara_manager.h"
#include "game/bike/rider_rig.h"
#include "game/bike/tressik.h"
#include "platform/loop/runtime.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using BikeModelParts::Group;
using BikeModelParts::Limb;
using BikeModelParts::Part;
using engine::Materials;
using engine::PrimitiveMeshes;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// Rear wheel radius 0.3 and wheelbase 1.4 give a half of 0.7, a top of 0.6 and bars at height
// 0.96, 0.46 ahead of the middle. The pivot is the steering's origin in the frame's space; a wrong
// one shifts everything mounted on the steering.
BikeShape ShapeOf(const BikeTuning& tuning, const Vector3& pivot) {
    BikeShape s;
    s.r = tuning.geometry.RearWheelRadius;
    s.rf = tuning.geometry.FrontWheelRadius;
    s.half = tuning.layout.wheelbase * 0.5f;
    s.top = 2.0f * s.r;
    s.bar = {0.0f, s.top + 0.36f, s.half - 0.24f};
    s.pivot = pivot;
    return s;
}

// Engine, frame, seat and exhaust on the frame; fork, bars and lamp on the steering; the tyres.
void Mechanics(Transform& frame, Transform& steering, Transform& front, Transform& rear,
               const BikeShape& s, const BikeLookMaterials& look) {
    const auto& metal = look.frame;
    const auto& chrome = look.chrome;
    // Heights count up from the frame's origin, with the rear axle at s.r; z runs from the middle
    // between the wheels, so -s.half is the rear axle and s.half the front one.
    Part(frame, "Engine", PrimitiveMeshes::Box({0.34f, 0.36f, 0.32f}), metal,
         {0.0f, s.r + 0.1f, 0.0f});
    Part(frame, "Spine", PrimitiveMeshes::Box({0.12f, 0.12f, 1.0f}), metal,
         {0.0f, s.top - 0.04f, 0.02f}, Quaternion::Euler(-8.0f, 0.0f, 0.0f));
    Part(frame, "Seat", PrimitiveMeshes::Box({0.3f, 0.09f, 0.5f}), look.seat,
         {0.0f, s.top + 0.03f, -0.27f});
    // The side factor mirrors one arm across the bike's middle plane, so a change to the numbers
    // keeps both sides alike.
    for (float side : {-1.0f, 1.0f})
        Limb(frame, "Swingarm", {0.14f * side, s.r, -s.half}, {0.12f * side, s.r + 0.1f, -0.12f},
             0.04f, metal);
    Limb(frame, "Exhaust", {0.21f, s.r - 0.05f, -0.05f}, {0.23f, s.r + 0.1f, -s.half - 0.1f}, 0.06f,
         chrome);

    // The steering assembly yaws about the front wheel; its parts are laid out in the frame's
    // space and moved into the steering's.
    auto onSteering = [&](const Vector3& inFrame) { return inFrame - s.pivot; };
    // The lower end sits at the front axle. With a pivot of (0, 0.5, 0.7), a front radius of 0.3
    // and a half of 0.7, the right one lands at (0.13, -0.2, 0) in the steering's space.
    for (float side : {-1.0f, 1.0f})
        Limb(steering, "Fork", onSteering({0.13f * side, s.rf, s.half}),
             onSteering({0.11f * side, s.bar.y - 0.06f, s.bar.z + 0.04f}), 0.035f, chrome);
    Part(steering, "Handlebar", PrimitiveMeshes::Capsule(0.025f, 0.72f, 10), metal,
         onSteering(s.bar), Quaternion::Euler(0.0f, 0.0f, 90.0f));
    Part(steering, "Lamp", PrimitiveMeshes::Sphere(0.09f, 16, 8), Materials::Load("bike_lamp"),
         onSteering({0.0f, s.bar.y - 0.2f, s.bar.z + 0.26f}));

    // The two wheels may differ in size, so each takes its own radius.
    BikeModelParts::Wheel(front, s.rf);
    BikeModelParts::Wheel(rear, s.r);
}

// A paddock stand under the rear axle, for the garage.
Transform& Stand(Transform& frame, const BikeShape& s) {
    // Gathers the legs and the bar under one group, so the whole stand is shown or hidden through
    // a single object.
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
    // A bike without one of these transforms gets no meshes at all. The caller still receives a
    // valid component, with nothing added to its lists.
    if (!refs.LeanTransform || !refs.BikeSteering || !refs.FrontWheel || !refs.RearWheel)
        return dressing;
    Transform& frame = *refs.LeanTransform;
    Transform& steering = *refs.BikeSteering;
    // Takes the steering's world position into the frame's space, where the parts are laid out.
    // This keeps the result right wherever the bike stands and however it is turned.
    const BikeShape s = ShapeOf(tuning, frame.InverseTransformPoint(steering.position()));
    const BikeLookMaterials look = BikeLookMaterials::For(tuning.look, tuning.name);
    Mechanics(frame, steering, *refs.FrontWheel, *refs.RearWheel, s, look);

    // The two sets.
    const BikeStyle style = tuning.look.style;
    // The flag selects the garage shell when true and the race shell when false. Each set collects
    // its panels in its own renderer group, so one can be painted without the other.
    BikeModelShell::Body(frame, s, style, look, true, dressing.bodyRenderer);
    BikeModelShell::Front(steering, s, style, look, true, dressing.bodyRenderer);
    BikeModelShell::Body(frame, s, style, look, false, dressing.bodyRendererRace);
    BikeModelShell::Front(steering, s, style, look, false, dressing.bodyRendererRace);
    // The front wheel comes first, so index 0 of both rim lists is the front rim and index 1 the
    // rear one. Each wheel carries two rims in separate groups, of which the active set shows one.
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
    // The shell's groups are found by name, bodies and fronts alike looked for under both parents.
    // A name that is not found is skipped silently, so these strings must match the names the
    // shell gives its groups; otherwise that part would not be switched with its set.
    for (const char* name : {"GarageBody", "GarageFront"})
        for (Transform* parent : {&frame, &steering})
            if (Transform* group = parent->Find(name))
                dressing.garageModel.emplace_back(&group->gameObject());
    for (const char* name : {"RaceBody", "RaceFront"})
        for (Transform* parent : {&frame, &steering})
            if (Transform* group = parent->Find(name))
                dressing.raceModel.emplace_back(&group->gameObject());
    // Only the garage list gets the stand, so it disappears with the garage set.
    dressing.garageModel.emplace_back(&Stand(frame, s).gameObject());

    RiderSeat seat;
    seat.wheelRadius = s.r;
    seat.bar = s.bar;
    seat.pivot = s.pivot;
    // The rider is put in neither set's list, so switching sets leaves it showing; only its
    // renderers are handed over, for dressing.
    BikeModelParts::RiderParts rider = RiderRig::Build(bike, frame, steering, seat);
    dressing.clothes = std::move(rider.suit);
    dressing.helmet = std::move(rider.helmet);

    // The race set shows until the bike is dressed for a place.
    for (const auto& part : dressing.garageModel) part->SetActive(false);
    // Must agree with the visibility set just above, which in turn needs the garage list to be
    // complete: a part added later would stay visible.
    dressing.isOnRace = true;
    if (paint) {
        // Colours a copy, because the loaded material may be in use on other bikes too. The garage
        // body is left alone.
        auto own = std::make_shared<engine::Material>(*Materials::Load("bike_paint"));
        own->color = *paint;
        dressing.bodyRendererRace.SetSharedMaterial(own);
    }
    return dressing;
}

void BikeModel::DressLoose(Transform& root, const BikeTuning& tuning, RendererGroup& body,
                           RendererGroup& rims) {
    engine::BuildScope batch;
    // Laid out as on the live bike at rest: the steering at the front wheel parent's height,
    // the wheels on the ground.
    const float height = BikeTemplate::RestParentHeight(tuning);
    // The pivot is given directly here, as there is no live steering to measure; it must equal the
    // local position the steering gets below.
    const BikeShape s = ShapeOf(tuning, {0.0f, height, tuning.layout.wheelbase * 0.5f});
    Transform& steering = Group("BikeSteering", root);
    steering.SetLocalPosition(s.pivot);
    Transform& front = Group("FrontWheel", steering);
    // Relative to the steering, so the pivot's height is taken off again. At height 0.5 and radius
    // 0.3 this is -0.2, which puts the axle 0.3 above the root and the tyre on the ground.
    front.SetLocalPosition({0.0f, s.rf - height, 0.0f});
    Transform& rear = Group("RearWheel", root);
    rear.SetLocalPosition({0.0f, s.r, -s.half});
    const BikeLookMaterials look = BikeLookMaterials::For(tuning.look, tuning.name);
    Mechanics(root, steering, front, rear, s, look);
    // Panels from the frame and from the steering end up in the same group, so the caller can
    // paint them together.
    BikeModelShell::Body(root, s, tuning.look.style, look, false, body);
    BikeModelShell::Front(steering, s, tuning.look.style, look, false, body);
    rims.painted.emplace_back(&BikeModelParts::Rim(Group("RaceRim", front), s.rf));
    rims.painted.emplace_back(&BikeModelParts::Rim(Group("RaceRim", rear), s.r));
}
