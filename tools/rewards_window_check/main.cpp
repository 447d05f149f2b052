// Plays the reward screens in the game's window as a new player would, with real SDL mouse and
// key events on a fresh data folder: the first start's screens and race (quit from the pause),
// the week's event entered from home, a stage picked, the race accepted and ridden on the
// autopilot to its result, and the stage's prize claimed. Three reveals are cut short: the
// stage claim and the card prize by killing the game, the wheel's turn by closing its window;
// each next start finds the prize in the save and in the game once, and a second try pays
// nothing. Saves a PNG at each step and prints PASS / FAIL per check. Under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x720x24" rewards_window_check out-folder
//   xvfb-run -a -s "-screen 0 1024x768x24" rewards_window_check out-folder F
//
// The optional E or F chooses the event: the game's clock is moved to a day of that event's
// run (E by default). Each start is a child process, so every start is a real start.

#include <SDL.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "desktop/command_line.h"
#include "desktop/game_flow_run.h"
#include "desktop/game_session.h"
#include "desktop/menu_pilot.h"
#include "desktop/service_stand_ins.h"
#include "game/app/data/data_manager.h"
#include "game/app/data/file_data_helper.h"
#include "game/frontend/kit/ui_toast.h"
#include "game/frontend/screens/pup_age.h"
#include "game/frontend/screens/rewards/ui_daily_reward.h"
#include "game/frontend/screens/rewards/ui_events.h"
#include "game/frontend/screens/rewards/ui_flip_image.h"
#include "game/frontend/screens/rewards/ui_popup_free_gold.h"
#include "game/frontend/screens/rewards/ui_popup_spin.h"
#include "game/frontend/screens/tutorial/tutorial_home.h"
#include "game/frontend/screens/ui_complete.h"
#include "game/frontend/screens/ui_home.h"
#include "game/frontend/screens/ui_language.h"
#include "game/frontend/screens/ui_manager.h"
#include "game/frontend/screens/ui_pause.h"
#include "game/frontend/screens/ui_popup_level_up.h"
#include "game/frontend/screens/ui_popup_select_map.h"
#include "game/frontend/screens/ui_reward_complete.h"
#include "game/frontend/screens/ui_topbar.h"
#include "game/race/core/game_controller.h"
#include "platform/core/clock.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/services/simulated_ad_overlay.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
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

// Saved() loads the player record under this name and SavedEvents() the event record under the
// next one. They have to match the names the game saves under, or the checks on the save find
// nothing.
constexpr const char* kPlayerFile = "org.motocircuit.game";
constexpr const char* kEventFile = "org.motocircuit.game_event";
// What a start leaves for the next one to find.
constexpr const char* kKeptFile = "kept.json";

// The system clock moved by whole days, so the run falls inside the chosen event.
class ShiftedClock : public engine::Clock {
public:
    // Only the wall clock is shifted. MonotonicSeconds passes through unchanged, so measured
    // intervals are those of the real clock.
    explicit ShiftedClock(engine::TimeSpan shift) : shift_(shift) {}
    engine::DateTime UtcNow() const override { return system_.UtcNow() + shift_; }
    double MonotonicSeconds() const override { return system_.MonotonicSeconds(); }

private:
    engine::SystemClock system_;
    engine::TimeSpan shift_;
};

// Days from today to the next Sunday (event E runs Saturday to Tuesday) or Thursday (event F
// runs Tuesday to Saturday).
engine::TimeSpan ShiftInto(EventsType kind) {
    const int today = static_cast<int>(engine::SystemClock().Now().DayOfWeek());
    const int target = static_cast<int>(kind == EventsType::EventF ? engine::DayOfWeek::Thursday
                                                                   : engine::DayOfWeek::Sunday);
    // Adding 7 before the remainder keeps the result in 0 to 6: on the target day it is 0, and one
    // day past it (-1 + 7) % 7 = 6. The clock therefore only ever moves forward.
    return engine::TimeSpan::FromDays((target - today + 7) % 7);
}

class Player : public WindowPlayer {
public:
    Player(GameFlow& flow, fs::path shots, std::string run)
        : WindowPlayer(flow, std::move(shots), std::move(run)) {
        closesAdverts = true;
    }
};

UIManager* Ui() {
    return UIManager::Instance();
}

// Points into the game's live record, or is null while there is no data manager or player.
// References taken from it show later changes, so a value needed for comparison has to be copied
// before the action.
PlayerModel* Record() {
    return DataManager::Instance && DataManager::Instance->_player
               ? &*DataManager::Instance->_player
               : nullptr;
}

// -1 in both fields stands for a record that could not be read. Two such balances compare equal,
// so equality alone does not show that a record exists.
struct Balance {
    int coins = -1, cash = -1;
    bool operator==(const Balance&) const = default;
    std::string text() const {
        return std::to_string(coins) + " coins, " + std::to_string(cash) + " cash";
    }
};

