/*
 * Builds the race camera rig in code: one object carries the animator, shake, blur, state-driven
 * camera and the race's camera components, and its children are the virtual cameras, flight paths
 * and targets. The helpers turn road distances and racer-relative shots into CutScenePath objects,
 * which CutSceneManager flies in list order. Build then wires the components together through
 * their public fields. CameraController::StartGame completes the setup by finding the animator and
 * giving the brain the bike to follow. BuildChase makes a much smaller rig with a single chase
 * camera.
 */
#include "game/race/camera/race_camera_rig.h"

#include <string>
#include <vector>

#include "game/race/camera/camara_shake_controll.h"
#include "game/race/camera/camera_blur_nitro.h"
#include "game/race/camera/camera_controller.h"
#include "game/race/camera/camera_state.h"
#include "game/race/camera/cut_scene_manager.h"
#include "game/race/route/way_point_controller.h"
#include "platform/camera_rig/camera_shake.h"
#include "platform/camera_rig/motion_blur.h"
#include "platform/camera_rig/rig_animator.h"
#include "platform/camera_rig/state_driven_camera.h"
#include "platform/camera_rig/virtual_camera.h"
#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using engine::VirtualCamera;

namespace {

// The share of the fly-by each flight takes: the opening shot, each opponent, the player
// (whose flight carries the countdown).
constexpr float kOpeningShare = 0.3f;
constexpr float kRacerShare = 0.2f;
// One opening, two opponents and the player add up to 0.3 + 2 × 0.2 + 0.3 = 1, so a 10 second
// fly-by splits into 3, 2, 2 and 3 seconds. This share also limits the countdown: a 5 second
// fly-by leaves the player 1.5 seconds, and the numbers begin at 2.
constexpr float kPlayerShare = 0.3f;
// Changing this number changes the sum of the shares, so the shares have to be adjusted with it.
constexpr int kShownOpponents = 2;

// Once the fly-by has placed the anchor at a racer, x is to his right, y is up and z is ahead of
// him.
struct Shot {
    Vector3 start, end;  // in the anchor's frame
    Vector3 look;        // the point both look at, in the anchor's frame
};

// The chase view of the race, which the player's flight ends close to.
const Vector3 kChaseOffset{0.0f, 2.1f, -5.4f};
// The player's flights, the race camera and the BuildChase camera all use these two constants, so
// the fly-by keeps ending near the race view when they are edited.
const Vector3 kChaseLook{0.0f, 1.0f, 0.0f};

VirtualCamera& AddVirtualCamera(Transform& rig, const std::string& name) {
    GameObject& object = GameObject::Create(name, &rig);
    return object.AddComponent<VirtualCamera>();
}

Transform& AddPoint(Transform& parent, const std::string& name, const Vector3& local,
                    const Quaternion& localRotation) {
    // The pose is local to the parent, so a racer's start and end points travel along when
    // PlayCutScene moves their anchor.
    GameObject& point = GameObject::Create(name, &parent);
    point.transform().SetLocalPosition(local);
    point.transform().SetLocalRotation(localRotation);
    return point.transform();
}

Quaternion LookFrom(const Vector3& from, const Vector3& at) {
    const Vector3 toward = at - from;
    // Points closer than about a millimetre give no usable direction, so the rotation falls back
    // to identity.
    return toward.sqrMagnitude() > 1e-6f ? Quaternion::LookRotation(toward, Vector3::up())
                                         : Quaternion::identity();
}

// A flight in an anchor's frame that the fly-by carries to a racer.
CutScenePath& AddRacerPath(Transform& parent, const std::string& name, const Shot& shot,
                           float time) {
    // The anchor is not placed here; PlayCutScene moves it to the racer's pose just before the
    // flights begin.
    GameObject& anchor = GameObject::Create(name, &parent);
    auto& path = anchor.AddComponent<CutScenePath>();
    path.startPoint =
        &AddPoint(anchor.transform(), "Start", shot.start, LookFrom(shot.start, shot.look));
    path.endPoint = &AddPoint(anchor.transform(), "End", shot.end, LookFrom(shot.end, shot.look));
    path.time = time;
    return path;
}

// The road distance nearest to a point.
float RouteDistanceOf(const WayPointController& route, const Vector3& at) {
    // Picks the nearest stored route point and returns its distance, without interpolating between
    // points, so the result is as coarse as the spacing of the points. A route without points
    // gives 0.
    float best = engine::Mathf::Infinity;
    float distance = 0.0f;
    // Points and Distances are read in step, so the shorter list sets the limit.
    const size_t n = engine::Mathf::Min(static_cast<int>(route.Points.size()),
                                        static_cast<int>(route.Distances.size()));
    for (size_t i = 0; i < n; ++i) {
        const float d = (route.Points[i] - at).sqrMagnitude();
        // The strict comparison keeps the first of equally near points. If a loop's last point
        // repeats its first, the smaller distance wins.
        if (d < best) {
            best = d;
            distance = route.Distances[i];
        }
    }
    return distance;
}

// Heights and side offsets along a stretch of road, from `from` to `to` metres of road
// distance.
struct RoadFlight {
    float from, to;
    float heightFrom, heightTo;
    float sideFrom, sideTo;  // metres to the right of the centre line
};

Vector3 RoadPoint(WayPointController& route, float distance, float height, float side) {
    const RoutePoint at = route.GetRoutePoint(distance);
    // The side offset follows the road's own right direction, while the height goes along the
    // world's up.
    return at.Position + at.RightDir * side + Vector3::up() * height;
}

// A flight along the road itself: start, via points every 10 m, end, with the rotations
// looking at `lookFrom` at the start and `lookTo` at the end.
CutScenePath& AddRoadPath(Transform& parent, const std::string& name, WayPointController& route,
                          const RoadFlight& flight, const Vector3& lookFrom, const Vector3& lookTo,
                          float time) {
    GameObject& anchor = GameObject::Create(name, &parent);
    auto& path = anchor.AddComponent<CutScenePath>();
    const Vector3 start = RoadPoint(route, flight.from, flight.heightFrom, flight.sideFrom);
    const Vector3 end = RoadPoint(route, flight.to, flight.heightTo, flight.sideTo);
    Transform& startPoint =
        AddPoint(anchor.transform(), "Start", Vector3::zero(), Quaternion::identity());
    // Road points are in world space, so the pose is set in world space over the placeholder local
    // one. PlayCutScene must leave this anchor where it is, which holds while the road flight is
    // the first in its list.
    startPoint.SetPositionAndRotation(start, LookFrom(start, lookFrom));
    path.startPoint = &startPoint;
    const float span = flight.to - flight.from;
    // The division is cut to a whole number, so pieces come out at 10 m or a little more. The
    // opening flight covers 58 m and gets 5 pieces of 11.6 m with 4 via points; the 14 m crane
    // gets a single piece and no via point. At least one piece is kept, so the division below is
    // valid.
    const int pieces = engine::Mathf::Max(1, static_cast<int>(engine::Mathf::Abs(span) / 10.0f));
    for (int i = 1; i < pieces; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pieces);
        Transform& via = AddPoint(anchor.transform(), "Via" + std::to_string(i), Vector3::zero(),
                                  Quaternion::identity());
        // The span keeps its sign, so a flight against the road's direction works as well. On the
        // opening flight t = 0.2 gives 58.4 m ahead of the grid, a height of 9.5 and a side offset
        // of -1.4.
        via.SetPosition(RoadPoint(route, flight.from + span * t,
                                  engine::Mathf::Lerp(flight.heightFrom, flight.heightTo, t),
                                  engine::Mathf::Lerp(flight.sideFrom, flight.sideTo, t)));
        path.viaPoints.emplace_back(&via);
    }
    Transform& endPoint =
        AddPoint(anchor.transform(), "End", Vector3::zero(), Quaternion::identity());
    endPoint.SetPositionAndRotation(end, LookFrom(end, lookTo));
    path.endPoint = &endPoint;
    path.time = time;
    return path;
}

