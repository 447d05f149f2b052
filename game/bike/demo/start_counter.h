#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Text;
}

// A prototype's start countdown: 3, 2, 1 on its text, then "GO!" for a second.
class StartCounter : public engine::Component {
public:
    float startCount = 3.0f;
    engine::WeakRef<engine::Text> countdownText;
    engine::Event<int> OnCountdownChanged;
    engine::Event<> OnRaceStart;

    bool IsRaceStarted() const { return started_; }

    void Start() override;
    void Update() override;

private:
    float left_ = 0.0f;
    int shown_ = 0;
    bool started_ = false;
};
