/*
 * Plays the show that follows a paid prize and brings the rewarded-advert event to the screens.
 * The free functions reset, play and stop the motion of one picture; RewardGifts chains them for
 * coins and then cash, and needs its Reset first so that the pictures start small and turned away.
 * Steps run from tween callbacks, so screen parts are held by weak references and tested again
 * before use. AdvertRewardListener works apart from this and holds at most one subscription.
 */
#include "game/frontend/screens/rewards/reward_reveal.h"

#include "game/app/shared/text_extension.h"
#include "game/frontend/kit/ads_gateway.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace reward_reveal {

namespace {
const engine::Vector3 kBack{0.0f, -180.0f, 0.0f};
}  // namespace

void Reset(engine::Transform* picture) {
    if (!picture) return;
    // The old motion has to go first, or it would keep driving the scale and turn set below.
    engine::DOKill(*picture, false);
    picture->SetLocalScale(engine::Vector3::zero());
    picture->SetLocalEulerAngles(kBack);
}

void Play(engine::Transform* picture, std::function<void()> onTurned) {
    if (!picture) {
        // Without a picture the callback still runs, so a chain of prizes is not cut short.
        if (onTurned) onTurned();
        return;
    }
    // The two motions overlap: the turn ends at 0.25 + 0.25 = 0.5 s and calls onTurned while the
    // growth runs on to 0.8 s.
    engine::DOScale(*picture, 1.0f, 0.8f).SetEase(engine::Ease::OutBack);
    engine::DOLocalRotate(*picture, engine::Vector3::zero(), 0.25f)
        .SetDelay(0.25f)
        .OnComplete([onTurned = std::move(onTurned)] {
            if (onTurned) onTurned();
        });
}

void RevealAmount(engine::GameObject* group, engine::Image* picture, engine::Text* text, int amount,
                  float countSeconds, std::function<void()> then) {
    if (group) group->SetActive(true);
    // The text may be destroyed in the half second before the picture has turned, so it is held
    // weakly and tested in the callback.
    engine::WeakRef<engine::Text> counter(text);
    Play(picture ? &picture->transform() : nullptr,
         [counter, amount, countSeconds, then = std::move(then)] {
             if (SoundFX* sounds = SoundFX::Instance()) sounds->coinSnd();
             if (!counter) {
                 // With no text to count on, the next step follows at once.
                 if (then) then();
                 return;
             }
             TextExtension::DONumber(counter.get(), countSeconds, 0.0f, static_cast<float>(amount),
                                     then);
         });
}

void PlacePair(engine::GameObject* coinGroup, engine::GameObject* cashGroup, bool coins,
               bool cash) {
    constexpr float kApart = 170.0f;
    auto place = [](engine::GameObject* group, float x) {
        if (!group) return;
        engine::RectTransform& rect = engine::RectTransformOf(*group);
        // Only x moves; y stays as the builder laid it out.
        rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
    };
    place(coinGroup, coins && cash ? -kApart : 0.0f);
    place(cashGroup, coins && cash ? kApart : 0.0f);
}

void Kill(engine::Transform* picture, engine::Text* text) {
    if (picture) engine::DOKill(*picture, false);
    if (text) {
        // Tweens can be tied to the text or to its transform, so both are stopped.
        engine::DOKill(*text, false);
        engine::DOKill(text->transform(), false);
    }
}

void Toast(const std::string& message, ToastType type) {
    if (UIToast* toast = UIToast::Instance()) toast->Toast(message, false, type, 0.5f, false);
}

}  // namespace reward_reveal

namespace {
engine::Transform* TransformOf(const engine::WeakRef<engine::Image>& image) {
    return image ? &image->transform() : nullptr;
}
}  // namespace

void RewardGifts::Reset() {
    for (engine::Text* text : {txtgiftCoin.get(), txtgiftCash.get()})
        if (text) text->SetText("0");
    for (engine::GameObject* group : {giftCoin.get(), giftCash.get()})
        if (group) group->SetActive(false);
    reward_reveal::Reset(TransformOf(RewardCoin));
    reward_reveal::Reset(TransformOf(RewardCash));
}

void RewardGifts::Kill() {
    reward_reveal::Kill(TransformOf(RewardCoin), txtgiftCoin.get());
    reward_reveal::Kill(TransformOf(RewardCash), txtgiftCash.get());
}

void RewardGifts::Reveal(int coins, int cash, std::function<void()> done) {
    reward_reveal::PlacePair(giftCoin.get(), giftCash.get(), coins > 0, cash > 0);
    // Copies of the parts: the screen may go while the reveal runs.
    auto cashStep = [parts = *this, cash, done] {
        reward_reveal::RevealAmount(parts.giftCash.get(), parts.RewardCash.get(),
                                    parts.txtgiftCash.get(), cash, 0.2f, done);
    };
    // Cash waits for the end of the coin count, so the two reveals do not run over each other.
    if (coins > 0)
        reward_reveal::RevealAmount(giftCoin.get(), RewardCoin.get(), txtgiftCoin.get(), coins,
                                    0.2f, [cash, cashStep, done] {
                                        if (cash > 0)
                                            cashStep();
                                        else if (done)
                                            done();
                                    });
    else if (cash > 0)
        cashStep();
}

void AdvertRewardListener::Listen(Handler handler) {
    // Dropping the old subscription first keeps a second Listen from hearing each advert twice.
    Stop();
    AdsGateway* ads = AdsGateway::Current();
    engine::Event<Tolvane::ADTYPE>* event = ads ? ads->RewardCompleted() : nullptr;
    if (!event) return;
    handle_ = event->Subscribe(std::move(handler));
    // Remembered only after subscribing, so Stop has nothing to undo when there was no controller.
    ads_ = ads;
}

void AdvertRewardListener::Stop() {
    // Only from the controller still registered: one that went has taken its event along.
    if (ads_ && AdsGateway::Current() == ads_)
        if (auto* event = ads_->RewardCompleted()) event->Unsubscribe(handle_);
    ads_ = nullptr;
    handle_ = {};
}

bool AdvertRewardListener::Request(Tolvane::ADTYPE type) {
    AdsGateway* ads = AdsGateway::Current();
    if (!ads) return false;
    ads->ShowReward(type, {});
    // True means that the advert was asked for, not that it was watched.
    return true;
}
