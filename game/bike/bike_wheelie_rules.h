#pragma once

// Into and out of a wheelie, per rendered frame.
class BikeWheelieRules {
public:
    // Starts with the request and the rear wheel down; ends without the request and the front
    // wheel down; otherwise holds.
    static bool NextWheelieState(bool isDoingWheelie, bool isWheelie, bool rearGrounded,
                                 bool frontGrounded);
    // The pitch (local x, degrees) after one frame: up to -maxWheelieAngle while the wheelie is
    // held, back to 0 three times faster otherwise.
    static float NextWheeliePitch(float pitch, bool isDoingWheelie, bool isWheelie,
                                  float maxWheelieAngle, float wheelieAnimationSpeed, float dt);
};
