// Plays the whole game in its window as a new player would, on fresh data folders, with real
// SDL mouse and key events: splash and loading, the consent dialog refused in one run and
// accepted in another, the first race with a pause, the result hand-over with its advert, the
// level-up at home, the settings from the top bar, and a second start on the same data that
// races from home's level cards under the touch-drive scheme and restarts and quits from the
// pause. Saves a PNG at each step and prints PASS / FAIL per check. Under Xvfb, at 1280 x 720
// and on a 4:3 screen:
//   xvfb-run -s "-screen 0 1280x720x24" flow_window_check out-folder
//   xvfb-run -s "-screen 0 1024x768x24" flow_window_check out-folder
//
// Each run is a child process, so every start is a real start of the game.

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "desktop/command_line.h"
#include "desktop/game_flow_run.h"
#include "desktop/game_session.h"
#include "desktop/menu_pilot.h"
#include "desktop/service_stand_ins.h"
#include "game/app/data/data_manager.h"
#include "game/frontend/kit/sound/music_manager.h"
#include "game/frontend/kit/sound/volume_preferences.h"
#include "game/frontend/screens/pup_age.h"
#include "game/frontend/screens/rewards/ui_daily_reward.h"
#include "game/frontend/screens/rewards/ui_flip_image.h"
#include "game/frontend/screens/rewards/ui_popup_free_gold.h"
#include "game/frontend/screens/rewards/ui_popup_spin.h"
#include "game/frontend/screens/settings_choosers.h"
#include "game/frontend/screens/tutorial/tutorial_home.h"
#include "game/frontend/screens/ui_complete.h"
#include "game/frontend/screens/ui_home.h"
#include "game/frontend/screens/ui_language.h"
#include "game/frontend/screens/ui_loading.h"
#include "game/frontend/screens/ui_manager.h"
#include "game/frontend/screens/ui_pause.h"
#include "game/frontend/screens/ui_popup_level_up.h"
#include "game/frontend/screens/ui_popup_select_map.h"
#include "game/frontend/screens/ui_reward_complete.h"
#include "game/frontend/screens/ui_select_level.h"
#include "game/frontend/screens/ui_setting.h"
#include "game/frontend/screens/ui_topbar.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/game_controller.h"
#include "game/race/display/ui_gameplay.h"
#include "game/race/drivers/kart_input.h"
#include "game/race/tutorial/ingame_tutorial.h"
#include "platform/localization/localization.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/render/quality_settings.h"
#include "platform/scene/game_object.h"
#include "platform/services/dialog_consent.h"
#include "platform/services/json_lines_services.h"
#include "platform/services/simulated_ad_network.h"
#include "platform/services/simulated_ad_overlay.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tools/flow_window_check/x11_kill.h"
#include "tools/shared/window_events.h"
#include "tools/shared/window_player.h"
#include "tools/shared/window_screens.h"

namespace fs = std::filesystem;

namespace {

using window_screens::ActiveButton;
using window_screens::OnScreen;
using window_screens::PopupUp;
using window_screens::Shown;
using window_screens::TapThroughHomeTutorial;
using window_screens::UntilPastFirstScreens;

// What the first run leaves behind for the second start to find.
constexpr const char* kKeptFile = "kept.json";

// A window player that also remembers whether an advert was ever seen. The flag is set and not
// cleared, so RunRefusing can ask once at the end about the whole run.
class Player : public WindowPlayer {
public:
    Player(GameFlow& flow, fs::path shots, std::string run)
        : WindowPlayer(flow, std::move(shots), std::move(run)) {}

