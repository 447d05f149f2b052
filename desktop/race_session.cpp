/*
 * Runs a single race with its own engine setup, either headless at a fixed step or in a window at
 * real frame times. Both entry points create the runtime and its systems, let RaceWorld load data
 * and build the scene, then step the runtime in a loop. The race reports to the recorder in
 * RaceWorld: the headless loop ends on the first hand-over, while the windowed one prints the rows
 * and carries on. At the end both quit the runtime and then save the preferences.
 */
#include "desktop/race_session.h"

#include <SDL.h>
#include "desktop/content_error_banner.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "desktop/audio_output.h"
#include "desktop/content_error_banner.h"
#include "desktop/desktop_events.h"
#include "desktop/game_window.h"
#include "desktop/gl_renderer.h"
#include "desktop/gl_ui_renderer.h"
#include "game/app/data_manager.h"
#include "game/app/shared/helpers.h"
#include "game/frontend/sound/music_manager.h"
#include "game/frontend/sound/sound_fx.h"
#include "game/frontend/sound/sound_manager.h"
#include "game/frontend/sound/sound_players.h"
#include "game/race/game_controller.h"
#include "game/race/partners/route_controller_link.h"
#include "game/race/race_scene.h"
#include "platform/audio/audio_system.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/input_system.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/font_library.h"
#include "platform/ui/png_image.h"
#include "platform/ui/ui_system.h"

namespace {

// Headless time advances by this fixed amount per step, whatever the machine's speed, so step
// sizes do not vary between runs.
constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr float kHeadlessLimit = 1200.0f;  // game seconds before a race that never ends is cut
// The shortest frame the windowed loop aims for when vsync is not pacing it.
constexpr double kPacedFrame = 1.0 / 60.0;
const char* const kSuffixes[] = {"day", "dusk", "fog", "night"};

// Reports a bad track and a bad light separately, so both can be corrected in one go.
bool ValidRace(const CommandLine& options) {
    bool map = false;
    for (int i = 1; i <= 7; ++i) map = map || options.race == "map" + std::to_string(i);
    bool suffix = false;
    for (const char* s : kSuffixes) suffix = suffix || options.suffix == s;
    if (!map)
        std::fprintf(stderr, "motocircuit: no track '%s' (map1 .. map7)\n", options.race.c_str());
    if (!suffix)
        std::fprintf(stderr, "motocircuit: no light '%s' (day, dusk, fog, night)\n",
                     options.suffix.c_str());
    return map && suffix;
}

// The persistent part a race needs: the data manager with its tables and the player's record,
// and the router that takes the result.
struct RaceWorld {
    // The race link points at this member from Start until the destructor, so the object must not
    // be moved or copied in between.
    RaceResultRecorder router;
    RaceScene scene;

    // The seed is logged even when it comes from the clock, so a run can be repeated by passing it
    // back. Data is loaded before the scene is built, and a scene without a controller makes the
    // start fail.
    bool Start(const CommandLine& options, bool autopilot) {
        const uint32_t seed =
            options.seed ? *options.seed : static_cast<uint32_t>(std::time(nullptr));
        engine::GlobalRandom().InitState(seed);
        engine::Log::Info("[Race] seed " + std::to_string(seed));
        DataManager& data = engine::GameObject::Create("DataManager").AddComponent<DataManager>();
        engine::Object::DontDestroyOnLoad(&data.gameObject());
        data.LoadData();
        ShowContentError(data.contentError());
        // The track index is the light's position in kSuffixes: "day" gives 0 and "night" gives 3.
        // Reordering that list would change the index handed to the recorder.
        int index = 0;
        for (int i = 0; i < 4; ++i)
            if (options.suffix == kSuffixes[i]) index = i;
        router.trackIndex = index;
        RouteControllerLink::SetCurrent(&router);
        // The sound players belong to the main scene, which outlives the race.
        const SoundPlayers sounds = BuildSoundPlayers();
        for (engine::Component* player : {static_cast<engine::Component*>(sounds.music),
                                          static_cast<engine::Component*>(sounds.sounds),
                                          static_cast<engine::Component*>(sounds.effects)})
            if (player) engine::Object::DontDestroyOnLoad(&player->gameObject());
        RaceSceneSettings settings;
        settings.map = options.race;
        settings.suffix = options.suffix;
        settings.autopilot = autopilot;
        scene = RaceScene::Build(settings);
        MusicManager::PlayRaceTrack();
        return scene.controller != nullptr;
    }
    // Clears the link before the recorder it points to is destroyed.
    ~RaceWorld() { RouteControllerLink::SetCurrent(nullptr); }