// The grid's front, back and middle along the road.
struct GridSpan {
    float front = 0.0f;
    float back = 0.0f;
    Vector3 middle = Vector3::zero();
};

GridSpan GridSpanOf(const WayPointController& route, const Transform* grid) {
    GridSpan span;
    // Without slots the span stays at distance 0 with its middle at the world origin, and the
    // infinities below never reach the caller.
    if (!grid || grid->childCount() == 0) return span;
    Vector3 sum = Vector3::zero();
    float front = -engine::Mathf::Infinity;
    float back = engine::Mathf::Infinity;
    const float length = route.Length;
    float first = RouteDistanceOf(route, grid->GetChild(0)->position());
    for (int i = 0; i < grid->childCount(); ++i) {
        const Vector3 at = grid->GetChild(i)->position();
        sum = sum + at;
        float d = RouteDistanceOf(route, at);
        // On a loop the grid may straddle the line: keep every slot on the first slot's side.
        if (route.LoopedPath && length > 0.0f) {
            // On a 1000 m loop with the first slot at 995, a slot at 3 becomes 1003; with the
            // first slot at 3, one at 995 becomes -5. Front and back can therefore lie outside 0
            // to Length, but the distance between them stays the real length of the grid.
            if (d - first > length * 0.5f) d -= length;
            if (first - d > length * 0.5f) d += length;
        }
        front = engine::Mathf::Max(front, d);
        back = engine::Mathf::Min(back, d);
    }
    span.front = front;
    span.back = back;
    // The middle is the average of the slots' world positions, so the wrapping of distances does
    // not affect it.
    span.middle = sum / static_cast<float>(grid->childCount());
    return span;
}

