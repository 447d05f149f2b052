#pragma once

#include <functional>

#include "platform/math/vector2.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/ease.h"

namespace engine {
class RectTransform;
}

// The gift button's entrance: like UIAnimBase, but without `useFade` the button stays at
// scale 0 until the entrance ends.
class UIAnimButtonHome : public engine::Component {
public:
    bool playonEnable = false;
    bool useFade = true;
    engine::Ease easeIn = engine::Ease::Linear;
    float timeIn = 0.5f;
    engine::Vector2 offsetIn{1.0f, 1.0f};
    float delayIn = 0.0f;
    engine::Vector2 orginPos;
    engine::WeakRef<engine::RectTransform> rectTransform;

    void Awake() override;
    void OnDisable() override;
    void OnEnable() override;

    void PreAnimIn();
    void AnimIn(std::function<void()> onComplete);
};
