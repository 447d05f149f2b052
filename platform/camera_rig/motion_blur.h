#pragma once

#include "platform/scene/component.h"

namespace engine {

// The camera's motion-blur effect. The renderer draws no blur yet: the amount is kept for
// when it does, and switching the component on or off is all the game can see.
class MotionBlur final : public Component {
public:
    float amount = 0.0f;  // 0 to 1
};

}  // namespace engine
