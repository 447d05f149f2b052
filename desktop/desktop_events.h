#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

namespace engine {
class InputDevice;
class Runtime;
}  // namespace engine

// A phone's tilt, played on the desktop: Z and C tip the screen left and right by half a g
// (a full steer), and the gamepad's left stick tips it as far as it is pushed.
struct TiltStandIn {
    static constexpr float kKeyTilt = 0.5f;
    bool left = false;
    bool right = false;
    float stick = 0.0f;

    float x() const;
};

// Turns SDL's events into what the game sees: keys, mouse (its left button is finger 0) and
// gamepads on the input device, the tilt stand-in as the accelerometer, focus and minimise as
// the application's focus and pause, size changes, F11 / Alt+Enter and F3 through the hooks,
// and closing the window as the end of the run.
class DesktopEvents {
public:
    struct Hooks {
        std::function<void()> toggleFullscreen;
        std::function<void()> resized;
        // Window points to drawable pixels (above 1 on high-density screens).
        std::function<float()> pixelScale;
        // F3: print the frame time.
        std::function<void()> frameReport;
    };

    // `device` may be null (no input system).
    DesktopEvents(engine::Runtime& runtime, engine::InputDevice* device, Hooks hooks);
    ~DesktopEvents();
    DesktopEvents(const DesktopEvents&) = delete;
    DesktopEvents& operator=(const DesktopEvents&) = delete;

    void Handle(const SDL_Event& event);
    // Handles every queued event.
    void Pump();

    bool quitRequested() const { return quit_; }

private:
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event, bool down);
    void HandleMouse(const SDL_Event& event);
    void HandleGamepad(const SDL_Event& event);
    engine::InputDevice* Device() const { return device_; }

    engine::Runtime& runtime_;
    engine::InputDevice* device_;
    Hooks hooks_;
    TiltStandIn tilt_;
    std::vector<SDL_GameController*> controllers_;
    bool minimised_ = false;
    bool quit_ = false;
};
