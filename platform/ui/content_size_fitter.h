#pragma once

#include "platform/scene/component.h"

namespace engine {

// Sizes its own rectangle to its layout size (typically a list's content under a layout
// group), keeping the anchors.
class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Run by the layout pass for axis 0 (width) or 1 (height).
    void SetLayoutAxis(int axis);
};

}  // namespace engine
