// Plays the game in its window for a long while, as a player trying it out would, and saves a
// frame at every screen and popup met, with figures along the way. Under Xvfb:
//   play_window_check OUT long N      N races on the autopilot; memory and frame time per race
//   play_window_check OUT tour LANG   a race, LANG chosen in the settings, home's garage, shop,
//                                     customise and cards, then a second start's race in LANG
//   play_window_check OUT sizes       home and a race with the window resized to 800 x 600 and
//                                     1600 x 900
//   play_window_check OUT keys        the first race by keyboard alone, then the window closed
//                                     mid-race; a second start keeps the progress
// Prints PASS / FAIL per check.

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "desktop/command_line.h"
#include "desktop/game_flow_run.h"
#include "desktop/game_session.h"
#include "desktop/menu_pilot.h"
#include "desktop/service_stand_ins.h"
#include "game/app/data/data_manager.h"
#include "game/frontend/screens/pup_age.h"
#include "game/frontend/screens/rewards/ui_daily_reward.h"
#include "game/frontend/screens/rewards/ui_popup_spin.h"
#include "game/frontend/screens/settings_choosers.h"
#include "game/frontend/screens/ui_home.h"
#include "game/frontend/screens/ui_language.h"
#include "game/frontend/screens/ui_manager.h"
#include "game/frontend/screens/ui_pause.h"
#include "game/frontend/screens/ui_popup_level_up.h"
#include "game/frontend/screens/ui_popup_select_map.h"
#include "game/frontend/screens/ui_setting.h"
#include "game/frontend/screens/ui_topbar.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/game_controller.h"
#include "platform/localization/localization.h"
#include "platform/loop/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/services/dialog_consent.h"
#include "platform/services/simulated_ad_overlay.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/screen.h"
#include "tools/shared/window_events.h"
#include "tools/shared/window_player.h"
#include "tools/shared/window_screens.h"

namespace fs = std::filesystem;

namespace {

using window_events::Mouse;
using window_events::WindowId;
using window_events::WindowPoint;
using window_screens::ActiveButton;
using window_screens::OnScreen;
using window_screens::Shown;

// Reads the second field of statm, the resident pages, and turns it into KiB: with 4096-byte
// pages, 1000 pages give 4000. If the file can't be read the values stay 0, and so does the
// result.
long ResidentKib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A player who also saves a frame at each new screen or popup met along the way.
class Player : public WindowPlayer {
public:
    // The parameter named shots is the output folder and hides the counter member of the same name
    // here. stopsAreFailures is inherited, so it has to be set in the body and not in the
    // initialiser list.
    Player(GameFlow& flow, fs::path shots, std::string run)
        : WindowPlayer(flow, std::move(shots), std::move(run)) {
        stopsAreFailures = true;
    }
    // Turned off by the runs that name their own frames. It stops Look from queueing places;
    // direct calls of Shot still work.
    bool shootsPlaces = true;

private:
    // A frame at each screen or popup the first time it is met in a race's stretch.
    void Look() override {
        if (!shootsPlaces) return;
        // A place is the pilot's screen plus the popup over it, so the same screen counts again
        // when a popup opens on it.
        const std::string place = flow_.pilot().screen() + PopupName();
        if (place == last_) return;
        last_ = place;
        // The hand-over count is part of the key, so a place is taken once per race's stretch and
        // again after the next race: "Home-levelup#1" and "Home-levelup#2" are two entries.
        if (!seen_.insert(place + "#" + std::to_string(flow_.handOvers())).second) return;
        // There is one pending slot. A new place met before the last one was saved replaces it,
        // and the delay of 900 ms starts again.
        pending_ = place;
        pendingAt_ = SDL_GetTicks64() + 900;
    }

public:
    // Saves the frame of a place met a moment ago (after its show animation).
    void ShootPending() {
        // Play calls this between its slices of frames, so a frame is saved at the first slice end
        // after its time has come, not exactly at 900 ms.
        if (pending_.empty() || SDL_GetTicks64() < pendingAt_) return;
        const std::string name = std::to_string(++shots) + "-" + pending_;
        // Emptied before Shot is called, so a place queued while the shot is being taken would not
        // be wiped afterwards.
        pending_.clear();
        Shot(name);
    }
    // Numbers the saved places in the order they were met, starting at 1.
    int shots = 0;

private:
    // Names the first popup found up, in this order, so two open at once count as the first. The
    // result is empty without a UI manager or when none of the four is up.
    static std::string PopupName() {
        const UIManager* ui = UIManager::Instance();
        if (!ui) return "";
        const auto up = [](const auto& popup) {
            return popup && popup->gameObject().activeInHierarchy();
        };
        if (up(ui->popupLevelUp)) return "-levelup";
        if (up(ui->popupSelectMap)) return "-selectmap";
        if (up(ui->popupDailyReward)) return "-calendar";
        if (up(ui->pupSelectLanguage)) return "-language";
        return "";
    }

