#include "desktop/game_session.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "desktop/audio_output.h"
#include "desktop/desktop_events.h"
#include "desktop/frame_pacer.h"
#include "desktop/frame_timer.h"
#include "desktop/game_window.h"
#include "desktop/gl_renderer.h"
#include "game/race/test_drive.h"
#include "platform/audio/audio_system.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tween_manager.h"

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
// The player and five riders on the autopilot.
constexpr int kGridSize = 6;
constexpr float kDefaultHeadlessSeconds = 10.0f;
constexpr double kPacedFrame = 1.0 / 60.0;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void SaveScreenshot(const GameWindow& window, const std::string& file) {
    std::string error;
    if (engine::WritePngFile(file, window.ReadFrame(), &error))
        engine::Log::Info("[Window] screenshot saved in " + file);
    else
        engine::Log::Error("[Window] screenshot not saved: " + error);
}

void Finish(engine::Runtime& runtime) {
    runtime.Quit();
    engine::PlayerPrefs::Save();
}

}  // namespace

int RunHeadless(const CommandLine& options) {
    const float seconds = options.seconds > 0.0f ? options.seconds : kDefaultHeadlessSeconds;
    engine::Runtime runtime;
    engine::PhysicsWorld physics(runtime);
    engine::InputSystem input(runtime);
    engine::TweenManager tweens;
    engine::AudioSystem audio(runtime);
    const auto sound = StartAudioOutput(audio, runtime, true);
    engine::RenderSystem render(runtime);
    TestDriveSettings settings;
    settings.bikes = kGridSize;
    settings.autopilot = options.autopilot;
    const TestDrive drive = TestDrive::Start(settings);
    if (!drive.player()) return 1;

    TestDriveFigures figures;
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    int frames = 0;
    while (engine::Time::time() < seconds) {
        runtime.Step(kHeadlessFrame);
        figures.Sample(drive);
        ++frames;
    }
    const double cpu = ProcessCpuSeconds() - cpuStart;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const float simulated = engine::Time::time();
    Finish(runtime);
    std::printf(
        "%s\n",
        engine::Format("Moto Circuit (headless{0}): {1} frames, {2:0.00} s simulated in "
                       "{3:0.000} s ({4:0.0} simulated seconds per wall second, {5:0.000} ms CPU "
                       "per frame)\n  laps {6}, distance {7:0.0} m, top speed {8:0.0} m/s; "
                       "data in {9}",
                       options.autopilot ? ", autopilot" : "", frames, simulated,
                       static_cast<float>(wall),
                       static_cast<float>(wall > 0.0 ? simulated / wall : 0.0),
                       static_cast<float>(frames > 0 ? cpu * 1000.0 / frames : 0.0), figures.laps,
                       figures.distance, figures.topSpeed, engine::PersistentDataPath())
            .c_str());
    return 0;
}

int RunWindowed(const CommandLine& options) {
    GameWindow window;
    std::string why;
    if (!window.Open("Moto Circuit", 1280, 720, why)) {
        std::fprintf(stderr,
                     "motocircuit: cannot open the window (%s); --headless runs without one\n",
                     why.c_str());
        return 1;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        engine::Log::Warning(std::string("[Window] no gamepads: ") + SDL_GetError());

    engine::Runtime runtime;
    engine::PhysicsWorld physics(runtime);
    engine::InputSystem input(runtime);
    engine::TweenManager tweens;
    engine::AudioSystem audio(runtime);
    const auto sound = StartAudioOutput(audio, runtime, false);
    engine::RenderSystem render(runtime);
    const std::unique_ptr<GlRenderer> renderer = GlRenderer::Create();
    if (!renderer) return 1;
    render.SetBackend(renderer.get());

    TestDriveSettings settings;
    settings.bikes = kGridSize;
    settings.autopilot = options.autopilot;
    const TestDrive drive = TestDrive::Start(settings);
    if (!drive.player()) return 1;

    FrameTimer timer;
    DesktopEvents events(runtime, &input.device(),
                         {[&] { window.ToggleFullscreen(); }, [&] { window.UpdateScreenSize(); },
                          [&] {
                              int w = 0;
                              SDL_GetWindowSize(window.handle(), &w, nullptr);
                              return w > 0 ? static_cast<float>(window.drawableWidth()) /
                                                 static_cast<float>(w)
                                           : 1.0f;
                          },
                          [&] { std::printf("%s\n", timer.InterimReport().c_str()); }});
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    const Uint64 start = last;
    FramePacer pacer(kPacedFrame);
    timer.Start(ReadFrameClocks());
    while (!events.quitRequested()) {
        events.Pump();
        const Uint64 now = SDL_GetPerformanceCounter();
        if (SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_MINIMIZED) {
            // Paused while minimised: no frames, and no catching up afterwards.
            SDL_WaitEventTimeout(nullptr, 100);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const float frameSeconds =
            static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
        last = now;
        const bool lastFrame =
            options.seconds > 0.0f &&
            static_cast<double>(now - start) / static_cast<double>(frequency) >= options.seconds;
        runtime.Step(frameSeconds);
        if (lastFrame && !options.screenshot.empty()) SaveScreenshot(window, options.screenshot);
        window.Swap();
        if (!window.vsync()) {
            // Without the display's pace, keep a steady 60 Hz beat.
            const double wait = pacer.WaitAfterFrame(ReadFrameClocks().wall);
            if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
        timer.FrameDone(ReadFrameClocks());
        if (lastFrame) break;
    }
    std::printf("%s\n", timer.RunReport().c_str());
    Finish(runtime);
    return 0;
}
