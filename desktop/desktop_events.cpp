/*
 * Drains SDL's event queue and passes each event on to the input device, the runtime or a hook.
 * Pump feeds Handle, which sorts events by type among the window, key, mouse and gamepad handlers.
 * Keys and the left stick share one tilt record, sent to the device as an acceleration whenever
 * either changes it. The input device and the hooks are optional, so each use is guarded.
 */
#include "desktop/desktop_events.h"

#include <algorithm>

#include "desktop/sdl_keys.h"
#include "platform/input/input_device.h"
#include "platform/loop/runtime.h"
#include "platform/ui/screen.h"

float TiltStandIn::x() const {
    // Z alone gives -0.5, C alone 0.5, and both together cancel to 0. The stick adds up to 0.5
    // more, so C with the stick fully right gives 1.0.
    const float keys = (right ? kKeyTilt : 0.0f) - (left ? kKeyTilt : 0.0f);
    return std::clamp(keys + stick * kKeyTilt, -1.0f, 1.0f);
}

// The runtime and the device are borrowed, not owned, and must outlive this object.
DesktopEvents::DesktopEvents(engine::Runtime& runtime, engine::InputDevice* device, Hooks hooks)
    : runtime_(runtime), device_(device), hooks_(std::move(hooks)) {}

DesktopEvents::~DesktopEvents() {
    // Closes the controllers HandleGamepad opened and did not see removed. Destroy this object
    // before SDL shuts down its controller support, which would leave these handles dangling.
    for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
}

void DesktopEvents::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void DesktopEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // Stays set once raised. Pump still handles the rest of the queue, and the owner
            // learns of it through quitRequested().
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key, event.type == SDL_KEYDOWN);
            break;
        // SDL marks a wheel event as flipped when the system reverses scrolling; the factor of -1
        // turns the vertical step back.
        case SDL_MOUSEWHEEL:
            if (device_)
                device_->MouseScroll(
                    {static_cast<float>(event.wheel.x),
                     static_cast<float>(event.wheel.y) *
                         (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f)});
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouse(event);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandleGamepad(event);
            break;
        default:
            break;
    }
}

void DesktopEvents::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            runtime_.SetApplicationFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys let go while another window has the keyboard never come up here.
            if (device_) device_->ReleaseAll();
            // The tilt keeps its own record of Z and C. Were Z still marked as held, pressing C
            // after coming back would give 0 instead of 0.5.
            tilt_ = {};
            runtime_.SetApplicationFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // `minimised_` pairs each pause with one resume. SDL also sends SHOWN when the window
            // first appears and RESTORED after a maximise, and neither may resume a game that was
            // not paused here.
            if (!minimised_) runtime_.SetApplicationPaused(true);
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (minimised_) runtime_.SetApplicationPaused(false);
            minimised_ = false;
            break;
        // SDL sends this for size changes made by the program as well as by the user, unlike
        // SDL_WINDOWEVENT_RESIZED.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (hooks_.resized) hooks_.resized();
            break;
        default:
            break;
    }
}

void DesktopEvents::HandleKey(const SDL_KeyboardEvent& event, bool down) {
    const SDL_Scancode scancode = event.keysym.scancode;
    // Key repeats are left out, or holding F11 would flip the window back and forth. The key is
    // not swallowed: it goes on to the device below if it has an engine key.
    if (down && !event.repeat &&
        (scancode == SDL_SCANCODE_F11 ||
         (scancode == SDL_SCANCODE_RETURN && (event.keysym.mod & KMOD_ALT) != 0))) {
        if (hooks_.toggleFullscreen) hooks_.toggleFullscreen();
    }
    if (down && !event.repeat && scancode == SDL_SCANCODE_F3 && hooks_.frameReport)
        hooks_.frameReport();
    if (scancode == SDL_SCANCODE_Z) tilt_.left = down;
    if (scancode == SDL_SCANCODE_C) tilt_.right = down;
    // The device gets one key-down per press, not the stream SDL sends while a key is held.
    if (!device_ || event.repeat) return;
    // Sends the combined tilt rather than this key's alone: letting go of Z while C is held gives
    // 0.5, not 0.
    if (scancode == SDL_SCANCODE_Z || scancode == SDL_SCANCODE_C)
        device_->SetAcceleration({tilt_.x(), 0.0f, -1.0f});
    const auto key = KeyFromScancode(scancode);
    if (!key) return;
    if (down)
        device_->KeyDown(*key);
    else
        device_->KeyUp(*key);
}

void DesktopEvents::HandleMouse(const SDL_Event& event) {
    if (!device_) return;
    // With a scale of 2 and a screen 1440 pixels high, the window point (100, 50) becomes (200,
    // 1340).
    const float scale = hooks_.pixelScale ? hooks_.pixelScale() : 1.0f;
    // Screen pixels run up from the bottom; SDL's run down from the top.
    auto toScreen = [&](int x, int y) {
        return engine::Vector2(
            static_cast<float>(x) * scale,
            static_cast<float>(engine::Screen::height()) - static_cast<float>(y) * scale);
    };
    if (event.type == SDL_MOUSEMOTION) {
        device_->MouseMove(toScreen(event.motion.x, event.motion.y));
        return;
    }
    const SDL_MouseButtonEvent& b = event.button;
    // SDL numbers the middle button 2 and the right one 3, so the order is mapped by hand; other
    // buttons are ignored.
    const int button = b.button == SDL_BUTTON_LEFT     ? 0
                       : b.button == SDL_BUTTON_RIGHT  ? 1
                       : b.button == SDL_BUTTON_MIDDLE ? 2
                                                       : -1;
    if (button < 0) return;
    // Moves the pointer first, so the press counts at the place clicked even if no motion event
    // came before it.
    device_->MouseMove(toScreen(b.x, b.y));
    if (event.type == SDL_MOUSEBUTTONDOWN)
        device_->MouseButtonDown(button);
    else
        device_->MouseButtonUp(button);
}

void DesktopEvents::HandleGamepad(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added controller `which` is a device index; for a removed one, below, it is an
        // instance id. The two are not interchangeable, hence the different lookups.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
            controllers_.push_back(controller);
        return;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameController* gone = SDL_GameControllerFromInstanceID(event.cdevice.which);
        if (gone) {
            // Taken off the list before closing, so the destructor does not close it a second
            // time.
            controllers_.erase(std::remove(controllers_.begin(), controllers_.end(), gone),
                               controllers_.end());
            SDL_GameControllerClose(gone);
        }
        return;
    }
    // Tested only now, so controllers are opened and closed even without an input device.
    if (!device_) return;
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        const auto axis = GamepadAxisFromSdl(event.caxis.axis);
        if (!axis) return;
        const float value = GamepadAxisValue(*axis, event.caxis.value);
        device_->SetGamepadAxis(*axis, value);
        // The left stick is reported twice, as a gamepad axis and as part of the tilt.
        if (*axis == engine::GamepadAxis::LeftStickX) {
            tilt_.stick = value;
            device_->SetAcceleration({tilt_.x(), 0.0f, -1.0f});
        }
        return;
    }
    const auto button = GamepadButtonFromSdl(event.cbutton.button);
    if (!button) return;
    if (event.type == SDL_CONTROLLERBUTTONDOWN)
        device_->GamepadButtonDown(*button);
    else
        device_->GamepadButtonUp(*button);
}
