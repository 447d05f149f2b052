/*
 * Owns the game's loop from construction to shutdown and drives it in one of two ways. The
 * constructor builds the engine systems on one runtime, and Open adds the sound and, for a
 * windowed run, the window, renderers, timer and event pump. Run then steps the runtime, either by
 * fixed virtual frames or by measured real time, and hands control to the caller's callbacks after
 * each frame. Finish ends the run once, whether the owner, the destructor or the X11 loss hook
 * calls it. Open must succeed before a windowed Run, which uses the timer and events unchecked.
 */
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
#include "desktop/gl_ui_renderer.h"
#include "desktop/x11_window_loss.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/loop/application.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/font_library.h"
#include "platform/ui/png_image.h"
#include "platform/ui/ui_system.h"

namespace {

constexpr int kDefaultFrameRate = 60;

// CPU time used by all threads of the process together, so over a stretch it can exceed the wall
// time. Run uses only the difference of two readings.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

// The runtime comes first because the other systems take a reference to it. The UI system takes
// none, so it is registered by hand here and removed by hand in the destructor.
GameSession::GameSession(const CommandLine& options) : options_(options) {
    if (!options_.headless) window_ = std::make_unique<GameWindow>();
    runtime_ = std::make_unique<engine::Runtime>();
    physics_ = std::make_unique<engine::PhysicsWorld>(*runtime_);
    input_ = std::make_unique<engine::InputSystem>(*runtime_);
    tweens_ = std::make_unique<engine::TweenManager>(*runtime_);
    audio_ = std::make_unique<engine::AudioSystem>(*runtime_);
    render_ = std::make_unique<engine::RenderSystem>(*runtime_);
    ui_ = std::make_unique<engine::UISystem>();
    runtime_->AddSystem(ui_.get());
}

// The order matters. The loss hook captures `this`, so it goes first. The renderer is declared
// after the render system and so is destroyed before it; clearing the backend keeps the render
// system from holding a dangling pointer.
GameSession::~GameSession() {
    X11WindowLoss::Uninstall();
    Finish();
    events_.reset();
    runtime_->RemoveSystem(ui_.get());
    if (render_) render_->SetBackend(nullptr);
}

bool GameSession::Open() {
    if (!options_.recordAudio.empty()) {
        auto recorder = engine::OutputRecorder::Open(
            options_.recordAudio, engine::AudioSystem::kSampleRate, engine::AudioSystem::kChannels);
        if (!recorder) {
            std::fprintf(stderr, "motocircuit: cannot write the sound recording to '%s'\n",
                         options_.recordAudio.c_str());
            return false;
        }
        audio_->StartRecording(std::move(recorder));
        engine::Log::Info("[Audio] recording the sound to " + options_.recordAudio);
    }
    // A headless run stops here: renderer, timer and events stay null, and RunHeadless touches
    // none of them.
    if (options_.headless) {
        sound_ = StartAudioOutput(*audio_, *runtime_, true);
        return true;
    }
    std::string why;
    if (!window_->Open("Moto Circuit", 1280, 720, why)) {
        std::fprintf(stderr,
                     "motocircuit: cannot open the window (%s); --headless runs without one\n",
                     why.c_str());
        return false;
    }
    // Missing gamepad support costs only a warning; the run goes on without it.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        engine::Log::Warning(std::string("[Window] no gamepads: ") + SDL_GetError());
    sound_ = StartAudioOutput(*audio_, *runtime_, false);
    renderer_ = GlRenderer::Create();
    if (!renderer_) return false;
    // The window draws every canvas every frame.
    ui_->SetLayOutEveryFrame(true);
    render_->SetBackend(renderer_.get());
    engine::FontLibrary::LoadDefaultFonts();
    uiRenderer_ = GlUiRenderer::Create();
    timer_ = std::make_unique<FrameTimer>();
    X11WindowLoss::Install([this] { Finish(); });
    GameWindow& window = *window_;
    FrameTimer& timer = *timer_;
    events_ = std::make_unique<DesktopEvents>(
        *runtime_, &input_->device(),
        DesktopEvents::Hooks{
            [&window] { window.ToggleFullscreen(); }, [&window] { window.UpdateScreenSize(); },
            [&window] {
                // Drawable pixels per window unit: a 1280-wide window with a 2560-pixel drawable
                // gives 2. A zero width gives 1 rather than a division by zero.
                int w = 0;
                SDL_GetWindowSize(window.handle(), &w, nullptr);
                return w > 0 ? static_cast<float>(window.drawableWidth()) / static_cast<float>(w)
                             : 1.0f;
            },
            [&timer] { std::printf("%s\n", timer.InterimReport().c_str()); }});
    return true;
}

// May be called several times: frames, CPU seconds and wall seconds add up over the calls.
void GameSession::Run(const std::function<bool()>& finished,
                      const std::function<void()>& afterFrame) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    if (options_.headless)
        RunHeadless(finished, afterFrame);
    else
        RunWindowed(finished, afterFrame);
    cpuSeconds_ += ProcessCpuSeconds() - cpuStart;
    wallSeconds_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
}

