/*
 * Drives the lucky wheel popup and its prize cells. InitGacha builds one cell per table row, and
 * the same index addresses the row, the wheel's sector and the cell in listItemUI. InitUI chooses
 * between a free, advert or cash spin, OnSpin takes the price or requests the advert, and
 * TurnWheel settles the prize before anything moves. Update then turns the wheel while isStart_ is
 * set and hands over to GiveAward at the stop, which shows the prize without paying it.
 */
#include "game/frontend/screens/rewards/ui_popup_spin.h"

#include <cmath>

#include "game/app/data/game_data.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/kit/word_ids.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/core/random.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace {

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

const engine::Color kHighlight{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

// Keeps a copy of the row because OnNormal takes the label's resting colour from it. SetData
// therefore has to run before the first OnNormal, as InitGacha does.
void UIGacharItem::SetData(const RewardModel& data) {
    _data = data;
    const bool cash = data.type == GachaType::CASH;
    const bool coin = data.type == GachaType::GOLD;
    if (iconCash) iconCash->gameObject().SetActive(cash);
    if (iconCoin) iconCoin->gameObject().SetActive(coin);
    if (iconSpin) iconSpin->gameObject().SetActive(data.type == GachaType::SPIN);
    if (value) {
        value->SetText(WheelCellLabel(data.value));
        value->SetColor(data.color);
    }
}

void UIGacharItem::OnHighlight() {
    if (onSelect) onSelect->SetActive(true);
    if (value) value->SetColor(kHighlight);
}

void UIGacharItem::OnNormal() {
    if (onSelect) onSelect->SetActive(false);
    if (value) value->SetColor(_data.color);
}

void UIPopupSpin::Awake() {
    PopupBase::Awake();
    BindButton(btnSpin.get(), [this] { OnSpin(); });
    BindButton(btnClose.get(), [this] { OnClose(); });
    BindButton(btnClaim.get(), [this] { OnClaim(); });
}

void UIPopupSpin::InitGacha(GameData* data, RouteFlowLink* router, UIManager* manager) {
    dataManager = data;
    routeController = router;
    uiManager = manager;
    // A table assigned beforehand wins; the shared one is only the default.
    if (!gachaData && dataManager) gachaData = &dataManager->tableAssets.gachaData;
    // The cells from an earlier call are destroyed before the list forgets them, otherwise a
    // second InitGacha would leave the old ones under the wheel.
    for (const auto& cell : listItemUI)
        if (cell) engine::Object::Destroy(&cell->gameObject());
    listItemUI.clear();
    // Cleared ahead of the checks below, so a failed build leaves no wheel, and both TurnWheel and
    // Update do nothing without one.
    wheel_.reset();
    if (!gachaData || !GachaContent || !GachaItem) return;
    const auto& cells = gachaData->listGacha;
    std::vector<float> rates;
    for (const RewardModel& cell : cells) rates.push_back(cell.rate);
    // The wheel needs the rates of all cells before it can give any cell's angle or running rate,
    // hence the separate loop above.
    wheel_.emplace(rates);
    for (size_t i = 0; i < cells.size(); ++i) {
        UIGacharItem& cell = GachaItem(*GachaContent, cells.size());
        cell.transform().SetLocalEulerAngles({0, 0, wheel_->CellAngle(static_cast<int>(i))});
        cell.SetData(cells[i]);
        cell.rate = wheel_->CumulativeRate(static_cast<int>(i));
        cell.OnNormal();
        listItemUI.push_back(&cell);
    }
}

void UIPopupSpin::OnEnable() {
    adverts_.Listen([this](Tolvane::ADTYPE type) { OnReward(type); });
    InitUI();
    SetActive(RewardPanel, false);
    reward_reveal::Reset(Reward ? &Reward->transform() : nullptr);
}

void UIPopupSpin::OnDisable() {
    adverts_.Stop();
    reward_reveal::Kill(Reward ? &Reward->transform() : nullptr, txtValue.get());
    // A spin left before its stop has been paid already; the wheel just comes to rest.
    if (isStart_) {
        // Jumps straight to the drawn prize's angle and keeps only the part below a full turn as
        // the next start, for example 1845 becomes 45. SetStarted(false) also stops Update from
        // resuming this turn when the popup is enabled again.
        SetWheelAngle(finalAngle_);
        startAngle_ = std::fmod(finalAngle_, 360.0f);
        SetStarted(false);
    }
}

void UIPopupSpin::_OnShowStart() {
    if (btnSpin) btnSpin->gameObject().SetActive(true);
    SetStarted(false);
    if (!uiManager) return;
    uiManager->UpdateTopBar(false, {}, "", true, true);
    UIManager* manager = uiManager;
    engine::WeakRef<UIPopupSpin> self(this);
    manager->OnShopTopBar([manager, self] {
        manager->SetUIActive(UIGameState::Shop);
        if (self) self->Hide();
    });
    // TurnWheel switches touch off and OnClaim switches it back on. Restoring it here covers a
    // popup that was left between the two.
    manager->SetTouch(true);
}

// The single place where isStart_ changes, so the flag and the buttons stay in step: during a turn
// the spin button is hidden and the close button cannot be pressed.
void UIPopupSpin::SetStarted(bool started) {
    isStart_ = started;
    if (btnSpin) btnSpin->gameObject().SetActive(!started);
    if (btnClose) btnClose->SetInteractable(!started);
}

void UIPopupSpin::InitUI() {
    if (!dataManager || !dataManager->_player) return;
    const PlayerModel& player = *dataManager->_player;
    const SpinMode mode = ChooseSpinMode(player.freeSpin, player.spinCount);
    // OnSpin acts on this stored type, so InitUI has to run after the spin counters change or the
    // button would charge by the old mode.
    spinType = mode.type;
    SetActive(adsGroup, mode.type == SpinType::Ads);
    SetActive(cashGroup, mode.type == SpinType::Cash);
    if (mode.type == SpinType::Cash) {
        currentSpinPrice = mode.price;
        if (cashText) cashText->SetText(std::to_string(currentSpinPrice));
    }
    if (buttonText) {
        // A cash spin shows its price through cashGroup, so the plain label is hidden for it.
        buttonText->gameObject().SetActive(mode.type != SpinType::Cash);
        buttonText->SetText(
            LocalizedWord(mode.type == SpinType::Free ? WordIDs::freespin : WordIDs::spin));
    }
}

void UIPopupSpin::OnSpin() {
    // The isStart_ check keeps a second press during a turn from paying again or replacing the
    // drawn prize.
    if (isStart_ || !dataManager || !dataManager->_player) return;
    PlayerModel& player = *dataManager->_player;
    switch (spinType) {
        case SpinType::Cash:
            // The price must be covered in full: with a price of 10, a balance of 9 gives the
            // error message and 10 is enough.
            if (player.cashCurrency < currentSpinPrice) {
                reward_reveal::Toast(LocalizedWord(WordIDs::enoughmoney), ToastType::Error);
                return;
            }
            dataManager->OnCashCurrencyChanged(-currentSpinPrice, "BuySpin");
            if (uiManager) uiManager->UpdateMoney();
            TurnWheel();
            return;
        case SpinType::Ads:
            // Nothing turns yet; the wheel starts from OnReward once the advert's reward is
            // reported.
            AdvertRewardListener::Request(Tolvane::ADTYPE::SPIN);
            return;
        case SpinType::Free:
            // Taken off before TurnWheel, whose InitUI call reads the reduced number when choosing
            // the next mode.
            --player.freeSpin;
            dataManager->Save(false);
            TurnWheel();
            return;
    }
}

void UIPopupSpin::OnReward(Tolvane::ADTYPE type) {
    if (type == Tolvane::ADTYPE::SPIN && !isStart_) TurnWheel();
}

void UIPopupSpin::TurnWheel() {
    // Checks the player and data for the whole spin; PayAward uses both without testing them
    // again.
    if (!wheel_ || wheel_->cells() < 2 || !dataManager || !dataManager->_player) return;
    UpdateCurrentSector(1);
    currentLerpRotationTime_ = 0.0f;
    // The index stays fixed until the wheel has stopped, since FinalAngle, PayAward and GiveAward
    // must all refer to the same row. The previous index goes in as the last argument.
    gachaAward = wheel_->Draw(engine::GlobalRandom(), randomReward, gachaAward);
    // The day's count and the button's mode move on before the prize, so a free-spin prize
    // is offered from the next time the wheel opens.
    ++dataManager->_player->spinCount;
    InitUI();
    PayAward(gachaData->listGacha[static_cast<size_t>(gachaAward)]);
    finalAngle_ = wheel_->FinalAngle(gachaAward);
    // From here Update moves the wheel, so the elapsed time and final angle have to be set
    // already.
    SetStarted(true);
    if (uiManager) uiManager->SetTouch(false);
    engine::WeakRef<UIPopupSpin> self(this);
    Invoke(
        [] {
            if (SoundFX* sounds = SoundFX::Instance()) sounds->SpinSnd();
        },
        0.25f);
}

void UIPopupSpin::PayAward(const RewardModel& prize) {
    switch (prize.type) {
        case GachaType::SPIN:
            // Free spins are a plain counter on the player, so this branch saves explicitly, while
            // the currencies go through their own change methods.
            dataManager->_player->freeSpin += prize.value;
            dataManager->Save(false);
            break;
        case GachaType::CASH:
            dataManager->OnCashCurrencyChanged(prize.value, "Spin");
            break;
        case GachaType::GOLD:
            dataManager->OnCoinCurrencyChanged(prize.value, "Spin");
            break;
    }
}

void UIPopupSpin::SetWheelAngle(float angle) {
    if (Circle) Circle->transform().SetLocalEulerAngles({0, 0, angle});
}

void UIPopupSpin::Update() {
    if (!isStart_ || !wheel_) return;
    currentLerpRotationTime_ += engine::Time::deltaTime();
    const bool stop = currentLerpRotationTime_ >= LuckyWheel::kSpinSeconds;
    // Clamping makes the last frame land exactly on the end of the turn: with a 5 second spin,
    // 4.99 plus a frame of 0.02 counts as 5 and not 5.01.
    if (stop) currentLerpRotationTime_ = LuckyWheel::kSpinSeconds;
    const float angle = wheel_->AngleAt(startAngle_, finalAngle_, currentLerpRotationTime_);
    SetWheelAngle(angle);
    const int cell = wheel_->CellUnderPointer(angle);
    // Colours are touched only when the pointer crosses into another cell; the old cell is reset
    // before the new one lights up, so one highlight moves round the wheel.
    if (cell != currentSector) {
        if (currentSector >= 0 && static_cast<size_t>(currentSector) < listItemUI.size() &&
            listItemUI[static_cast<size_t>(currentSector)])
            listItemUI[static_cast<size_t>(currentSector)]->OnNormal();
        currentSector = cell;
        if (listItemUI[static_cast<size_t>(cell)])
            listItemUI[static_cast<size_t>(cell)]->OnHighlight();
    }
    // Tested after the angle and highlight are applied, so the final frame is drawn before the
    // turn is closed.
    if (!stop) return;
    SetStarted(false);
    // The next turn starts from the resting angle without its full turns, which keeps the value
    // from growing with each spin.
    startAngle_ = std::fmod(finalAngle_, 360.0f);
    GiveAward();
}

void UIPopupSpin::UpdateCurrentSector(int sector) {
    const int n = static_cast<int>(listItemUI.size());
    if (n == 0) return;
    if (currentSector >= 0 && currentSector < n && listItemUI[static_cast<size_t>(currentSector)])
        listItemUI[static_cast<size_t>(currentSector)]->OnNormal();
    // Counts backwards and wraps into 0 to n - 1. With 8 cells, sector 1 gives (-1 + 8) % 8 = 7
    // and sector 8 gives 0. The inner + n is needed because % keeps the sign of a negative number
    // in C++.
    currentSector = ((-sector) % n + n) % n;
    if (listItemUI[static_cast<size_t>(currentSector)])
        listItemUI[static_cast<size_t>(currentSector)]->OnHighlight();
}

void UIPopupSpin::GiveAward() {
    const RewardModel& prize = gachaData->listGacha[static_cast<size_t>(gachaAward)];
    engine::WeakRef<UIPopupSpin> self(this);
    Invoke(
        [self, prize] {
            if (!self) return;
            if (self->txtValue) self->txtValue->SetText(std::to_string(prize.value));
            if (prize.type != GachaType::SPIN && self->rewardTypeText)
                self->rewardTypeText->SetText(
                    LocalizedWord(prize.type == GachaType::GOLD ? WordIDs::gold : WordIDs::cash));
            if (self->Reward) {
                const std::string& picture = prize.type == GachaType::GOLD   ? self->rewardCoin
                                             : prize.type == GachaType::CASH ? self->rewardCash
                                                                             : self->rewardSpin;
                self->Reward->SetSprite(engine::Sprites::Load(picture));
            }
            SetActive(self->RewardPanel, true);
            reward_reveal::Reset(self->Reward ? &self->Reward->transform() : nullptr);
            reward_reveal::Play(self->Reward ? &self->Reward->transform() : nullptr, [] {
                if (SoundFX* sounds = SoundFX::Instance()) sounds->coinSnd();
            });
        },
        0.25f);
}

void UIPopupSpin::OnClaim() {
    if (uiManager) {
        // PayAward makes no UpdateMoney call for the prize, so the shown balance is refreshed at
        // the claim.
        uiManager->UpdateMoney();
        uiManager->SetTouch(true);
    }
    // Without a picture there is no shrink to wait for, so the panel closes at once.
    if (!Reward) {
        SetActive(RewardPanel, false);
        return;
    }
    engine::WeakRef<UIPopupSpin> self(this);
    engine::DOScale(Reward->transform(), 0.0f, 0.25f).OnComplete([self] {
        if (!self) return;
        SetActive(self->RewardPanel, false);
        reward_reveal::Reset(self->Reward ? &self->Reward->transform() : nullptr);
    });
}

void UIPopupSpin::OnClose() {
    if (uiManager) uiManager->UpdateTopBar(false, {}, "", false, false);
    Hide();
}
