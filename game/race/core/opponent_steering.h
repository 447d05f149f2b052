#pragma once

namespace Ferrowin {

// What an opponent decides for one step from where its aim point lies.
struct OpponentDecision {
    float targetAccel = 0.0f;
    float targetBrake = 0.0f;
    float targetSteer = 0.0f;
};

// The opponents' own rule: unlike the player's autopilot, an opponent too fast for the angle to
// its aim brakes hard as well as steering full lock.
class OpponentSteering {
public:
    static constexpr float kSharpSpeed = 25.0f;  // speed per unit of forward-dot that is too fast
    static constexpr float kStraightAhead = 0.9f;

    // `rightDot`, `forwardDot`: the aim direction on the bike's right and forward; `velMag`: the
    // bike's speed; `steerGain`: the steering gain at that speed; `minAccel`: the least throttle.
    static OpponentDecision Decide(float rightDot, float forwardDot, float velMag, float steerGain,
                                   float minAccel);
};

}  // namespace Ferrowin
