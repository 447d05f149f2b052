#pragma once

#include <vector>

#include "platform/math/color.h"

namespace engine {

struct GradientColorKey {
    Color color;  // alpha is ignored
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode { Blend, Fixed };

// Colour and alpha keys over 0..1, evaluated separately. The default is opaque white.
class Gradient {
public:
    Gradient();

    GradientMode mode = GradientMode::Blend;

    // Keys are sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    // `time` is clamped to 0..1. Blend interpolates between neighbouring keys; Fixed takes the
    // first key at or after `time`. Outside the keys the nearest key holds. Without colour
    // keys the colour is white, without alpha keys the alpha is 1.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
