/*
 * Feeds hand-made SDL events to DesktopEvents and checks what comes out on three sides: the input
 * frames sampled from the device, the pause and focus hooks that a component receives, and the
 * callbacks for fullscreen, resize and frame reports. No window is opened. Input events show up
 * only in the next Sample, so the tests sample between a press and its release, while hook calls
 * and counters are read directly.
 */
#include "desktop/desktop_events.h"

#include <gtest/gtest.h>

#include "desktop/sdl_keys.h"
#include "platform/input/input_device.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/screen.h"

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::KeyCode;

namespace {

// A repeat other than 0 marks a key-down that the keyboard sends while the key stays held.
SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint16 mod = 0, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// SDL gives window changes one event type and tells them apart by this second code.
SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Records the application hooks as they reach the game's components.
struct AppState : engine::Component {
    // Kept in order of arrival, so one comparison catches missing, extra and swapped calls.
    std::vector<std::string> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
};

// Members are built in the order they are declared, so the runtime must come before the component
// and, with the device, before the events object that is given both.
class DesktopEventsTest : public ::testing::Test {
protected:
    DesktopEventsTest() {
        engine::Screen::SetSize(800, 600);
        runtime.Step(0.016f);  // the application hooks reach started components
    }

    engine::InputFrame Sample() {
        engine::InputFrame frame;
        // Time moves on before each sample, so no two samples of a test share a timestamp.
        device.Sample(now += 0.016f, frame);
        return frame;
    }
    bool Held(const engine::InputFrame& f, KeyCode k) {
        return f.keys[static_cast<size_t>(k)].held;
    }

    engine::Runtime runtime;
    AppState& app = engine::GameObject::Create("app").AddComponent<AppState>();
    engine::InputDevice device;
    int fullscreenToggles = 0;
    int resizes = 0;
    int frameReports = 0;
    // The callbacks are, in order: toggle fullscreen, note a resize, give the pixels per window
    // point (2 here) and report the frame time.
    DesktopEvents events{runtime,
                         &device,
                         {[this] { ++fullscreenToggles; }, [this] { ++resizes; },
                          [] { return 2.0f; }, [this] { ++frameReports; }}};
    float now = 0.0f;
};

TEST_F(DesktopEventsTest, KeysReachTheDeviceByTheirPlace) {
    const struct {
        SDL_Scancode scancode;
        KeyCode key;
    } cases[] = {
        {SDL_SCANCODE_W, KeyCode::W},
        {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
        {SDL_SCANCODE_KP_7, KeyCode::Keypad7},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
        {SDL_SCANCODE_F12, KeyCode::F12},
    };
    for (const auto& c : cases) {
        events.Handle(Key(SDL_KEYDOWN, c.scancode));
        EXPECT_TRUE(Held(Sample(), c.key)) << SDL_GetScancodeName(c.scancode);
        events.Handle(Key(SDL_KEYUP, c.scancode));
        EXPECT_FALSE(Held(Sample(), c.key)) << SDL_GetScancodeName(c.scancode);
    }
    // Caps Lock has no key code here, so the lookup comes back empty.
    EXPECT_FALSE(KeyFromScancode(SDL_SCANCODE_CAPSLOCK));
}

TEST_F(DesktopEventsTest, FullscreenTogglesOnF11AndAltEnterOnlyAndF3ReportsTheFrameTime) {
    events.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_F11));
    events.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_F11, 0, 1));  // held: repeats do not toggle
    events.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT));
    events.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN));
    // F11 counts once and its repeat does not; Return counts with Alt held and not alone, which
    // makes 2.
    EXPECT_EQ(2, fullscreenToggles);
    events.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_F3));
    events.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_F3, 0, 1));
    events.Handle(Key(SDL_KEYUP, SDL_SCANCODE_F3));
    EXPECT_EQ(1, frameReports);
    EXPECT_EQ(2, fullscreenToggles);
}

TEST_F(DesktopEventsTest, WindowStateBecomesTheApplicationsPauseAndFocus) {
    events.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
    // Takes a sample with W down first, so the release is tested on a key the device has already
    // reported.
    Sample();
    events.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(Held(Sample(), KeyCode::W)) << "a key held when focus went stays down";
    events.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    // A second minimise while already paused must not add another pause to the list compared
    // below.
    events.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    events.Handle(Window(SDL_WINDOWEVENT_RESTORED));
    events.Handle(Window(SDL_WINDOWEVENT_RESTORED));  // not minimised: no second resume
    events.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    events.Handle(Window(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_EQ((std::vector<std::string>{"blur", "pause", "resume", "focus"}), app.calls);
    EXPECT_EQ(1, resizes);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(events.quitRequested());
    events.Handle(quit);
    EXPECT_TRUE(events.quitRequested());
}

TEST_F(DesktopEventsTest, TheMouseIsTouchZeroInScreenPixelsFromTheBottom) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;  // window points; the drawable has two pixels per point
    down.button.y = 50;
    events.Handle(down);
    const engine::InputFrame frame = Sample();
    // Stops the test here when there is no touch, since the next lines index the first one.
    ASSERT_EQ(1u, frame.touches.size());
    EXPECT_EQ(0, frame.touches[0].fingerId);
    EXPECT_FLOAT_EQ(200.0f, frame.touches[0].position.x);
    // SDL measures y down from the top: 50 points are 100 pixels, and 600 - 100 gives 500 from the
    // bottom.
    EXPECT_FLOAT_EQ(500.0f, frame.touches[0].position.y);
    EXPECT_TRUE(Held(frame, KeyCode::Mouse0));
}

TEST_F(DesktopEventsTest, GamepadAxesButtonsAndTheTiltStandIn) {
    auto axis = [&](Uint8 which, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = which;
        e.caxis.value = value;
        events.Handle(e);
    };
    axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // SDL's stick y is negative upwards while the frame's is positive, so the sign flips. The
    // range reaches one step further below zero than above, yet both ends must read as 1.
    axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 16384);
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    events.Handle(button);
    engine::InputFrame frame = Sample();
    EXPECT_FLOAT_EQ(1.0f, frame.gamepadAxes[static_cast<size_t>(GamepadAxis::LeftStickX)]);
    EXPECT_FLOAT_EQ(1.0f, frame.gamepadAxes[static_cast<size_t>(GamepadAxis::LeftStickY)]);
    // 16384 of 32767 is slightly over a half, hence the tolerance.
    EXPECT_NEAR(0.5f, frame.gamepadAxes[static_cast<size_t>(GamepadAxis::RightTrigger)], 1e-3f);
    EXPECT_TRUE(frame.gamepadButtons[static_cast<size_t>(GamepadButton::South)].held);
    EXPECT_FLOAT_EQ(0.5f, frame.acceleration.x);  // the stick tips the phone fully right

    // Centres the stick first, so the tilt that follows comes from the Z key alone.
    axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    events.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_Z));
    EXPECT_FLOAT_EQ(-0.5f, Sample().acceleration.x);
    events.Handle(Key(SDL_KEYUP, SDL_SCANCODE_Z));
    EXPECT_FLOAT_EQ(0.0f, Sample().acceleration.x);
}

}  // namespace
