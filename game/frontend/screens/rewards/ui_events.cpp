/*
 * Runs a weekly event's screen, from its stage cells to its race tickets, countdown and prize
 * payment. Init builds one cell per stage of the event's table, and each opening goes through
 * Fill, which updates the week, redraws the cells and checks the free tickets. A tap on a cell
 * passes through TapStage to the screen, which pays and saves first and then plays the reveal.
 * Cells and screen work on the same stage records in the data manager, so a changed status needs a
 * redraw but no copying back. The policy selects event E or F and has to be set before Init, which
 * already reads the table through it.
 */
#include "game/frontend/screens/rewards/ui_events.h"

#include <string>

#include "game/app/data/game_data.h"
#include "game/app/shared/helpers.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/kit/ui_anim_button_event.h"
#include "game/frontend/kit/word_ids.h"
#include "game/frontend/screens/garage/garage_controller.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/core/clock.h"
#include "platform/device/vibration.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace {

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

EventTickets Tickets() {
    return EventTickets(engine::CurrentClock());
}

// The garage behind the screens shows the player's current bike.
void ShowCurrentBike(GameData* data) {
    // Uses the bike the data manager reports as current, so after a claim GrantBike has to run
    // first. Without a garage instance nothing is shown.
    GarageController* garage = GarageController::Instance();
    if (garage && data) garage->OnSelectCar(data->currentCar());
}

}  // namespace

void UISelectEvent::Start() {
    BindButton(m_button.get(), [this] { OnClaimReward(); });
}

// Keeps the stage's address, not a copy: the table's stage list must not be resized while cells
// point into it, unless Init rebuilds them.
void UISelectEvent::SetData(EventLevelData* stage, UIEvents* screen, GameData* manager) {
    data = stage;
    uiEvent = screen;
    dataManager = manager;
    FillData();
}

void UISelectEvent::FillData() {
    if (!data || !uiEvent) return;
    const EventScreenPolicy& policy = uiEvent->policy;
    EventLevelDatas* table = uiEvent->table();
    // The prize swap comes before anything is drawn, because the picture and value below are read
    // from the same stage record.
    if (policy.grantsBikes && dataManager && table)
        SwapWeeklyPrize(*data, *table, dataManager->currentWeek);
    if (txtNumber) txtNumber->SetText(std::to_string(data->id));
    if (txtName) txtName->SetText("RACE " + std::to_string(data->id));
    std::string picture = data->itemThumb;
    if (policy.grantsBikes && data->typeEventReward == EventRewardType::ITEM && dataManager) {
        const auto& bikes = dataManager->carDatas.listCar;
        // Bike ids count from 1 and the list from 0: a reward value of 3 reads bikes[2]. A value
        // of 0 becomes -1, which turns into a huge unsigned index, fails the bounds check and
        // leaves the stage's own picture in place.
        const auto index = static_cast<size_t>(data->valueItemReward - 1);
        if (index < bikes.size()) picture = bikes[index].itemThumb;
    }
    if (thumbItemEvent) thumbItemEvent->SetSprite(engine::Sprites::Load(picture));
    const StageValue value = ValueOf(*data, policy);
    if (txtValueReward) {
        // Chest and amount exclude each other: the text object is hidden exactly when the chest is
        // shown.
        txtValueReward->gameObject().SetActive(!value.showsChest);
        if (value.text) txtValueReward->SetText(*value.text);
    }
    SetActive(groupChest, value.showsChest);
    FillStatus();
}

// Redraws just what depends on the status, so a claim can call it without reloading the picture.
// Complete swaps bgNormal for bgSelect and plays the highlight; Claimped keeps bgNormal and adds
// bgComplete on top.
void UISelectEvent::FillStatus() {
    if (!data) return;
    const StatusEvent status = data->statusEvent;
    SetActive(bgNormal, status != StatusEvent::Complete);
    SetActive(bgSelect, status == StatusEvent::Complete);
    SetActive(bgComplete, status == StatusEvent::Claimped);
    if (!animButtonEvent) return;
    if (status == StatusEvent::Complete)
        animButtonEvent->AnimHightLight();
    else
        animButtonEvent->StopAnim();
}

