#pragma once

#include <functional>

#include "game/frontend/kit/ad_types.h"
#include "platform/core/event.h"

namespace engine {
class Object;
}

// A screen's hold on the advert controller's reward event while it is enabled: on when
// enabled, off when disabled; nothing without an advert controller.
class RewardSubscription {
public:
    void On(const engine::Object& owner, std::function<void(Tolvane::ADTYPE)> handler);
    void Off();

private:
    engine::EventHandle handle_;
};
