/*
 * Pays the pending level-up reward and plays it back as a chain of tweens: PrepareShow pays and
 * blanks the display, _OnShowCompleted plays the badge, AfterBadge counts the level up, and Reveal
 * shows each reward in turn. StartGame has to run first, since it supplies the data and the level
 * the first count starts from. lastLevel links one show to the next: it holds the old level until
 * the count ends and then takes the new one. The callbacks hold weak references, so a popup
 * destroyed midway ends the chain.
 */
#include "game/frontend/screens/ui_popup_level_up.h"

#include <string>
#include <vector>

#include "game/app/data/game_data.h"
#include "game/app/shared/text_extension.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/kit/ui_scale_anim_base.h"
#include "game/frontend/screens/level_up_show.h"
#include "platform/device/vibration.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// Half a turn about the y axis; Reveal rotates the icon from here back to zero.
const engine::Vector3 kRevealTurn{0.0f, -180.0f, 0.0f};

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Scale zero keeps the icon out of sight until Reveal grows it.
void ResetIcon(engine::Image* icon) {
    if (!icon) return;
    icon->transform().SetLocalScale(engine::Vector3::zero());
    icon->transform().SetLocalEulerAngles(kRevealTurn);
}

}  // namespace

void UIPopupLevelUp::StartGame(GameData* data) {
    dataManager = data;
    // With no data or player, playerLevel() returns lastLevel itself, so the field keeps its
    // value.
    lastLevel = playerLevel();
    BindButton(closeBtn.get(), [this] { Hide(); });
}

int UIPopupLevelUp::playerLevel() const {
    return dataManager && dataManager->_player ? dataManager->_player->playerLevel : lastLevel;
}

void UIPopupLevelUp::PrepareShow() {
    if (levelText) levelText->SetText(std::to_string(lastLevel));
    if (coinText) coinText->SetText("0");
    if (cashText) cashText->SetText("0");
    if (levelAnim) levelAnim->gameObject().SetActive(false);
    if (dataManager) {
        // Copied before the claim, because the reveals run later and take their amounts from these
        // copies.
        currentCoinReward = dataManager->currentCoinReward;
        currentCashReward = dataManager->currentCashReward;
        // Paid now, so a popup closed early loses nothing.
        dataManager->ClaimLevelupReward();
    }
    SetActive(coinGroup, false);
    SetActive(cashgroup, false);
    ResetIcon(RewardCoin.get());
    ResetIcon(RewardCash.get());
    // The badge already shows the new level while levelText shows the old one: going from 4 to 5,
    // the text reads 4, the badge 5, and AfterBadge counts between them.
    if (levelAnimText) levelAnimText->SetText(std::to_string(playerLevel()));
}

void UIPopupLevelUp::_OnShowCompleted() {
    // Without a badge the sequence goes straight on, so the level and the rewards still appear.
    if (!levelAnim) {
        AfterBadge();
        return;
    }
    levelAnim->PreAnimIn();
    levelAnim->gameObject().SetActive(true);
    engine::WeakRef<UIPopupLevelUp> self(this);
    levelAnim->AnimIn([self] {
        if (self) self->AfterBadge();
    });
}

void UIPopupLevelUp::AfterBadge() {
    engine::Handheld::Vibrate(200);
    if (SoundFX* sounds = SoundFX::Instance()) sounds->vibrateSnd();
    // A snapshot, copied into the callbacks below, so later changes to the fields do not alter a
    // running sequence.
    const LevelUpShow show =
        LevelUpShow::For(lastLevel, playerLevel(), currentCoinReward, currentCashReward);
    engine::WeakRef<UIPopupLevelUp> self(this);
    TextExtension::DONumber(
        levelText.get(), 0.1f, static_cast<float>(show.fromLevel), static_cast<float>(show.toLevel),
        [self, show] {
            if (!self) return;
            self->lastLevel = show.toLevel;
            // Each reveal hands the next one on after its count.
            Action next;
            // Built from the last reveal backwards, since each closure has to own its successor.
            // For coins then cash, the first pass wraps the cash reveal around an empty action,
            // the second wraps the coins around that, and next ends as the coin reveal.
            for (auto it = show.reveals.rbegin(); it != show.reveals.rend(); ++it) {
                const bool coins = *it == LevelUpShow::Reward::Coin;
                next = [self, coins, show, then = std::move(next)] {
                    if (!self) return;
                    if (coins)
                        self->Reveal(self->coinGroup.get(), self->RewardCoin.get(),
                                     self->coinText.get(), show.coins, then);
                    else
                        self->Reveal(self->cashgroup.get(), self->RewardCash.get(),
                                     self->cashText.get(), show.cash, then);
                };
            }
            if (next) next();
        });
}

void UIPopupLevelUp::Reveal(engine::GameObject* group, engine::Image* icon, engine::Text* text,
                            int amount, Action then) {
    if (group) group->SetActive(true);
    if (!icon) return;
    // The turn waits 0.25 s and takes 0.25 s, so the count starts at about 0.5 s and, lasting 0.2
    // s, ends near 0.7 s. The 0.8 s scale is still finishing then, so the next reveal slightly
    // overlaps this one.
    engine::DOScale(icon->transform(), 1.0f, 0.8f).SetEase(engine::Ease::OutBack);
    engine::WeakRef<engine::Text> counter(text);
    engine::DOLocalRotate(icon->transform(), engine::Vector3::zero(), 0.25f)
        .SetDelay(0.25f)
        .OnComplete([counter, amount, then] {
            if (SoundFX* sounds = SoundFX::Instance()) sounds->coinSnd();
            TextExtension::DONumber(counter.get(), 0.2f, 0.0f, static_cast<float>(amount), then);
        });
}

void UIPopupLevelUp::OnDisable() {
    for (engine::Text* text : {levelText.get(), coinText.get(), cashText.get()})
        if (text) {
            // False stops the tween without completing it, so the callback that would start the
            // next step does not run.
            engine::DOKill(*text, false);
            engine::DOKill(text->transform(), false);
        }
    for (engine::Image* icon : {RewardCoin.get(), RewardCash.get()})
        if (icon) engine::DOKill(icon->transform(), false);
}
