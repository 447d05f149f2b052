#pragma once

#include "platform/loop/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class RectTransform;
}

// An endless scale pulse on an event stage cell, on game time.
class UIAnimButtonEvent : public engine::Component {
public:
    float _strength = 4.0f;
    float _highlightDuration = 10.0f;
    float _scaleExtra = 0.06f;
    // Found when the component starts.
    engine::WeakRef<engine::RectTransform> rectTransform;

    void Start() override;
    void OnDisable() override;

    // Restarts the pulse: to `_scaleExtra` and back to 1, each over `_highlightDuration` x 0.2 s.
    void AnimHightLight();  // spelling kept (GLOSSARY)
    // Stops the pulse at scale 1; nothing before the component has started.
    void StopAnim();

private:
    engine::Routine Pulse();
    engine::RoutineHandle loop_;
};