    std::string last_;
    std::set<std::string> seen_;
    std::string pending_;
    Uint64 pendingAt_ = 0;
};

// Besides filling in the options, this creates the folder and points the process-wide data folder
// at it. Callers pass the result straight into GameFlow's constructor, so the override is in place
// before the flow is built.
CommandLine Options(const fs::path& data, bool autopilot, int races) {
    fs::create_directories(data);
    engine::SetDataFolderOverride(data);
    CommandLine options;
    options.autopilot = autopilot;
    options.dataDir = data.string();
    // A fixed seed gives each start the same one.
    options.seed = 11;
    options.races = races;
    options.consent = "accept";
    return options;
}

// Runs frames with pending shots taken, until `done` or `seconds`.
bool Play(Player& player, const std::function<bool()>& done, float seconds) {
    // The limit is wall-clock time in milliseconds: 240 seconds become 240000. It is tested
    // between slices, so a run can go over by about a slice and a saved frame.
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000.0f);
    while (SDL_GetTicks64() < deadline) {
        // Short slices of half a second give ShootPending its turn while the condition is still
        // being waited for.
        if (player.Until(done, 0.5f)) return true;
        player.ShootPending();
    }
    // Running out of time is not recorded as a failure here. The runs below ignore the result and
    // check the state they wanted to reach.
    return false;
}

int RunLong(const fs::path& out, int races) {
    const fs::path data = out / "long-data";
    // A leftover save would make the first start something other than a new player's.
    fs::remove_all(data);
    GameFlow flow(Options(data, true, races), false);
    if (!flow.Start()) return 1;
    Player player(flow, out, "long");
    int reported = 0;
    long firstRss = 0;
    // The condition also serves as a hook: it is polled while frames run, so it notices a finished
    // race and reports it before it answers whether the pilot is done.
    Play(
        player,
        [&] {
            if (flow.handOvers() > reported) {
                reported = flow.handOvers();
                const long rss = ResidentKib();
                // The baseline is taken after the first race, not at the start, so what the game
                // loads for its first race does not count as growth.
                if (!firstRss) firstRss = rss;
                std::printf("race %d: resident %ld KiB\n", reported, rss);
                player.KeyEvent(SDL_SCANCODE_F3, true);
                player.KeyEvent(SDL_SCANCODE_F3, false);
            }
            // The time allowed grows with the number of races, 240 seconds each: 20 races get 4800
            // seconds.
            return flow.pilot().done();
        },
        static_cast<float>(races) * 240.0f);
    player.Check(flow.handOvers() >= races, "the autopilot finished " +
                                                std::to_string(flow.handOvers()) + " races of " +
                                                std::to_string(races));
    const long lastRss = ResidentKib();
    // Allows growth of less than half: from 400000 KiB the end must stay below 600000. Multiplying
    // before dividing matters, as 3 / 2 alone is 1 in integers. With no race finished the baseline
    // is 0 and the check fails too.
    player.Check(lastRss < firstRss * 3 / 2, "memory after the first race " +
                                                 std::to_string(firstRss) + " KiB, at the end " +
                                                 std::to_string(lastRss) + " KiB");
    // The window is closed before the flow is finished, and the failures are read last so that
    // none recorded on the way out is missed.
    player.CloseWindow();
    flow.Finish();
    return player.failures();
}

