#include "desktop/game_flow_run.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "desktop/content_error_banner.h"
#include "desktop/game_session.h"
#include "desktop/menu_pilot.h"
#include "desktop/result_rows.h"
#include "desktop/service_stand_ins.h"
#include "game/app/data_manager.h"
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
#include "platform/storage/data_folder.h"

namespace {

constexpr int kHeadlessRaces = 3;

// Later steps override earlier ones: the content's settings, then the autopilot, then an explicit
// consent option. So "ask" brings the dialog back even under the autopilot.
ServiceStandIns::Options StandInOptions(const CommandLine& options) {
    const Tolvane::AdsSettings content = Tolvane::AdsSettings::LoadConsent();
    ServiceStandIns::Options stand;
    stand.window = !options.headless;
    stand.regionNeedsConsent = content.regionNeedsConsent;
    stand.headlessAccepts = content.headlessAccepts;
    // The menu pilot answers as the content says rather than wait on the dialog.
    if (options.autopilot) stand.consentDialog = false;
    if (!options.consent.empty()) {
        stand.regionNeedsConsent = true;
        stand.consentDialog = options.consent == "ask";
        // "accept" accepts and any other word but "ask" refuses; with "ask" the content's own
        // answer stays in place.
        if (!stand.consentDialog) stand.headlessAccepts = options.consent == "accept";
    }
    if (options.adWait) stand.adWait = *options.adWait;
    stand.autoCloseAdverts = options.autopilot;
    return stand;
}

}  // namespace

int RunGame(const CommandLine& given) {
    CommandLine options = given;
    // Only a negative count is replaced, so an explicit 0 stays 0.
    if (options.headless && options.autopilot && options.races < 0) options.races = kHeadlessRaces;
    GameSession session(options);
    if (!session.Open()) return 1;
    const uint32_t seed = options.seed ? *options.seed : static_cast<uint32_t>(std::time(nullptr));
    engine::GlobalRandom().InitState(seed);
    // Logged so that a run seeded from the clock can be given the same seed again.
    engine::Log::Info("[Game] seed " + std::to_string(seed));
    engine::Reachability::SetReachable(!options.offline);
    if (options.offline) engine::Log::Info("[Game] offline: the device has no network");

    // Built after the session, so it is destroyed before the runtime it was given.
    ServiceStandIns services(session.runtime(), StandInOptions(options));
    engine::SceneManager& scenes = session.runtime().scenes();
    GameScenesSettings settings;
    // Nobody holds the controls headless.
    settings.autopilot = options.headless || options.autopilot;
    GameScenes::Register(scenes, settings);
    scenes.LoadScene(GameScenes::kSplashScene);

    MenuPilot::Settings pilotSettings;
    pilotSettings.presses = options.autopilot;
    pilotSettings.races = options.races;
    MenuPilot pilot(pilotSettings);
    RouteController* wired = nullptr;
    bool contentChecked = false;
    int handOvers = 0;
    session.Run(
        [&] { return pilot.done(); },
        [&] {
            RouteController* router = RouteController::Instance();
            // The instance can be null in early frames and can change later, so it is looked up
            // each frame and hooked once per new pointer. The handler refers to this function's
            // locals and must not be called after it returns.
            if (router && router != wired) {
                wired = router;
                router->raceHandedOver = [&](const std::vector<FakePlayerData>& rows, int rank,
                                             int coins, int cash) {
                    ++handOvers;
                    pilot.RaceEnded();
                    PrintResultRows("Result of race " + std::to_string(handOvers), rows, rank,
                                    coins, cash);
                };
            }
            // Waits until the data is loaded, then reports on it a single time.
            if (!contentChecked && DataManager::Instance && DataManager::Instance->isLoaded) {
                contentChecked = true;
                ShowContentError(DataManager::Instance->contentError());
            }
            pilot.AfterFrame();
        });
    // Time and screen are read before Finish quits the runtime.
    const float simulated = engine::Time::time();
    const std::string lastScreen = pilot.screen();
    session.Finish();
    if (options.headless)
        std::printf(
            "%s\n",
            engine::Format("Moto Circuit (headless game): {0} races in {1:0.00} s "
                           "simulated, {2:0.000} s wall; last screen {3}; data "
                           "in {4}",
                           handOvers, simulated, static_cast<float>(session.wallSeconds()),
                           lastScreen.empty() ? "none" : lastScreen, engine::PersistentDataPath())
                .c_str());
    // A run in which the pilot has no screen to name counts as failed.
    return lastScreen.empty() ? 1 : 0;
}