void AddFlyBy(CutSceneManager& cuts, Transform& rig, WayPointController* route,
              const Transform* grid, float seconds) {
    const float opening = seconds * kOpeningShare;
    const float racer = seconds * kRacerShare;
    const float player = seconds * kPlayerShare;
    const GridSpan span = route ? GridSpanOf(*route, grid) : GridSpan{};
    // The opening flight looks at this point from both its ends, raised a little so that the aim
    // is at the bikes and not at the road surface.
    const Vector3 lookGrid = span.middle + Vector3::up() * 0.8f;

    // Alternative 0: down the road from ahead onto the waiting grid, then across the front
    // of each racer; the player's flight comes in from his left into the chase view.
    // Alternative 1: a crane rising behind the pack, then from behind each racer past his
    // side; the player's flight comes in from his right. No flight turns much more than a
    // quarter turn, so the racer stays in the picture all the way.
    const Shot racerShots[2] = {
        {{-2.3f, 1.5f, 4.2f}, {2.1f, 1.1f, 3.8f}, {0.0f, 0.75f, 0.0f}},
        {{2.2f, 1.7f, -3.8f}, {2.6f, 1.1f, 1.6f}, {0.0f, 0.8f, 0.0f}},
    };
    const Shot playerShots[2] = {
        {{-3.0f, 1.4f, -2.6f}, kChaseOffset, kChaseLook},
        {{3.2f, 1.2f, -2.2f}, kChaseOffset, kChaseLook},
    };
    for (int alternative = 0; alternative < 2; ++alternative) {
        GameObject& object =
            GameObject::Create("CutScenePaths" + std::to_string(alternative), &rig);
        auto& list = object.AddComponent<ListCutScenePath>();
        const std::string prefix = "Path" + std::to_string(alternative) + "_";
        if (route) {
            // The first alternative runs against the road's direction, from 70 m to 12 m ahead of
            // the front slot, while sinking from 11 m to 3.5 m. The second creeps from 24 m to 10
            // m behind the last slot and climbs from 1.5 m to 9 m.
            const RoadFlight flight =
                alternative == 0
                    ? RoadFlight{span.front + 70.0f, span.front + 12.0f, 11.0f, 3.5f, -2.0f, 1.0f}
                    : RoadFlight{span.back - 24.0f, span.back - 10.0f, 1.5f, 9.0f, 2.0f, 0.0f};
            list.cutScenePaths.emplace_back(&AddRoadPath(object.transform(), prefix + "0", *route,
                                                         flight, lookGrid, lookGrid, opening));
        }
        // The order in which flights are appended matters: PlayCutScene puts opponent k on flight
        // k + 1 and the player on the last one, so the opening goes in first and the player's
        // flight last.
        for (int k = 0; k < kShownOpponents; ++k)
            list.cutScenePaths.emplace_back(&AddRacerPath(object.transform(),
                                                          prefix + std::to_string(k + 1),
                                                          racerShots[alternative], racer));
        list.cutScenePaths.emplace_back(&AddRacerPath(object.transform(),
                                                      prefix + std::to_string(kShownOpponents + 1),
                                                      playerShots[alternative], player));
        // There is one marker more than there are opponents, because the player's flight shows one
        // too. Markers start hidden, and PlayCutScene switches each on only for the length of its
        // flight.
        for (int i = 0; i < kShownOpponents + 1; ++i) {
            GameObject& marker =
                GameObject::Create("Number" + std::to_string(i + 1), &object.transform());
            marker.SetActive(false);
            list.numbersObj.emplace_back(&marker);
        }
        // The position in this list is the number that OnStartGame draws, so both alternatives
        // have to be added, in this order.
        cuts.listCutScenePaths.emplace_back(&list);
    }
}

