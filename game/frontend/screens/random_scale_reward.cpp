/*
 * Connects a sweeping multiplier bar to a rewarded advert. Update feeds the bar the cells' values
 * and shows where it stands, a click freezes it and requests the advert, and the gateway's reward
 * event brings the payout back. The bar holds the sweep and payout state, while this component
 * handles the widgets, the coins and the subscription, which lasts from enable to disable.
 */
#include "game/frontend/screens/random_scale_reward.h"

#include "game/app/data/data_manager.h"
#include "game/frontend/kit/ads_gateway.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/kit/ui_toast.h"
#include "game/frontend/screens/ui_reward_complete.h"
#include "platform/core/format.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

void RandomScaleReward::Start() {
    itemCount = static_cast<int>(rewardsUI.size());
    if (itemCount == 0) return;
    if (rewardsUI.front()) startX = rewardsUI.front()->transform().localPosition().x;
    if (rewardsUI.back()) endX = rewardsUI.back()->transform().localPosition().x;
}

void RandomScaleReward::OnEnable() {
    if (AdsGateway* ads = AdsGateway::Current())
        if (auto* event = ads->RewardCompleted())
            rewardHandle_ = event->Subscribe(
                *this, [this](Tolvane::ADTYPE type) { OnRewardComplete(static_cast<int>(type)); });
    bar_.Run();
}

void RandomScaleReward::OnDisable() {
    if (AdsGateway* ads = AdsGateway::Current())
        if (auto* event = ads->RewardCompleted()) event->Unsubscribe(rewardHandle_);
    rewardHandle_ = {};
}

void RandomScaleReward::Update() {
    if (!bar_.isActive() || !scaleText) return;
    std::vector<int> cells;
    cells.reserve(rewardsUI.size());
    // A missing cell counts as 0 rather than being skipped, so that indexes still line up with the
    // highlight images.
    for (const auto& cell : rewardsUI) cells.push_back(cell ? cell->scaleValue : 0);
    bar_.Advance(engine::Time::deltaTime(), speed, cells);
    if (cells.empty()) return;
    ShowHighlight(bar_.currentItemIndex());
    scaleText->SetText(engine::ToString(bar_.rewardScale()));
}

void RandomScaleReward::SetData(int _rewardDefault, UIRewardComplete* panel) {
    uIRewardComplete = panel;
    bar_.Reset(_rewardDefault);
    ShowHighlight(0);
    if (scaleText) scaleText->SetText(engine::ToString(_rewardDefault));
}

void RandomScaleReward::OnWatchAdsClick() {
    // Frozen before the advert is requested, so the payout is for the cell that was lit at the
    // click.
    bar_.Freeze();
    if (AdsGateway* ads = AdsGateway::Current()) ads->ShowReward(Tolvane::ADTYPE::COMPLETE_X3, {});
}

void RandomScaleReward::OnRewardComplete(int adType) {
    if (adType != static_cast<int>(Tolvane::ADTYPE::COMPLETE_X3)) return;
    // An empty result means there is nothing to pay, and the coins, sound, toast and panel are all
    // left alone.
    const std::optional<int> extra = bar_.TakePayout();
    if (!extra) return;
    GameData* data = dataManager ? dataManager : DataManager::Instance;
    // This is added on top of the total that was already paid.
    if (data) data->OnCoinCurrencyChanged(*extra, "X3Reward");
    if (SoundFX* fx = SoundFX::Instance()) fx->coinSnd();
    if (UIToast* toast = UIToast::Instance())
        toast->Toast(engine::Format("You have received {0} coins!", bar_.shownReward()), true,
                     ToastType::Notice, 0.5f, false, true);
    if (uIRewardComplete) uIRewardComplete->OnWatchAdsSuccess();
}

void RandomScaleReward::ShowHighlight(int index) {
    // Skips the loop while the sweep stays on one cell. The index starts at -1, so the first real
    // index always sets the images.
    if (index == shownIndex_) return;
    for (size_t i = 0; i < listImageSelect.size(); ++i)
        if (listImageSelect[i]) listImageSelect[i]->SetActive(static_cast<int>(i) == index);
    shownIndex_ = index;
}