void GameSession::RunHeadless(const std::function<bool()>& finished,
                              const std::function<void()>& afterFrame) {
    // Zero or less means no time limit. The limit is held against the engine's game clock, not
    // against a start taken in this call.
    const float seconds = options_.seconds;
    // Asked before each step, so a condition that is already true runs no frame at all. An empty
    // function never ends the loop.
    while (!(finished && finished())) {
        if (seconds > 0.0f && engine::Time::time() >= seconds) break;
        runtime_->Step(kHeadlessFrame);
        ++frames_;
        if (afterFrame) afterFrame();
    }
}

void GameSession::RunWindowed(const std::function<bool()>& finished,
                              const std::function<void()>& afterFrame) {
    GameWindow& window = *window_;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    const Uint64 start = last;
    int frameRate = 0;
    // Neither 0 nor a positive count equals -1, so the first pass sends the game's vsync wish to
    // the window. The frame rate of 0 likewise forces a fresh pacer, since the wanted rate is
    // above zero.
    int swapInterval = -1;
    FramePacer pacer(1.0 / kDefaultFrameRate);
    // Started once per session, so the final report spans every windowed stretch.
    if (!timerStarted_) timer_->Start(ReadFrameClocks());
    timerStarted_ = true;
    // `finished` is asked once a frame, after the frame is drawn: it may look at the frame.
    while (!events_->quitRequested() && !X11WindowLoss::lost()) {
        // The game asks for its pace and for vertical sync; follow it when it changes.
        if (engine::Application::vSyncCount() != swapInterval) {
            swapInterval = engine::Application::vSyncCount();
            window.SetVsync(swapInterval > 0);
        }
        const int wanted = engine::Application::targetFrameRate() > 0
                               ? engine::Application::targetFrameRate()
                               : kDefaultFrameRate;
        if (wanted != frameRate) {
            frameRate = wanted;
            pacer = FramePacer(1.0 / frameRate);
        }
        // Events are read before the step, so input that has arrived acts in this very frame.
        events_->Pump();
        const Uint64 now = SDL_GetPerformanceCounter();
        if (SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_MINIMIZED) {
            // Paused while minimised: no frames, and no catching up afterwards.
            SDL_WaitEventTimeout(nullptr, 100);
            // Restarting the clock keeps the pause out of the next frame's length. `start` stays
            // put, so minimised time still counts towards `--seconds`.
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const float frameSeconds =
            static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
        last = now;
        // Decided before the step, but acted on only after the frame is drawn and swapped. With a
        // limit of 10, the first frame begun at 10 s or later is still shown.
        const bool lastFrame =
            options_.seconds > 0.0f &&
            static_cast<double>(now - start) / static_cast<double>(frequency) >= options_.seconds;
        runtime_->Step(frameSeconds);
        ++frames_;
        if (uiRenderer_) uiRenderer_->DrawCanvases(window.drawableWidth(), window.drawableHeight());
        if (afterFrame) afterFrame();
        // The last frame of the run is kept when asked for, whatever ended the run.
        const bool ending = (finished && finished()) || lastFrame;
        // Must come before the swap: the picture is read from the back buffer, whose contents are
        // undefined afterwards.
        if (ending && !options_.screenshot.empty()) SaveScreenshot();
        window.Swap();
        if (!window.vsync()) {
            // Without the display's pace, keep a steady beat.
            const double wait = pacer.WaitAfterFrame(ReadFrameClocks().wall);
            if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
        // Taken after the swap and any sleep, so the frame's figures include the waiting.
        timer_->FrameDone(ReadFrameClocks());
        if (ending) break;
    }
}

void GameSession::SaveScreenshot() {
    if (SaveFrame(options_.screenshot))
        engine::Log::Info("[Window] screenshot saved in " + options_.screenshot);
}

// False when headless or before the renderer exists. A failed write is logged here, which is why
// SaveScreenshot reports only success.
bool GameSession::SaveFrame(const std::string& path) {
    if (!window_ || !renderer_) return false;
    std::string error;
    if (engine::WritePngFile(path, window_->ReadFrame(), &error)) return true;
    engine::Log::Error("[Window] screenshot not saved: " + error);
    return false;
}

void GameSession::Finish() {
    if (finished_) return;
    // Set before the work, so a further call made while quitting returns at once.
    finished_ = true;
    // The whole run's frame figures, however many stretches it ran in.
    if (timerStarted_) std::printf("%s\n", timer_->RunReport().c_str());
    // Quit comes before the save, so preferences changed during the shutdown are written too.
    runtime_->Quit();
    engine::PlayerPrefs::Save();
}