// The popups home may open with (level up, the wheel's free spin, the map choice), closed as a
// player would.
void CloseHomePopups(Player& player) {
    // Closes at most one popup per round. A round that finds nothing waits a second and goes on
    // instead of returning, because a popup may open a moment after home or after the one before
    // it has closed.
    for (int round = 0; round < 4; ++round) {
        UIManager* ui = UIManager::Instance();
        if (!ui) return;
        engine::Button* close = nullptr;
        // The cast gives null if the popup is missing or of another type, and the choice then
        // moves on to the map popup.
        if (ui->popupLevelUp && ActiveButton(ui->popupLevelUp->closeBtn))
            close = ui->popupLevelUp->closeBtn.get();
        else if (auto* wheel = dynamic_cast<UIPopupSpin*>(ui->popupSpin.get());
                 wheel && wheel->gameObject().activeInHierarchy() && ActiveButton(wheel->btnClose))
            close = wheel->btnClose.get();
        else if (ui->popupSelectMap && ActiveButton(ui->popupSelectMap->btnClose))
            close = ui->popupSelectMap->btnClose.get();
        if (!close) {
            player.Wait(1.0f);
            continue;
        }
        player.Click(*close);
        player.Wait(1.0f);
    }
}

// Settings from home's button; the language's next button clicked until `language` is on.
void ChooseLanguage(Player& player, const std::string& language) {
    // Expects home to be up. Popups go first, as one lying over home could take the click meant
    // for the settings button.
    CloseHomePopups(player);
    UIHome* home = OnScreen<UIHome>(UIGameState::Home);
    // A missing button is not reported here; the settings then don't open and the next check
    // fails.
    if (home && home->btnSetting) player.Click(*home->btnSetting);
    player.Check(player.Until([] { return Shown(UIGameState::Setting); }, 5.0f),
                 "settings open from home");
    player.Wait(1.0f);
    UISetting* settings = OnScreen<UISetting>(UIGameState::Setting);
    auto* chooser =
        settings ? settings->gameObject().GetComponentInChildren<LanguageManager>() : nullptr;
    // The language is compared before each click, so one already on needs none. Eight clicks are
    // the limit, which ends the loop for a language the chooser never reaches; the check below
    // then fails.
    for (int click = 0; click < 8 && chooser && chooser->btnNext &&
                        engine::Localization::Instance().CurrentLanguage() != language;
         ++click) {
        player.Click(*chooser->btnNext);
        player.Wait(0.5f);
    }
    player.Check(engine::Localization::Instance().CurrentLanguage() == language,
                 "the settings' language is " + language);
    player.Shot("settings-" + language);
    UIManager* ui = UIManager::Instance();
    UITopbar* bar = ui ? ui->popupTopBar.get() : nullptr;
    if (bar && bar->backButton) player.Click(*bar->backButton);
    // Also leaves home up for the caller, which goes on from there.
    player.Check(player.Until([] { return Shown(UIGameState::Home); }, 5.0f),
                 "Back returns home from the settings");
    player.Wait(1.0f);
}

// Home, one race on the autopilot (language chosen in the settings after it), then home's
// garage screens; a second start races once more in that language.
int RunTour(const fs::path& out, const std::string& language) {
    const fs::path data = out / "tour-data";
    // Done once, before the first start. The second start below reads the same folder, so it finds
    // the progress and settings saved by the first.
    fs::remove_all(data);
    int failures = 0;
    {
        // The block ends the first player and flow before the second flow is built, so two games
        // never exist at once.
        GameFlow flow(Options(data, true, 1), false);
        if (!flow.Start()) return 1;
        // Home's tutorials are another check's; here they are taken as done.
        for (const char* tutorial : {"Upgrade", "Helmet", "FreeGold", "BuyMoto"})
            engine::PlayerPrefs::SetInt(tutorial, 1);
        Player player(flow, out, "tour");
        Play(
            player, [&] { return flow.pilot().done(); }, 900.0f);
        // The pilot can be done before home is on screen, so home gets its own wait.
        Play(
            player, [&] { return Shown(UIGameState::Home); }, 30.0f);
        player.Wait(1.5f);
        ChooseLanguage(player, language);
        player.Shot("home");
        UIHome* home = OnScreen<UIHome>(UIGameState::Home);
        player.Check(home != nullptr, "home is up after the race");
        if (home) {
            // Each entry pairs a home button with the state it should lead to and the name used in
            // frames and messages. Every pass starts from home and has to return there for the
            // next one.
            for (auto [button, state, name] :
                 {std::tuple{home->btnGarage.get(), UIGameState::Garage, "garage"},
                  std::tuple{home->btnShop.get(), UIGameState::Shop, "shop"},
                  std::tuple{home->btnCustomize.get(), UIGameState::Customize, "customise"},
                  std::tuple{home->btnFlipImage.get(), UIGameState::FlipImage, "cards"}}) {
                // A button that home doesn't have is skipped without a failure.
                if (!button) continue;
                // Repeated on each pass, since coming back to home may bring up another popup.
                CloseHomePopups(player);
                player.Click(*button);
                // The state is copied into the lambda under a new name because structured bindings
                // can't be captured directly before C++20.
                player.Check(player.Until([s = state] { return Shown(s); }, 5.0f),
                             std::string(name) + " opens from home");
                player.Wait(1.2f);
                player.Shot(std::string("from-home-") + name);
                UIManager* ui = UIManager::Instance();
                UITopbar* bar = ui ? ui->popupTopBar.get() : nullptr;
                if (bar && bar->backButton && bar->backButton->gameObject().activeInHierarchy())
                    player.Click(*bar->backButton);
                player.Check(player.Until([] { return Shown(UIGameState::Home); }, 5.0f),
                             std::string("Back returns home from ") + name);
                player.Wait(1.0f);
            }
        }
        player.CloseWindow();
        flow.Finish();
        // Added up before the block ends, as the player and its count go away with it.
        failures += player.failures();
    }
    // No language is chosen this time, so the frames of this start show what was kept from the
    // first.
    GameFlow flow(Options(data, true, 1), false);
    if (!flow.Start()) return 1;
    Player player(flow, out, "tour-again");
    Play(
        player, [&] { return flow.pilot().done(); }, 900.0f);
    Play(
        player, [&] { return Shown(UIGameState::Home); }, 30.0f);
    player.Wait(1.5f);
    player.Shot("home-end");
    player.CloseWindow();
    flow.Finish();
    return failures + player.failures();
}