// The balance in the running game's memory; Saved() reads the one on disk. Checks compare both
// straight after a payment, to show that it was saved at once and not at some later moment.
Balance InGame() {
    const PlayerModel* record = Record();
    return record ? Balance{record->coinCurrency, record->cashCurrency} : Balance{};
}

// Loads the file anew at each call, so it can also be used before the game has started.
Balance Saved() {
    const auto record = FileDataHelper::Load<PlayerModel>(kPlayerFile);
    return record ? Balance{record->coinCurrency, record->cashCurrency} : Balance{};
}

// Home counts as reached only when the pilot names it as well and neither first-start popup lies
// over it. The popups are looked at last, after home is known to be shown.
bool AtHome(GameFlow& flow) {
    const UIManager* ui = Ui();
    return Shown(UIGameState::Home) && flow.pilot().screen() == "Home" &&
           !PopupUp(ui->pupSelectLanguage) && !PopupUp(ui->pupSelectAge);
}

// Escape until the pause takes (it waits for the fly-by and the countdown), then Quit.
bool QuitRace(Player& player, GameFlow& flow) {
    // Each try takes up to 3 seconds, so a pause that never takes is given up after about a
    // minute. Nothing is clicked then, and the wait for home at the end returns false.
    for (int tries = 0; tries < 20 && !Shown(UIGameState::Pause); ++tries) {
        player.Wait(2.0f);
        player.Key(SDL_SCANCODE_ESCAPE);
        player.Until([] { return Shown(UIGameState::Pause); }, 1.0f);
    }
    player.Wait(0.8f);
    UIPause* pause = OnScreen<UIPause>(UIGameState::Pause);
    if (pause && ActiveButton(pause->quitBtn)) player.Click(*pause->quitBtn);
    return player.Until([&] { return AtHome(flow); }, 40.0f);
}

// Home's tutorial, when one is due, followed by a tap on its target for each step; the free
// chest it leads to is claimed, its reveal looked at and closed.
void FollowHomeTutorial(Player& player) {
    // Returns at once when no tutorial was due, which is the usual case on a later start.
    if (!TapThroughHomeTutorial(player, "tutorial", 1.5f)) return;
    auto* chest = dynamic_cast<UIPopupFreeGold*>(Ui()->popupFreeGold.get());
    // The tutorial may lead somewhere other than the chest; SettleAtHome deals with a race.
    if (!chest || !PopupUp(Ui()->popupFreeGold)) return;
    player.Shot("tutorial-chest");
    if (ActiveButton(chest->btnRewardPanel)) player.Click(*chest->btnRewardPanel);
    player.Wait(0.6f);
    if (ActiveButton(chest->btnClose)) player.Click(*chest->btnClose);
    player.Until([&] { return !PopupUp(Ui()->popupFreeGold); }, 3.0f);
    player.Wait(0.5f);
}

bool QuitRace(Player& player, GameFlow& flow);

// Home with nothing over it: a due tutorial followed (the race it may end in quit from the
// pause), then the popups home opens with (the wheel's free spin, a level-up) closed unused.
void SettleAtHome(Player& player, GameFlow& flow) {
    player.Wait(2.0f);
    FollowHomeTutorial(player);
    // A race needs a moment to load, so its absence is accepted only after 6 seconds. Without a
    // tutorial race this wait simply runs out.
    if (player.Until([] { return Shown(UIGameState::Ingame); }, 6.0f)) {
        std::printf("NOTE the tutorial started a race; quitting it from the pause\n");
        player.Check(QuitRace(player, flow), "the tutorial's race quit returns home");
        player.Wait(2.0f);
    }
    // One popup is closed per round, as closing one can let the next appear; the function returns
    // as soon as none is found. The wheel is tried before the level-up.
    for (int round = 0; round < 3; ++round) {
        UIManager* ui = Ui();
        if (!ui) return;
        engine::Button* close = nullptr;
        if (auto* wheel = dynamic_cast<UIPopupSpin*>(ui->popupSpin.get());
            wheel && PopupUp(ui->popupSpin) && ActiveButton(wheel->btnClose))
            close = wheel->btnClose.get();
        else if (ui->popupLevelUp && ActiveButton(ui->popupLevelUp->closeBtn))
            close = ui->popupLevelUp->closeBtn.get();
        if (!close) return;
        std::printf("NOTE home opened with a popup (%s); closing it\n",
                    close->gameObject().name().c_str());
        player.Click(*close);
        player.Wait(1.2f);
    }
}

