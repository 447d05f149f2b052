/*
 * Runs the daily calendar popup, from showing the days to paying out a claim. Init ties each cell
 * to its day in the shared table once; each showing then works out afresh which days are claimed
 * and which can be claimed. A tap on the current cell, the claim button and a finished advert all
 * end in OnClaim, which pays, updates the cell and closes the popup. The state of a day lives in
 * the table's clampType, which cells and list view both reach by pointer, so Init has to come
 * before the first showing.
 */
#include "game/frontend/screens/rewards/ui_daily_reward.h"

#include <string>

#include "game/app/data/game_data.h"
#include "game/frontend/kit/ads_gateway.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/kit/word_ids.h"
#include "game/frontend/screens/rewards/daily_calendar_rules.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/core/clock.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace {

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The first entry of an item table with `id`.
template <class List>
const auto* FindById(const List& list, int id) {
    for (const auto& item : list)
        if (item.id == id) return &item;
    // The cast gives both returns the same pointer type, which the deduced return type requires.
    return static_cast<const typename List::value_type*>(nullptr);
}

}  // namespace

void UIDailyRewardItem::Start() {
    BindButton(m_button.get(), [this] { OnClick(); });
}

void UIDailyRewardItem::Init(DailyRewardItem* item, GameData* data,
                             UIDailyRewardListView* controller) {
    // Points into the table and copies nothing, so a clampType written by the list view is what
    // Fill and OnClick read. The table must not be reallocated afterwards.
    this->data = item;
    dataManager = data;
    m_controller = controller;
}

void UIDailyRewardItem::SetupData() {
    if (!data || !dataManager || !dataManager->_player) return;
    const PlayerModel& player = *dataManager->_player;
    // Rewrites the day in place, so it has to run before the name and value are read below. Whole
    // weeks count: a dayLogin of 6 changes nothing, 7 to 13 pass week 1.
    if (player.dayLogin > 6)
        UpgradeDayForWeek(*data, player.dayLogin / 7, player.playerLevel,
                          dataManager->dailyRewardData);
    if (dayText) dayText->SetText(data->name);
    const DailyRewardDatabase& table = dataManager->dailyRewardData;
    auto picture = [this](const std::string& path, float scale) {
        if (!rewardImage) return;
        rewardImage->SetSprite(engine::Sprites::Load(path));
        rewardImage->transform().SetLocalScale(engine::Vector3::one() * scale);
    };
    auto band = [](const std::vector<std::string>& list, int k) {
        // An index past the end gives an empty path. So does a negative one, because the cast
        // turns it into a huge number.
        return static_cast<size_t>(k) < list.size() ? list[static_cast<size_t>(k)] : std::string();
    };
    auto item = [&](const auto* entry, const std::string& text, float scale) {
        if (!entry) return;  // a missing item leaves the cell as it was
        if (valueText) valueText->SetText(text);
        picture(entry->itemThumb, scale);
    };
    switch (data->Type) {
        case DailyRewardType::COIN:
            if (valueText) valueText->SetText(std::to_string(data->value));
            picture(band(table.rewardCoinSprites, CoinPictureBand(data->value)), 1.0f);
            break;
        case DailyRewardType::CASH:
            // With an extra value the day is shown as one special box, and the plain amount is not
            // displayed.
            if (data->valueExtra > 0) {
                if (valueText) valueText->SetText("X1");
                picture(table.specialBox, 1.5f);
            } else {
                if (valueText) valueText->SetText(std::to_string(data->value));
                picture(band(table.rewardCashSprites, CashPictureBand(data->value)), 1.0f);
            }
            break;
        case DailyRewardType::NEWWHEEL:
            item(FindById(dataManager->wheelDatas.listWheel, data->value), "X1", 1.0f);
            break;
        case DailyRewardType::NEWhELMET:
            item(FindById(dataManager->helmetDatas.listHelmet, data->value), "X1", 1.0f);
            break;
        case DailyRewardType::NEWCLOTHES:
            item(FindById(dataManager->clothesDatas.listClothes, data->value), "X1", 0.8f);
            break;
        case DailyRewardType::NEWBIKE:
            // Checked here as well as in `item`, because bike->name is read before that call.
            if (const CarData* bike = FindById(dataManager->carDatas.listCar, data->value))
                item(bike, bike->name, 1.0f);
            break;
    }
}

