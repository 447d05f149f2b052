/*
 * Plays scripted device events into an input system one frame at a time and compares what the
 * static Input queries answer. The fixture binds one axis to keys and to a stick, and one button
 * to a key and a pad button. A test first queues events under frame numbers, then steps the
 * runtime with RunTo and reads the state of the frame just run. The queries work through the
 * current input system, and the last test shows what they answer when there is none.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/loop/runtime.h"

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// The axis rates are per second, so at this step sensitivity 3 moves an axis by 3 / 60 = 0.05 a
// frame and gravity 6 brings it back by 6 / 60 = 0.1. The expected axis values below depend on it.
constexpr float kFrame = 1.0f / 60.0f;

class InputSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        input.SetBindings(engine::InputBindingsLoader::Parse(nlohmann::json::parse(R"({
            "axes": [
                {"name": "Horizontal", "positive": ["right"], "negative": ["left"],
                 "gravity": 6, "sensitivity": 3, "snap": true},
                {"name": "Horizontal", "gamepadAxis": "left stick x", "dead": 0.2}
            ],
            "buttons": [{"name": "Drift", "keys": ["space"], "gamepadButtons": ["south"]}]
        })"),
                                                             "test.json")
                              .bindings);
        input.SetScript(&script);
    }

    // Runs frame `n` (frames count from 1).
    void RunTo(int n) {
        while (engine::Time::frameCount() < n) runtime.Step(kFrame);
    }

    // Members are built in the order they are declared, and input is constructed from runtime, so
    // runtime has to stand before it. It also outlives input on the way out.
    engine::Runtime runtime;
    engine::InputSystem input{runtime};
    engine::InputScript script;
};

}  // namespace

TEST_F(InputSystemTest, KeyAxesSmoothTowardsTheirKeysAndRawReadsTheKeys) {
    // Hold takes the frame of the press and the frame of the release: right is down in frames 1 to
    // 10, and in frame 11 it goes up while left goes down. Ten frames of 0.05 give 0.5; the snap
    // then drops that to 0 and the first step to the left gives -0.05.
    script.Hold(1, 11, KeyCode::RightArrow).Hold(11, 13, KeyCode::LeftArrow);
    struct Expect {
        int frame;
        float axis, raw;
    };
    const Expect expected[] = {
        {1, 0.05f, 1},   {10, 0.5f, 1}, {11, -0.05f, -1},  // snap: the opposite key starts from 0
        {12, -0.1f, -1}, {13, 0.0f, 0},                    // gravity 6 takes 0.1 back in one frame
    };
    for (const auto& e : expected) {
        // RunTo can only go forward, so the rows must be in rising frame order. Frames that have
        // no row still run and still move the axis.
        RunTo(e.frame);
        EXPECT_NEAR(Input::GetAxis("Horizontal"), e.axis, 1e-4f) << e.frame;
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), e.raw) << e.frame;
    }
}

TEST_F(InputSystemTest, TheStickWinsOverTheKeysWhenItIsFurtherFromRest) {
    // In frame 1 the keys stand at 0.05 and the stick at -0.7, and the value with the larger
    // magnitude wins whatever its sign. The stick value comes through unscaled, although its entry
    // has a dead zone of 0.2.
    script.SetAxis(1, GamepadAxis::LeftStickX, -0.7f).Press(1, KeyCode::RightArrow);
    script.SetAxis(2, GamepadAxis::LeftStickX, 0.1f);
    RunTo(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.7f);
    RunTo(2);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.1f, 1e-5f);  // keys at 0.1, stick in its dead zone
}

TEST_F(InputSystemTest, ButtonsGoDownAndUpInOneFrameEach) {
    // The key is down from frame 2 and released in 4, the pad button from 3 to 5. The two overlap,
    // so the button has a single press in frame 2 and a single release in frame 5.
    script.Hold(2, 4, KeyCode::Space).PressButton(3, GamepadButton::South);
    script.ReleaseButton(5, GamepadButton::South);
    // Both events reach the device before frame 6 is read. The release is held back to frame 7,
    // otherwise the tap would leave no frame in which the button is down.
    script.At(6, [](engine::InputDevice& d) {  // a tap shorter than a frame
        d.KeyDown(KeyCode::Space);
        d.KeyUp(KeyCode::Space);
    });
    struct Expect {
        int frame;
        bool held, down, up;
    };
    const Expect expected[] = {
        {1, false, false, false}, {2, true, true, false},
        {3, true, false, false},  {4, true, false, false},   // the pad button still holds it
        {5, false, false, true},  {6, true, true, false},    // the tap goes down...
        {7, false, false, true},                             // ...and up a frame later
        {8, false, false, false}, {9, false, false, false},  // quiet frames read rest
    };
    for (const auto& e : expected) {
        RunTo(e.frame);
        EXPECT_EQ(Input::GetButton("Drift"), e.held) << e.frame;
        EXPECT_EQ(Input::GetButtonDown("Drift"), e.down) << e.frame;
        EXPECT_EQ(Input::GetButtonUp("Drift"), e.up) << e.frame;
    }
    // The key itself is at rest too, so the delayed release of the tap did not leave it stuck.
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputSystemTest, AButtonBoundTwiceIsOneButtonAndFollowsNewBindings) {
    // These bindings replace those from SetUp. The two "Drift" entries are not neighbours in the
    // list, yet they act as one button with two keys.
    input.SetBindings(engine::InputBindingsLoader::Parse(nlohmann::json::parse(R"({
        "buttons": [{"name": "Drift", "keys": ["space"]}, {"name": "Boost", "keys": ["return"]},
                    {"name": "Drift", "keys": ["left ctrl"]}]
    })"),
                                                         "test.json")
                          .bindings);
    // Space is down from 2 to 5 and left control from 3 to 7, so letting go of space in frame 5
    // gives no release. Return in frame 9 belongs to "Boost" and must leave "Drift" at rest.
    script.Hold(2, 5, KeyCode::Space).Hold(3, 7, KeyCode::LeftControl).Press(9, KeyCode::Return);
    struct Expect {
        int frame;
        bool held, down, up;
    };
    const Expect expected[] = {
        {2, true, true, false},   {3, true, false, false},   // the second key adds no press
        {5, true, false, false},  {7, false, false, true},   // up once the last key lets go
        {8, false, false, false}, {9, false, false, false},  // another name's key
    };
    for (const auto& e : expected) {
        RunTo(e.frame);
        EXPECT_EQ(Input::GetButton("Drift"), e.held) << e.frame;
        EXPECT_EQ(Input::GetButtonDown("Drift"), e.down) << e.frame;
        EXPECT_EQ(Input::GetButtonUp("Drift"), e.up) << e.frame;
    }
    // The last row ran frame 9, so this still reads the frame in which return went down.
    EXPECT_TRUE(Input::GetButtonDown("Boost"));
}

TEST_F(InputSystemTest, MissingNamesReadRestAndAreReportedOnce) {
    engine::LogCapture log;
    RunTo(1);
    EXPECT_EQ(Input::GetAxis("Accel"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Accel"), 0.0f);
    EXPECT_FALSE(Input::GetButtonDown("Boost"));
    // Three queries give two lines, because the second read of "Accel" is silent. The assertion
    // guards the indexing below.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "[Input] Input Axis Accel is not setup");
    EXPECT_EQ(log.Lines()[1].text, "[Input] Input Button Boost is not setup");
}

TEST_F(InputSystemTest, TheMouseIsFingerZeroThroughEveryPhase) {
    // The move comes before the press, so the touch begins at (100, 50) with no delta from an
    // earlier mouse position.
    script.At(1, [](engine::InputDevice& d) {
        d.MouseMove({100, 50});
        d.MouseButtonDown(0);
    });
    script.At(3, [](engine::InputDevice& d) { d.MouseMove({110, 40}); });
    script.At(4, [](engine::InputDevice& d) { d.MouseButtonUp(0); });
    struct Expect {
        int frame;
        TouchPhase phase;
        Vector2 position, delta;
    };
    // The delta is the way since the frame before: (110, 40) - (100, 50) = (10, -10). The touch
    // still counts in the frame where it ends, at its last position, and is gone one frame later.
    const Expect expected[] = {
        {1, TouchPhase::Began, {100, 50}, {0, 0}},
        {2, TouchPhase::Stationary, {100, 50}, {0, 0}},
        {3, TouchPhase::Moved, {110, 40}, {10, -10}},
        {4, TouchPhase::Ended, {110, 40}, {0, 0}},
    };
    for (const auto& e : expected) {
        RunTo(e.frame);
        ASSERT_EQ(Input::touchCount(), 1) << e.frame;
        const engine::Touch touch = Input::GetTouch(0);
        EXPECT_EQ(touch.fingerId, 0);
        EXPECT_EQ(touch.phase, e.phase) << e.frame;
        EXPECT_EQ(touch.position, e.position) << e.frame;
        EXPECT_EQ(touch.deltaPosition, e.delta) << e.frame;
    }
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    RunTo(5);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputSystemTest, FingersAndTiltComeFromTheDevice) {
    // Finger 4 goes down and up within frame 1. As with a short key tap, the frame shows it as
    // Began and the next one as Ended, so it is still counted in frame 2.
    script.TouchDown(1, 3, {10, 10}).TouchDown(1, 4, {20, 20}).TouchUp(1, 4, {20, 20});
    script.Tilt(1, {0.5f, -0.2f, -0.8f});
    RunTo(1);
    ASSERT_EQ(Input::touchCount(), 2);
    // GetTouch takes a position in the list, not a finger id: finger 4 is at index 1.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::acceleration(), engine::Vector3(0.5f, -0.2f, -0.8f));
    RunTo(2);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);  // lifted within the first frame
    // This acts at once, without another frame: the list shrinks to its first touch, finger 3.
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // out of range reads a default touch
}

TEST(InputWithoutSystem, EveryQueryReadsRest) {
    // The rest of the test means something only if no system is left from another test, so it
    // stops here if one is.
    ASSERT_EQ(engine::InputSystem::Current(), nullptr);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Drift"));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::acceleration(), engine::Vector3::zero());
}