void AddFinishFlight(CutSceneManager& cuts, Transform& rig, WayPointController* route) {
    // With no route there is no finish path. PlayCompleteCam then waits a single frame, and the
    // controller goes on to the ending view.
    if (!route) return;
    // Beside the road from just past the line, a little slower than a finishing bike, so the
    // bike draws level and rolls on ahead while the camera rises.
    const RoadFlight flight{8.0f, 120.0f, 1.6f, 3.2f, 6.0f, 5.0f};
    // The start pose looks back at the line and the end pose at a point 60 m on, both one unit
    // above the road. At the end the camera is 120 m along, so it still looks back. The 112 m of
    // road in 3.5 seconds make about 32 m/s.
    const Vector3 line = route->GetRoutePoint(0.0f).Position + Vector3::up();
    const Vector3 ahead = route->GetRoutePoint(60.0f).Position + Vector3::up();
    cuts.completePaths.emplace_back(
        &AddRoadPath(rig, "CompletePath", *route, flight, line, ahead, 3.5f));
}

void AddStates(engine::StateDrivenCamera& brain, const RaceCameraRigInputs& inputs, Transform& rig,
               Transform& target, Transform& fakeBot, CameraBlurNitro& view) {
    VirtualCamera& cutScene = AddVirtualCamera(rig, "CM CutScene");
    cutScene.follow = &target;
    // Position and aim both come from the target that CutSceneManager moves, so this camera shows
    // the authored poses without a lag of its own.
    cutScene.body = engine::CameraBody::HardLockToTarget;
    cutScene.aim = engine::CameraAim::SameAsFollowTarget;
    cutScene.fieldOfView = 55.0f;

    // No follow or look target is set on this camera; CameraController::StartGame sets the bike on
    // the brain instead. The same goes for the ending camera.
    VirtualCamera& race = AddVirtualCamera(rig, "CM Race");
    race.transposer.followOffset = kChaseOffset;
    race.transposer.damping = {0.25f, 0.35f, 0.12f};
    race.transposer.headingDamping = 0.18f;
    race.lookAtOffset = kChaseLook;
    race.fieldOfView = 60.0f;
    race.noiseEnabled = true;
    // These are the resting gains that CameraBlurNitro saves at the start. It raises them to its
    // own values during a boost and puts them back when the boost stops.
    race.noise.amplitudeGain = 0.3f;
    race.noise.frequencyGain = 0.5f;
    race.noise.positionAmplitude = {0.05f, 0.05f, 0.0f};
    race.noise.angleAmplitude = {0.6f, 0.6f, 0.4f};
    // The speed and nitro effects act on this camera alone, so the other views keep the field of
    // view and offset given here.
    view.virtualCamera = &race;

    VirtualCamera& dead = AddVirtualCamera(rig, "CM Dead");
    // The dead view follows the target handed in by the caller and not the bike, and swings round
    // with that target's rotation.
    dead.follow = inputs.deadTarget;
    dead.lookAt = inputs.deadTarget;
    dead.transposer.followOffset = {0.0f, 1.8f, -4.0f};
    dead.transposer.useTargetRotation = true;
    dead.transposer.damping = {0.6f, 0.6f, 0.6f};
    dead.aimDamping = 0.2f;
    dead.fieldOfView = 55.0f;

    VirtualCamera& wreck = AddVirtualCamera(rig, "CM DestroyBot");
    wreck.follow = &fakeBot;
    wreck.lookAt = &fakeBot;
    wreck.transposer.followOffset = {4.5f, 1.6f, 6.5f};
    wreck.transposer.useTargetRotation = true;
    wreck.transposer.damping = Vector3::zero();
    wreck.fieldOfView = 50.0f;

    VirtualCamera& complete = AddVirtualCamera(rig, "CM Complete");
    complete.follow = &target;
    // The position is locked to the flying target, but unlike the fly-by camera this one does not
    // take over the target's rotation as its aim.
    complete.body = engine::CameraBody::HardLockToTarget;
    complete.lookAtOffset = {0.0f, 0.8f, 0.0f};
    complete.aimDamping = 0.08f;
    complete.fieldOfView = 50.0f;

    VirtualCamera& ending = AddVirtualCamera(rig, "CM Ending");
    ending.transposer.followOffset = {4.5f, 2.0f, 7.5f};
    ending.transposer.damping = {0.8f, 0.8f, 0.8f};
    ending.transposer.headingDamping = 0.8f;
    ending.lookAtOffset = {0.0f, 0.8f, 0.0f};
    ending.aimDamping = 0.1f;
    ending.fieldOfView = 55.0f;

    // Each state needs an entry here. The camera is found by the same name that SetCameraState
    // plays on the animator, and both sides take it from CameraStateName.
    const std::pair<CameraState, VirtualCamera*> map[] = {
        {CameraState::CutScene, &cutScene}, {CameraState::Default, &race},
        {CameraState::Dead, &dead},         {CameraState::DestroyBot, &wreck},
        {CameraState::Complete, &complete}, {CameraState::Ending_1, &ending},
    };
    for (const auto& [state, camera] : map)
        brain.instructions.push_back({CameraStateName(state), camera});
    using Blend = engine::CameraBlendDefinition;
    using Style = engine::CameraBlendStyle;
    brain.defaultBlend = Blend{Style::EaseInOut, 0.6f};
    // Views whose place has nothing to do with the one before are cut to: the fly-by, the finish
    // shot and the wreck replay, which is also left by a cut. The rest glide, and the default
    // blend covers pairs not listed. The names must match CameraStateName exactly, with the star
    // standing for any state.
    brain.customBlends = {
        {"*", "CutScene", Blend{Style::Cut, 0.0f}},
        {"*", "DestroyBot", Blend{Style::Cut, 0.0f}},
        {"DestroyBot", "*", Blend{Style::Cut, 0.0f}},
        {"*", "Complete", Blend{Style::Cut, 0.0f}},
        {"CutScene", "Default", Blend{Style::EaseInOut, 0.5f}},
        {"*", "Dead", Blend{Style::EaseInOut, 0.4f}},
        {"Complete", "Ending_1", Blend{Style::EaseInOut, 1.2f}},
    };
}

}  // namespace

