#pragma once

// A ratio over a tuned divisor that a bike may leave at 0 (no top speed, no wheelbase):
// reads 0 instead of dividing by zero.
constexpr float RatioOrZero(float value, float divisor) {
    return divisor != 0.0f ? value / divisor : 0.0f;
}