// Used from screens under the top bar. Without an active back button nothing is clicked, and the
// check fails after 8 seconds unless home is there anyway.
void BackHome(Player& player, GameFlow& flow) {
    UITopbar* bar = Ui() ? Ui()->popupTopBar.get() : nullptr;
    if (bar && ActiveButton(bar->backButton)) player.Click(*bar->backButton);
    player.Check(player.Until([&] { return AtHome(flow); }, 8.0f),
                 "the top bar's back button returns home");
    player.Wait(1.0f);
}

UIGameState ScreenOf(EventsType kind) {
    return kind == EventsType::EventF ? UIGameState::EventF : UIGameState::EventE;
}

// Has to be called at home and gives null elsewhere. It also gives null when the event's button is
// missing or its screen did not open, so callers test the result before using it.
UIEvents* OpenEvents(Player& player, EventsType kind, const std::string& shot) {
    UIHome* home = OnScreen<UIHome>(UIGameState::Home);
    if (!home) return nullptr;
    const auto& button = kind == EventsType::EventF ? home->btnEventF : home->btnEventE;
    const auto& other = kind == EventsType::EventF ? home->btnEventE : home->btnEventF;
    // The shifted clock puts the run inside one event, so the other event's button has to be
    // switched off.
    player.Check(ActiveButton(button) && !(other && other->gameObject().activeSelf()),
                 "home offers the running event, only that one");
    if (!ActiveButton(button)) return nullptr;
    player.Click(*button);
    const UIGameState state = ScreenOf(kind);
    player.Check(player.Until([&] { return Shown(state); }, 5.0f),
                 "the event button opens the event's screen");
    player.Wait(1.2f);
    player.Shot(shot);
    UITopbar* bar = Ui() ? Ui()->popupTopBar.get() : nullptr;
    player.Check(bar && bar->txtNameUI && bar->txtNameUI->text() == "EVENTS",
                 "the top bar reads EVENTS (" +
                     (bar && bar->txtNameUI ? bar->txtNameUI->text() : std::string()) + ")");
    return OnScreen<UIEvents>(state);
}

// Matches on the stage's id and not on its place in the list. The cell stays owned by the screen,
// and null means that no cell has that id.
UISelectEvent* StageCell(UIEvents& events, int id) {
    for (const auto& cell : events.listItemSelectEvent)
        if (cell && cell->data && cell->data->id == id) return cell.get();
    return nullptr;
}

// -1 means there is no event data, so a comparison with an expected count fails where 0 might look
// like spent tickets.
int Tickets(EventsType kind) {
    if (!DataManager::Instance || !DataManager::Instance->_eventData) return -1;
    const EventData& events = *DataManager::Instance->_eventData;
    return kind == EventsType::EventF ? events.freeTicketEventF : events.freeTicketEventE;
}

std::optional<EventData> SavedEvents() {
    return FileDataHelper::Load<EventData>(kEventFile);
}

// The count on disk, with the same -1 for a missing record as Tickets().
int SavedTickets(EventsType kind) {
    const auto events = SavedEvents();
    if (!events) return -1;
    return kind == EventsType::EventF ? events->freeTicketEventF : events->freeTicketEventE;
}

// The pointer leads into the optional that was passed in, so the caller has to keep that optional
// in a variable. Passing SavedEvents() directly would leave it pointing into a destroyed
// temporary.
const EventLevelSaveDatas* SavedStages(const std::optional<EventData>& events, EventsType kind) {
    if (!events) return nullptr;
    return kind == EventsType::EventF ? &events->eventFLevelSaveDatas
                                      : &events->eventELevelSaveDatas;
}

// Normal is also the answer when the file or the stage is missing, so only a comparison with
// another status proves that something was saved.
StatusEvent SavedStatus(EventsType kind, int id) {
    const auto events = SavedEvents();
    const EventLevelSaveDatas* stages = SavedStages(events, kind);
    if (stages)
        for (const auto& stage : stages->listEventLevel)
            if (stage.id == id) return stage.statusEvent;
    return StatusEvent::Normal;
}

// Text counts only while the toast is on screen, so a non-empty result means that the player can
// read a message now.
std::string Toasted() {
    UIToast* toast = UIToast::Instance();
    return toast && toast->gameObject().activeInHierarchy() && toast->message
               ? toast->message->text()
               : std::string();
}

void Keep(const fs::path& data, const nlohmann::json& kept) {
    // The temporary stream is closed at the end of this statement, so the file is handed to the
    // system before KillTheGame can end the process.
    std::ofstream(data / kKeptFile) << kept.dump();
    std::printf("kept: %s\n", kept.dump().c_str());
    std::fflush(stdout);
}

nlohmann::json Kept(const fs::path& data) {
    std::ifstream in(data / kKeptFile);
    // A missing file gives a null value and a damaged one a discarded value instead of an
    // exception. Neither is an object, which is what the readers test for.
    if (!in) return {};
    return nlohmann::json::parse(in, nullptr, false);
}