void UISelectEvent::OnClaimReward() {
    if (!data) return;
    switch (TapStage(*data)) {
        case StageTap::Claim:
            if (uiEvent) uiEvent->OnClaimReward(this);
            return;
        case StageTap::AlreadyClaimed:
            reward_reveal::Toast(LocalizedWord(WordIDs::toastnotrecived), ToastType::Notice);
            return;
        case StageTap::NotComplete:
            reward_reveal::Toast(LocalizedWord(WordIDs::toastnotcomplete), ToastType::Error);
            return;
    }
}

// Points into the data manager, so changes made through it reach the data that is saved. Null
// before Init has supplied a manager.
EventLevelDatas* UIEvents::table() const {
    if (!dataManager) return nullptr;
    return policy.kind == EventsType::EventF ? &dataManager->eventFLevelDatas
                                             : &dataManager->eventELevelDatas;
}

// Pairs the event's ticket count with its last claim time. Empty until the event data exists, so
// callers check it before use.
std::optional<TicketWallet> UIEvents::wallet() const {
    if (!dataManager || !dataManager->_eventData) return std::nullopt;
    EventData& events = *dataManager->_eventData;
    if (policy.kind == EventsType::EventF)
        return TicketWallet{events.freeTicketEventF, events.lastClaimFreeTicketF};
    return TicketWallet{events.freeTicketEventE, events.lastClaimFreeTicketE};
}

void UIEvents::Start() {
    BindButton(btnRace.get(), [this] { OnRace(); });
    BindButton(btnNext.get(), [this] { OnNextAction(); });
    BindButton(btnGroupGift.get(), [this] { OnHideGroupGift(); });
    BindButton(btnFullTicket.get(), [this] { OnFullTicket(); });
    BindButton(btnCloseRaceFail.get(), [this] { SetActive(popRaceFail, false); });
}

// May run again: old cells are destroyed and rebuilt. The three pointers are stored before the
// early return, so a screen lacking its list or cell factory still knows its data and router.
void UIEvents::Init(GameData* data, RouteFlowLink* router, UIManager* manager) {
    dataManager = data;
    routeController = router;
    uiManager = manager;
    EventLevelDatas* stages = table();
    if (!stages || !Content || !itemPrefab) return;
    // The grand prize: event E's first special stage, event F's tenth stage.
    std::string grand;
    if (policy.grantsBikes) {
        for (const EventLevelData& stage : stages->listEventLevel)
            if (stage.typeEventReward == EventRewardType::SPECIAL) {
                grand = stage.itemThumb;
                break;
            }
    } else if (stages->listEventLevel.size() > 9) {
        grand = stages->listEventLevel[9].itemThumb;
    }
    if (thumbGrandReward && !grand.empty())
        thumbGrandReward->SetSprite(engine::Sprites::Load(grand));
    // Clearing the list drops just the weak references, so the cell objects have to be destroyed
    // first or they would stay under Content.
    for (const auto& cell : listItemSelectEvent)
        if (cell) engine::Object::Destroy(&cell->gameObject());
    listItemSelectEvent.clear();
    // Taken by reference because the cell stores the address; a copy would dangle after the loop
    // step.
    for (EventLevelData& stage : stages->listEventLevel) {
        UISelectEvent& cell = itemPrefab(*Content);
        cell.SetData(&stage, this, dataManager);
        listItemSelectEvent.push_back(&cell);
    }
}

void UIEvents::OnEnable() {
    // Paired with Stop in OnDisable, so the callback, which holds a bare this, listens while the
    // screen is enabled.
    adverts_.Listen([this](Tolvane::ADTYPE type) { OnReward(type); });
}

void UIEvents::OnDisable() {
    gifts.Kill();
    adverts_.Stop();
}

void UIEvents::_OnShowStart() {
    if (uiManager) {
        // The back action captures these pointers by value and not the screen itself, so it does
        // not depend on this object when it runs.
        UIManager* manager = uiManager;
        GameData* data = dataManager;
        // Event E may have put a prize bike on the stand; home shows the bike in use.
        const bool showBike = policy.grantsBikes;
        manager->UpdateTopBar(
            true,
            [manager, data, showBike] {
                if (showBike) ShowCurrentBike(data);
                manager->SetUIActive(UIGameState::Home);
            },
            "EVENTS", false, true);
    }
    // Fill comes first because it picks the cell that AutoScroll brings into view.
    Fill();
    if (!policy.grantsBikes) AutoScroll();
}

