#include "game/race/scene/test_drive.h"

#include <gtest/gtest.h>

#include "game/bike/tressik.h"
#include "game/race/drivers/input_manager.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"
#include "platform/ui/screen.h"

namespace {

// The scene the executable runs, headless: the grid drives off under the autopilot, the
// main camera follows the player's bike, and the frame's draw list holds the track and
// the bikes.
TEST(TestDriveTest, TheGridDrivesOffWithTheCameraOnThePlayer) {
    engine::Screen::SetSize(1280, 720);
    engine::Runtime runtime;
    engine::PhysicsWorld physics(runtime);
    engine::RenderSystem render(runtime);
    TestDriveSettings settings;
    settings.bikes = 3;
    settings.autopilot = true;
    const TestDrive drive = TestDrive::Start(settings);
    ASSERT_EQ(3u, drive.bikes.size());
    EXPECT_EQ(drive.camera, engine::Camera::main());

    TestDriveFigures figures;
    for (int frame = 0; frame < 600; ++frame) {
        runtime.Step(1.0f / 60.0f);
        figures.Sample(drive);
    }
    EXPECT_GT(figures.distance, 150.0f);
    EXPECT_GT(figures.topSpeed, 20.0f);

    const engine::Vector3 seen =
        drive.camera->WorldToViewportPoint(drive.player()->transform().position());
    EXPECT_NEAR(0.5f, seen.x, 0.1f);
    EXPECT_GT(seen.z, 0.0f);

    const engine::CameraView& view = render.drawList().views.at(0);
    bool road = false, playerBike = false;
    for (const engine::MeshDraw& draw : view.opaque) {
        const engine::GameObject& object = draw.renderer->gameObject();
        road = road || object.name() == "Road";
        playerBike = playerBike || object.transform().IsChildOf(drive.player()->transform());
    }
    EXPECT_TRUE(road);
    EXPECT_TRUE(playerBike);
}

// The player's bike answers the keys through the scene's input sampler: after the automatic
// throttle of the start, holding S brakes it to a stop (and then backs it up), and without
// keys it rolls on.
TEST(TestDriveTest, ThePlayersBikeAnswersTheKeyboard) {
    auto forwardSpeedAfter = [](bool brake) {
        engine::Runtime runtime;
        engine::PhysicsWorld physics(runtime);
        engine::InputSystem input(runtime);
        engine::InputScript script;
        if (brake) script.Hold(200, 100000, engine::KeyCode::S);
        input.SetScript(&script);
        Ferrowin::InputManager::ClearGlobalState();
        const TestDrive drive = TestDrive::Start({});
        for (int frame = 0; frame < 300; ++frame) runtime.Step(1.0f / 60.0f);
        return drive.player()->localBikeVelocity().z;
    };
    EXPECT_GT(forwardSpeedAfter(false), 30.0f);
    EXPECT_LT(forwardSpeedAfter(true), 0.5f);
}

}  // namespace
