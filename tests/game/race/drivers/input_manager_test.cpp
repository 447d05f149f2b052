/*
 * Checks how InputManager turns devices and on-screen controls into its static input values. Tests
 * schedule keys and axes in a script by frame number, step the runtime with RunTo and then read
 * the statics. On-screen controls take another path: the setters write MobileInputTarget, and the
 * next frame carries it into MobileInput. Statics outlive a test, so the fixture clears them both
 * before and after.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/race/drivers/input_manager.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::KeyCode;
using Ferrowin::InputManager;

namespace {

class InputManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        InputManager::ClearGlobalState();
        input.SetScript(&script);
        manager = &engine::GameObject::Create("InputManager").AddComponent<InputManager>();
    }
    void TearDown() override { InputManager::ClearGlobalState(); }

    // Steps until frameCount reaches `frame`. A frame that has already passed runs nothing, so the
    // numbers within a test must go up.
    void RunTo(int frame) {
        while (engine::Time::frameCount() < frame) runtime.Step(1.0f / 60.0f);
    }

    // input is constructed from runtime, so runtime has to be declared before it.
    engine::Runtime runtime;
    engine::InputSystem input{runtime};  // with the shipped bindings
    engine::InputScript script;
    InputManager* manager = nullptr;
};

}  // namespace

TEST_F(InputManagerTest, SamplesTheNamedAxesAndButtonsEachFrame) {
    script.SetAxis(1, GamepadAxis::RightTrigger, 0.6f)
        .SetAxis(1, GamepadAxis::LeftTrigger, 0.3f)
        .SetAxis(1, GamepadAxis::LeftStickX, -0.5f)
        .SetAxis(1, GamepadAxis::RightStickY, 0.8f)
        .Press(1, KeyCode::Space)
        .PressButton(1, GamepadButton::East)
        .Press(1, KeyCode::E)
        .Press(1, KeyCode::B);
    RunTo(1);
    EXPECT_FLOAT_EQ(InputManager::accelInput, 0.6f);
    EXPECT_FLOAT_EQ(InputManager::brakeInput, 0.3f);
    EXPECT_FLOAT_EQ(InputManager::steerInput, -0.5f);
    EXPECT_FLOAT_EQ(InputManager::camRotInput.y, 0.8f);
    EXPECT_TRUE(InputManager::driftButton);
    EXPECT_TRUE(InputManager::boostButton);
    EXPECT_TRUE(InputManager::boostButtonDown);
    EXPECT_TRUE(InputManager::itemButtonDown);
    EXPECT_TRUE(InputManager::lookBackButton);
    // No release is scheduled, so boost is still held in frame 2, while the Down flags mark just
    // the frame of the press.
    RunTo(2);
    EXPECT_TRUE(InputManager::boostButton);
    EXPECT_FALSE(InputManager::boostButtonDown);  // pressed in frame 1 only
    EXPECT_FALSE(InputManager::itemButtonDown);

    // Switching standard input off freezes the statics instead of clearing them: the trigger drops
    // to 0 in frame 3, yet accelInput keeps its 0.6.
    manager->enableStandardInput = false;
    script.SetAxis(3, GamepadAxis::RightTrigger, 0.0f);
    RunTo(3);
    EXPECT_FLOAT_EQ(InputManager::accelInput, 0.6f);  // no longer sampled
}

TEST_F(InputManagerTest, MergesTheOnScreenControlsWithItsTuning) {
    manager->mobileSteerAccel = 0.8f;
    manager->mobileDriftHoldSteer = 0.5f;
    manager->SetSteerMobile(-1.0f);
    manager->SetBrakeMobile(0.1f);
    RunTo(1);
    EXPECT_FLOAT_EQ(InputManager::MobileInput.steerInput, -1.0f);
    // Nobody pressed the accelerator: the value is the 0.8 that steering brings with it, less the
    // brake's 0.1.
    EXPECT_FLOAT_EQ(InputManager::MobileInput.accelInput, 0.7f);
    // Steering is let go as the drift starts. The last turn, -1, is remembered and scaled by
    // mobileDriftHoldSteer, so the result is -1 * 0.5 = -0.5 and not 0.
    manager->SetSteerMobile(0.0f);
    manager->SetDriftMobile(true);
    RunTo(2);
    EXPECT_FLOAT_EQ(InputManager::MobileInput.steerInput, -0.5f);  // the turn held through
    EXPECT_FLOAT_EQ(manager->lastMobileSteer, -1.0f);
    EXPECT_TRUE(InputManager::MobileInput.driftButton);
}

TEST_F(InputManagerTest, AnItemPressLastsOneSampleAndSurvivesClearCached) {
    RunTo(1);
    manager->SetAccelMobile(1.0f);
    manager->SetBoostMobile(true);
    manager->PressItemMobile();
    // Clears what is held but must spare the item press, which no frame has sampled yet; dropping
    // it would lose the tap.
    manager->ClearCached();
    EXPECT_TRUE(manager->MobileInputTarget.itemButtonDown);
    EXPECT_FALSE(manager->MobileInputTarget.boostButton);
    EXPECT_EQ(manager->MobileInputTarget.accelInput, 0.0f);
    // Frame 2 passes the press on and frame 3 finds it gone, with no release call in between.
    RunTo(2);
    EXPECT_TRUE(InputManager::MobileInput.itemButtonDown);
    RunTo(3);
    EXPECT_FALSE(InputManager::MobileInput.itemButtonDown);
}

// The globals are read again only when an answer could have moved; after every frame they hold
// what asking now would give, whatever changed: keys, a held key's axis still moving, a pad
// axis, a global written by someone else, a name, the bindings.
TEST_F(InputManagerTest, TheGlobalsAlwaysHoldWhatAskingNowWouldGive) {
    using engine::Input;
    engine::LogCapture log;  // the names the emptied bindings lack are reported
    // Quiet frames (no edge in the two before, no axis moving) get the writes and the renames.
    script.Press(2, KeyCode::W)
        .Release(4, KeyCode::W)
        .SetAxis(11, GamepadAxis::LeftTrigger, 0.3f)
        .Press(13, KeyCode::Space)
        .Release(15, KeyCode::Space);
    struct Case {
        int frame;
        std::function<void()> before;
    };
    // Frames 7 and 9 overwrite a static by hand while no device changes, 18 points accel at
    // another axis and 20 takes the bindings away. Each change must show in that same frame, so a
    // skipped read cannot be justified by quiet devices alone.
    const Case cases[] = {
        {5, {}},
        {7, [] { InputManager::accelInput = 1.0f; }},
        {9, [] { InputManager::driftButton = true; }},
        {11, {}},
        {13, {}},
        {14, {}},
        {18, [&] { manager->accelAxisName = "Brake"; }},
        {20, [&] { input.SetBindings({}); }},
        {21, {}},
    };
    for (const Case& c : cases) {
        // Stops one frame short, so that the change is made just ahead of the step that has to
        // notice it.
        RunTo(c.frame - 1);
        if (c.before) c.before();
        RunTo(c.frame);
        SCOPED_TRACE(c.frame);
        // The names are read from the manager at this point, so from frame 18 on accelInput is
        // compared with the Brake axis.
        EXPECT_EQ(InputManager::accelInput, Input::GetAxis(manager->accelAxisName));
        EXPECT_EQ(InputManager::brakeInput, Input::GetAxis(manager->brakeAxisName));
        EXPECT_EQ(InputManager::steerInput, Input::GetAxis(manager->steerAxisName));
        EXPECT_EQ(InputManager::driftButton, Input::GetButton(manager->driftButtonName));
        EXPECT_EQ(InputManager::boostButton, Input::GetButton(manager->boostButtonName));
        EXPECT_EQ(InputManager::boostButtonDown, Input::GetButtonDown(manager->boostButtonName));
    }
    EXPECT_EQ(InputManager::accelInput, 0.0f);  // no bindings left
    EXPECT_TRUE(log.Contains("Input Axis Brake is not setup"));
}
