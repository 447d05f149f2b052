#pragma once

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class RectTransform;
}

// One scale punch on a mode cell, on game time.
class UIAnimButtonMode : public engine::Component {
public:
    float _strength = 4.0f;
    float _highlightDuration = 10.0f;
    float _scaleExtra = 0.06f;
    // Found when the component starts.
    engine::WeakRef<engine::RectTransform> rectTransform;

    void Start() override;
    void OnDisable() override;

    // Punches the scale by `_scaleExtra` over `_highlightDuration` x 0.2 s.
    void AnimHightLight();  // spelling kept (GLOSSARY)
};
