/*
 * Tests the demo scene's start countdown, speed-driven camera and spinner by stepping a runtime
 * with fixed time steps and reading the resulting text, events, camera values and angles. Each
 * test builds its own runtime before any object, wires the component's public fields by hand and
 * then steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/bike/demo/demo_cameras.h"
#include "game/bike/demo/demo_movers.h"
#include "game/bike/demo/start_counter.h"
#include "game/bike/tressik.h"
#include "platform/camera_rig/virtual_camera.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/text.h"

namespace {

using engine::GameObject;

TEST(StartCounterTest, CountsThreeTwoOneThenGoAndHidesTheTextASecondLater) {
    engine::Runtime runtime;
    engine::TweenManager tweens{runtime};
    GameObject& go = GameObject::Create("Counter");
    engine::Text& text = go.AddComponent<engine::Text>();
    StartCounter& counter = go.AddComponent<StartCounter>();
    // The text and both subscriptions are in place before the first step, which already writes the
    // 3.
    counter.countdownText = &text;
    std::vector<int> shown;
    int starts = 0;
    counter.OnCountdownChanged.Subscribe([&](int n) { shown.push_back(n); });
    counter.OnRaceStart.Subscribe([&] { ++starts; });
    runtime.Step(0.1f);
    EXPECT_EQ(text.text(), "3");
    // With the step above this makes 3.1 seconds, a little over three so that rounding in the
    // summed steps cannot leave the start pending. The opening 3 is shown but not announced, so
    // the event carries only 2 and 1.
    for (int i = 0; i < 30; ++i) runtime.Step(0.1f);
    EXPECT_EQ(shown, (std::vector<int>{2, 1}));
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(counter.IsRaceStarted());
    EXPECT_EQ(text.text(), "GO!");
    for (int i = 0; i < 12; ++i) runtime.Step(0.1f);
    EXPECT_FALSE(go.activeSelf());
    EXPECT_EQ(starts, 1);
}

TEST(CameraControllerBTest, ShakesAboveTheThresholdAndWidensWithSpeed) {
    engine::Runtime runtime;
    engine::PhysicsWorld physics{runtime};
    engine::LogCapture quiet;  // a bike without its parts is disabled: only its settings are read
    GameObject& bikeObject = GameObject::Create("Bike");
    engine::Rigidbody& body = bikeObject.AddComponent<engine::Rigidbody>();
    // Keeps the body's speed equal to the value each case sets.
    body.SetUseGravity(false);
    Tressik& bike = bikeObject.AddComponent<Tressik>();
    bike.bikeSettings.maxSpeed = 60.0f;
    GameObject& rig = GameObject::Create("Cameras");
    CameraControllerB& cameras = rig.AddComponent<CameraControllerB>();
    engine::VirtualCamera& near = GameObject::Create("Near").AddComponent<engine::VirtualCamera>();
    engine::VirtualCamera& far = GameObject::Create("Far").AddComponent<engine::VirtualCamera>();
    // The first entry is the current camera, so the checks below read near.
    cameras.cameras = {&near, &far};
    cameras.bikeBody = &body;
    cameras.bikeController = &bike;
    runtime.Step(0.02f);
    EXPECT_FALSE(far.gameObject().activeSelf()) << "only the current camera is live";

    struct Case {
        float speed, amplitude, fov;
    };
    // Field of view is 60 plus 20 times speed over maxSpeed: 10 gives 63.33 and 40 gives 73.33. At
    // 90 the ratio would be 1.5, but both values hold at their full 80 and 1.2. One step per case
    // is enough, so neither eases in from the case before.
    for (const Case c : {Case{10, 0, 60 + (10.0f / 60.0f) * 20},
                         Case{40, 1.2f * 0.5f, 60 + (40.0f / 60.0f) * 20}, Case{90, 1.2f, 80}}) {
        body.SetVelocity({0, 0, c.speed});
        runtime.Step(0.02f);
        EXPECT_NEAR(near.noise.amplitudeGain, c.amplitude, 1e-4f) << c.speed;
        EXPECT_NEAR(near.fieldOfView, c.fov, 1e-3f) << c.speed;
    }
}

TEST(RotateTest, TurnsAboutTheVerticalKeepingItsTilt) {
    engine::Runtime runtime;
    GameObject& go = GameObject::Create("Spinner");
    go.transform().SetRotation(engine::Quaternion::Euler(10, 0, 0));
    go.AddComponent<Rotate>();
    // 25 steps of 0.02 s turn it 50 degrees, or 100 degrees a second by default. Turning about its
    // own tilted axis instead would bring x down to about 6.4, so the x check tells the two apart.
    for (int i = 0; i < 25; ++i) runtime.Step(0.02f);  // half a second
    const engine::Vector3 angles = go.transform().eulerAngles();
    EXPECT_NEAR(angles.x, 10.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 50.0f, 1e-3f);
}

}  // namespace