Balance KeptBalance(const nlohmann::json& kept) {
    // Anything incomplete becomes the -1 balance, so it does not match a real one and the check on
    // it fails.
    if (!kept.is_object() || !kept.contains("coins") || !kept.contains("cash")) return {};
    return {kept["coins"].get<int>(), kept["cash"].get<int>()};
}

// The end of a start that a reveal was cut short in: nothing more of this process runs.
[[noreturn]] void KillTheGame() {
    std::printf("NOTE killing the game mid-reveal\n");
    // SIGKILL drops whatever is still in the output buffer, so the lines printed so far are pushed
    // out first.
    std::fflush(stdout);
    // This signal cannot be caught: no destructor, exit handler or late save runs, and the next
    // start finds only what was already written. That is what shows the prize was saved when the
    // reveal began.
    std::raise(SIGKILL);
    // Reached only if the signal could not be raised; it still leaves without any clean-up.
    _exit(99);
}

// The prize paid as the reveal starts, and the reveal still under way.
bool MidReveal(const engine::WeakRef<engine::Image>& picture) {
    if (!picture || !picture->gameObject().activeInHierarchy()) return false;
    // The picture grows from 0 to 1, so a scale of 0.4 is mid-reveal, while 0 has not begun and 1
    // is finished.
    const float scale = picture->transform().localScale().x;
    return scale > 0.0f && scale < 1.0f;
}

// Every start gets the same data folder, which is how a save passes from one process to the next,
// and the same seed, so that random choices start alike.
CommandLine Options(const fs::path& data) {
    CommandLine options;
    options.autopilot = true;
    options.consent = "accept";
    options.dataDir = data.string();
    options.seed = 7;
    return options;
}

// The event race on its autopilot to the result, which pays it; then the result's way on
// back to the event screen.
void RideEventRace(Player& player, GameFlow& flow, EventsType kind, UIEvents& events) {
    // Null when the cell is missing; the check then fails and the steps that need the cell are
    // skipped.
    UISelectEvent* stage = StageCell(events, 1);
    player.Check(stage && stage->data->statusEvent == StatusEvent::Normal,
                 "stage 1 waits to be raced");
    // Taken before any click, to show that picking a stage costs nothing and that the race then
    // costs exactly one ticket.
    const int tickets = Tickets(kind);
    const Balance before = InGame();
    player.Check(tickets == 5, "five tickets at the start (" + std::to_string(tickets) + ")");
    if (stage && stage->m_button) {
        player.Click(*stage->m_button);
        player.Check(!Toasted().empty(),
                     "picking a stage not yet raced says so (" + Toasted() + ")");
        player.Wait(0.3f);
        player.Shot("03-stage-picked");
    }
    player.Check(Tickets(kind) == tickets && InGame() == before,
                 "opening the screen and picking a stage spend no ticket and pay nothing");
    player.Check(ActiveButton(events.btnRace), "the event screen has its race button");
    if (!ActiveButton(events.btnRace)) return;
    player.Click(*events.btnRace);
    // Memory and save are both read right after the click, before the race loads, so a ticket
    // saved only later would fail here.
    player.Check(
        Tickets(kind) == tickets - 1 && SavedTickets(kind) == tickets - 1,
        "accepting the race spends one ticket, saved (" + std::to_string(Tickets(kind)) + " left)");
    player.Check(player.Until([] { return Shown(UIGameState::Ingame); }, 30.0f),
                 "the race button starts the event race");
    player.Check(player.Until(
                     [] {
                         const GameController* race = GameController::Instance();
                         return race && race->isRace();
                     },
                     40.0f),
                 "the event race starts after its fly-by and countdown");
    player.Wait(20.0f);
    player.Shot("04-event-race");
    // Read well into the race, so the later difference holds only what was paid from here on.
    const Balance racing = InGame();
    // Exactly 1: this process has already quit the first race from its pause, and that race must
    // not have handed over a result.
    player.Check(player.Until([&] { return flow.handOvers() == 1; }, 120.0f),
                 "the event race ends on its clock and hands its result over");
    player.Check(player.Until([] { return Shown(UIGameState::Complete); }, 15.0f),
                 "the result screen shows");
    UIComplete* result = OnScreen<UIComplete>(UIGameState::Complete);
    UIRewardComplete* rewards = result ? result->uiRewardComplete.get() : nullptr;
    const Balance paid = InGame();
    // -1 when the result screen is missing, so the next check fails without touching a null
    // pointer.
    const int total = rewards ? rewards->totalReward : -1;
    // With 1000 coins during the race and a total of 600, the balance has to read 1600 now, before
    // the continue button is pressed.
    player.Check(rewards && total > 0 && paid.coins == racing.coins + total,
                 "the result pays the race's total of " + std::to_string(total) + " coins (" +
                     racing.text() + " to " + paid.text() + ")");
    player.Check(Saved() == paid, "the payout is in the save (" + Saved().text() + ")");
    // Kept in a variable because `stages` points into it.
    const auto saved = SavedEvents();
    const EventLevelSaveDatas* stages = SavedStages(saved, kind);
    player.Check(
        stages && stages->currentLevelIndex == 2 && SavedStatus(kind, 1) == StatusEvent::Complete,
        "the saved event has stage 1 raced and stage 2 next");
    player.Wait(1.0f);
    player.Shot("05-event-result");
    // `rewards` is tested first, and it is set only when `result` is, so the continue button can
    // be read without another test. A wait that runs out is not a failure in itself; the frame is
    // still taken.
    player.Until(
        [&] { return rewards && rewards->gameObject().activeInHierarchy() && result->btnContinue; },
        10.0f);
    player.Wait(2.5f);
    player.Shot("06-event-result-payout");
    // Continue, as often as the result asks for it, until the event screen is back.
    const UIGameState state = ScreenOf(kind);
    // The first press may only move on to the reward panel, so up to four are made, each given 4
    // seconds to bring the event screen back.
    for (int presses = 0; presses < 4 && !Shown(state); ++presses) {
        if (result && ActiveButton(result->btnContinue)) player.Click(*result->btnContinue);
        player.Until([&] { return Shown(state); }, 4.0f);
    }
    // The screen can be active while the pilot still reports loading, so both have to agree before
    // the next click.
    player.Check(
        player.Until([&] { return Shown(state) && flow.pilot().screen() != "Loading"; }, 30.0f),
        "the result's next button returns to the event screen");
    // The level the race raised is shown over the event screen, as at home.
    if (player.Until([] { return Ui()->popupLevelUp && Ui()->popupLevelUp->isShow; }, 4.0f)) {
        player.Wait(1.5f);
        player.Shot("07a-level-up");
        if (ActiveButton(Ui()->popupLevelUp->closeBtn)) player.Click(*Ui()->popupLevelUp->closeBtn);
        player.Until([] { return !Ui()->popupLevelUp->gameObject().activeInHierarchy(); }, 3.0f);
    }
    // Winning a level race can lead to the map choice; after an event race it would cover the
    // event screen.
    player.Check(!(Ui()->popupSelectMap && Ui()->popupSelectMap->gameObject().activeInHierarchy()),
                 "no map choice of the level races follows onto the event screen");
    player.Wait(1.0f);
}

