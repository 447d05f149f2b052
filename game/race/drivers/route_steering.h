#pragma once

namespace Ferrowin {

// What steering toward an aim point decides for one step.
struct SteerDecision {
    float targetSteer = 0.0f;
    bool brake = false;  // the aim is behind: brake hard
};

class RouteSteering {
public:
    static constexpr float kSharpSpeed = 25.0f;  // speed per unit of forward-dot that is too fast
    static constexpr float kStraightAhead = 0.9f;

    // `rightDot`, `forwardDot`: the aim direction on the bike's right and forward;
    // `steerGain`: the steering gain at this speed. Behind: full lock toward the aim and
    // brake; nearly ahead: proportional; otherwise full lock when too fast for the angle.
    static SteerDecision Decide(float rightDot, float forwardDot, float velMag, float steerGain);

    // While the drift button hands over, steering all but stops: mostly the road's own turn
    // (`roadTurn`, the next segment's right component in the heading frame).
    static float DampForDrift(float rightDot, float roadTurn);
};

}  // namespace Ferrowin
