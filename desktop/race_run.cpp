/*
 * Runs a single race from the command line, without the menus, and turns its outcome into an exit
 * code. RunRace checks the names, opens a GameSession and has LoneRace seed the generator, load
 * the tables, make its recorder the current route controller link and build the scene, in that
 * order. The session then steps the game; headless, a hand-over to the recorder or a content fault
 * ends it early. What the recorder holds afterwards feeds the printed rows and, headless, the exit
 * code.
 */
#include "desktop/race_run.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "desktop/content_error_banner.h"
#include "desktop/game_session.h"
#include "desktop/result_rows.h"
#include "game/app/data/data_manager.h"
#include "game/frontend/kit/sound/music_manager.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/kit/sound/sound_manager.h"
#include "game/frontend/kit/sound/sound_players.h"
#include "game/race/core/route_controller_link.h"
#include "game/race/scene/race_scene.h"
#include "game/race/scene/race_track_scenes.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/storage/content_faults.h"

namespace {

constexpr float kHeadlessLimit = 1200.0f;  // game seconds before a race that never ends is cut

// Both names are checked before anything is reported, so a command line with two wrong names gets
// both messages at once.
bool ValidRace(const CommandLine& options) {
    bool map = false;
    for (const char* m : RaceTrackScenes::kMaps) map = map || options.race == m;
    bool suffix = false;
    for (const char* s : RaceTrackScenes::kSuffixes) suffix = suffix || options.suffix == s;
    if (!map)
        std::fprintf(stderr, "motocircuit: no track '%s' (map1 .. map7)\n", options.race.c_str());
    if (!suffix)
        std::fprintf(stderr, "motocircuit: no light '%s' (day, dusk, fog, night)\n",
                     options.suffix.c_str());
    return map && suffix;
}

// The persistent part a lone race needs: the data manager with its tables and the player's
// record, the sound players, and a recorder in the router's place that takes the result.
struct LoneRace {
    RaceResultRecorder router;
    RaceScene scene;

    bool Start(const CommandLine& options, bool autopilot) {
        // The seed is logged even when it comes from the clock, so that a run can be started again
        // with the same one. It is set before the data manager exists, because that takes the same
        // global generator.
        const uint32_t seed =
            options.seed ? *options.seed : static_cast<uint32_t>(std::time(nullptr));
        engine::GlobalRandom().InitState(seed);
        engine::Log::Info("[Race] seed " + std::to_string(seed));
        DataManager& data = engine::GameObject::Create("DataManager").AddComponent<DataManager>();
        engine::Object::DontDestroyOnLoad(&data.gameObject());
        data.LoadData();
        if (!options.headless) ShowContentError(data.contentError());
        // ValidRace has already matched the suffix, so the 0 set here is overwritten or is the
        // match itself.
        int index = 0;
        for (int i = 0; i < static_cast<int>(RaceTrackScenes::kSuffixes.size()); ++i)
            if (options.suffix == RaceTrackScenes::kSuffixes[static_cast<size_t>(i)]) index = i;
        router.trackIndex = index;
        // The link is given the address of a member, so this object must stay in place until its
        // destructor clears the link.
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
        // A scene built without a controller counts as a failed start.
        return scene.controller != nullptr;
    }
    ~LoneRace() { RouteControllerLink::SetCurrent(nullptr); }
};

}  // namespace

int RunRace(const CommandLine& given) {
    if (!ValidRace(given)) return 2;
    CommandLine options = given;
    // Headless without `--seconds` gets 1200 game seconds, while a given 60 stays 60. In a window
    // 0 is left as it is.
    if (options.headless && options.seconds <= 0.0f) options.seconds = kHeadlessLimit;
    GameSession session(options);
    if (!session.Open()) return 1;
    LoneRace race;
    // Nobody holds the controls headless.
    const auto stoppedOnContent = [&] {
        // In a window this is false even with faults: Start has already passed them to the banner.
        if (!options.headless || !engine::ContentFaults::Any()) return false;
        std::fprintf(stderr, "Moto Circuit: %s\n", CurrentContentError({}).c_str());
        return true;
    };
    if (!race.Start(options, options.headless || options.autopilot))
        return stoppedOnContent() ? kContentDamagedExit : 1;
    bool printed = false;
    auto printRows = [&] {
        // The window's callback comes here again and again; the flag keeps the rows to one
        // printing, and nothing is printed before a hand-over.
        if (printed || race.router.handOvers == 0) return;
        printed = true;
        PrintResultRows(race.scene.controller ? "Result of the race" : "Result of no race",
                        race.router.rows, race.router.rank, race.router.coins, race.router.cash);
    };
    // Headless the run ends with the race; in the window the player looks at the end.
    // Headless, a race on damaged content ends at once: it may have no racers to finish it.
    session.Run(
        [&] {
            return options.headless && (race.router.handOvers > 0 || engine::ContentFaults::Any());
        },
        [&] {
            // Headless the rows wait until after the summary line below.
            if (!options.headless) printRows();
        });
    const float simulated = engine::Time::time();
    session.Finish();
    if (!options.headless) return 0;
    if (stoppedOnContent()) return kContentDamagedExit;
    const double wall = session.wallSeconds();
    // For example, 120 s simulated in 2.5 s of wall time prints 48.0; a wall time of 0 prints 0.0
    // instead of dividing.
    std::printf("%s\n",
                engine::Format("Moto Circuit (headless race on {0}_{1}): {2:0.00} s simulated "
                               "in {3:0.000} s ({4:0.0} simulated seconds per wall second)",
                               options.race, options.suffix, simulated, static_cast<float>(wall),
                               static_cast<float>(wall > 0.0 ? simulated / wall : 0.0))
                    .c_str());
    printRows();
    if (!printed) PrintResultRows("Result of no race", {}, 0, 0, 0);
    // Exactly one hand-over is success: a run cut off by the time limit has none and returns 1.
    return race.router.handOvers == 1 ? 0 : 1;
}