// Fresh data: the first start, the event race and its stage's claim, killed mid-reveal.
int RunEventRace(const fs::path& shots, const fs::path& data, EventsType kind) {
    // The folder was emptied by main, so this start has no save and has to go through the
    // first-start screens.
    GameFlow flow(Options(data), true);
    if (!flow.Start()) return 1;
    Player player(flow, shots, "race");
    player.Check(UntilPastFirstScreens(
                     player, [] { return Shown(UIGameState::Ingame); }, 90.0f, true),
                 "a first start goes into the first race");
    player.Check(QuitRace(player, flow), "the first race quit from its pause returns home");
    SettleAtHome(player, flow);
    player.Shot("01-home");
    UIEvents* events = OpenEvents(player, kind, "02-events");
    // The remaining steps need this screen. The added 1 keeps the count above zero even if no
    // earlier check failed.
    if (!events) return player.failures() + 1;
    RideEventRace(player, flow, kind, *events);
    player.Shot("07-events-after-race");
    UISelectEvent* stage = StageCell(*events, 1);
    player.Check(stage && stage->data->statusEvent == StatusEvent::Complete && stage->bgSelect &&
                     stage->bgSelect->activeInHierarchy(),
                 "stage 1 shows as won, its prize to claim");
    if (!stage || !stage->m_button) return player.failures() + 1;
    // The race's payout is already in this balance, so the stage's own prize is measured apart
    // from it.
    const Balance before = InGame();
    // Copied before the tap, since the tap changes the stage.
    const Balance prize{stage->data->valueCoinReward, stage->data->valueCashReward};
    player.Click(*stage->m_button);
    const Balance claimed{before.coins + prize.coins, before.cash + prize.cash};
    // With 1600 coins before and a prize of 500, both memory and save have to read 2100 right
    // after the tap, with the stage marked as claimed in the same save.
    player.Check(
        InGame() == claimed && Saved() == claimed && SavedStatus(kind, 1) == StatusEvent::Claimped,
        "the tap pays the stage's prize and saves it with the claim at once (" + InGame().text() +
            ")");
    // Waits until the picture has begun to grow, so that the kill falls inside the reveal and not
    // before it.
    player.Check(player.Until([&] { return MidReveal(events->gifts.RewardCoin); }, 2.0f),
                 "the prize's reveal is under way");
    player.Shot("08-claim-reveal");
    // Has to come before the kill; the next start compares its save with these numbers.
    Keep(data, {{"coins", claimed.coins}, {"cash", claimed.cash}});
    KillTheGame();
}

