#pragma once

#include <optional>

#include "platform/math/color.h"

// The event race's countdown colour and its blink in the last seconds. Fed the frame time once
// per physics step with the race clock; the colour runs start → middle over the first 30 s and
// middle → end over the last 30 s, and from 55 s on the text blinks 0.15 s on, 0.15 s off.
class EventCountdown {
public:
    static constexpr float kRaceSeconds = 60.0f;
    static constexpr float kBlinkFrom = 55.0f;
    static constexpr float kBlinkHalf = 0.15f;

    struct Look {
        engine::Color color;
        std::optional<bool> visible;  // set when the blink shows or hides the text this step
    };

    engine::Color startColor = engine::Color::white();
    engine::Color middleColor = engine::Color::white();
    engine::Color endColor = engine::Color::white();
    float elapsedTime = 0.0f;
    float timeDelay = 0.0f;

    Look Step(float deltaTime);

    // Blends by hue the short way round the circle; saturation and value are kept in 0.5 .. 1.
    static engine::Color LerpRGB(const engine::Color& start, const engine::Color& end, float t);
};
