#pragma once

#include "platform/loop/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class RectTransform;
}

// Draws the eye to an advert button while enabled: a wiggle and/or a scale punch, repeated, on
// game time. It plays from the second enabling on; the first comes before the component starts.
class UIButtonAds : public engine::Component {
public:
    bool DoPunch = false;
    bool DoRotation = false;
    float _strength = 4.0f;
    float _highlightDuration = 10.0f;
    float _rotateAngle = 4.0f;  // degrees
    float _scaleExtra = 0.06f;
    float _timeIn = 0.0f;
    float _timeOut = 0.0f;
    // Found when the component starts.
    engine::WeakRef<engine::RectTransform> rectTransform;
    bool isActive = true;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Highlight();
};
