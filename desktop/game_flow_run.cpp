#include "desktop/game_flow_run.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "desktop/content_error_banner.h"
#include "desktop/game_session.h"
#include "desktop/menu_pilot.h"
#include "desktop/result_rows.h"
#include "desktop/service_stand_ins.h"
#include "game/app/data/data_manager.h"
#include "game/app/data/player_helper.h"
#include "game/app/flow/game_scenes.h"
#include "game/app/flow/route_controller.h"
#include "game/services/ads_settings.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/review.h"
#include "platform/storage/content_faults.h"
#include "platform/storage/data_folder.h"

namespace {

// Where the player's flag comes from: MOTOCIRCUIT_FLAG_SERVICE when set (empty asks nothing),
// else the public flag service in a window and nothing headless, where tests and benchmarks
// must not reach the network.
std::string FlagService(bool headless) {
    // An unset variable and an empty one differ: unset falls through to the default below, while
    // empty is returned as it is and turns the service off.
    if (const char* chosen = std::getenv("MOTOCIRCUIT_FLAG_SERVICE")) {
        const std::string service = chosen;
        if (service.empty() || service.starts_with("http://") || service.starts_with("https://"))
            return service;
        engine::Log::Warning(
            "[Game] MOTOCIRCUIT_FLAG_SERVICE is not an http or https address; "
            "no flag is downloaded");
        return {};
    }
    return headless ? std::string() : std::string("https://flagsapi.com");
}

// Used when a headless autopilot run names no --races; the parser's -1 would mean no limit.
constexpr int kHeadlessRaces = 3;

// Later steps override earlier ones: the content's consent settings, then the autopilot, then
// --consent.
ServiceStandIns::Options StandInOptions(const CommandLine& options, bool playerAtMenus) {
    const Tolvane::AdsSettings content = Tolvane::AdsSettings::LoadConsent();
    ServiceStandIns::Options stand;
    stand.window = !options.headless;
    stand.regionNeedsConsent = content.regionNeedsConsent;
    stand.headlessAccepts = content.headlessAccepts;
    // The menu pilot answers as the content says rather than wait on the dialog.
    if (options.autopilot && !playerAtMenus) stand.consentDialog = false;
    if (!options.consent.empty()) {
        stand.regionNeedsConsent = true;
        stand.consentDialog = options.consent == "ask";
        // `headlessAccepts` carries the fixed answer whenever the dialog is off, in a window too.
        // With "ask" it keeps the content's value.
        if (!stand.consentDialog) stand.headlessAccepts = options.consent == "accept";
    }
    if (options.adWait) stand.adWait = *options.adWait;
    stand.autoCloseAdverts = options.autopilot && !playerAtMenus;
    return stand;
}

}  // namespace

GameFlow::GameFlow(const CommandLine& given, bool playerAtMenus)
    : options_(given), playerAtMenus_(playerAtMenus) {
    // Settled before the session and the pilot are made, as both are set up from `options_`. An
    // explicit --races 0 is kept, because only negative counts are replaced.
    if (options_.headless && options_.autopilot && options_.races < 0)
        options_.races = kHeadlessRaces;
    session_ = std::make_unique<GameSession>(options_);
    MenuPilot::Settings pilotSettings;
    // With a player at the menus the autopilot may still ride, but the pilot presses nothing.
    pilotSettings.presses = options_.autopilot && !playerAtMenus_;
    pilotSettings.races = options_.races;
    pilot_ = std::make_unique<MenuPilot>(pilotSettings);
}

GameFlow::~GameFlow() {
    // Covers an owner that never called Finish; after an earlier call it does nothing more than
    // work out the exit code again.
    Finish();
    // The services go before the session's objects they were handed to.
    services_.reset();
}

