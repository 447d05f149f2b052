#pragma once

#include <memory>
#include <utility>

#include "platform/tween/tween_core.h"

namespace engine::detail {

// Hands a new tween to the current manager; without one it is logged and dead from the start.
void RegisterCore(const std::shared_ptr<TweenCore>& core);

template <class Handle>
Handle Register(std::shared_ptr<TweenCore> core) {
    RegisterCore(core);
    return Handle(std::move(core));
}

}  // namespace engine::detail
