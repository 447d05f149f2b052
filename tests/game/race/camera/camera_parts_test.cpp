/*
 * Checks the separate pieces of the race camera without running a race: the nitro view with its
 * widening and lean, the controller's refusal of nitro outside the race state, the shake request
 * and the flight along a path. Stateful parts are built on bare game objects inside an engine
 * runtime, triggered by a call, moved on by fixed steps and then read back through their fields.
 * Plain rules such as the swing speed and the lean offset are called directly. Because the step
 * length is fixed, the expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/race/camera/camara_shake_controll.h"
#include "game/race/camera/camera_blur_nitro.h"
#include "game/race/camera/camera_controller.h"
#include "game/race/camera/cut_scene_path.h"
#include "game/race/camera/race_camera_rig.h"
#include "platform/camera_rig/camera_shake.h"
#include "platform/camera_rig/virtual_camera.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// The expected values use this as well as the stepping, but the step counts in the tests (25, 300,
// 400) are chosen for 0.02 s and have to be reconsidered if it changes.
constexpr float kStep = 0.02f;

// One race camera with the speed and nitro view on it, stepped one physics step per frame.
struct NitroViewFixture {
    NitroViewFixture() {
        camera.noiseEnabled = true;
        // The two gains differ from each other and from the 0.8 of a boost, so a restore that
        // swaps them or does nothing is noticed.
        camera.noise.amplitudeGain = 0.3f;
        camera.noise.frequencyGain = 0.5f;
        camera.transposer.followOffset = {0.0f, 2.0f, -5.0f};
        view.virtualCamera = &camera;
        view.fovExtraCurve = engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 4.0f}});
        view.StartGame();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(kStep);
    }
    // Members are built in this order, so the runtime exists before the object and its components
    // are created.
    engine::Runtime runtime;
    engine::GameObject& rig = engine::GameObject::Create("Rig");
    engine::VirtualCamera& camera = rig.AddComponent<engine::VirtualCamera>();
    CameraBlurNitro& view = rig.AddComponent<CameraBlurNitro>();
};

// The view heads for 50 at rate 6 for the first half second of a boost, then for 65 at
// rate 4, and back to 60 at rate 2 when the boost ends; the speed curve adds on top.
TEST(NitroViewTest, FieldOfViewMovesAtTheRateOfEachPhase) {
    NitroViewFixture f;
    EXPECT_FLOAT_EQ(60.0f, f.view.originFOV);
    struct Phase {
        const char* name;
        int steps;  // before the one measured
        float goal;
        float rate;
    };
    f.view.StartNitroEffect();
    // With the step already measured, 25 more make 26 * 0.02 = 0.52 s, so the second measurement
    // falls just past the half second of narrowing.
    const Phase boost[] = {{"narrowing", 0, 50.0f, 6.0f}, {"boosting", 25, 65.0f, 4.0f}};
    for (const Phase& phase : boost) {
        SCOPED_TRACE(phase.name);
        f.Steps(phase.steps);
        const float before = f.camera.fieldOfView;
        f.Steps(1);
        // A step covers rate * kStep of the remaining distance: narrowing from 60 gives 60 + (50 -
        // 60) * 6 * 0.02 = 58.8.
        EXPECT_NEAR(before + (phase.goal - before) * phase.rate * kStep, f.camera.fieldOfView,
                    1e-4f);
    }
    f.view.StopNitroEffect();
    f.view.UpdateCamEffect(1.0f, 0.0f);  // full speed: 4 wider
    float before = f.camera.fieldOfView;
    f.Steps(1);
    EXPECT_NEAR(before + (64.0f - before) * 2.0f * kStep, f.camera.fieldOfView, 1e-4f);
    // Each step leaves 1 - 2 * 0.02 = 0.96 of the gap; after 300 steps that is about 0.000005 of
    // it, far below the tolerance.
    f.Steps(300);
    EXPECT_NEAR(64.0f, f.camera.fieldOfView, 1e-3f);
}

TEST(NitroViewTest, OnlyTheFirstBoostShakesTheCameraHarder) {
    NitroViewFixture f;
    f.view.StartNitroEffect();
    EXPECT_FLOAT_EQ(0.8f, f.camera.noise.amplitudeGain);
    EXPECT_FLOAT_EQ(0.8f, f.camera.noise.frequencyGain);
    f.view.StopNitroEffect();
    EXPECT_FLOAT_EQ(0.3f, f.camera.noise.amplitudeGain);
    EXPECT_FLOAT_EQ(0.5f, f.camera.noise.frequencyGain);
    // The second boost does run, as isUse shows, but the gains stay at their resting values.
    f.view.StartNitroEffect();
    EXPECT_TRUE(f.view.isUse);
    EXPECT_FLOAT_EQ(0.3f, f.camera.noise.amplitudeGain);
    EXPECT_FLOAT_EQ(0.5f, f.camera.noise.frequencyGain);
}

// Leaning moves the chase view sideways against the lean, down and forward.
TEST(NitroViewTest, LeanShiftsTheFollowOffset) {
    const Vector3 origin{0.0f, 2.0f, -5.0f};
    EXPECT_EQ(Vector3(-0.75f, 1.5f, -4.25f),
              NitroViewRules::LeanOffset(origin, 0.75f, 0.5f, 1.0f, 1.5f));
    NitroViewFixture f;
    f.view.heighExtraCurve = engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 0.5f}});
    // The height curve only rises from 0 to 1, so a lean of -1 that still lowers the view by 0.5
    // shows that height follows the size of the lean, while the sideways shift follows its sign.
    f.view.UpdateCamEffect(0.0f, -1.0f);
    EXPECT_FLOAT_EQ(-0.75f, f.view.extraX);
    f.Steps(400);
    EXPECT_NEAR(0.75f, f.camera.transposer.followOffset.x, 1e-3f);
    EXPECT_NEAR(1.5f, f.camera.transposer.followOffset.y, 1e-3f);
}

// Nitro starts the view only while racing: not in the fly-by, not while the rider is down.
TEST(RaceCameraRigTest, NitroViewStartsOnlyInTheRaceState) {
    engine::Runtime runtime;
    engine::Camera& eye = engine::GameObject::Create("Eye").AddComponent<engine::Camera>();
    RaceCameraRigInputs inputs;
    inputs.camera = &eye;
    CameraController& camera = *RaceCameraRig::Build(inputs).controller;
    const engine::RoutineHandle start = camera.StartCoroutine(camera.StartGame(nullptr, nullptr));
    runtime.Step(kStep);
    ASSERT_FALSE(start.IsRunning());
    CameraBlurNitro& view = *camera.cameraBlurNitro;
    camera.StartNitroEffect();
    EXPECT_FALSE(view.isUse);  // the fly-by
    camera.OnDead();
    camera.StartNitroEffect();
    EXPECT_FALSE(view.isUse);
    // The same call that was refused twice takes effect once the reset has brought back the race
    // state.
    camera._OnResetCamera();
    camera.StartNitroEffect();
    EXPECT_TRUE(view.isUse);
}

TEST(CameraShakeRequestTest, AShakeOfNoLengthIsNotShaken) {
    struct Case {
        float frameTime, duration;
        int shakes;
        float speed;
    };
    // The first four rows each have one value at or below zero and must give a speed of 0, not an
    // infinite or negative one.
    const Case cases[] = {
        {0.02f, 0.0f, 3, 0.0f},
        {0.02f, 1.0f, 0, 0.0f},
        {0.0f, 1.0f, 3, 0.0f},
        {0.02f, -1.0f, 3, 0.0f},
        {0.02f, 0.5f, 2, 2.0f * 3.14159274f / 0.02f},
    };
    for (const Case& c : cases) {
        const float speed = CamaraShakeControll::SwingSpeed(c.frameTime, c.duration, c.shakes);
        EXPECT_TRUE(std::isfinite(speed));
        EXPECT_FLOAT_EQ(c.speed, speed);
    }

    engine::Runtime runtime;
    engine::GameObject& rig = engine::GameObject::Create("Rig");
    auto& shake = rig.AddComponent<engine::CameraShake>();
    auto& control = rig.AddComponent<CamaraShakeControll>();
    control.m_Shake = &shake;
    runtime.Step(kStep);
    control.ShakeCamera(Vector3::one(), 0.0f, 3);
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_FALSE(control.m_MultiShake);
    control.ShakeCamera(Vector3::one(), 2.0f, 2);
    EXPECT_TRUE(shake.IsShaking());
    EXPECT_TRUE(control.m_MultiShake);
    // The loop is bounded, so a shake that does not end fails the checks below and cannot hang the
    // test. It has to be over within 20 steps, 0.4 s.
    for (int i = 0; i < 20 && shake.IsShaking(); ++i) runtime.Step(kStep);
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_FALSE(control.m_MultiShake);
}

// A flight moves at constant speed along its points and ends on the end pose exactly.
TEST(PathFlightTest, FliesAlongItsPointsAndEndsOnTheEndPose) {
    const Quaternion endTurn = Quaternion::Euler(10.0f, 270.0f, 0.0f);
    // Two legs of 10 units in 2 s make 10 units per second: the corner is reached at 1 s and (10,
    // 0, 5) at 1.5 s.
    PathFlight bent({0, 0, 0}, Quaternion::identity(), {{10, 0, 0}}, {10, 0, 10}, endTurn, 2.0f);
    bent.Advance(1.0f);
    EXPECT_NEAR(0.0f, Vector3::Distance({10, 0, 0}, bent.position()), 1e-4f);
    // Turning the short way: -45 degrees of heading halfway, not +135.
    EXPECT_NEAR(315.0f, bent.rotation().eulerAngles().y, 0.01f);
    EXPECT_FALSE(bent.Advance(0.5f));
    EXPECT_NEAR(0.0f, Vector3::Distance({10, 0, 5}, bent.position()), 1e-4f);
    EXPECT_TRUE(bent.Advance(0.5f));
    EXPECT_EQ(Vector3(10, 0, 10), bent.position());
    EXPECT_EQ(endTurn, bent.rotation());

    // A flight given no time is finished by its first Advance, even one of 0 s, and already stands
    // on the end point.
    PathFlight instant({1, 2, 3}, Quaternion::identity(), {}, {4, 5, 6}, endTurn, 0.0f);
    EXPECT_TRUE(instant.Advance(0.0f));
    EXPECT_EQ(Vector3(4, 5, 6), instant.position());
}

}  // namespace
