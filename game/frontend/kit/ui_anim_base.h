#pragma once

#include <functional>

#include "platform/math/vector2.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/ease.h"

namespace engine {
class RectTransform;
}

// Grows a panel or badge into place from an offset, on real time. The scale follows the eased
// value, so an overshooting ease overshoots in scale; the position never passes its rest.
class UIAnimBase : public engine::Component {
public:
    bool playonEnable = false;
    engine::Ease easeIn = engine::Ease::Linear;
    float timeIn = 0.5f;
    engine::Vector2 offsetIn{1.0f, 1.0f};
    float delayIn = 0.0f;
    // Rest position, captured when created.
    engine::Vector2 orginPos;
    engine::WeakRef<engine::RectTransform> rectTransform;

    void Awake() override;
    void OnDisable() override;
    void OnEnable() override;
    // Runs after each completed entrance.
    virtual void _OnShowCompleted() {}

    // Start state: at rest + offsetIn, scale 0.
    void PreAnimIn();
    // Plays the entrance from wherever the rectangle is.
    void AnimIn(std::function<void()> onComplete);
    void SetActveUI(bool active);
};