    void PrintRows() const {
        std::printf("Result of %s (%d racers):\n", scene.controller ? "the race" : "no race",
                    static_cast<int>(router.rows.size()));
        std::printf("  your place %d, coins %d, cash %d\n", router.rank, router.coins, router.cash);
        int place = 1;
        // Places are counted from the order of the rows; nothing is sorted here.
        for (const FakePlayerData& row : router.rows)
            std::printf("%s\n", engine::Format("  {0}. {1,-14} {2}  {3,-8} laps {4}  lead laps {5}",
                                               place++, row.name, Helpers::FormatSeconds(row.time),
                                               row.carName, row.lapComplete, row.topCount)
                                    .c_str());
    }
};

}  // namespace

int RunRaceHeadless(const CommandLine& options) {
    if (!ValidRace(options)) return 2;
    engine::Runtime runtime;
    // The systems are built on the runtime and so are declared after it; locals are destroyed in
    // reverse order, which makes the runtime outlive them.
    engine::PhysicsWorld physics(runtime);
    engine::InputSystem input(runtime);
    engine::TweenManager tweens;
    engine::AudioSystem audio(runtime);
    // Held in a variable so that whatever it owns lasts for the whole run.
    const auto sound = StartAudioOutput(audio, runtime, true);
    engine::RenderSystem render(runtime);
    // Declared last, so the race is torn down while the runtime and its systems still exist.
    RaceWorld world;
    // Nobody holds the controls headless.
    if (!world.Start(options, true)) return 1;
    // Zero or negative seconds mean no limit was given, and the default takes over.
    const float limit = options.seconds > 0.0f ? options.seconds : kHeadlessLimit;
    const auto wallStart = std::chrono::steady_clock::now();
    // There is no waiting between steps, so the race runs as fast as the machine allows. The
    // default limit of 1200 s is about 72,000 steps of 1/60 s.
    while (world.router.handOvers == 0 && engine::Time::time() < limit)
        runtime.Step(kHeadlessFrame);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // Read before Quit, so it is the clock at the end of the loop.
    const float simulated = engine::Time::time();
    // Quitting before the save lets preferences changed during shutdown reach the disk too.
    runtime.Quit();
    engine::PlayerPrefs::Save();
    std::printf("%s\n",
                engine::Format("Moto Circuit (headless race on {0}_{1}): {2:0.00} s simulated "
                               "in {3:0.000} s ({4:0.0} simulated seconds per wall second)",
                               options.race, options.suffix, simulated, static_cast<float>(wall),
                               static_cast<float>(wall > 0.0 ? simulated / wall : 0.0))
                    .c_str());
    world.PrintRows();
    // Anything but exactly one hand-over gives exit code 1, including a race stopped by the limit.
    return world.router.handOvers == 1 ? 0 : 1;
}

