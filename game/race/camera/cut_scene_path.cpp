/*
 * Computes the pose of a timed flight along a polyline. The constructor prepares cumulative
 * lengths and unwrapped Euler angles, Advance moves the clock, and position and rotation derive
 * the pose from the elapsed time. Callers advance first and read the pose afterwards.
 */
#include "game/race/camera/cut_scene_path.h"

#include "platform/math/mathf.h"
#include "platform/tween/transform_tweens.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Each angle in 0 .. 360.
Vector3 PositiveEuler(const Vector3& e) {
    return {engine::Mathf::Repeat(e.x, 360.0f), engine::Mathf::Repeat(e.y, 360.0f),
            engine::Mathf::Repeat(e.z, 360.0f)};
}

}  // namespace

PathFlight::PathFlight(const Vector3& startPosition, const Quaternion& startRotation,
                       std::vector<Vector3> via, const Vector3& endPosition,
                       const Quaternion& endRotation, float time)
    : endRotation_(endRotation), time_(time), arrived_(false) {
    points_.push_back(startPosition);
    for (const Vector3& p : via) points_.push_back(p);
    points_.push_back(endPosition);
    float total = 0.0f;
    lengths_.push_back(0.0f);
    for (size_t i = 1; i < points_.size(); ++i) {
        total += Vector3::Distance(points_[i - 1], points_[i]);
        // Entry i is the distance from the start to point i, so both lists have the same size.
        lengths_.push_back(total);
    }
    startEuler_ = startRotation.eulerAngles();
    // The end angles are chosen relative to the start: from 350 to 10 degrees the turn is 20
    // degrees forward, not 340 back.
    endEuler_ = engine::ShortestEulerEnd(startEuler_, PositiveEuler(endRotation.eulerAngles()));
}

bool PathFlight::Advance(float deltaTime) {
    if (arrived_) return true;
    elapsed_ += deltaTime;
    // A time of zero or less arrives at the first call, so the pose read afterwards does not
    // divide by it.
    if (!(time_ > 0.0f) || elapsed_ >= time_) arrived_ = true;
    return arrived_;
}

Vector3 PathFlight::position() const {
    if (points_.empty()) return Vector3::zero();
    if (arrived_) return points_.back();
    const float along = lengths_.back() * engine::Mathf::Clamp01(elapsed_ / time_);
    for (size_t i = 1; i < points_.size(); ++i) {
        if (along > lengths_[i]) continue;
        const float piece = lengths_[i] - lengths_[i - 1];
        // With points at 0, 10 and 40 along the line, a distance of 25 lies (25 - 10) / 30 = 0.5
        // into the second piece. Coinciding points make a piece of length 0, which takes its end
        // point.
        const float t = piece > 0.0f ? (along - lengths_[i - 1]) / piece : 1.0f;
        return Vector3::Lerp(points_[i - 1], points_[i], t);
    }
    return points_.back();
}

Quaternion PathFlight::rotation() const {
    if (arrived_) return endRotation_;
    const float t = engine::Mathf::Clamp01(elapsed_ / time_);
    return Quaternion::Euler(Vector3::LerpUnclamped(startEuler_, endEuler_, t));
}
