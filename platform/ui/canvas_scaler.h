#pragma once

#include "platform/math/vector2.h"
#include "platform/scene/component.h"

namespace engine {

// How a root canvas's scale follows the screen.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // ConstantPixelSize: the fixed scale.
    float scaleFactor = 1.0f;
    // ScaleWithScreenSize: the resolution the layout was made for, matched by width (0),
    // height (1) or between.
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;

    float ScaleFactorFor(const Vector2& screenSize) const;
};

}  // namespace engine
