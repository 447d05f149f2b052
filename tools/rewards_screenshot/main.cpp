// Shows the reward screens (the daily calendar, the free chest, the lucky wheel, both weekly
// events and the card game) with sample progress in the game window and saves frames of each,
// mid-reveal too, to check them by eye at any screen shape. Under Xvfb:
//   xvfb-run -s "-screen 0 1280x720x24" rewards_screenshot 1280 720 out-folder
//
//   rewards_screenshot WIDTH HEIGHT OUTPUT-FOLDER [LANGUAGE]

#include <string>

#include "game/app/data/game_data.h"
#include "game/app/data/table_loader.h"
#include "game/frontend/screens/main/main_ui_builder.h"
#include "game/frontend/screens/rewards/ui_daily_reward.h"
#include "game/frontend/screens/rewards/ui_events.h"
#include "game/frontend/screens/rewards/ui_flip_image.h"
#include "game/frontend/screens/rewards/ui_popup_free_gold.h"
#include "game/frontend/screens/rewards/ui_popup_spin.h"
#include "game/frontend/screens/ui_home.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "tools/shared/ui_shots.h"

namespace {

// The sample event times and the manual clock both start from this moment, so the countdowns on
// the screens look the same on every run.
const engine::DateTime kNow(2026, 6, 9, 10, 0, 0, engine::DateTimeKind::Utc);

// Needs the records that LoadData fills: it dereferences _player and _eventData and takes the
// first level of event F without a size check.
void SampleProgress(GameData& data) {
    PlayerModel& player = *data._player;
    player.playerName = "Rider 0042";
    player.playerLevel = 5;
    player.coinCurrency = 24500;
    player.cashCurrency = 320;
    player.dayLogin = 2;
    player.canClaimDailyReward = true;
    player.firstOpen = false;
    auto& stages = data.eventELevelDatas;
    stages.statusEvent = EventStatus::Happenning;
    // The first two stages are claimed and the third is won but unclaimed; that third one is
    // pressed later for the reveal. A shorter list is filled as far as it goes.
    for (size_t i = 0; i < stages.listEventLevel.size() && i < 3; ++i)
        stages.listEventLevel[i].statusEvent =
            i < 2 ? StatusEvent::Claimped : StatusEvent::Complete;
    stages.currentLevelIndex = 4;
    data.eventFLevelDatas.statusEvent = EventStatus::Happenning;
    data.eventFLevelDatas.listEventLevel[0].statusEvent = StatusEvent::Complete;
    data.currentWeek = 1;
    EventData& events = *data._eventData;
    events.timeStartEventE = kNow - engine::TimeSpan::FromDays(1);
    // Event E ends two days and five and a half hours after kNow, event F six days and as much.
    events.timeEndEventE = kNow + engine::TimeSpan(2, 5, 30, 0);
    events.timeEndEventF = kNow + engine::TimeSpan(6, 5, 30, 0);
    events.freeTicketEventE = 3;
    events.lastClaimFreeTicketE = kNow - engine::TimeSpan::FromMinutes(4);
    // No tickets are left for event F, so pressing its race button later gives the no-tickets
    // frame, while event E still has three.
    events.freeTicketEventF = 0;
    events.lastClaimFreeTicketF = kNow - engine::TimeSpan::FromMinutes(7);
}

void Press(engine::Button* button) {
    if (button) button->onClick.Invoke();
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = ParseUiShotOptions(argc, argv, "rewards_screenshot", true);
    if (!options) return 2;
    UiShotWindow shots("rewards_screenshot", *options);
    if (!shots.open()) return 1;

    InMemoryRecordStore store;
    engine::ManualClock clock(kNow);
    // The global clock now points at a local object, so it is set back to null before main
    // returns.
    engine::SetCurrentClock(&clock);
    engine::GlobalRandom().InitState(5);
    engine::Random random(5);
    GameData data(store, clock, random, engine::PlayerPrefs::Store());
    data.tableAssets = LoadTableAssets().tables;
    data.LoadData();
    SampleProgress(data);

    MainUI ui;
    {
        engine::BuildScope scope;
        ui = BuildMainUI();
    }
    engine::Canvas::ForceUpdateCanvases();
    shots.Frames(UiShotWindow::kFrame);
    UIManager& manager = *ui.manager;
    manager.StartCoroutine(manager.InitGame(nullptr, nullptr));
    shots.Frames(1.2f);
    // The start-up had no data manager; hand over the sample one.
    manager._dataManager = &data;
    RewardsUI& r = ui.rewards;
    // The screens get the sample data only here, after InitGame has run without any; they have to
    // be initialised before the first Show call below.
    r.dailyReward->Init(&data, nullptr, &manager);
    r.freeGold->Init(&data, &manager);
    r.spin->InitGacha(&data, nullptr, &manager);
    r.eventE->Init(&data, nullptr, &manager);
    r.eventF->Init(&data, nullptr, &manager);
    r.flipImage->Init(&data, &manager);
    ui.home.home->Init(&manager, ui.screens.at(UIGameState::Garage), &data);

    int failures = 0;
    // The seconds run before the frame is saved, so each shot's time counts from the action or the
    // shot before it. Failed saves are counted and decide the exit code.
    auto shot = [&](const std::string& name, float seconds) {
        shots.Frames(seconds);
        if (!shots.Save(name)) ++failures;
    };
    manager.SetUIActive(UIGameState::Home);
    shots.Frames(1.0f);

    manager.ShowDailyLogin({});
    shot("01-calendar", 4.0f);
    r.dailyReward->OnClaim();
    shot("02-calendar-claimed", 0.2f);
    shots.Frames(1.5f);

    manager.ShowFreeGold({});
    shot("03-chest", 1.0f);
    r.freeGold->OnClaim();
    shot("04-chest-reveal", 0.4f);
    shot("05-chest-revealed", 1.2f);
    Press(r.freeGold->btnRewardPanel.get());
    // With the free chest used up, opening the popup again shows its countdown in place of a
    // claim.
    data._player->freeGoldbyAds = 0;
    r.freeGold->Hide();
    shots.Frames(1.5f);
    manager.ShowFreeGold({});
    shot("06-chest-countdown", 1.0f);
    r.freeGold->Hide();
    shots.Frames(1.5f);

    manager.ShowSpin({});
    shot("07-wheel", 1.0f);
    r.spin->OnSpin();
    // Counted from the spin, the three wheel frames fall at 2.0, 5.1 and 6.5 seconds, so a change
    // to the wheel's turning time means changing these too.
    shot("08-wheel-turning", 2.0f);
    shot("09-wheel-stopped", 3.1f);
    shot("10-wheel-prize", 1.4f);
    r.spin->OnClaim();
    shots.Frames(0.5f);
    r.spin->Hide();
    shots.Frames(1.5f);

    manager.SetUIActive(UIGameState::EventE);
    shot("11-event-e", 1.2f);
    if (r.eventE->listItemSelectEvent.size() > 2)
        Press(r.eventE->listItemSelectEvent[2]->m_button.get());
    // Half a second after the press the reveal is still moving; the next frame, two seconds after
    // the press, has it finished.
    shot("12-event-e-reveal", 0.5f);
    shot("13-event-e-revealed", 1.5f);
    Press(r.eventE->btnGroupGift.get());
    manager.SetUIActive(UIGameState::EventF);
    shot("14-event-f", 1.2f);
    Press(r.eventF->listItemSelectEvent[0]->m_button.get());
    shot("14b-event-f-revealed", 1.6f);
    Press(r.eventF->btnGroupGift.get());
    Press(r.eventF->btnRace.get());
    shot("15-event-f-no-tickets", 0.5f);

    manager.SetUIActive(UIGameState::FlipImage);
    shot("16-flip", 1.2f);
    const CardBoard& board = r.flipImage->board();
    // Two of each, then the third gold card.
    int turned[3] = {0, 0, 0};
    // Rounds 0 and 1 press one more card of each kind, as a card is taken only while its kind's
    // count equals the round. Round 2 takes kind 1 alone, whose count goes from 2 to 3 and so
    // stops further presses. With three kinds that makes 2 * 3 + 1 = 7 presses.
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < CardBoard::kCards; ++i) {
            const int kind = static_cast<int>(board.kindAt(i));
            if (board.turned(i) || turned[kind] != round || (round == 2 && kind != 1)) continue;
            ++turned[kind];
            Press(r.flipImage->uIFlipImageItems[static_cast<size_t>(i)]->m_Button.get());
            // No time passes after the winning press, so the next frame is 0.6 seconds into the
            // reveal.
            if (round < 2) shots.Frames(0.1f);
        }
    shot("17-flip-reveal", 0.6f);
    shot("18-flip-prize", 1.4f);
    Press(r.flipImage->btnGroupGift.get());
    shot("19-flip-no-turns", 1.0f);
    // Has to happen while `clock` still exists, since the global pointer refers to it.
    engine::SetCurrentClock(nullptr);
    return failures == 0 ? 0 : 1;
}