void UIDailyRewardItem::Fill() {
    if (!data) return;
    SetActive(bgChoose, data->clampType == ClampType::CANCLAMP);
    SetActive(claimGroup, data->clampType == ClampType::CLAMPED);
}

void UIDailyRewardItem::ClaimReward() {
    SetActive(bgChoose, false);
    SetActive(claimGroup, true);
}

void UIDailyRewardItem::OnClick() {
    // Without this test a tap on another day would reach OnClaim, which would claim the current
    // day or, with nothing to claim, close the popup.
    if (data && data->clampType == ClampType::CANCLAMP && m_controller) m_controller->OnClaim();
}

void UIDailyRewardListView::Start() {
    BindButton(btnClose.get(), [this] { Hide(); });
    BindButton(btnClaim.get(), [this] { OnClaim(); });
    BindButton(btnWatchAds.get(),
               [this] { AdvertRewardListener::Request(Tolvane::ADTYPE::DAILY_REWARD); });
}

void UIDailyRewardListView::Init(GameData* data, RouteFlowLink* router, UIManager* manager) {
    dataManager = data;
    routeController = router;
    uiManager = manager;
    if (dataManager && !dataReady_) InitData(dataManager->dailyRewardData.listDailyRewards);
}

void UIDailyRewardListView::InitData(std::vector<DailyRewardItem>& days) {
    // Once a run: the week's changes are made to the table in memory.
    if (days.size() != listUIDailyReward.size()) return;
    dataReady_ = true;
    for (DailyRewardItem& day : days) {
        // Days count from 1 and cells from 0. An index of 0 wraps to a huge number and is skipped
        // by the range test.
        const auto cell = static_cast<size_t>(day.index - 1);
        if (cell >= listUIDailyReward.size() || !listUIDailyReward[cell]) continue;
        listUIDailyReward[cell]->Init(&day, dataManager, this);
        listUIDailyReward[cell]->SetupData();
    }
}

void UIDailyRewardListView::OnEnable() {
    adverts_.Listen([this](Tolvane::ADTYPE type) { OnReward(type); });
}

void UIDailyRewardListView::OnDisable() {
    StopCoroutine(delayShowClose_);
    adverts_.Stop();
}

void UIDailyRewardListView::_OnShowStart() {
    // Drops the doubling left by an advert in an earlier showing.
    scaleValue = 1;
    if (btnClose) btnClose->gameObject().SetActive(false);
    if (uiManager) {
        uiManager->UpdateTopBar(false, {}, "", true, true);
        UIManager* manager = uiManager;
        // The top bar keeps this callback and may run it after the popup is gone, so the popup is
        // held weakly.
        engine::WeakRef<UIDailyRewardListView> self(this);
        manager->OnShopTopBar([manager, self] {
            manager->SetUIActive(UIGameState::Shop);
            if (self) self->Hide();
        });
        const bool firstOpen =
            dataManager && dataManager->_player && dataManager->_player->firstOpen;
        manager->SetTouch(!firstOpen);
    }
    FillData();
}

void UIDailyRewardListView::_OnShowCompleted() {
    // Stops a timer still running from before, so that two never overlap.
    StopCoroutine(delayShowClose_);
    delayShowClose_ = StartCoroutine(DelayShowClose());
    if (AdsGateway* ads = AdsGateway::Current())
        ads->ShowMrec(Tolvane::MrecName::Mrec_Default, true);
    // Set even without an advert gateway, since the native banner is put away too and _OnHideStart
    // must bring it back.
    mrecShown_ = true;
    SetNativeBanner(false);
}

