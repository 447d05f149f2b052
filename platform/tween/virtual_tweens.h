#pragma once

#include <functional>

#include "platform/tween/tween.h"

namespace engine {

// Tweens without an object of their own.
namespace DOVirtual {

// Counts from `from` to `to`, handing each value to `onVirtualUpdate`.
Tweener Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate);

// Calls `callback` once `delay` seconds have passed (real time unless told otherwise). The
// tween lasts the delay, so its OnUpdate runs every frame until then.
Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);

}  // namespace DOVirtual
}  // namespace engine
