/*
 * Builds tweens from plain numbers and callbacks, with no scene object as target.
 */
#include "platform/tween/virtual_tweens.h"

#include <memory>

#include "platform/tween/tweens.h"

namespace engine::DOVirtual {

Tweener Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate) {
    // Both closures share this one float, so the getter starts at `from` and later returns the
    // last value set.
    auto value = std::make_shared<float>(from);
    return Tweens::To<float>([value] { return *value; },
                             [value, onVirtualUpdate = std::move(onVirtualUpdate)](const float& v) {
                                 *value = v;
                                 if (onVirtualUpdate) onVirtualUpdate(v);
                             },
                             to, duration);
}

// The interval is appended first, which places the callback at its end.
Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    return Tweens::CreateSequence()
        .AppendInterval(delay)
        .AppendCallback(std::move(callback))
        .SetUpdate(ignoreTimeScale);
}

}  // namespace engine::DOVirtual