void UIEvents::ResetGift() {
    gifts.Reset();
}

void UIEvents::Fill() {
    EventLevelDatas* stages = table();
    if (!stages || !dataManager) return;
    // Done before the cells are drawn, so they show the stages as they stand after the week check.
    if (ResetEventWeek(*stages, dataManager->currentWeek)) dataManager->SaveEventData();
    if (btnGroupGift) btnGroupGift->gameObject().SetActive(false);
    SetActive(popRaceFail, false);
    SetActive(ContentEvent, true);
    SetActive(BG, true);
    if (btnNext) btnNext->gameObject().SetActive(false);
    // The race buttons stay up while the current level is within the list: with 10 stages, level
    // 10 shows them and level 11 hides them. The cast keeps the comparison signed.
    SetActive(groupBtn,
              static_cast<int>(stages->listEventLevel.size()) >= stages->currentLevelIndex);
    ResetGift();
    for (const auto& cell : listItemSelectEvent) {
        if (!cell) continue;
        cell->FillData();
        if (policy.grantsBikes || !cell->data) continue;
        // Event F scrolls to the last stage raced.
        const StatusEvent status = cell->data->statusEvent;
        // Later matches overwrite earlier ones: with stages 1 to 3 claimed and 4 complete, cell 4
        // is chosen. When nothing is chosen yet, the line below falls back to the first cell with
        // data.
        if (status == StatusEvent::Complete || status == StatusEvent::Claimped)
            currentItemEvent = cell.get();
        if (!currentItemEvent) currentItemEvent = cell.get();
    }
    if (const auto tickets = wallet(); tickets && Tickets().RefillOnOpen(*tickets))
        dataManager->SaveEventData();
    RefreshTickets();
}

void UIEvents::RefreshTickets() {
    const auto tickets = wallet();
    if (!tickets) return;
    if (txtFreeTicket) txtFreeTicket->SetText(EventTickets::CountText(tickets->tickets));
    if (txtTimeRemainingClaimTicket)
        txtTimeRemainingClaimTicket->SetText(Tickets().CountdownText(*tickets));
}

void UIEvents::AutoScroll() {
    if (!currentItemEvent || !contentPanel || !viewPort || !scrollRect) return;
    Helpers::BringChildIntoView(&engine::RectTransformOf(currentItemEvent->gameObject()),
                                contentPanel.get(), viewPort.get(), scrollRect.get(), false, 0.5f);
}

// Runs each frame. Setting Ended stops the event countdown, as the block is entered just while the
// event is happening; the ticket part goes on regardless.
void UIEvents::Update() {
    EventLevelDatas* stages = table();
    if (!stages || !dataManager || !dataManager->_eventData) return;
    if (stages->statusEvent == EventStatus::Happenning) {
        const EventData& events = *dataManager->_eventData;
        const EventTimeLeft left = TimeLeft(
            policy.kind == EventsType::EventF ? events.timeEndEventF : events.timeEndEventE,
            engine::CurrentClock().UtcNow());
        if (txtTimeRemainingEvent) txtTimeRemainingEvent->SetText(left.text);
        if (left.ended) stages->statusEvent = EventStatus::Ended;
    }
    const auto tickets = wallet();
    if (!tickets) return;
    // Saving hangs on Tick's result, which keeps the event data from being written on each frame,
    // while the texts are refreshed every time.
    if (Tickets().Tick(*tickets)) dataManager->SaveEventData();
    RefreshTickets();
}

// With no tickets left it opens the fail popup and never asks the router.
void UIEvents::OnRace() {
    const auto tickets = wallet();
    if (!tickets || !dataManager) return;
    if (tickets->tickets <= 0) {
        SetActive(popRaceFail, true);
        return;
    }
    // The ticket goes only with a race the router takes (not offline, not mid-start).
    if (!routeController || !routeController->OnRace(policy.kind)) return;
    Tickets().Spend(*tickets);
    dataManager->SaveEventData();
    RefreshTickets();
}