int RunRaceWindowed(const CommandLine& options) {
    if (!ValidRace(options)) return 2;
    // Declared before the renderers, so the window outlives them; they need it open when they are
    // created.
    GameWindow window;
    std::string why;
    if (!window.Open("Moto Circuit", 1280, 720, why)) {
        std::fprintf(stderr,
                     "motocircuit: cannot open the window (%s); --headless runs without one\n",
                     why.c_str());
        return 1;
    }
    // Missing gamepad support is only logged, as the race can be played without it.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        engine::Log::Warning(std::string("[Window] no gamepads: ") + SDL_GetError());
    engine::Runtime runtime;
    engine::PhysicsWorld physics(runtime);
    engine::InputSystem input(runtime);
    engine::TweenManager tweens;
    engine::AudioSystem audio(runtime);
    const auto sound = StartAudioOutput(audio, runtime, false);
    engine::RenderSystem render(runtime);
    engine::UISystem uiSystem;
    runtime.AddSystem(&uiSystem);
    const std::unique_ptr<GlRenderer> renderer = GlRenderer::Create();
    engine::FontLibrary::LoadDefaultFonts();
    const std::unique_ptr<GlUiRenderer> ui = GlUiRenderer::Create();
    // The scene renderer is required, but the UI renderer may be null, in which case the race runs
    // without its canvases.
    if (!renderer) return 1;
    render.SetBackend(renderer.get());
    RaceWorld world;
    if (!world.Start(options, options.autopilot)) return 1;

    DesktopEvents events(runtime, &input.device(),
                         {[&] { window.ToggleFullscreen(); }, [&] { window.UpdateScreenSize(); },
                          [&] {
                              int w = 0;
                              // The third callback gives drawable pixels per window unit: a
                              // drawable 2560 wide in a 1280 wide window gives 2.0. A zero width
                              // falls back to 1.0.
                              SDL_GetWindowSize(window.handle(), &w, nullptr);
                              return w > 0 ? static_cast<float>(window.drawableWidth()) /
                                                 static_cast<float>(w)
                                           : 1.0f;
                          }});
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    const Uint64 start = last;
    bool printed = false;
    while (!events.quitRequested()) {
        events.Pump();
        const Uint64 now = SDL_GetPerformanceCounter();
        // While minimised the game is not stepped; the loop waits up to 100 ms for an event.
        // Resetting the last counter keeps the pause out of the next frame's length. The start
        // counter is left alone, so this time still counts towards the seconds limit, which is
        // tested again once the window is back.
        if (SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_MINIMIZED) {
            SDL_WaitEventTimeout(nullptr, 100);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const float frameSeconds =
            static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
        last = now;
        // Decided before the step, so the last frame is still simulated, drawn and available for
        // the screenshot. With a limit of 10, it is the first frame that begins 10 s or more after
        // the start.
        const bool lastFrame =
            options.seconds > 0.0f &&
            static_cast<double>(now - start) / static_cast<double>(frequency) >= options.seconds;
        runtime.Step(frameSeconds);
        // Drawn after the step, so the canvases show this frame's state.
        if (ui) ui->DrawCanvases(window.drawableWidth(), window.drawableHeight());
        // The frame must be read before the swap, since the back buffer's contents are undefined
        // afterwards. A failed save is logged and does not change the exit code.
        if (lastFrame && !options.screenshot.empty()) {
            std::string error;
            if (engine::WritePngFile(options.screenshot, window.ReadFrame(), &error))
                engine::Log::Info("[Window] screenshot saved in " + options.screenshot);
            else
                engine::Log::Error("[Window] screenshot not saved: " + error);
        }
        window.Swap();
        // The hand-over count stays above zero, so the flag is what limits this to one printing.
        if (world.router.handOvers > 0 && !printed) {
            world.PrintRows();
            printed = true;
        }
        // Sleeps off the rest of the frame: 4 ms spent out of 16.67 leaves 12.67, cut to
        // SDL_Delay(12). A frame that took longer is not delayed.
        if (!window.vsync()) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) /
                                 static_cast<double>(frequency);
            if (spent < kPacedFrame) SDL_Delay(static_cast<Uint32>((kPacedFrame - spent) * 1000.0));
        }
        if (lastFrame) break;
    }
    runtime.Quit();
    // Removed after Quit, so the UI system is still registered while the runtime shuts down.
    runtime.RemoveSystem(&uiSystem);
    engine::PlayerPrefs::Save();
    // Closing the window early is a normal end, so the code is 0 whether or not the race finished.
    return 0;
}
