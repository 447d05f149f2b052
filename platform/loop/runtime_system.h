#pragma once

namespace engine {

// A platform service driven by the loop (physics, input, tweens, audio, rendering). Each hook
// runs at its place in the frame order; see Runtime.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    // Once per fixed step, after every FixedUpdate: simulate, then deliver contacts.
    virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
    // Once per frame after the fixed steps, before Update: sample input.
    virtual void OnFrameInput() {}
    // After the components' Update and the routines of the frame (tweens run here).
    virtual void OnUpdate() {}
    // After the components' LateUpdate.
    virtual void OnLateUpdate() {}
    // Draws the frame.
    virtual void OnRender() {}
    // Last thing of the frame, after deferred destroys.
    virtual void OnFrameEnd() {}
};

}  // namespace engine