void UIDailyRewardListView::_OnHideStart() {
    // Only what this popup showed: the start-up's hide of every popup leaves the slots alone.
    if (!mrecShown_) return;
    mrecShown_ = false;
    if (AdsGateway* ads = AdsGateway::Current()) ads->HideMrec(Tolvane::MrecName::Mrec_Default);
    SetNativeBanner(true);
}

engine::Routine UIDailyRewardListView::DelayShowClose() {
    co_await engine::WaitForSeconds(3.0f);
    if (btnClose) btnClose->gameObject().SetActive(true);
}

void UIDailyRewardListView::SetNativeBanner(bool show) {
    if (!routeController || !routeController->gameLoaded()) return;
    if (dataManager && dataManager->remoteConfig.DecreaseNativeBanner)
        routeController->SetShowNativeBanner(show);
}

void UIDailyRewardListView::FillData() {
    receivedCount = 0;
    currentItem = nullptr;
    const PlayerModel* player =
        dataManager && dataManager->_player ? &*dataManager->_player : nullptr;
    for (const auto& cell : listUIDailyReward) {
        if (!cell || !cell->data || !player) continue;
        DailyRewardItem& day = *cell->data;
        // States are settled for the whole list before any cell is drawn. With a dayLogin of 2
        // only day 3 can become currentItem; without a player the cells are skipped and both claim
        // buttons end up hidden.
        day.clampType =
            DayState(day.index, player->dayLogin, player->canClaimDailyReward, day.clampType);
        if (day.clampType == ClampType::CLAMPED) ++receivedCount;
        if (day.clampType == ClampType::CANCLAMP && day.index == player->dayLogin + 1)
            currentItem = cell.get();
    }
    for (const auto& cell : listUIDailyReward)
        if (cell) cell->Fill();
    UpdateTextReceived();
    _canClaim =
        currentItem && currentItem->data && currentItem->data->clampType == ClampType::CANCLAMP;
    if (btnClaim) btnClaim->gameObject().SetActive(_canClaim);
    if (btnWatchAds) btnWatchAds->gameObject().SetActive(_canClaim);
}

void UIDailyRewardListView::UpdateTextReceived() {
    if (currentItem && txtReceived) txtReceived->SetText(ReceivedText(receivedCount));
}

void UIDailyRewardListView::OnReward(Tolvane::ADTYPE type) {
    if (type != Tolvane::ADTYPE::DAILY_REWARD) return;
    // Claim receives 2 in place of 1. The claim itself is posted to the main thread and does not
    // run inside the advert's callback.
    scaleValue = 2;
    engine::Runtime::Current().mainThread().Post(this, [this] { OnClaim(); });
}

void UIDailyRewardListView::OnClaim() {
    // With nothing left to claim, a claim request just closes the popup. A second request after a
    // payout ends here too, as _canClaim is cleared before paying.
    if (!_canClaim) {
        Hide();
        return;
    }
    if (!dataManager || !currentItem || !currentItem->data ||
        currentItem->data->clampType != ClampType::CANCLAMP)
        return;
    // Claimed and paid at once: the player record is saved before anything is shown.
    _canClaim = false;
    DailyRewardItem& day = *currentItem->data;
    day.clampType = ClampType::CLAMPED;
    const DailyClaim claim =
        DailyCalendar(engine::CurrentClock())
            .Claim(*dataManager, day, scaleValue, LocalizedWord(WordIDs::getcoin));
    currentItem->ClaimReward();
    ++receivedCount;
    UpdateTextReceived();
    if (SoundFX* sounds = SoundFX::Instance()) {
        // An item that was not found plays no sound; rewards that are not items get the ordinary
        // one.
        if (!claim.item)
            sounds->claimRewardSnd();
        else if (claim.itemFound)
            sounds->unlockSnd();
    }
    if (uiManager) uiManager->UpdateMoney();
    if (!claim.toast.empty()) reward_reveal::Toast(claim.toast);
    Hide();
}