    // Set by each frame's look: the advert card was on screen at some point.
    bool advertEverShown() const { return advertEverShown_; }
    // May be null, so Look tests it before it asks for a button.
    engine::SimulatedAdOverlay* overlay() { return flow_.services().overlay(); }

protected:
    // Either sign counts as an advert: the network says it is showing one, or the overlay card has
    // a close button. The second also catches a card still up when the network no longer reports
    // it.
    void Look() override {
        engine::SimulatedAdOverlay* shown = flow_.services().overlay();
        if (flow_.services().adverts().showing() || (shown && shown->closeButton()))
            advertEverShown_ = true;
    }

private:
    bool advertEverShown_ = false;
};

// The pilot's view of the screen, used beside Shown(). The UI state can already be Home while the
// loading screen still covers it, so the waits for home ask for both.
std::string Screen(const GameFlow& flow) {
    return flow.pilot().screen();
}

// Gives -1 when there is no loading screen or no fill image. That is below any real fill, so an
// absent bar cannot pass the tests for a half full or a full one.
float LoadingFill() {
    UILoading* loading = UILoading::instance();
    return loading && loading->imageFill ? loading->imageFill->fillAmount() : -1.0f;
}

// The loading screen has gone: its hide has played out (while it fades it still takes clicks).
bool LoadingGone() {
    // No loading screen at all counts as gone. RaceFromHome waits for this before its first click,
    // which a fading screen would otherwise catch.
    UILoading* loading = UILoading::instance();
    return !loading || !loading->gameObject().activeInHierarchy();
}

// Events of the analytics log from line `from` on.
std::vector<std::string> EventsFrom(const fs::path& log, size_t from) {
    // `from` is an index into the parsed lines: with a count of 12 taken earlier, reading starts
    // at lines[12], the thirteenth. Lines without a text "event" are passed over, and a `from` at
    // or past the end gives an empty list.
    std::vector<std::string> events;
    const std::vector<nlohmann::json> lines = engine::JsonLinesFile::ReadLines(log);
    for (size_t index = from; index < lines.size(); ++index)
        if (lines[index].is_object() && lines[index].contains("event") &&
            lines[index]["event"].is_string())
            events.push_back(lines[index]["event"].get<std::string>());
    return events;
}

// Counts with the same reader EventsFrom uses, so the number can be handed to it as a start index
// even if that reader treats some lines of the file specially.
size_t LineCount(const fs::path& file) {
    return engine::JsonLinesFile::ReadLines(file).size();
}

// Splash, then the loading bar filling; then the consent dialog, answered with a click.
void StartAndAnswerConsent(Player& player, GameFlow& flow, bool accepts) {
    player.Check(player.Until([&] { return Screen(flow) == "Splash"; }, 10.0f), "splash shows");
    player.Shot("01-splash");
    player.Check(player.Until([&] { return Screen(flow) == "Loading"; }, 15.0f),
                 "the loading screen follows the splash");
    player.Wait(0.3f);
    player.Shot("02-loading");
    // First of two readings of the bar. It is taken shortly after the loading screen appears, and
    // the second once the dialog has been up for half a second.
    const float early = LoadingFill();
    engine::DialogConsent& consent = flow.services().consent();
    player.Check(player.Until([&] { return consent.dialog() != nullptr; }, 20.0f),
                 "the consent dialog asks");
    player.Wait(0.5f);
    player.Shot("03-consent");
    const float later = LoadingFill();
    // A bar already full at the first reading cannot grow, so that passes too. 0.4 then 0.9
    // passes; 0.4 then 0.4 fails.
    player.Check(later > early || early >= 1.0f, "the loading bar fills (" + std::to_string(early) +
                                                     " then " + std::to_string(later) + ")");
    // The dialog's buttons are told apart by the names of their game objects, so renaming "Accept"
    // or "Refuse" there breaks this search.
    engine::Button* answer = nullptr;
    if (consent.dialog())
        for (engine::Button* button : consent.dialog()->GetComponentsInChildren<engine::Button>())
            if (button->gameObject().name() == (accepts ? "Accept" : "Refuse")) answer = button;
    player.Check(answer != nullptr, accepts ? "an Accept button" : "a refuse button");
    // Without a button there is nothing to click, and the checks below would just repeat the
    // failure already counted.
    if (!answer) return;
    player.Click(*answer);
    player.Check(player.Until([&] { return consent.dialog() == nullptr; }, 3.0f),
                 "the dialog goes with the answer");
    // Reads the stored choice under the dialog's own key. A dialog that closes without writing its
    // answer fails here although it passed the check above.
    player.Check(engine::PlayerPrefs::GetString(engine::DialogConsent::kChoiceKey) ==
                     (accepts ? "Obtained" : "Refused"),
                 "the answer is kept");
    player.Wait(0.5f);
    player.Shot(accepts ? "04-accepted" : "04-refused");
}

// Looks at the popup's object and not at a UI state, because the popup lies over whichever screen
// is up. FinishToHome relies on this to notice it over the wrong one.
bool LevelUpShown() {
    const UIManager* ui = UIManager::Instance();
    return ui && ui->popupLevelUp && ui->popupLevelUp->gameObject().activeInHierarchy();
}

// The points of the race about to end raise the player's level.
void OnePointShortOfALevel() {
    // With a target of 100 the player stands at 99, so a single point from the race is enough. The
    // max keeps a target of 0 from giving -1. FinishToHome's level-up check at home depends on
    // this having run.
    if (DataManager* data = DataManager::Instance; data && data->_player)
        data->_player->currentExp = std::max(0, data->GetTargetExp() - 1);
}

// The first race: the autopilot rides; Escape pauses and Continue resumes.
void FirstRaceWithPause(Player& player) {
    player.Check(UntilPastFirstScreens(
                     player, [] { return Shown(UIGameState::Ingame); }, 90.0f),
                 "a first start goes straight into the first race");
    player.Check(DataManager::Instance && DataManager::Instance->_player &&
                     DataManager::Instance->_player->dayLogin == 1,
                 "the first start's calendar paid day 1 at its Claim");
    // The pause key is ignored during the fly-by and the countdown, so the ride goes well past
    // both before Escape is sent.
    player.Wait(12.0f);
    player.Shot("05-racing");
    // Done during the race, after the player's record is loaded and before the finish pays its
    // points.
    OnePointShortOfALevel();
    player.Key(SDL_SCANCODE_ESCAPE);
    player.Check(player.Until([] { return Shown(UIGameState::Pause); }, 3.0f),
                 "Escape opens the pause screen");
    player.Wait(0.8f);
    // Read after the pause screen has had time to open. At time scale 0 the game clock adds
    // nothing, so a second later the two readings must be exactly equal.
    const float paused = engine::Time::time();
    player.Wait(1.0f);
    player.Shot("06-paused");
    player.Check(engine::Time::time() == paused && engine::Time::timeScale() == 0.0f,
                 "time stands still while paused");
    UIPause* pause = OnScreen<UIPause>(UIGameState::Pause);
    player.Check(pause && pause->continueBtn, "the pause screen has Continue");
    if (pause && pause->continueBtn) player.Click(*pause->continueBtn);
    player.Check(player.Until([] { return Shown(UIGameState::Ingame); }, 3.0f),
                 "Continue returns to the race");
    // A fresh reading, taken once the race is back. Comparing with the paused value could pass on
    // the few frames before Continue took hold and miss a clock that stops again.
    const float resumed = engine::Time::time();
    player.Wait(1.0f);
    player.Check(engine::Time::time() > resumed, "time runs again after Continue");
    player.Shot("07-resumed");
}

// -1 means there is no player record, which keeps that case apart from a player with 0 coins.
int Coins() {
    return DataManager::Instance && DataManager::Instance->_player
               ? DataManager::Instance->_player->coinCurrency
               : -1;
}

UIComplete* ResultScreen() {
    return OnScreen<UIComplete>(UIGameState::Complete);
}

// The result screen's rewarded multiplier: watched to its end, it pays more coins.
void RewardedMultiplier(Player& player) {
    // Expects the result screen with its reward panel already up. FinishToHome calls it just when
    // adverts are expected, since without consent there is no advert to watch.
    UIComplete* result = ResultScreen();
    UIRewardComplete* rewards = result ? result->uiRewardComplete.get() : nullptr;
    player.Check(rewards && ActiveButton(rewards->adsBtn),
                 "the reward panel offers the rewarded multiplier");
    if (!rewards || !ActiveButton(rewards->adsBtn)) return;
    const int before = Coins();
    // The player closes adverts on its own while this is set, which would end the rewarded one
    // before it can be claimed. It is set again at the end for the rest of the run.
    player.closesAdverts = false;
    int clicks = 0;
    rewards->adsBtn->onClick.AddListener([&clicks] { ++clicks; });
    player.Click(*rewards->adsBtn);
    // Separates two failures that look alike from outside: a click that missed the button, and a
    // button that was hit but opened no advert.
    player.Check(clicks == 1, "the click reached the multiplier's button");
    engine::SimulatedAdOverlay* overlay = player.overlay();
    // Waits for the claim button to exist, which shows that the advert is open. The next wait asks
    // for it to be active as well, which comes once the advert has been watched.
    player.Check(player.Until([&] { return overlay && overlay->claimButton(); }, 10.0f),
                 "the multiplier opens a rewarded advert");
    player.Shot("10c-rewarded");
    player.Check(player.Until(
                     [&] {
                         return overlay->claimButton() &&
                                overlay->claimButton()->gameObject().activeInHierarchy();
                     },
                     8.0f),
                 "the rewarded advert can be claimed once watched");
    if (overlay->claimButton()) player.Click(*overlay->claimButton());
    // The coins may arrive some frames after the claim. The result of this wait is dropped because
    // the check below tests the same condition and prints both amounts.
    player.Until([&] { return Coins() > before; }, 5.0f);
    player.Check(Coins() > before, "watching it to the end pays coins (" + std::to_string(before) +
                                       " to " + std::to_string(Coins()) + ")");
    player.Wait(1.0f);
    player.Shot("10d-after-multiplier");
    player.closesAdverts = true;
}

// The popups home may open with (level up, map choice), closed as a player would.
void ClosePopups(Player& player) {
    // One popup is closed per round, the level-up before the map choice, because closing one can
    // bring up the next. With both, two rounds close them and the third finds nothing and returns.
    // Four rounds bound the loop if a popup keeps coming back.
    for (int round = 0; round < 4; ++round) {
        UIManager* ui = UIManager::Instance();
        if (!ui) return;
        engine::Button* close = nullptr;
        std::string which;
        if (ui->popupLevelUp && ActiveButton(ui->popupLevelUp->closeBtn)) {
            close = ui->popupLevelUp->closeBtn.get();
            which = "level-up";
        } else if (ui->popupSelectMap && ActiveButton(ui->popupSelectMap->btnClose)) {
            close = ui->popupSelectMap->btnClose.get();
            which = "map-choice";
        }
        if (!close) return;
        std::printf("NOTE home opened with the %s popup; closing it\n", which.c_str());
        player.Click(*close);
        player.Wait(1.0f);
        player.Shot("11-home-after-" + which);
    }
}

// Home's popups closed; should that start a race, the player quits it from the pause screen.
void SettleAtHome(Player& player, GameFlow& flow) {
    // Closing a popup can start a race, and quitting that race can bring up popups again, so the
    // whole sequence may run twice. The number also keeps the pictures of the two rounds apart.
    for (int stray = 1; stray <= 2; ++stray) {
        ClosePopups(player);
        // Five seconds without a race mean home has settled, which is the normal way out.
        if (!player.Until([] { return Shown(UIGameState::Ingame); }, 5.0f)) return;
        std::printf("NOTE closing home's popups started a race; quitting it from the pause\n");
        // Past the countdown, which the pause key leaves alone.
        player.Wait(8.0f);
        player.Key(SDL_SCANCODE_ESCAPE);
        player.Until([] { return Shown(UIGameState::Pause); }, 3.0f);
        player.Wait(0.8f);
        player.Shot("11-stray-pause-" + std::to_string(stray));
        UIPause* pause = OnScreen<UIPause>(UIGameState::Pause);
        if (pause && ActiveButton(pause->quitBtn)) player.Click(*pause->quitBtn);
        // The UI state and the pilot's screen must agree, or the wait could end with home still
        // under the loading screen.
        player.Check(
            player.Until([&] { return Shown(UIGameState::Home) && Screen(flow) == "Home"; }, 30.0f),
            "Quit on the pause screen returns home");
        player.Wait(1.0f);
        player.Shot("11-home-after-quit-" + std::to_string(stray));
    }
}

// The finish, the hand-over, the "Complete" interstitial (when adverts may show), the result
// screen and home.
void FinishToHome(Player& player, GameFlow& flow, bool advertExpected) {
    // Set inside the wait below and kept, so a popup that came and went during the race still
    // counts.
    bool levelUpInRace = false;
    player.Check(player.Until(
                     [&] {
                         levelUpInRace = levelUpInRace || LevelUpShown();
                         // Exactly one hand-over, so this function fits the first race of a start
                         // and not a later one.
                         return flow.handOvers() == 1;
                     },
                     300.0f),
                 "the race ends and hands its result over");
    player.Check(!levelUpInRace, "no level-up popup during the race");
    player.Wait(0.5f);
    player.Shot("08-hand-over");
    engine::SimulatedAdOverlay* overlay = flow.services().overlay();
    // When consent was refused, this block and the rewarded multiplier are skipped. That no advert
    // came is then checked at the end of RunRefusing.
    if (advertExpected) {
        // Here the advert is looked at before it is closed.
        player.closesAdverts = false;
        player.Check(player.Until([&] { return overlay && overlay->closeButton(); }, 10.0f),
                     "the Complete interstitial shows after the race");
        player.Wait(0.5f);
        player.Shot("09-interstitial");
        // The close button exists before it can be used. The wait above asks for its existence,
        // this one for the moment it can be clicked.
        player.Check(player.Until([&] { return player.CloseButtonUp(); }, 6.0f),
                     "the advert's close button comes up");
        if (player.CloseButtonUp()) player.Click(*overlay->closeButton());
        player.Check(player.Until([&] { return !overlay->closeButton(); }, 3.0f),
                     "the close button closes the advert");
        // Back to closing adverts unasked, so that one coming up later cannot block the way home.
        player.closesAdverts = true;
    }
    player.Check(player.Until([] { return Shown(UIGameState::Complete); }, 10.0f),
                 "the result screen shows");
    player.Wait(1.0f);
    player.Shot("10a-result");
    UIComplete* result = ResultScreen();
    player.Check(player.Until(
                     [&] {
                         return result && result->uiRewardComplete &&
                                result->uiRewardComplete->gameObject().activeInHierarchy();
                     },
                     8.0f),
                 "the reward panel follows the finish list");
    player.Wait(1.5f);
    player.Shot("10b-rewards");
    if (advertExpected) RewardedMultiplier(player);
    // The home button may come up after the rewards have played. If it is still not active after
    // the wait, `home` becomes null and the check below reports it, with no click on a hidden
    // button.
    player.Until([&] { return result && ActiveButton(result->btnHome); }, 8.0f);
    engine::Button* home = result ? result->btnHome.get() : nullptr;
    if (home && !ActiveButton(result->btnHome)) home = nullptr;
    player.Check(home != nullptr, "the result screen has a way on");
    if (home) player.Click(*home);
    // Catches the popup over any screen other than home on the way there, even if it is gone again
    // by the time home shows.
    bool levelUpEarly = false;
    player.Check(player.Until(
                     [&] {
                         levelUpEarly =
                             levelUpEarly || (LevelUpShown() && !Shown(UIGameState::Home));
                         return Shown(UIGameState::Home) && Screen(flow) == "Home";
                     },
                     30.0f),
                 "home shows after the result, the loading screen gone");
    player.Check(!levelUpEarly, "the level-up waits for home");
    // Follows from OnePointShortOfALevel during the race: the finish pays at least the one point
    // that was lacking.
    player.Check(player.Until([] { return LevelUpShown(); }, 5.0f),
                 "the level the race raised is shown at home");
    player.Wait(1.5f);
    player.Shot("11-home-level-up");
}

// Home's tutorial, when one is due, followed as a player would: a tap on its target for each
// step, then back home from the screen it led to.
void FollowHomeTutorial(Player& player) {
    // Returns at once when no tutorial was due, which is not a failure.
    if (!TapThroughHomeTutorial(player, "11-home-tutorial")) return;
    player.Shot("11-after-tutorial");
    // The helmet and bike tutorials end by starting a race: ridden a moment, then quit.
    if (player.Until([] { return Shown(UIGameState::Ingame); }, 8.0f)) {
        std::printf("NOTE the tutorial started a race; quitting it from the pause\n");
        // The pause key waits for the fly-by and the countdown to end.
        for (int tries = 0; tries < 20 && !Shown(UIGameState::Pause); ++tries) {
            // A try lasts up to 3 seconds, 2 of waiting and 1 for the pause screen to open, so the
            // 20 tries give the fly-by and countdown about a minute.
            player.Wait(2.0f);
            player.Key(SDL_SCANCODE_ESCAPE);
            player.Until([] { return Shown(UIGameState::Pause); }, 1.0f);
        }
        player.Wait(0.8f);
        UIPause* pause = OnScreen<UIPause>(UIGameState::Pause);
        if (pause && ActiveButton(pause->quitBtn)) player.Click(*pause->quitBtn);
        player.Until([] { return Shown(UIGameState::Home); }, 40.0f);
        player.Wait(1.0f);
        // Home can open with popups after a race, and they would lie over what the caller clicks
        // next.
        ClosePopups(player);
    }
    UIManager* ui = UIManager::Instance();
    UITopbar* bar = ui ? ui->popupTopBar.get() : nullptr;
    // A tutorial that did not start a race can end on another screen. From there the top bar leads
    // back, and when home is already up the click is left out.
    if (!Shown(UIGameState::Home) && bar && ActiveButton(bar->backButton))
        player.Click(*bar->backButton);
    player.Check(player.Until([] { return Shown(UIGameState::Home); }, 8.0f),
                 "home again after the tutorial");
    player.Wait(1.0f);
}

// Settings from the top bar: each change takes effect at once.
// Home's reward screens as a player meets them: the wheel home offers with the day's free
// spin, the calendar (already claimed today), the free chest and the card game, each paid
// and saved when the prize is decided.
void RewardsFromHome(Player& player) {
    // Expects home on screen with its popups closed and its tutorial done. Each reward is opened,
    // paid and fully closed before the next one, because a popup still fading would take the next
    // click.
    UIManager* ui = UIManager::Instance();
    UIHome* home = OnScreen<UIHome>(UIGameState::Home);
    PlayerModel* record = DataManager::Instance ? &*DataManager::Instance->_player : nullptr;
    if (!ui || !home || !record) return;
    const auto up = [](const PopupBase* popup) {
        return popup && popup->isShow && popup->gameObject().activeInHierarchy();
    };
    // Gone from the screen, not only on its way out: a popup going still catches clicks.
    const auto gone = [](const PopupBase* popup) {
        return !popup || !popup->gameObject().activeInHierarchy();
    };
    // The casts in this function give null if the popup is absent or of another type.
    auto* wheel = dynamic_cast<UIPopupSpin*>(ui->popupSpin.get());
    // Home may open the wheel by itself. Its button is clicked just when the wheel is not already
    // up.
    if (wheel && !up(wheel) && ActiveButton(home->btnSpin)) player.Click(*home->btnSpin);
    player.Check(player.Until([&] { return up(wheel); }, 5.0f), "the lucky wheel opens at home");
    if (!wheel) return;
    player.Wait(0.6f);
    player.Shot("11-wheel");
    // Read before the click and compared right after it with no wait between, so the spin must be
    // counted at the click and not when the wheel stops.
    const int spins = record->spinCount;
    player.Click(*wheel->btnSpin);
    player.Check(record->spinCount == spins + 1, "a click on Spin turns the wheel, its prize paid");
    player.Wait(2.0f);
    player.Shot("11-wheel-turning");
    // Claim becomes active once the wheel has come to rest, and until then there is nothing to
    // collect.
    player.Until([&] { return ActiveButton(wheel->btnClaim); }, 8.0f);
    player.Wait(1.2f);
    player.Shot("11-wheel-prize");
    player.Click(*wheel->btnClaim);
    player.Wait(0.5f);
    player.Click(*wheel->btnClose);
    player.Until([&] { return gone(wheel); }, 3.0f);

    auto* calendar = dynamic_cast<UIDailyRewardListView*>(ui->popupDailyReward.get());
    // Day 1 was claimed on the way through the first screens, so the calendar should open with
    // that day marked and a working close button.
    player.Click(*home->btnDailyReward);
    player.Check(player.Until([&] { return calendar && ActiveButton(calendar->btnClose); }, 6.0f),
                 "the calendar opens from home, day 1 claimed, and can be closed");
    player.Shot("11-calendar-claimed");
    if (calendar) player.Click(*calendar->btnClose);
    player.Until([&] { return gone(calendar); }, 3.0f);

    auto* chest = dynamic_cast<UIPopupFreeGold*>(ui->popupFreeGold.get());
    player.Click(*home->btnFreeGold);
    player.Until([&] { return up(chest); }, 3.0f);
    player.Wait(0.6f);
    // Taken with the chest already open, so nothing but the claim lies between the two readings:
    // 1200 coins must read 6200 straight after the click, before the opening animation has played.
    const int coins = record->coinCurrency;
    if (chest && ActiveButton(chest->btnClaim)) player.Click(*chest->btnClaim);
    player.Check(record->coinCurrency == coins + 5000,
                 "the free chest pays 5000 coins at its click");
    player.Wait(1.2f);
    player.Shot("11-chest-open");
    // The prize panel, when it is up, is tapped away first so that the close button can be
    // reached.
    if (chest && ActiveButton(chest->btnRewardPanel)) player.Click(*chest->btnRewardPanel);
    player.Wait(0.5f);
    if (chest) player.Click(*chest->btnClose);
    player.Until([&] { return gone(chest); }, 3.0f);

    player.Click(*home->btnFlipImage);
    player.Until([] { return Shown(UIGameState::FlipImage); }, 3.0f);
    player.Wait(0.8f);
    player.Shot("11-cards");
    UIFlipImage* cards = OnScreen<UIFlipImage>(UIGameState::FlipImage);
    if (!cards) return;
    // One turn pays for the whole game however many cards are flipped, so the count must drop by
    // exactly 1.
    const int turns = record->freeFlipImage;
    // Cards are flipped in index order until the board is won. Going through all kCards is the
    // upper bound.
    for (int i = 0; i < CardBoard::kCards && !cards->board().won(); ++i) {
        player.Click(*cards->uIFlipImageItems[static_cast<size_t>(i)]->m_Button);
        player.Wait(0.3f);
    }
    player.Check(cards->board().won() && record->freeFlipImage == turns - 1,
                 "the third card of a kind wins, the turn used at once");
    player.Wait(1.5f);
    player.Shot("11-cards-prize");
    player.Click(*cards->btnGroupGift);
    player.Wait(0.5f);
    // The cards are a UI state of their own and not a popup over home, so the way back is the top
    // bar's button.
    UITopbar* bar = ui->popupTopBar.get();
    if (bar && ActiveButton(bar->backButton)) player.Click(*bar->backButton);
    player.Check(player.Until([] { return Shown(UIGameState::Home); }, 3.0f),
                 "the top bar's back button returns home from the cards");
    player.Wait(1.0f);
}

// Starts at home, where the top bar shows the settings button. The music, control, quality and
// language changed here are what KeptNow records afterwards and RunAgain expects to find on the
// next start, so a change dropped here weakens that later check.
void ChangeSettings(Player& player) {
    UIManager* ui = UIManager::Instance();
    UITopbar* bar = ui ? ui->popupTopBar.get() : nullptr;
    player.Check(bar && bar->SettingBtn && bar->SettingBtn->gameObject().activeInHierarchy(),
                 "the top bar shows its settings button at home");
    if (!bar || !bar->SettingBtn) return;
    player.Click(*bar->SettingBtn);
    player.Check(player.Until([] { return Shown(UIGameState::Setting); }, 3.0f),
                 "the settings button opens settings");
    player.Wait(0.8f);
    player.Shot("12-settings");
    UISetting* settings = OnScreen<UISetting>(UIGameState::Setting);
    if (!settings) return;

    // The drag has to lower the volume by more than 0.3, so from 1.0 it must end under 0.7. The
    // default of -1 for the stored value is no possible volume, so a key that was not written
    // fails.
    const float musicBefore = MusicManager::Volume();
    if (settings->musicSlider) player.Drag(settings->musicSlider->gameObject(), 0.9f, 0.2f, 0.5f);
    player.Check(
        MusicManager::Volume() < musicBefore - 0.3f &&
            engine::PlayerPrefs::GetFloat(kMusicVolumeKey, -1.0f) == MusicManager::Volume(),
        "dragging the music slider lowers the music at once and keeps it");

    // Items are found by their control type and not by position, so reordering the list does no
    // harm. If Tilt is not found there is no click and the check below fails.
    auto* controls = settings->gameObject().GetComponentInChildren<ControlManager>();
    ControlItem* tilt = nullptr;
    if (controls)
        for (const auto& item : controls->controlBtnList)
            if (item && item->type == ControlType::Tilt) tilt = item.get();
    if (tilt && tilt->m_button) player.Click(*tilt->m_button);
    player.Check(DataManager::Instance && DataManager::Instance->_player &&
                     DataManager::Instance->_player->controlType == ControlType::Tilt,
                 "a click on Tilt sets the control scheme");

    auto* qualities = settings->gameObject().GetComponentInChildren<QualityManager>();
    QualityItem* low = nullptr;
    if (qualities)
        for (const auto& item : qualities->qualityBtnList)
            if (item && item->quality == Quality::Low) low = item.get();
    if (low && low->m_button) player.Click(*low->m_button);
    // Low is level 0, so the stored value is read with a default of -1: a default of 0 would let
    // an unsaved choice pass.
    player.Check(engine::QualitySettings::GetQualityLevel() == 0 &&
                     engine::PlayerPrefs::GetInt("GraphicManager", -1) == 0,
                 "a click on Low sets the renderer's quality and keeps it");
    player.Shot("13-settings-changed");

    auto* language = settings->gameObject().GetComponentInChildren<LanguageManager>();
    // The language and the title are read before the click, since both are replaced by it.
    const std::string before = engine::Localization::Instance().CurrentLanguage();
    const std::string title = bar->txtNameUI ? bar->txtNameUI->text() : "";
    if (language && language->btnNext) player.Click(*language->btnNext);
    player.Wait(0.5f);
    const std::string after = engine::Localization::Instance().CurrentLanguage();
    player.Check(after != before, "the language's next button changes the language (" + before +
                                      " to " + after + ")");
    // The title must read differently in the two languages for this to pass, so it depends on
    // which language follows the current one.
    player.Check(bar->txtNameUI && bar->txtNameUI->text() != title,
                 "the top bar's title is re-laid in the new language (" + title + " to " +
                     (bar->txtNameUI ? bar->txtNameUI->text() : "") + ")");
    player.Shot("14-settings-language");
}

// The first active, interactable button of the components `T` on screen.
template <class T, class Pick>
engine::Button* FirstButton(Pick pick) {
    // `pick` turns a component into its button, or into null to rule the component out, for
    // instance a locked mode. T is named by the caller and Pick is deduced from the lambda. The
    // first match in the runtime's own order wins, which need not be the order on screen.
    for (T* cell : engine::Runtime::Current().FindObjectsOfType<T>())
        if (engine::Button* button = pick(*cell);
            button && button->gameObject().activeInHierarchy() && button->IsInteractable())
            return button;
    return nullptr;
}

// A consent dialog that comes up over home is answered as the first run answered it.
void AcceptConsentIfAsked(Player& player, GameFlow& flow) {
    engine::DialogConsent& consent = flow.services().consent();
    // No dialog within 3 seconds is the usual case and passes quietly. Pressing Accept fits
    // because RunAgain works on the data of the accepting run.
    if (!player.Until([&] { return consent.dialog() != nullptr; }, 3.0f)) return;
    std::printf("NOTE the consent dialog asks again over home; accepting\n");
    player.Wait(0.5f);
    player.Shot("01-consent-again");
    for (engine::Button* button : consent.dialog()->GetComponentsInChildren<engine::Button>())
        if (button->gameObject().name() == "Accept") {
            player.Click(*button);
            break;
        }
    player.Until([&] { return consent.dialog() == nullptr; }, 3.0f);
}

// Home's race button, a mode and the first open level card, as a player starts a race.
bool RaceFromHome(Player& player, GameFlow& flow) {
    // The consent dialog and a due tutorial would both lie over the race button, so they are dealt
    // with before it is looked for.
    AcceptConsentIfAsked(player, flow);
    FollowHomeTutorial(player);
    // Home is up under the loading screen until the menu's wait ends: a player waits for it.
    player.Until([&] { return Screen(flow) == "Home" && LoadingGone(); }, 10.0f);
    UIHome* home = OnScreen<UIHome>(UIGameState::Home);
    player.Check(home && ActiveButton(home->btnRace) && LoadingGone(),
                 "home shows its race button, the loading screen gone");
    if (!home || !ActiveButton(home->btnRace)) return false;
    player.Click(*home->btnRace);
    engine::Button* mode = nullptr;
    player.Until(
        [&] {
            // Cells are built after the click, so the search is repeated until an unlocked one has
            // a usable button. A cell whose Lock object is active is ruled out. The button found
            // is kept in `mode` for the click below.
            mode = FirstButton<UIButtonSelectMode>([](UIButtonSelectMode& cell) {
                return cell.Lock && cell.Lock->activeSelf() ? nullptr : cell.btnSelectMode.get();
            });
            return mode != nullptr;
        },
        5.0f);
    player.Check(mode != nullptr, "the race button opens the mode choice");
    // Prints what a click on the race button would really hit, with the UI state and the time
    // scale, so that a failure can be told apart as a covered button, a wrong screen or a stopped
    // clock.
    if (!mode)
        std::printf("NOTE over the race button: %s; UI state %d; time scale %g\n",
                    window_events::TopHitOver(home->btnRace->gameObject()).c_str(),
                    static_cast<int>(UIManager::Instance()->lastStateActive),
                    engine::Time::timeScale());
    if (!mode) {
        player.Shot("02-no-modes");
        return false;
    }
    player.Wait(0.8f);
    player.Shot("02-modes");
    player.Click(*mode);
    engine::Button* level = nullptr;
    player.Until(
        [&] {
            // Takes a card just when it has level data and the player owns the level, because a
            // click on any other would start no race.
            level = FirstButton<UIButtonSelectLevel>([](UIButtonSelectLevel& cell) {
                return cell.levelData && cell.levelData->isOwner ? cell.btnSelectLevel.get()
                                                                 : nullptr;
            });
            return level != nullptr;
        },
        5.0f);
    player.Check(level != nullptr, "a mode opens its level cards");
    if (!level) return false;
    player.Wait(0.8f);
    player.Shot("03-levels");
    player.Click(*level);
    const bool racing = player.Until([] { return Shown(UIGameState::Ingame); }, 30.0f);
    player.Check(racing, "a level card starts its race");
    // False tells RunAgain to leave out the touch-drive and pause steps, which need a running
    // race.
    return racing;
}

// Null outside a race or before the rider has an input. It is looked up on each call, so callers
// should fetch it again after time has passed and not hold on to the pointer.
Ferrowin::KartInput* PlayerInput() {
    GameController* race = GameController::Instance();
    return race && race->player ? race->player->m_input.get() : nullptr;
}

// The in-race touch-drive toggle: the bike rides itself forward along the route for 10 s.
void TouchDriveForTenSeconds(Player& player) {
    player.Check(player.Until(
                     [] {
                         const GameController* race = GameController::Instance();
                         return race && race->isRace();
                     },
                     30.0f),
                 "the race starts after its fly-by and countdown");
    UIGameplay* display = UIGameplay::Instance();
    // A level-2 player's nitro tutorial comes 3 s after the start.
    player.Until([&] { return display && display->isUSeTutorial; }, 4.5f);
    player.Check(display && display->touchDriveBtn, "the race shows the touch-drive toggle");
    if (!display || !display->touchDriveBtn) return;
    // The nitro tutorial of a level-2 player slows the game until its hand is tapped.
    if (display->isUSeTutorial && display->ingameTutorial &&
        ActiveButton(display->ingameTutorial->handFocus)) {
        player.Shot("05-nitro-tutorial");
        player.Click(*display->ingameTutorial->handFocus);
        // The speed is checked as well as the tutorial's end, since a race left in slow motion
        // would spoil the distance measured below.
        player.Check(player.Until([&] { return !display->isUSeTutorial; }, 3.0f) &&
                         engine::Time::timeScale() == 1.0f,
                     "tapping the tutorial's hand gives the game its speed back");
        player.Wait(1.0f);
    }
    player.Click(*display->touchDriveBtn);
    // ChangeSettings left the scheme on Tilt in this data, so the value read here comes from the
    // toggle.
    player.Check(DataManager::Instance->_player->controlType == ControlType::TiltAutoGas,
                 "the toggle turns the touch-drive scheme on");
    Ferrowin::KartInput* input = PlayerInput();
    // The distance already ridden is subtracted later: from 40 m to 260 m counts as 220 m.
    const float from = input ? input->totalDistance : 0.0f;
    bool wrongWay = false;
    // The condition returns false on purpose, so the wait runs its full 10 seconds while the
    // lambda watches for a wrong way at any moment of the ride.
    player.Until(
        [&] {
            const GameController* race = GameController::Instance();
            wrongWay = wrongWay || (race && race->isWrongWay);
            return false;
        },
        10.0f);
    player.Shot("05-touch-drive");
    // Fetched again because the input may have changed during the ride. Without one the distance
    // is 0 and the check fails.
    input = PlayerInput();
    const float ridden = input ? input->totalDistance - from : 0.0f;
    // 150 m in 10 s is an average of 15 m/s, more than a bike that stands or keeps hitting the
    // edge is likely to reach.
    player.Check(ridden > 150.0f, "the touch-drive scheme rides forward (" +
                                      std::to_string(static_cast<int>(ridden)) + " m in 10 s)");
    player.Check(!wrongWay, "no wrong way under the touch-drive scheme");
}

// Escape, then a button of the pause screen.
void PauseAndPress(Player& player, bool restart) {
    // The race must be past its countdown, or the key does nothing. True presses Restart and false
    // presses Quit.
    player.Key(SDL_SCANCODE_ESCAPE);
    player.Check(player.Until([] { return Shown(UIGameState::Pause); }, 3.0f),
                 "Escape opens the pause screen");
    player.Wait(0.8f);
    UIPause* pause = OnScreen<UIPause>(UIGameState::Pause);
    // Without a pause screen this is an empty reference, which ActiveButton turns down, so the
    // check fails and nothing is clicked.
    const engine::WeakRef<engine::Button> button =
        pause ? (restart ? pause->restartBtn : pause->quitBtn) : engine::WeakRef<engine::Button>{};
    player.Check(ActiveButton(button),
                 restart ? "the pause screen has Restart" : "the pause screen has Quit");
    if (ActiveButton(button)) player.Click(*button);
}

void RestartAndQuitFromThePause(Player& player, GameFlow& flow) {
    PauseAndPress(player, true);
    player.Wait(1.0f);
    player.Shot("06-restarting");
    // The pause had set the time scale to 0. A restart that kept it there would leave the new race
    // frozen.
    player.Check(engine::Time::timeScale() > 0.0f, "Restart gives the time back");
    // The race left behind is in the Ingame state too, so that state alone does not prove a
    // reload. Having seen the bar more than half full does.
    bool loaded = false;
    player.Check(player.Until(
                     [&] {
                         loaded = loaded || LoadingFill() > 0.5f;
                         return Shown(UIGameState::Ingame) && Screen(flow) != "Loading";
                     },
                     30.0f),
                 "Restart loads a new race, the loading screen gone");
    player.Check(loaded, "the loading bar filled on the way");
    // The new race has its own fly-by and countdown, and the pause key works after them.
    player.Wait(11.0f);
    player.Shot("07-restarted");
    PauseAndPress(player, false);
    player.Wait(1.0f);
    player.Shot("08-quitting");
    player.Check(
        player.Until([&] { return Shown(UIGameState::Home) && Screen(flow) == "Home"; }, 30.0f),
        "Quit on the pause screen returns home");
    player.Wait(1.0f);
    player.Shot("09-home-after-quit");
}

// Taken at the end of RunAccepting and again in RunAgain, which compares the two key by key. A new
// entry is needed both here and in RunAgain's list of keys. Without a player record the first
// three are left out, and RunAgain then counts them as failures.
nlohmann::json KeptNow() {
    nlohmann::json kept;
    if (DataManager::Instance && DataManager::Instance->_player) {
        kept["coins"] = DataManager::Instance->_player->coinCurrency;
        kept["level"] = DataManager::Instance->_player->playerLevel;
        kept["control"] = static_cast<int>(DataManager::Instance->_player->controlType);
    }
    kept["music"] = MusicManager::Volume();
    kept["quality"] = engine::QualitySettings::GetQualityLevel();
    kept["language"] = engine::Localization::Instance().CurrentLanguage();
    return kept;
}

// The common options of all runs, with the same seed each time. The first two runs leave the
// riding to the autopilot; the starts on kept data switch it off.
CommandLine Options(const fs::path& data, bool autopilot = true) {
    CommandLine options;
    options.autopilot = autopilot;
    options.consent = "ask";
    options.dataDir = data.string();
    options.seed = 7;
    return options;
}

int RunRefusing(const fs::path& shots, const fs::path& data) {
    GameFlow flow(Options(data), true);
    if (!flow.Start()) return 1;
    Player player(flow, shots, "refuse");
    StartAndAnswerConsent(player, flow, false);
    const fs::path log = data / "analytics.jsonl";
    // Both counts are taken after the answer, so whatever was logged or asked for before the
    // refusal is not held against it.
    const size_t refusedAt = LineCount(log);
    const size_t requestsAt = flow.services().adverts().requests.size();
    FirstRaceWithPause(player);
    FinishToHome(player, flow, false);
    // Collects the names that begin with "Ad_" and contain "_call". "Ad_x_call" is collected,
    // while "Ad_x_show" and "My_Ad_call" are not. The names found go into the check's text.
    std::string requests;
    for (const std::string& event : EventsFrom(log, refusedAt))
        if (event.rfind("Ad_", 0) == 0 && event.find("_call") != std::string::npos)
            requests += " " + event;
    player.Check(requests.empty(), "no advert request in the analytics log after the refusal" +
                                       (requests.empty() ? "" : ":" + requests));
    // Asks the network itself, so a request that was made but not logged is found too.
    player.Check(flow.services().adverts().requests.size() == requestsAt,
                 "the advert network was asked for nothing after the refusal");
    player.Check(!player.advertEverShown(), "no advert overlay ever appeared");
    player.CloseWindow();
    flow.Finish();
    // The number of failed checks is the run's result, which main adds to its total.
    return player.failures();
}

int RunAccepting(const fs::path& shots, const fs::path& data) {
    // The remote switch that lets the first race's result show the "Complete" interstitial
    // (by default it waits for more wins).
    std::ofstream(data / "remote_settings.json") << R"({"InterCompletedFromLevel": "0"})";
    // The temporary stream above closes at the end of its statement, so the switch is completely
    // written before the game starts and reads it.
    GameFlow flow(Options(data), true);
    if (!flow.Start()) return 1;
    Player player(flow, shots, "accept");
    player.closesAdverts = true;
    StartAndAnswerConsent(player, flow, true);
    FirstRaceWithPause(player);
    FinishToHome(player, flow, true);
    // The order matters: popups first, since they cover home, then the tutorial, then the rewards
    // and settings. Both of the last two change values that KeptNow must see.
    SettleAtHome(player, flow);
    FollowHomeTutorial(player);
    RewardsFromHome(player);
    ChangeSettings(player);
    std::printf("adverts closed on the way: %d\n", player.advertsClosed());
    // Taken after the last change. Anything that altered the coins or a setting between here and
    // the exit would show up as a mismatch in RunAgain.
    const nlohmann::json kept = KeptNow();
    std::ofstream(data / kKeptFile) << kept.dump();
    std::printf("kept: %s\n", kept.dump().c_str());
    player.CloseWindow();
    flow.Finish();
    return player.failures();
}

int RunAgain(const fs::path& shots, const fs::path& data) {
    // Stays null without a file, and parsing with exceptions off gives a discarded value for
    // broken text. Neither is an object, so both end in a failed check and not in an exception.
    nlohmann::json expected;
    if (std::ifstream in(data / kKeptFile); in)
        expected = nlohmann::json::parse(in, nullptr, false);
    // The player rides this start: only the touch-drive scheme rides for them.
    GameFlow flow(Options(data, false), true);
    if (!flow.Start()) return 1;
    Player player(flow, shots, "again");
    player.closesAdverts = true;
    player.Check(expected.is_object(), "the first run left what it kept");
    player.Check(
        UntilPastFirstScreens(
            player, [&] { return Shown(UIGameState::Home) && Screen(flow) == "Home"; }, 60.0f),
        "a second start arrives home");
    player.Wait(1.0f);
    player.Shot("01-home");
    // Taken before the race and the touch-drive toggle, which change the control scheme.
    const nlohmann::json now = KeptNow();
    // `now` is const, and reading an absent key of a const json is undefined, so contains() comes
    // first in both places.
    for (const char* key : {"coins", "level", "control", "music", "quality", "language"})
        player.Check(
            expected.is_object() && now.contains(key) && now[key] == expected[key],
            std::string(key) + " kept (" + (now.contains(key) ? now[key].dump() : "") + ")");
    if (RaceFromHome(player, flow)) {
        TouchDriveForTenSeconds(player);
        RestartAndQuitFromThePause(player, flow);
    }
    player.CloseWindow();
    flow.Finish();
    return player.failures();
}

// Home, then the X server takes the window away (its client killed, as a window manager's
// force-close does): the game saves and exits 0. The coins it held only in memory must be in
// the save the next start reads.
int RunKilled(const fs::path& shots, const fs::path& data) {
    GameFlow flow(Options(data, false), true);
    if (!flow.Start()) return 1;
    Player player(flow, shots, "killed");
    player.closesAdverts = true;
    player.Check(
        UntilPastFirstScreens(
            player, [&] { return Shown(UIGameState::Home) && Screen(flow) == "Home"; }, 60.0f),
        "a start arrives home");
    player.Wait(1.0f);
    DataManager* data_manager = DataManager::Instance;
    // No check has reported this case, so it is added to the count by hand.
    if (!data_manager || !data_manager->_player) return player.failures() + 1;
    data_manager->_player->coinCurrency += 7;  // kept in memory only, until the quit save
    nlohmann::json kept;
    kept["coins"] = data_manager->_player->coinCurrency;
    // Written before the kill, because the process is not expected to get past it. RunAfterKill
    // reads it.
    std::ofstream(data / "killed.json") << kept.dump();
    std::printf("NOTE killing the game's X client\n");
    // Flushed now, since the process should end during the wait below.
    std::fflush(stdout);
    // False means that the kill could not be tried, which is counted as a failure of the run.
    if (!KillWindowsXClient(SDL_GL_GetCurrentWindow())) {
        player.Check(false, "the window is on X11 and a second connection opens");
        return player.failures();
    }
    // The game exits from its own handler; should it come back here, it did not.
    player.Wait(10.0f);
    // Getting here is the failure. Success is the process ending during the wait with status 0, so
    // no return in this function stands for it.
    player.Check(false, "the game ended when the X server took its window");
    return player.failures();
}

int RunAfterKill(const fs::path& shots, const fs::path& data) {
    nlohmann::json expected;
    if (std::ifstream in(data / "killed.json"); in)
        expected = nlohmann::json::parse(in, nullptr, false);
    GameFlow flow(Options(data, false), true);
    if (!flow.Start()) return 1;
    Player player(flow, shots, "after-kill");
    player.closesAdverts = true;
    // The result of the wait is not checked, since the question here is the coins. If no player
    // was loaded, Coins() gives -1 and the comparison fails.
    player.Until([&] { return Shown(UIGameState::Home) && Screen(flow) == "Home"; }, 60.0f);
    // With 900 coins in the save before and 7 added in memory, 907 must come back; 900 would mean
    // that the quit did not save.
    player.Check(
        expected.is_object() && expected["coins"] == Coins(),
        "the quit save of the killed run kept its coins (" + std::to_string(Coins()) + ")");
    player.CloseWindow();
    flow.Finish();
    return player.failures();
}

}  // namespace

