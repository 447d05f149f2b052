#pragma once

namespace engine {

struct AxisBinding;

// How a named axis follows its controls from frame to frame.
class AxisSmoothing {
public:
    // The key target: 1 for positive, -1 for negative, 0 for both or neither.
    static float KeyTarget(bool positiveHeld, bool negativeHeld);

    // Moves a key axis towards `target` over `deltaTime` seconds.
    static float StepKeys(float value, float target, const AxisBinding& binding, float deltaTime);

    // A gamepad reading through the binding: inverted, cut to 0 in the dead zone, scaled,
    // then held within -1..1.
    static float ReadGamepad(float reading, const AxisBinding& binding);
};

}  // namespace engine