// The next start after the killed claim: the prize once, and a second tap pays nothing. Then
// the wheel's free spin, its window closed mid-turn.
int RunAfterClaim(const fs::path& shots, const fs::path& data, EventsType kind) {
    const Balance kept = KeptBalance(Kept(data));
    // Read before the game starts, since the running game may write the file again. The check
    // waits until there is a Player to report it.
    const Balance onDisk = Saved();
    GameFlow flow(Options(data), true);
    if (!flow.Start()) return 1;
    Player player(flow, shots, "after-claim");
    player.Check(onDisk == kept, "the save kept the killed claim's prize (" + onDisk.text() + ")");
    player.Check(UntilPastFirstScreens(
                     player, [&] { return AtHome(flow); }, 60.0f, true),
                 "the start arrives home");
    // A prize paid again on loading would show here as a higher balance than the one kept.
    player.Check(InGame() == kept,
                 "the game holds the prize once after the restart (" + InGame().text() + ")");
    SettleAtHome(player, flow);
    // Settling may claim the tutorial's chest, so the kept balance no longer serves; later checks
    // compare with this one.
    const Balance settled = InGame();
    UIEvents* events = OpenEvents(player, kind, "01-events");
    UISelectEvent* stage = events ? StageCell(*events, 1) : nullptr;
    player.Check(stage && stage->data->statusEvent == StatusEvent::Claimped && stage->bgComplete &&
                     stage->bgComplete->activeInHierarchy(),
                 "stage 1 shows as claimed");
    // activeSelf looks at the group's own switch, so a reveal left on would be found even if a
    // parent were hidden.
    player.Check(events && events->btnGroupGift && !events->btnGroupGift->gameObject().activeSelf(),
                 "no reveal is left over on the screen");
    if (stage && stage->m_button) {
        player.Click(*stage->m_button);
        // The claimed stage has to answer with a message and leave both the memory and the save at
        // the settled balance.
        player.Check(
            !Toasted().empty() && InGame() == settled && Saved() == settled,
            "a second tap on the claimed stage says so and pays nothing (" + Toasted() + ")");
        player.Wait(0.3f);
        player.Shot("02-claimed-again");
    }
    BackHome(player, flow);

    UIHome* home = OnScreen<UIHome>(UIGameState::Home);
    auto* wheel = Ui() ? dynamic_cast<UIPopupSpin*>(Ui()->popupSpin.get()) : nullptr;
    // Home may have opened the wheel by itself, and then its button is not clicked.
    if (home && wheel && !PopupUp(Ui()->popupSpin) && ActiveButton(home->btnSpin))
        player.Click(*home->btnSpin);
    player.Check(wheel && player.Until([&] { return PopupUp(Ui()->popupSpin); }, 5.0f) &&
                     wheel->spinType == SpinType::Free,
                 "the lucky wheel opens from home with the day's free spin");
    if (!wheel || !ActiveButton(wheel->btnSpin)) return player.failures() + 1;
    player.Wait(0.8f);
    // A reference to the live record, so the check after the click sees the new count; `spins` is
    // the copy from before it.
    const PlayerModel& record = *Record();
    const Balance before = InGame();
    const int spins = record.spinCount;
    player.Click(*wheel->btnSpin);
    // The award is chosen by the click, so this index is valid only after it. The balance is
    // checked while the wheel has yet to show the prize.
    const RewardModel& prize = DataManager::Instance->tableAssets.gachaData
                                   .listGacha[static_cast<size_t>(wheel->gachaAward)];
    // Only gold and cash change the balance: 300 gold on 2100 coins has to give 2400. For any
    // other prize both amounts have to stay as they were.
    Balance won = before;
    if (prize.type == GachaType::GOLD) won.coins += prize.value;
    if (prize.type == GachaType::CASH) won.cash += prize.value;
    player.Check(record.spinCount == spins + 1 && InGame() == won && Saved() == won,
                 "the spin's prize (" + prize.name + ", " + std::to_string(prize.value) +
                     ") is paid and saved as the wheel starts");
    player.Wait(1.5f);
    // Proves that the close below interrupts the turn; a wheel already at rest would make the next
    // start's checks meaningless.
    player.Check(wheel->isStarted(), "the wheel is still turning");
    player.Shot("03-wheel-turning");
    // The counters go along with the balance, so the next start can tell that the free spin stayed
    // used as well as that the prize was paid once.
    nlohmann::json next = {{"coins", won.coins},
                           {"cash", won.cash},
                           {"spinCount", record.spinCount},
                           {"freeSpin", record.freeSpin}};
    Keep(data, next);
    std::printf("NOTE closing the window mid-turn\n");
    // Unlike the kill, this is the way out a player takes: the window closes, the flow finishes
    // and the function returns its count.
    player.CloseWindow();
    flow.Finish();
    return player.failures();
}

