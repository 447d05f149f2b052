#pragma once

#include <functional>
#include <string>

#include "game/frontend/kit/ad_types.h"
#include "game/frontend/kit/ui_toast.h"
#include "platform/core/event.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class AdsGateway;

// The one motion every prize is revealed with: the picture grows from nothing with an
// overshoot in 0.8 s while, after 0.25 s, it turns from its back to face the player in
// 0.25 s. Prizes are paid before their reveal starts; the reveal is only a show.
namespace reward_reveal {

void Reset(engine::Transform* picture);
// Plays the motion; `onTurned` runs when the picture faces the player.
void Play(engine::Transform* picture, std::function<void()> onTurned);
// Shows `group`, reveals `picture`, then plays the coin sound and counts `text` up to
// `amount` in `countSeconds`; `then` runs after the count.
void RevealAmount(engine::GameObject* group, engine::Image* picture, engine::Text* text, int amount,
                  float countSeconds, std::function<void()> then);
// Coins left and cash right when both are paid, else the one prize in the middle.
void PlacePair(engine::GameObject* coinGroup, engine::GameObject* cashGroup, bool coins, bool cash);
// Stops the motions and counts of these parts where they are.
void Kill(engine::Transform* picture, engine::Text* text);

// A short notice or error message, as every reward screen gives them.
void Toast(const std::string& message, ToastType type = ToastType::Notice);

}  // namespace reward_reveal

// The coins and cash a screen reveals side by side under its full-screen cover.
struct RewardGifts {
    engine::WeakRef<engine::GameObject> giftCoin;
    engine::WeakRef<engine::Image> RewardCoin;
    engine::WeakRef<engine::Text> txtgiftCoin;
    engine::WeakRef<engine::GameObject> giftCash;
    engine::WeakRef<engine::Image> RewardCash;
    engine::WeakRef<engine::Text> txtgiftCash;

    // Both hidden, counts at "0", pictures back to the start of the reveal.
    void Reset();
    void Kill();
    // Coins first, then cash, each only when above 0; `done` after the last count (not at
    // all with neither).
    void Reveal(int coins, int cash, std::function<void()> done);
};

// The rewarded-advert event as a reward screen hears it while active: subscribed when it
// becomes active, let go when it becomes inactive, only while an advert controller exists.
class AdvertRewardListener {
public:
    using Handler = std::function<void(Tolvane::ADTYPE)>;
    void Listen(Handler handler);
    void Stop();
    // A rewarded advert for `type`; false without an advert controller.
    static bool Request(Tolvane::ADTYPE type);

private:
    AdsGateway* ads_ = nullptr;
    engine::EventHandle handle_;
};
