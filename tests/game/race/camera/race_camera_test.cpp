/*
 * Runs a whole race scene and checks which camera the state-driven rig shows, how a wreck replay
 * borrows the clock, how nitro changes the view, and where the opening flights go. The fixture
 * advances the race frame by frame while Run logs each change of animator state. Most tests first
 * pass the countdown with RunToStart and then call Ram to begin a replay. A replay changes the
 * static engine clock, so the tests that set the clock themselves also put it back to 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/race/camera/camera_controller.h"
#include "game/race/camera/cut_scene_manager.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/ragdoll_activator.h"
#include "game/race/route/way_point_controller.h"
#include "platform/camera_rig/rig_animator.h"
#include "platform/camera_rig/state_driven_camera.h"
#include "platform/camera_rig/virtual_camera.h"
#include "platform/loop/time.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "tests/game/race/core/race_fixture.h"

namespace {

RaceSceneSettings QuickFlyBy() {
    RaceSceneSettings settings;
    settings.autopilot = true;
    settings.flyBySeconds = 10.0f;  // the player's flight of 3 s carries the whole countdown
    return settings;
}

// A race whose camera states are written down as the animator plays them.
class RaceCameraTest : public ::testing::Test {
protected:
    CameraController& camera() { return *fixture.scene.cameraRig.controller; }
    engine::StateDrivenCamera& brain() { return *fixture.scene.cameraRig.brain; }
    std::string Playing() { return brain().animatedTarget->currentState(); }
    // Notes the playing state before asking whether to stop, so the state in which the condition
    // comes true is logged as well.
    bool Run(const std::function<bool()>& done, float seconds) {
        return fixture.RunUntil(
            [&] {
                Note();
                return done();
            },
            seconds);
    }
    // Logs changes only: a state lasting many frames appears once, and a moment without a state
    // name is skipped.
    void Note() {
        const std::string now = Playing();
        if (!now.empty() && (states.empty() || states.back() != now)) states.push_back(now);
    }
    void RunToStart() {
        ASSERT_TRUE(Run([&] { return fixture.race().isRace(); }, 20.0f));
    }
    // Reports a wreck at the first opponent's position straight to the race, so no real collision
    // is needed. The race must have at least one opponent.
    void Ram() {
        const engine::Vector3 at = fixture.race().aIControllers.front()->transform().position();
        fixture.race().CamDestroyAnim({0.0f, 0.0f, 1.0f}, at);
    }

    RaceFixture fixture{QuickFlyBy()};
    std::vector<std::string> states;
};

TEST_F(RaceCameraTest, StatesRunFromTheFlyByThroughCrashAndReplayToTheFinish) {
    std::vector<int> counted;
    float zeroAt = -1.0f;
    camera().countdown.Subscribe([&](int seconds) {
        counted.push_back(seconds);
        if (seconds == 0) zeroAt = engine::Time::time();
    });
    RunToStart();
    // The countdown runs over the player's flight and the race starts as it reaches 0.
    EXPECT_EQ((std::vector<int>{3, 2, 1, 0}), counted);
    // The clock is read in the frame where isRace was first seen, so this ties the start signal to
    // the countdown's 0 within 0.05 s.
    EXPECT_NEAR(engine::Time::time(), zeroAt, 0.05f);
    EXPECT_EQ(CameraState::Default, camera().currentState());

    CarPropManager& player = *fixture.race().player;
    player.OnDead({1.0f, 0.0f, 0.0f}, player.transform().position());
    player.ragdollActivator->ActivateRagdoll();
    // Logs the state at once, before another frame can replace it.
    Note();
    EXPECT_EQ("Dead", Playing());
    ASSERT_TRUE(Run([&] { return fixture.race().isRace(); }, 10.0f));

    Ram();
    Note();
    EXPECT_EQ("DestroyBot", Playing());
    EXPECT_EQ(CameraState::Default, camera().currentState());  // not kept
    ASSERT_TRUE(Run([&] { return !fixture.race().isDestroyAnim; }, 2.0f));

    fixture.race().OnComplete();
    ASSERT_TRUE(Run([&] { return Playing() == "Ending_1"; }, 10.0f));
    EXPECT_EQ((std::vector<std::string>{"CutScene", "Default", "Dead", "Default", "DestroyBot",
                                        "Default", "Complete", "Ending_1"}),
              states);
}

TEST_F(RaceCameraTest, AWreckReplaySlowsTimeOnceForFiveRealSecondsAndGivesItBack) {
    RunToStart();
    Ram();
    EXPECT_FLOAT_EQ(0.2f, engine::Time::timeScale());
    // The fixed step shrinks with the time scale, 0.02 * 0.2 = 0.004, so physics still takes 50
    // steps per real second and the slow motion stays smooth.
    EXPECT_FLOAT_EQ(0.004f, engine::Time::fixedDeltaTime());
    // A second wreck during the replay: its completion at once, the clock left alone.
    int second = 0;
    // The completion has to run before OnDestroyBot returns, as no frame is stepped before the
    // check. A caller waiting on it is therefore not held up by the replay already running.
    camera().OnDestroyBot(engine::Vector3::zero(), [&] { ++second; });
    EXPECT_EQ(1, second);
    Ram();  // the race's own guard
    EXPECT_TRUE(camera().IsReplaying());

    const float realStart = engine::Time::unscaledTime();
    // Five real seconds at a scale of 0.2 are one second of game time, which fits the limit of 2.
    ASSERT_TRUE(Run([&] { return !fixture.race().isDestroyAnim; }, 2.0f));
    EXPECT_NEAR(5.0f, engine::Time::unscaledTime() - realStart, 0.05f);
    EXPECT_FLOAT_EQ(1.0f, engine::Time::timeScale());
    EXPECT_FLOAT_EQ(0.02f, engine::Time::fixedDeltaTime());
    EXPECT_EQ("Default", Playing());

    // Once given back it stays given back, whatever the clock does next.
    engine::Time::SetTimeScale(0.5f);
    // A condition that is never true makes RunUntil simply run for the given time. A replay still
    // holding the clock would overwrite the 0.5 here.
    fixture.RunUntil([] { return false; }, 1.0f);
    EXPECT_FLOAT_EQ(0.5f, engine::Time::timeScale());
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(RaceCameraTest, PausingDuringAReplayLeavesTheRaceCameraForTheResume) {
    RunToStart();
    Ram();
    fixture.race().PauseGame(true);
    // The replay has to end while the race is paused, so that the resume finds no replay left
    // over.
    ASSERT_TRUE(Run([&] { return !fixture.race().isDestroyAnim; }, 2.0f));
    fixture.race().PauseGame(false);
    fixture.RunUntil([] { return false; }, 0.1f);
    EXPECT_EQ("Default", Playing());
    // The instructions are indexed by the state's enum value. Comparing the live camera itself
    // catches a rig that names the right state but still shows another camera.
    EXPECT_EQ(brain().instructions[static_cast<size_t>(CameraState::Default)].camera.get(),
              brain().LiveChild());
}

TEST_F(RaceCameraTest, TheReplayGivesBackOnlyWhatItChangedAndLeavingEndsIt) {
    RunToStart();
    Ram();
    // The clock taken over by someone else during the replay stays theirs.
    engine::Time::SetTimeScale(0.1f);
    ASSERT_TRUE(Run([&] { return !fixture.race().isDestroyAnim; }, 2.0f));
    EXPECT_FLOAT_EQ(0.1f, engine::Time::timeScale());
    // The time scale and the fixed step are judged separately: the scale was changed by another
    // hand and stays 0.1, while the step is still the replay's own and returns to 0.02.
    EXPECT_FLOAT_EQ(0.02f, engine::Time::fixedDeltaTime());
    engine::Time::SetTimeScale(1.0f);

    // Leaving the scene mid-replay puts the clock back to normal.
    Ram();
    fixture.RunUntil([] { return false; }, 0.1f);
    ASSERT_TRUE(camera().IsReplaying());
    // No frame runs after this, so the clock must be restored by the destruction itself. The
    // camera() accessor must not be used from here on.
    engine::Object::DestroyImmediate(&camera().gameObject());
    EXPECT_FLOAT_EQ(1.0f, engine::Time::timeScale());
    EXPECT_FLOAT_EQ(0.02f, engine::Time::fixedDeltaTime());
}

// Holding the nitro button in the race narrows the chase view, then widens it past normal.
TEST_F(RaceCameraTest, NitroNarrowsThenWidensTheChaseView) {
    RunToStart();
    fixture.RunUntil([] { return false; }, 1.0f);
    engine::VirtualCamera& chase =
        *brain().instructions[static_cast<size_t>(CameraState::Default)].camera;
    // The later bounds are relative to this value, so it is read after a second of riding and
    // before any boost.
    const float normal = chase.fieldOfView;
    fixture.race().SetCurrentBoostAmount(1.0f);
    auto* input = engine::Runtime::Current().FindObjectOfType<Ferrowin::InputManager>();
    ASSERT_NE(nullptr, input);
    input->SetBoostMobile(true);
    // At 0.4 s the view must be more than 3 narrower than normal, and by 1.9 s more than 2 wider.
    fixture.RunUntil([] { return false; }, 0.4f);
    EXPECT_TRUE(fixture.race().isBoosting());
    EXPECT_LT(chase.fieldOfView, normal - 3.0f);
    fixture.RunUntil([] { return false; }, 1.5f);
    EXPECT_GT(chase.fieldOfView, normal + 2.0f);
    // The change must also reach the main camera, not just the virtual one.
    EXPECT_NEAR(chase.fieldOfView, engine::Camera::main()->fieldOfView, 1e-3f);
}

// The opening flights follow the road: every point of them is over the route; and every
// flight ends exactly on its end point.
TEST_F(RaceCameraTest, FlyByFlightsFollowTheRouteAndEndOnTheirEndPoints) {
    WayPointController& route = *fixture.scene.parts.route;
    std::vector<engine::Vector3> road;
    // Samples the route at every unit of length. The nearest sample is then at most about half a
    // unit off along the road: a point 3 to the side measures at worst about 3.04, still under
    // 3.5.
    for (float d = 0.0f; d < route.Length; d += 1.0f) road.push_back(route.GetRoutePosition(d));
    CutSceneManager& cuts = *camera().cutSceneManager;
    ASSERT_EQ(2u, cuts.listCutScenePaths.size());
    std::vector<CutScenePath*> paths;
    for (const auto& list : cuts.listCutScenePaths) {
        ASSERT_EQ(4u, list->cutScenePaths.size());
        EXPECT_EQ(3u, list->numbersObj.size());
        for (const auto& path : list->cutScenePaths) paths.push_back(path.get());
        // Only the first path of each list is held against the road; all paths are collected for
        // the end point check below.
        const CutScenePath& opening = *list->cutScenePaths.front();
        std::vector<engine::Vector3> points{opening.startPoint->position()};
        for (const auto& via : opening.viaPoints) points.push_back(via->position());
        points.push_back(opening.endPoint->position());
        for (const engine::Vector3& p : points) {
            // Height is left out of the distance, since the flights pass above the road.
            float nearest = 1e9f;
            for (const engine::Vector3& q : road)
                nearest =
                    std::min(nearest, engine::Vector3(p.x - q.x, 0.0f, p.z - q.z).magnitude());
            EXPECT_LT(nearest, 3.5f);
        }
    }
    for (const auto& path : cuts.completePaths) paths.push_back(path.get());

    // By the race start the opening flight is over, so nothing else moves targetPoint. The flights
    // share that one target and are therefore run one after another.
    RunToStart();
    for (CutScenePath* path : paths) {
        const engine::RoutineHandle fly = cuts.StartCoroutine(cuts.TelePoitToPoint(path));
        ASSERT_TRUE(Run([&] { return !fly.IsRunning(); }, path->time + 1.0f));
        EXPECT_EQ(path->endPoint->position(), cuts.targetPoint->position());
        EXPECT_EQ(path->endPoint->rotation(), cuts.targetPoint->rotation());
    }
}

}  // namespace
