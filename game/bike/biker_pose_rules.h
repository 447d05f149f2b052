#pragma once

#include <utility>

#include "platform/math/vector3.h"

// Which pose a part of the rider takes.
enum class BikerPoseBand { Reverse, Idle, Normal, High, InAir };

// The rider's pose maths, one physics step at a time; the controller only moves transforms.
class BikerPoseRules {
public:
    static constexpr float kReverseSpeed = -0.5f;  // rolling back faster than this: reverse
    static constexpr float kBurnoutSpeed = 20.0f;  // a burnout takes the high-speed pose

    // The rider's speed: 20 in a burnout, else the bike's speed with the sign of its forward
    // part (0 counts as forward).
    static float RiderSpeed(bool burnout, const engine::Vector3& localBikeVelocity);
    // The hips' band: in the air, else by speed.
    static BikerPoseBand HipBand(float speed, bool grounded, float normalThreshold,
                                 float highThreshold);
    // The spine's band: by speed, never in the air.
    static BikerPoseBand SpineBand(float speed, float normalThreshold, float highThreshold);
    // The legs': reverse, idle, or in motion (Normal) from the normal threshold.
    static BikerPoseBand LegBand(float speed, float normalThreshold);
    static bool ReverseGrips(float speed) { return speed < kReverseSpeed; }

    // The lean as a share of the bike's full lean, mirrored when `reverseLean`; a bike with
    // no lean (maxLeanAngle 0) gives 0.
    static float LeanRatio(float leanAngle, float maxLeanAngle, bool reverseLean = false);
    // The hips shift against the lean and drop by half as much.
    static engine::Vector3 HipPositionOffset(float leanRatio, float maxHipPosOffset);
    // The hip roll's target (x and y back to 0).
    static engine::Vector3 HipRotationTarget(float leanRatio, float maxHipRotOffset);
    // Where the look target goes: sideways into the turn by `maxHeadOffset` × |lean ratio|.
    static engine::Vector3 HeadTarget(const engine::Vector3& initial, float absLeanRatio,
                                      float steerInput, float maxHeadOffset);
    // Where the knee hints go (left, right): the inside knee opens fully, the outside half.
    static std::pair<engine::Vector3, engine::Vector3> KneeTargets(
        const engine::Vector3& initialLeft, const engine::Vector3& initialRight, float absLeanRatio,
        float steerInput, float maxKneeOffset);
    // A foot of the backward walk at phase `phase` (radians); the right foot runs half a
    // turn behind the left.
    static engine::Vector3 ReverseFoot(const engine::Vector3& initial, float phase, float height,
                                       float distance);
    // The share of the way a follower moves this step: clamp(step × rate, 0, 1).
    static float Follow(float step, float rate);
};
