/*
 * Works out the rider's bands, offsets and easing shares as pure functions of their arguments. A
 * signed speed from RiderSpeed picks the bands, while LeanRatio scales the hip, head and knee
 * offsets. No state is kept here: the caller supplies rest positions and applies the results.
 */
#include "game/bike/biker_pose_rules.h"

#include <cmath>

#include "platform/math/mathf.h"

using engine::Vector3;

// Uses the full speed, sideways and vertical parts included, and takes just the sign from z: a
// velocity of (3, 0, -4) gives -5.
float BikerPoseRules::RiderSpeed(bool burnout, const Vector3& localBikeVelocity) {
    if (burnout) return kBurnoutSpeed;
    const float speed = localBikeVelocity.magnitude();
    return localBikeVelocity.z < 0.0f ? -speed : speed;
}

BikerPoseBand BikerPoseRules::HipBand(float speed, bool grounded, float normalThreshold,
                                      float highThreshold) {
    if (!grounded) return BikerPoseBand::InAir;
    return SpineBand(speed, normalThreshold, highThreshold);
}

// With thresholds 1 and 10, -0.6 is Reverse, -0.5 and 0.9 are Idle, 1 is Normal and 10 is High.
BikerPoseBand BikerPoseRules::SpineBand(float speed, float normalThreshold, float highThreshold) {
    if (speed < normalThreshold)
        return speed < kReverseSpeed ? BikerPoseBand::Reverse : BikerPoseBand::Idle;
    return speed < highThreshold ? BikerPoseBand::Normal : BikerPoseBand::High;
}

BikerPoseBand BikerPoseRules::LegBand(float speed, float normalThreshold) {
    if (speed < normalThreshold)
        return speed < kReverseSpeed ? BikerPoseBand::Reverse : BikerPoseBand::Idle;
    return BikerPoseBand::Normal;
}

// A zero or non-finite maximum gives 0 instead of spreading a NaN into the pose. The ratio is not
// clamped: a lean past the maximum exceeds 1.
float BikerPoseRules::LeanRatio(float leanAngle, float maxLeanAngle, bool reverseLean) {
    if (maxLeanAngle == 0.0f || !std::isfinite(maxLeanAngle)) return 0.0f;
    const float a = reverseLean ? -leanAngle : leanAngle;
    return a / maxLeanAngle;
}

// A ratio of 0.5 with an offset of 0.2 gives x -0.1 and y -0.05; the drop is the same for either
// side.
Vector3 BikerPoseRules::HipPositionOffset(float leanRatio, float maxHipPosOffset) {
    const float shift = leanRatio * maxHipPosOffset;
    return {-shift, -std::fabs(shift) / 2.0f, 0.0f};
}

Vector3 BikerPoseRules::HipRotationTarget(float leanRatio, float maxHipRotOffset) {
    return {0.0f, 0.0f, leanRatio * maxHipRotOffset};
}

// Zero steering counts as a right turn, here and for the knees.
Vector3 BikerPoseRules::HeadTarget(const Vector3& initial, float absLeanRatio, float steerInput,
                                   float maxHeadOffset) {
    const float side = maxHeadOffset * absLeanRatio;
    return {steerInput < 0.0f ? initial.x - side : initial.x + side, initial.y, initial.z};
}

std::pair<Vector3, Vector3> BikerPoseRules::KneeTargets(const Vector3& initialLeft,
                                                        const Vector3& initialRight,
                                                        float absLeanRatio, float steerInput,
                                                        float maxKneeOffset) {
    // With a ratio of 0.5, an offset of 0.2 and left steering, the left knee moves out 0.1 and the
    // right 0.05.
    const float a = maxKneeOffset * absLeanRatio;
    const bool left = steerInput < 0.0f;
    return {
        {left ? initialLeft.x - a : initialLeft.x - a / 2.0f, initialLeft.y, initialLeft.z},
        {left ? initialRight.x + a / 2.0f : initialRight.x + a, initialRight.y, initialRight.z}};
}

// The clamp keeps the foot at its rest height for half of the cycle. During the lifted half the
// cosine carries it from front to back.
Vector3 BikerPoseRules::ReverseFoot(const Vector3& initial, float phase, float height,
                                    float distance) {
    return {initial.x, initial.y + height * engine::Mathf::Clamp(std::sin(phase), 0.0f, 1.0f),
            initial.z + distance * std::cos(phase)};
}

// The upper limit stops a long step or high rate from overshooting: 0.02 × 6 gives 0.12, and 0.5 ×
// 6 gives 1.
float BikerPoseRules::Follow(float step, float rate) {
    return engine::Mathf::Clamp(step * rate, 0.0f, 1.0f);
}