// Needs a current GL context on this thread, as the window is found through it. The second of
// frames lets the resize arrive before the sizes are compared, and both must match exactly.
void Resize(Player& player, int width, int height) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, height);
    player.Wait(1.0f);
    player.Check(engine::Screen::width() == width && engine::Screen::height() == height,
                 "the UI lays out for " + std::to_string(width) + " x " + std::to_string(height) +
                     " (screen " + std::to_string(engine::Screen::width()) + " x " +
                     std::to_string(engine::Screen::height()) + ")");
}

int RunSizes(const fs::path& out) {
    const fs::path data = out / "sizes-data";
    fs::remove_all(data);
    GameFlow flow(Options(data, true, 2), false);
    if (!flow.Start()) return 1;
    Player player(flow, out, "sizes");
    // The frames here are named after window sizes, so the automatic ones are turned off.
    player.shootsPlaces = false;
    int stage = 0;
    Uint64 raceSeen = 0;
    Play(
        player,
        [&] {
            if (stage == 0 && Shown(UIGameState::Ingame)) {
                // Zero means the race has not been seen yet; the time is stored once and not moved
                // by later polls.
                if (raceSeen == 0) raceSeen = SDL_GetTicks64();
                // Holds on for 20 seconds of the race before the window is resized, so the frames
                // show riding and not the start.
                if (SDL_GetTicks64() > raceSeen + 20000) {
                    stage = 1;
                    return true;
                }
            }
            if (stage == 2 && Shown(UIGameState::Home) && flow.pilot().screen() == "Home") {
                stage = 3;
                return true;
            }
            return flow.pilot().done();
        },
        600.0f);
    // The last size is the one the race goes on with after these frames.
    for (auto [w, h] : {std::pair{800, 600}, std::pair{1600, 900}, std::pair{1280, 720}}) {
        Resize(player, w, h);
        player.Shot("race-" + std::to_string(w) + "x" + std::to_string(h));
    }
    stage = 2;
    Play(
        player, [&] { return stage == 3 || flow.pilot().done(); }, 600.0f);
    for (auto [w, h] : {std::pair{800, 600}, std::pair{1600, 900}}) {
        Resize(player, w, h);
        player.Wait(1.0f);
        player.Shot("menu-" + std::to_string(w) + "x" + std::to_string(h));
    }
    player.CloseWindow();
    flow.Finish();
    return player.failures();
}