RaceCameraRig RaceCameraRig::Build(const RaceCameraRigInputs& inputs) {
    RaceCameraRig built;
    GameObject& rig = GameObject::Create("CameraRig");
    auto& animator = rig.AddComponent<engine::RigAnimator>();
    // The loop relies on the enum's values running from 0 without gaps and on Ending_1 being the
    // last; a state added after it would not be registered.
    for (int s = 0; s <= static_cast<int>(CameraState::Ending_1); ++s)
        animator.states.emplace_back(CameraStateName(static_cast<CameraState>(s)));
    auto& shake = rig.AddComponent<engine::CameraShake>();
    auto& blur = rig.AddComponent<engine::MotionBlur>();
    auto& brain = rig.AddComponent<engine::StateDrivenCamera>();
    // The animator chooses the state, the brain turns it into a virtual camera, and the result
    // goes to the caller's output camera.
    brain.animatedTarget = &animator;
    brain.outputCamera = inputs.camera;
    brain.shake = &shake;

    // Two empty transforms serve as movable targets: CutSceneManager flies the first, and
    // CameraController places the second at a wreck.
    Transform& target = GameObject::Create("CutSceneTarget", &rig.transform()).transform();
    Transform& fakeBot = GameObject::Create("FakeBot", &rig.transform()).transform();
    GameObject& hyperSpeed = GameObject::Create("HyperSpeed", &rig.transform());
    // Stays hidden through the fly-by; CameraController::CutScene shows it when the race view
    // takes over.
    hyperSpeed.SetActive(false);

    auto& view = rig.AddComponent<CameraBlurNitro>();
    // The curve adds 1 degree at speed 0.6 and 6 at 1.2. In a boost at 1.2 the view first heads
    // for 60 - 10 + 6 = 56 and then for 60 + 5 + 6 = 71.
    view.fovExtraCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.6f, 1.0f}, {1.2f, 6.0f}});
    view.heighExtraCurve = engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 0.35f}});
    AddStates(brain, inputs, rig.transform(), target, fakeBot, view);

    auto& cuts = rig.AddComponent<CutSceneManager>();
    cuts.targetPoint = &target;
    // A negative length counts as 0, and each flight then arrives at its first physics step.
    AddFlyBy(cuts, rig.transform(), inputs.route, inputs.grid,
             engine::Mathf::Max(inputs.flyBySeconds, 0.0f));
    AddFinishFlight(cuts, rig.transform(), inputs.route);

    auto& shaker = rig.AddComponent<CamaraShakeControll>();
    shaker.m_Shake = &shake;

    // The controller has to sit on the same object as the animator, because StartGame looks the
    // animator up among its own components. The remaining references are handed over here.
    auto& controller = rig.AddComponent<CameraController>();
    controller.camBlurValue = engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 0.4f}, {1.2f, 0.8f}});
    controller.motionBlur = &blur;
    controller.cameraBlurNitro = &view;
    controller.cameraBrain = &brain;
    controller.cutSceneManager = &cuts;
    controller.fakeBotTransform = &fakeBot;
    controller.hyperSpeedObj = &hyperSpeed;
    controller.cameraShake = &shaker;
    built.controller = &controller;
    built.brain = &brain;
    return built;
}

// Builds a rig without animator, cut scenes or nitro view. The target is set on the brain straight
// away, so no StartGame call is needed, and the one camera is listed under the Default state's
// name.
engine::StateDrivenCamera& RaceCameraRig::BuildChase(engine::Camera& camera, Transform& target) {
    GameObject& rig = GameObject::Create("CameraRig");
    auto& brain = rig.AddComponent<engine::StateDrivenCamera>();
    brain.outputCamera = &camera;
    brain.follow = &target;
    brain.lookAt = &target;
    VirtualCamera& chase = AddVirtualCamera(rig.transform(), "CM Chase");
    chase.transposer.followOffset = kChaseOffset;
    // The offset, damping and look point match the race camera's, so both rigs frame their target
    // alike; the noise is left out.
    chase.transposer.damping = {0.25f, 0.35f, 0.12f};
    chase.lookAtOffset = kChaseLook;
    brain.instructions.push_back({CameraStateName(CameraState::Default), &chase});
    return brain;
}