// The wheel's prize once after its window was closed mid-turn; then the cards, killed in the
// middle of the prize's reveal.
int RunAfterSpin(const fs::path& shots, const fs::path& data, EventsType) {
    const nlohmann::json kept = Kept(data);
    // Taken before the game starts, for the same reason as in RunAfterClaim.
    const Balance onDisk = Saved();
    GameFlow flow(Options(data), true);
    if (!flow.Start()) return 1;
    Player player(flow, shots, "after-spin");
    player.Check(onDisk == KeptBalance(kept),
                 "the save kept the wheel's prize once (" + onDisk.text() + ")");
    player.Check(UntilPastFirstScreens(
                     player, [&] { return AtHome(flow); }, 60.0f, true),
                 "the start arrives home");
    const PlayerModel& record = *Record();
    // is_object() stands before the value() calls because value() throws on anything that is not
    // an object. The default of -1 makes a missing counter fail the check.
    player.Check(InGame() == KeptBalance(kept) && kept.is_object() &&
                     record.spinCount == kept.value("spinCount", -1) &&
                     record.freeSpin == kept.value("freeSpin", -1),
                 "the game holds the spin once: balance, spins made and free spins left");
    SettleAtHome(player, flow);
    UIHome* home = OnScreen<UIHome>(UIGameState::Home);
    auto* wheel = Ui() ? dynamic_cast<UIPopupSpin*>(Ui()->popupSpin.get()) : nullptr;
    if (home && wheel && ActiveButton(home->btnSpin) && !PopupUp(Ui()->popupSpin))
        player.Click(*home->btnSpin);
    if (wheel && player.Until([&] { return PopupUp(Ui()->popupSpin); }, 5.0f)) {
        player.Wait(0.8f);
        // The wheel may still open with another kind of spin. The check fails only when it offers
        // a free one while the record has none left.
        player.Check(record.freeSpin > 0 || wheel->spinType != SpinType::Free,
                     "the used free spin is not offered again");
        player.Shot("01-wheel-again");
        if (ActiveButton(wheel->btnClose)) player.Click(*wheel->btnClose);
        // The popup has to be gone before home's card button can take a click.
        player.Until([&] { return !PopupUp(Ui()->popupSpin); }, 3.0f);
        player.Wait(0.5f);
    }

    if (home && ActiveButton(home->btnFlipImage)) player.Click(*home->btnFlipImage);
    player.Check(player.Until([] { return Shown(UIGameState::FlipImage); }, 5.0f),
                 "the card game opens from home");
    player.Wait(1.0f);
    player.Shot("02-cards");
    UIFlipImage* cards = OnScreen<UIFlipImage>(UIGameState::FlipImage);
    if (!cards) return player.failures() + 1;
    // Copied as a number, since `record` changes with the game that follows.
    const int turns = record.freeFlipImage;
    const Balance before = InGame();
    int last = -1;
    // Cards are turned from the first onwards until the board reports a win, so the loop works for
    // any shuffle. `last` ends up as the card that completed the three.
    for (int i = 0; i < CardBoard::kCards && !cards->board().won(); ++i) {
        player.Click(*cards->uIFlipImageItems[static_cast<size_t>(i)]->m_Button);
        last = i;
        player.Wait(0.3f);
    }
    player.Check(cards->board().won(), "the third card of a kind wins");
    if (last < 0 || !cards->board().won()) return player.failures() + 1;
    // The winning kind is that of the last card turned, because the win is tested after every
    // single card.
    const FlipDataType kind = cards->board().kindAt(last);
    Balance won = before;
    // Adds the first prize listed for the winning kind and stops, so a second entry of that kind
    // would not be counted.
    for (const FlipImageData& entry : DataManager::Instance->flipImageDatas.listFlipImageData)
        if (entry.type == kind) {
            won.coins += entry.valueCoinReward;
            won.cash += entry.valueCashReward;
            break;
        }
    // Prize and used turn are checked together, so that a kill from here on can neither lose the
    // prize nor give the turn back.
    player.Check(InGame() == won && Saved() == won && record.freeFlipImage == turns - 1,
                 "the prize is paid and saved with the turn used, as the third card turns (" +
                     won.text() + ")");
    // The prize may be coins or cash, so either picture growing is enough.
    player.Until(
        [&] { return MidReveal(cards->gifts.RewardCoin) || MidReveal(cards->gifts.RewardCash); },
        3.0f);
    player.Shot("03-cards-reveal");
    Keep(data, {{"coins", won.coins}, {"cash", won.cash}, {"turns", record.freeFlipImage}});
    KillTheGame();
}

