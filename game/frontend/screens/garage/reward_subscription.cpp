/*
 * Subscribes a handler to the current gateway's reward event and remembers the handle for
 * unsubscribing.
 */
#include "game/frontend/screens/garage/reward_subscription.h"

#include "game/frontend/kit/ads_gateway.h"
#include "platform/scene/object.h"

void RewardSubscription::On(const engine::Object& owner,
                            std::function<void(Tolvane::ADTYPE)> handler) {
    // Drops the handle already held, so a second On replaces the first handler instead of adding
    // to it.
    Off();
    if (AdsGateway* ads = AdsGateway::Current())
        if (auto* event = ads->RewardCompleted())
            handle_ = event->Subscribe(owner, std::move(handler));
}

void RewardSubscription::Off() {
    if (AdsGateway* ads = AdsGateway::Current())
        if (auto* event = ads->RewardCompleted()) event->Unsubscribe(handle_);
    handle_ = {};
}