// Picks the one button that would move the first screens along, looking at the ad overlay, the
// consent dialog, then the language, age and daily reward popups. Null means nothing can be
// pressed right now, not that the screens are over, so callers ask again in a loop. The button
// still belongs to the UI.
engine::Button* FirstScreenAnswer(GameFlow& flow) {
    if (engine::SimulatedAdOverlay* overlay = flow.services().overlay();
        overlay && overlay->closeButton() &&
        overlay->closeButton()->gameObject().activeInHierarchy())
        return overlay->closeButton();
    if (engine::GameObject* dialog = flow.services().consent().dialog())
        for (engine::Button* button : dialog->GetComponentsInChildren<engine::Button>())
            if (button->gameObject().name() == "Accept") return button;
    // The overlay and the consent dialog come from the services and are looked at first, so they
    // can be answered even while there is no UI manager.
    UIManager* ui = UIManager::Instance();
    if (!ui) return nullptr;
    const auto up = [](const auto& popup) {
        return popup && popup->gameObject().activeInHierarchy();
    };
    if (up(ui->pupSelectLanguage))
        if (auto* language = dynamic_cast<UILanguage*>(ui->pupSelectLanguage.get());
            language && language->btnDone && language->btnDone->activeInHierarchy())
            return language->btnDone->GetComponent<engine::Button>();
    if (up(ui->pupSelectAge))
        if (auto* age = dynamic_cast<PupAge*>(ui->pupSelectAge.get())) {
            // Done wins as soon as it is active. Until then Next is pressed, but only while no age
            // is selected; after that this popup offers nothing and the search goes on.
            if (age->btnDone && age->btnDone->activeInHierarchy())
                return age->btnDone->GetComponent<engine::Button>();
            if (ActiveButton(age->btnNext) && !age->isSelected) return age->btnNext.get();
        }
    if (up(ui->popupDailyReward))
        if (auto* calendar = dynamic_cast<UIDailyRewardListView*>(ui->popupDailyReward.get());
            calendar && ActiveButton(calendar->btnClaim))
            return calendar->btnClaim.get();
    return nullptr;
}

// The length of the whole velocity, so sideways and vertical motion count too. Without a player it
// gives -1, which fails the "over 5" checks instead of passing for a bike at rest.
float PlayerSpeed() {
    GameController* game = GameController::Instance();
    if (!game || !game->player || !game->player->m_rigidbody) return -1.0f;
    return game->player->m_rigidbody->velocity().magnitude();
}

