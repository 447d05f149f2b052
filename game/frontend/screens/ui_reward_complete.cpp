/*
 * Shows the rewards of a race as three texts that count up in turn, and controls the advert button
 * beside them. SetData stores the numbers and zeroes the texts; PlayAnimText then starts CountUp
 * from the stored numbers, so SetData has to come first. StopCounts clears the running counts
 * before a new run and when the panel is disabled. The advert button appears once the panel has
 * opened and is hidden again on disable.
 */
#include "game/frontend/screens/ui_reward_complete.h"

#include <string>

#include "game/app/shared/text_extension.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/kit/ui_button_ads.h"
#include "game/frontend/screens/random_scale_reward.h"
#include "platform/loop/routine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

// Both the length of a count and the wait after it, so one ends as the next begins: starts at 0,
// 0.5 and 1.0 s, all done at about 1.5 s.
constexpr float kCountSeconds = 0.5f;

// Parameters are taken by value because the coroutine goes on after PlayAnimText has returned,
// when references to its arguments could dangle.
engine::Routine CountUp(engine::WeakRef<engine::Text> player, int playerValue,
                        engine::WeakRef<engine::Text> level, int levelValue,
                        engine::WeakRef<engine::Text> exp, int expValue) {
    TextExtension::DONumber(player.get(), kCountSeconds, 0.0f, static_cast<float>(playerValue), {});
    co_await engine::WaitForSeconds(kCountSeconds);
    TextExtension::DONumber(level.get(), kCountSeconds, 0.0f, static_cast<float>(levelValue), {});
    co_await engine::WaitForSeconds(kCountSeconds);
    TextExtension::DONumber(exp.get(), kCountSeconds, 0.0f, static_cast<float>(expValue), {});
}

}  // namespace

void UIRewardComplete::Start() {
    BindButton(adsBtn.get(), [this] { OnAdsClick(); });
}

void UIRewardComplete::OnDisable() {
    UIAnimBase::OnDisable();
    if (adsBtn) adsBtn->gameObject().SetActive(false);
    StopCounts();
}

void UIRewardComplete::_OnShowCompleted() {
    if (adsBtn) adsBtn->gameObject().SetActive(true);
}

void UIRewardComplete::SetData(int _playerReward, int _levelReward, int _totalReward, int _exp,
                               int _coinCollected, int _cashCollected) {
    for (engine::Text* text : {txtPlayerReward.get(), txtLevelReward.get(), txtExpReward.get()})
        if (text) text->SetText("0");
    if (coinCollected) coinCollected->SetText("+" + std::to_string(_coinCollected));
    if (cashCollected) cashCollected->SetText("+" + std::to_string(_cashCollected));
    playerReward = _playerReward;
    levelReward = _levelReward;
    totalReward = _totalReward;
    expReward = _exp;
    // Undoes OnWatchAdsSuccess, so the button reacts again for a new result.
    if (adsBtn) adsBtn->SetInteractable(true);
    if (animAds) animAds->SetEnabled(true);
    if (randomScaleReward) randomScaleReward->SetData(totalReward, this);
}

void UIRewardComplete::PlayAnimText() {
    if (randomScaleReward) randomScaleReward->gameObject().SetActive(true);
    // A second call during a count would otherwise leave two routines writing to the same texts.
    StopCounts();
    StartCoroutine(CountUp(txtPlayerReward, playerReward, txtLevelReward, levelReward, txtExpReward,
                           expReward));
}

void UIRewardComplete::OnWatchAdsSuccess() {
    if (adsBtn) adsBtn->SetInteractable(false);
    if (animAds) animAds->SetEnabled(false);
}

void UIRewardComplete::OnAdsClick() {
    if (SoundFX* fx = SoundFX::Instance()) fx->ClickSnd();
    if (randomScaleReward) randomScaleReward->OnWatchAdsClick();
}

void UIRewardComplete::StopCounts() {
    // Both steps are needed: stopping the routine does not stop a count it has already started,
    // and killing that count does not keep the routine from starting the next. Any other coroutine
    // of this component stops here too.
    StopAllCoroutines();
    for (engine::Text* text : {txtPlayerReward.get(), txtLevelReward.get(), txtExpReward.get()})
        if (text) engine::Tweens::Kill(*text);
}