// Exits with 0 when all checks passed, 1 when some failed, and 2 when the arguments are wrong or a
// data folder cannot be made.
int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 3 && std::string(argv[2]) == "--again")) {
        std::fprintf(stderr,
                     "usage: flow_window_check OUTPUT-FOLDER [--again]\n"
                     "  --again: only the starts on the data an earlier run left\n");
        return 2;
    }
    const fs::path out = argv[1];
    const bool againOnly = argc == 3;
    std::error_code error;
    // Both first runs need empty folders to count as a new player's start. With --again the
    // folders are left alone, because their contents are what the later runs read.
    for (const char* folder : {"data-refuse", "data-accept"}) {
        if (againOnly) break;
        fs::remove_all(out / folder, error);
        fs::create_directories(out / folder, error);
        if (error) {
            std::fprintf(stderr, "flow_window_check: cannot create %s: %s\n",
                         (out / folder).c_str(), error.message().c_str());
            return 2;
        }
    }
    // The override is set inside the child and before the run builds its GameFlow, so each run has
    // its own folder and the parent keeps its own setting. The values are captured by copy.
    const auto inDataFolder = [](const fs::path& data, int (*run)(const fs::path&, const fs::path&),
                                 const fs::path& shots) {
        return InChild([=] {
            engine::SetDataFolderOverride(data);
            return run(shots, data);
        });
    };
    int failures = 0;
    if (!againOnly) {
        failures += inDataFolder(out / "data-refuse", RunRefusing, out);
        failures += inDataFolder(out / "data-accept", RunAccepting, out);
    }
    // These three share the accepting run's folder and must keep this order: RunAgain reads that
    // run's kept.json, RunKilled then writes killed.json, and RunAfterKill compares its coins with
    // it.
    failures += inDataFolder(out / "data-accept", RunAgain, out);
    failures += inDataFolder(out / "data-accept", RunKilled, out);
    failures += inDataFolder(out / "data-accept", RunAfterKill, out);
    std::printf("%s: %d failure(s)\n", failures == 0 ? "PASS" : "FAIL", failures);
    return failures == 0 ? 0 : 1;
}