int RunKeys(const fs::path& out) {
    const fs::path data = out / "keys-data";
    fs::remove_all(data);
    // Outlives the first start's block, as the second start compares its coins with this.
    int coinsKept = -1;
    int failures = 0;
    {
        GameFlow flow(Options(data, false, -1), true);
        if (!flow.Start()) return 1;
        Player player(flow, out, "keys");
        player.shootsPlaces = false;
        const Uint64 deadline = SDL_GetTicks64() + 120000;
        // One answer per pass, with frames run in between, so each press can take effect before
        // the next button is looked for. The deadline of 120 seconds stops the loop if the race
        // never comes.
        while (!Shown(UIGameState::Ingame) && SDL_GetTicks64() < deadline) {
            if (engine::Button* press = FirstScreenAnswer(flow)) {
                player.Wait(0.8f);
                player.ClickAt(press->gameObject(), 0.12f, 0.5f);
            }
            player.Wait(0.5f);
        }
        // An extra frame only when the race was not reached, to show where the start got stuck.
        if (!Shown(UIGameState::Ingame)) player.Shot("00-not-racing");
        player.Check(Shown(UIGameState::Ingame), "the first start goes into the first race");
        player.Wait(8.0f);  // fly-by and countdown
        // The key stays down until its release further on, so it is held through the waits and the
        // nitro.
        player.KeyEvent(SDL_SCANCODE_UP, true);
        player.Wait(5.0f);
        // Read once before the frame is saved, so the check and its message use the same figure.
        const float accelerating = PlayerSpeed();
        player.Shot("01-up-held");
        player.Check(accelerating > 5.0f,
                     "Up held rides forward (" + std::to_string(accelerating) + " m/s)");
        player.KeyEvent(SDL_SCANCODE_LSHIFT, true);
        player.Wait(1.0f);
        player.Shot("02-nitro");
        player.KeyEvent(SDL_SCANCODE_LSHIFT, false);
        // Up has to be released before W is tried, or the bike would still be driven by the other
        // key.
        player.KeyEvent(SDL_SCANCODE_UP, false);
        // W alone first: held with A for long, the first straight's bend puts the bike into
        // the wall, and a crash is not what this checks.
        player.KeyEvent(SDL_SCANCODE_W, true);
        player.Wait(1.5f);
        // Measured before A is touched. The bike is already moving from the first key, so this
        // asks whether W keeps the speed up, not whether it can start from rest.
        const float onW = PlayerSpeed();
        player.KeyEvent(SDL_SCANCODE_A, true);
        player.Wait(0.25f);
        player.Shot("03-wa-held");
        player.KeyEvent(SDL_SCANCODE_A, false);
        player.Wait(0.5f);
        player.KeyEvent(SDL_SCANCODE_W, false);
        player.Check(onW > 5.0f, "W keeps riding (" + std::to_string(onW) + " m/s)");
        player.Key(SDL_SCANCODE_ESCAPE);
        player.Check(player.Until([] { return Shown(UIGameState::Pause); }, 3.0f), "Escape pauses");
        player.Wait(1.0f);
        player.Shot("04-paused");
        // What a second Escape does is printed as a note, not checked, so either outcome is
        // accepted.
        player.Key(SDL_SCANCODE_ESCAPE);
        player.Wait(1.0f);
        player.Shot("05-escape-again");
        std::printf("NOTE a second Escape leaves %s\n",
                    Shown(UIGameState::Pause) ? "the pause up" : "the pause");
        // If the pause is still up it is left through its button, so the window is closed during a
        // running race and not from the pause.
        if (Shown(UIGameState::Pause))
            if (UIPause* pause = OnScreen<UIPause>(UIGameState::Pause); pause && pause->continueBtn)
                player.Click(*pause->continueBtn);
        player.Wait(2.0f);
        // Read while the game is still running, since the data may be gone once the window has
        // closed.
        coinsKept = DataManager::Instance && DataManager::Instance->_player
                        ? DataManager::Instance->_player->coinCurrency
                        : -1;
        std::printf("NOTE closing the window mid-race with %d coins\n", coinsKept);
        player.CloseWindow();
        flow.Finish();
        failures += player.failures();
    }
    // Starts on the folder the first start wrote to, which is why it is not cleared here.
    GameFlow flow(Options(data, false, -1), true);
    if (!flow.Start()) return 1;
    Player player(flow, out, "keys-again");
    player.shootsPlaces = false;
    const Uint64 deadline = SDL_GetTicks64() + 90000;
    // Landing in a race also ends the wait: that is the wrong place, and the check for home then
    // fails without using up the 90 seconds.
    while (!Shown(UIGameState::Home) && !Shown(UIGameState::Ingame) &&
           SDL_GetTicks64() < deadline) {
        if (engine::Button* press = FirstScreenAnswer(flow)) {
            player.Wait(0.8f);
            player.Click(*press);
        }
        player.Wait(0.5f);
    }
    player.Wait(1.5f);
    player.Shot("01-second-start");
    // The fallback differs from the -1 used in the first start, so data missing both times gives
    // -2 against -1 and fails instead of counting as equal.
    const int coins = DataManager::Instance && DataManager::Instance->_player
                          ? DataManager::Instance->_player->coinCurrency
                          : -2;
    player.Check(Shown(UIGameState::Home), "a second start arrives home");
    player.Check(coins == coinsKept, "the coins are kept (" + std::to_string(coinsKept) + " then " +
                                         std::to_string(coins) + ")");
    player.CloseWindow();
    flow.Finish();
    return failures + player.failures();
}

}  // namespace

// Exits with 0 when all checks passed, 1 when a check or a start failed, and 2 for missing
// arguments or an unknown mode, in which case no PASS or FAIL total is printed.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: play_window_check OUTPUT-FOLDER long N|tour|sizes|keys\n");
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out);
    const std::string mode = argv[2];
    // Line buffering makes progress appear as it happens when the output goes to a file or pipe,
    // where it would otherwise be held back in large blocks.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int failures = 0;
    // The third argument is optional: 20 races for the long run, "ja" for the tour.
    if (mode == "long")
        failures = RunLong(out, argc > 3 ? std::atoi(argv[3]) : 20);
    else if (mode == "tour")
        failures = RunTour(out, argc > 3 ? argv[3] : "ja");
    else if (mode == "sizes")
        failures = RunSizes(out);
    else if (mode == "keys")
        failures = RunKeys(out);
    else
        return 2;
    std::printf("%s: %d failure(s)\n", failures == 0 ? "PASS" : "FAIL", failures);
    // Reduced to 0 or 1 because an exit status keeps only the low 8 bits, and a count of 256 would
    // read as success.
    return failures == 0 ? 0 : 1;
}
