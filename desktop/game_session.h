#pragma once

#include <functional>
#include <memory>
#include <string>

#include "desktop/command_line.h"

namespace engine {
class AudioSystem;
class InputSystem;
class PhysicsWorld;
class RenderSystem;
class Runtime;
class TweenManager;
class UISystem;
}  // namespace engine

class AudioOutput;
class DesktopEvents;
class FrameTimer;
class GameWindow;
class GlRenderer;
class GlUiRenderer;

// One run of the game: the loop and its services (runtime, physics, input, tweens, sound or
// its silent stand-in, rendering, UI), and for a windowed run the window, the renderers and
// the desktop's events, with the frame pacing and the frame-time figures. The test drive, the
// lone race and the whole game all run on it.
class GameSession {
public:
    // The length of a headless frame: virtual time moves by it each frame, as fast as the
    // machine goes.
    static constexpr float kHeadlessFrame = 1.0f / 60.0f;

    explicit GameSession(const CommandLine& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The window and its renderers (unless headless); false, with the reason on standard
    // error, when there is no window.
    bool Open();

    // Runs frames until `finished` is true, the window is closed or `--seconds` have passed
    // (game time headless, real time in the window); `afterFrame` runs after each frame.
    void Run(const std::function<bool()>& finished, const std::function<void()>& afterFrame = {});
    // Quits the loop (every object goes) and writes the preferences; at most once.
    void Finish();

    bool headless() const { return options_.headless; }
    const CommandLine& options() const { return options_; }
    engine::Runtime& runtime() { return *runtime_; }
    int frames() const { return frames_; }
    // Wall-clock seconds spent in Run.
    double wallSeconds() const { return wallSeconds_; }
    // The process's CPU seconds spent in Run.
    double cpuSeconds() const { return cpuSeconds_; }

private:
    void RunHeadless(const std::function<bool()>& finished,
                     const std::function<void()>& afterFrame);
    void RunWindowed(const std::function<bool()>& finished,
                     const std::function<void()>& afterFrame);
    void SaveScreenshot();

    CommandLine options_;
    // Declared first: the window outlives everything that draws into it.
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::PhysicsWorld> physics_;
    std::unique_ptr<engine::InputSystem> input_;
    std::unique_ptr<engine::TweenManager> tweens_;
    std::unique_ptr<engine::AudioSystem> audio_;
    std::unique_ptr<AudioOutput> sound_;
    std::unique_ptr<engine::RenderSystem> render_;
    std::unique_ptr<engine::UISystem> ui_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<GlUiRenderer> uiRenderer_;
    std::unique_ptr<FrameTimer> timer_;
    std::unique_ptr<DesktopEvents> events_;
    int frames_ = 0;
    double wallSeconds_ = 0.0;
    double cpuSeconds_ = 0.0;
    bool finished_ = false;
};