// The card prize once after the kill; no turn is left to play.
int RunAfterCards(const fs::path& shots, const fs::path& data, EventsType) {
    const nlohmann::json kept = Kept(data);
    // The last save left by the killed process, read before this start can write to it.
    const Balance onDisk = Saved();
    GameFlow flow(Options(data), true);
    if (!flow.Start()) return 1;
    Player player(flow, shots, "after-cards");
    player.Check(onDisk == KeptBalance(kept),
                 "the save kept the card prize once (" + onDisk.text() + ")");
    player.Check(UntilPastFirstScreens(
                     player, [&] { return AtHome(flow); }, 60.0f, true),
                 "the start arrives home");
    // Both halves matter: the balance shows that the prize was paid once, the turns that the
    // finished game was not given back.
    player.Check(InGame() == KeptBalance(kept) && kept.is_object() &&
                     Record()->freeFlipImage == kept.value("turns", -1),
                 "the game holds the card prize once and the turn used");
    SettleAtHome(player, flow);
    // New baseline after settling, which may itself have changed the balance.
    const Balance settled = InGame();
    UIHome* home = OnScreen<UIHome>(UIGameState::Home);
    if (home && ActiveButton(home->btnFlipImage)) player.Click(*home->btnFlipImage);
    player.Until([] { return Shown(UIGameState::FlipImage); }, 5.0f);
    player.Wait(1.0f);
    UIFlipImage* cards = OnScreen<UIFlipImage>(UIGameState::FlipImage);
    player.Check(
        cards && cards->btnFlipFail && cards->btnFlipFail->gameObject().activeInHierarchy(),
        "with the day's turn used the board asks for a new turn");
    player.Shot("01-cards-no-turn");
    if (cards && ActiveButton(cards->btnFlipFail)) {
        player.Click(*cards->btnFlipFail);
        player.Wait(0.6f);
        // The panel has to open with the balance unchanged, so the tap neither starts a game nor
        // pays the earlier prize again.
        player.Check(
            cards->popFlipFail && cards->popFlipFail->activeInHierarchy() && InGame() == settled,
            "a tap on the board opens the no-turn panel and pays nothing");
        player.Shot("02-cards-no-turn-panel");
    }
    player.CloseWindow();
    flow.Finish();
    return player.failures();
}

}  // namespace

// Empties the data folder, then runs four starts one after the other, each in its own child
// process, and adds up their failures. Exits with 0 when every check passed, 1 when one failed and
// 2 for wrong arguments or a folder that cannot be created.
int main(int argc, char** argv) {
    const bool eventF = argc == 3 && std::string(argv[2]) == "F";
    // Anything but E or F is refused, so a mistyped event does not quietly run as E.
    if (argc < 2 || argc > 3 || (argc == 3 && !eventF && std::string(argv[2]) != "E")) {
        std::fprintf(stderr, "usage: rewards_window_check OUTPUT-FOLDER [E|F]\n");
        return 2;
    }
    const EventsType kind = eventF ? EventsType::EventF : EventsType::EventE;
    const fs::path out = argv[1];
    const fs::path data = out / "data";
    std::error_code error;
    // Saves of an earlier run would turn the first start into a later one. Only the data folder is
    // removed; the pictures beside it stay until they are overwritten.
    fs::remove_all(data, error);
    fs::create_directories(data, error);
    if (error) {
        std::fprintf(stderr, "rewards_window_check: cannot create %s: %s\n", data.c_str(),
                     error.message().c_str());
        return 2;
    }
    // The shift is worked out once here, so all four starts share it even if midnight passes
    // between them.
    static ShiftedClock clock(ShiftInto(kind));
    std::printf("NOTE the game's clock reads %s\n", clock.UtcNow().ToString().c_str());
    using Run = int (*)(const fs::path&, const fs::path&, EventsType);
    // The clock and the data folder are set inside the child, so the parent's globals stay
    // untouched. `killed` tells InChild whether the start is meant to end in KillTheGame.
    const auto start = [&](Run run, bool killed) {
        return InChild(
            [&] {
                engine::SetCurrentClock(&clock);
                engine::SetDataFolderOverride(data);
                return run(out, data, kind);
            },
            killed);
    };
    // The order is fixed: each start checks what the one before it left in the save and in the
    // kept file. The flag is true for the stage claim and the cards, which end by the kill, and
    // false for the two that close their window.
    int failures = start(RunEventRace, true);
    failures += start(RunAfterClaim, false);
    failures += start(RunAfterSpin, true);
    failures += start(RunAfterCards, false);
    std::printf("%s: %d failure(s)\n", failures == 0 ? "PASS" : "FAIL", failures);
    return failures == 0 ? 0 : 1;
}