// The order matters. The session must be open before its runtime is used, and the seed, network
// state and services must be in place before the first scene loads. False means the session did
// not open, and nothing else was set up.
bool GameFlow::Start() {
    if (!session_->Open()) return false;
    const uint32_t seed =
        options_.seed ? *options_.seed : static_cast<uint32_t>(std::time(nullptr));
    engine::GlobalRandom().InitState(seed);
    // Logged even when it came from the clock, so the same run can be asked for again with --seed.
    engine::Log::Info("[Game] seed " + std::to_string(seed));
    engine::Reachability::SetReachable(!options_.offline);
    if (options_.offline) engine::Log::Info("[Game] offline: the device has no network");
    PlayerHelper::flagService = FlagService(options_.headless);

    services_ = std::make_unique<ServiceStandIns>(session_->runtime(),
                                                  StandInOptions(options_, playerAtMenus_));
    engine::SceneManager& scenes = session_->runtime().scenes();
    GameScenesSettings settings;
    // Nobody holds the controls headless.
    settings.autopilot = options_.headless || options_.autopilot;
    // LoadScene below asks for a scene by name, so the scenes are registered first.
    GameScenes::Register(scenes, settings);
    scenes.LoadScene(GameScenes::kSplashScene);
    return true;
}

void GameFlow::RunUntil(const std::function<bool()>& until) {
    session_->Run(
        [&] {
            // Tested first, so damaged content ends a headless run whatever condition the caller
            // passed. A given `until` replaces the pilot's own test rather than adding to it.
            if (stoppedOnContent_) return true;
            return until ? until() : pilot_->done();
        },
        [this] { AfterFrame(); });
}

void GameFlow::AfterFrame() {
    RouteController* router = RouteController::Instance();
    // The router may not exist in the first frames and may be replaced later, so each new instance
    // is hooked once. The callback holds `this`, so the flow must outlive the router's use of it.
    if (router && router != wired_) {
        wired_ = router;
        router->raceHandedOver = [this](const std::vector<FakePlayerData>& rows, int rank,
                                        int coins, int cash) {
            ++handOvers_;
            pilot_->RaceEnded();
            PrintResultRows("Result of race " + std::to_string(handOvers_), rows, rank, coins,
                            cash);
        };
    }
    // A fault may come to light at any time (a track when its race loads): in the window the
    // banner goes up once the start has loaded; headless, nobody reads it and the run ends.
    const bool loaded = DataManager::Instance && DataManager::Instance->isLoaded;
    // `contentShown_` is set only when the fault is reported, so one found in a window during
    // loading is tried again each frame until the data is loaded. After that, later faults are not
    // announced.
    if (!contentShown_ && (options_.headless || loaded) && engine::ContentFaults::Any()) {
        contentShown_ = true;
        // A headless run may stop before the data manager exists; the empty text then makes
        // CurrentContentError use the fault list.
        const std::string error = CurrentContentError(
            DataManager::Instance ? DataManager::Instance->contentError() : std::string());
        if (options_.headless) {
            stoppedOnContent_ = true;
            std::fprintf(stderr, "Moto Circuit: %s\n", error.c_str());
        } else {
            ShowContentError(error);
        }
    }
    pilot_->AfterFrame();
}

int GameFlow::Finish() {
    // Screen and time are read before the session finishes, so they describe the run itself.
    const std::string lastScreen = pilot_->screen();
    // A repeated call neither finishes the session nor prints the summary again.
    if (finished_) return ExitCode(lastScreen);
    finished_ = true;
    const float simulated = engine::Time::time();
    session_->Finish();
    if (options_.headless)
        std::printf(
            "%s\n",
            engine::Format("Moto Circuit (headless game): {0} races in {1:0.00} s "
                           "simulated, {2:0.000} s wall; last screen {3}; data "
                           "in {4}",
                           handOvers_, simulated, static_cast<float>(session_->wallSeconds()),
                           lastScreen.empty() ? "none" : lastScreen, engine::PersistentDataPath())
                .c_str());
    return ExitCode(lastScreen);
}

int GameFlow::ExitCode(const std::string& lastScreen) const {
    // Damaged content outranks the screen reached: the code is 3 even after several races.
    // Otherwise an empty screen name means the pilot never saw a screen, which counts as failure.
    if (stoppedOnContent_) return kContentDamagedExit;
    return lastScreen.empty() ? 1 : 0;
}

int RunGame(const CommandLine& options) {
    GameFlow flow(options);
    // When Start fails, the flow's destructor still runs Finish, so a headless run prints its
    // summary line even then.
    if (!flow.Start()) return 1;
    flow.RunUntil();
    return flow.Finish();
}
