/*
 * Chooses a canvas's pixels-per-unit scale from its mode.
 */
#include "platform/ui/canvas_scaler.h"

#include "platform/ui/rect_math.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(const Vector2& screenSize) const {
    // A zero or negative scale becomes 1, as Canvas divides by the result.
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    return RectMath::ScaleFactorForScreen(screenSize, referenceResolution,
                                          Mathf::Clamp01(matchWidthOrHeight));
}

}  // namespace engine