void UIEvents::OnFullTicket() {
    SetActive(popRaceFail, false);
    // This merely asks for the advert; tickets are added in OnReward once the reward is reported.
    AdvertRewardListener::Request(Tolvane::ADTYPE::TICKET_EVENT);
}

void UIEvents::OnReward(Tolvane::ADTYPE type) {
    // Rewards of other advert types can arrive here too and must not fill this wallet.
    if (type != Tolvane::ADTYPE::TICKET_EVENT || !dataManager) return;
    if (const auto tickets = wallet(); tickets && Tickets().FillByAdvert(*tickets))
        dataManager->SaveEventData();
    RefreshTickets();
}

// The caller has checked dataManager and saves afterwards. currentCarIndex takes the id counted
// from 1, not the list index: bike 3 marks bikes[2] as owned but stores 3. An id outside the list
// changes nothing.
void UIEvents::GrantBike(int bikeId) {
    auto& bikes = dataManager->carDatas.listCar;
    const auto index = static_cast<size_t>(bikeId - 1);
    if (index >= bikes.size() || !dataManager->_player) return;
    bikes[index].isOwner = true;
    dataManager->_player->currentCarIndex = bikeId;
}

void UIEvents::OnClaimReward(UISelectEvent* cell) {
    if (!cell || !cell->data || !dataManager) return;
    currentItemEvent = cell;
    // Keeps the gift overlay from being dismissed until the reveal reports its end.
    canPlay = false;
    const StagePrize prize = PrizeOf(*cell->data, policy);
    // The claimed status and everything the stage pays are saved now, before any reveal.
    if (prize.bikeId > 0) GrantBike(prize.bikeId);
    if (prize.coins > 0) dataManager->OnCoinCurrencyChanged(prize.coins, "EventReward");
    if (prize.cash > 0) dataManager->OnCashCurrencyChanged(prize.cash, "EventReward");
    dataManager->Save(true);
    if (prize.bikeId > 0) {
        // The garage behind the screen shows the bike until the next button.
        SetActive(ContentEvent, false);
        SetActive(BG, false);
        if (btnNext) btnNext->gameObject().SetActive(true);
        // A bike that comes with coins or cash needs two steps, bike first and money on the next
        // button; a bike alone lets that button start a race. The money is already paid, so
        // pendingReveal_ just feeds the animation.
        nextStep_ = prize.coins > 0 || prize.cash > 0 ? NextStep::RevealMoney : NextStep::Race;
        pendingReveal_ = prize;
        ShowCurrentBike(dataManager);
    } else {
        ExcuteAnim(prize.coins, prize.cash);
    }
    cell->FillStatus();
    if (uiManager) uiManager->UpdateMoney();
}

// Does one of two things depending on nextStep_. The money branch restores the list that the bike
// view had hidden and sets the step back to Race before the reveal starts.
void UIEvents::OnNextAction() {
    if (nextStep_ == NextStep::Race) {
        OnRace();
        return;
    }
    SetActive(ContentEvent, true);
    SetActive(BG, true);
    if (btnNext) btnNext->gameObject().SetActive(false);
    nextStep_ = NextStep::Race;
    ExcuteAnim(pendingReveal_.coins, pendingReveal_.cash);
}

void UIEvents::ExcuteAnim(int coins, int cash) {
    if (btnGroupGift) btnGroupGift->gameObject().SetActive(true);
    engine::Handheld::Vibrate(200);
    if (SoundFX* sounds = SoundFX::Instance()) sounds->vibrateSnd();
    // The reveal can finish after the screen is gone, so its callback holds a weak reference and
    // checks it.
    engine::WeakRef<UIEvents> self(this);
    gifts.Reveal(coins, cash, [self] {
        if (self) self->canPlay = true;
    });
}

// Taps during the reveal are ignored; canPlay turns true again in the callback given to
// gifts.Reveal.
void UIEvents::OnHideGroupGift() {
    if (!canPlay) return;
    if (btnGroupGift) btnGroupGift->gameObject().SetActive(false);
    if (uiManager) uiManager->UpdateMoney();
    ResetGift();
}
