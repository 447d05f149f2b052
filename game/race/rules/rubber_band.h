#pragma once

// An opponent's top-speed factor from how far it is ahead of the player, in points of road.
class RubberBand {
public:
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 2.0f;

    struct Result {
        float deltaDistance = 0.0f;  // the weighted measure
        float scaleSpeed = 1.0f;
    };
    // `points`: (own - player's total distance) / distance per point, positive ahead.
    // `isWaitPlayer` is set beyond 16 points ahead and cleared below 12 or beyond 6 behind.
    static Result Apply(float points, float speedScaleDelta, bool& isWaitPlayer);
};
