#pragma once

#include <functional>

#include "platform/math/vector2.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/ease.h"

namespace engine {
class RectTransform;
}

// Shrinks a badge from `startScale` into place, on real time. Scale and position both use the
// eased value clamped to 0..1, so neither overshoots.
class UIScaleAnimBase : public engine::Component {
public:
    bool playonEnable = false;
    float startScale = 10.0f;
    engine::Ease easeIn = engine::Ease::InElastic;
    float timeIn = 0.2f;
    engine::Vector2 offsetIn{1.0f, 1.0f};
    float delayIn = 0.0f;
    engine::Vector2 orginPos;
    engine::WeakRef<engine::RectTransform> rectTransform;

    void Awake() override;
    void OnDisable() override;
    void OnEnable() override;

    // Start state: at rest + offsetIn, scale startScale.
    void PreAnimIn();
    void AnimIn(std::function<void()> onComplete);
};
