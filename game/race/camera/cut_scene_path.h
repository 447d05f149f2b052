#pragma once

#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// One camera-target flight; its own transform is the anchor that the start, end and via
// points hang under, so placing the anchor at a racer carries the whole flight there. The
// via points, when there are any, bend the flight along the road between start and end.
class CutScenePath : public engine::Component {
public:
    engine::WeakRef<engine::Transform> startPoint;
    engine::WeakRef<engine::Transform> endPoint;
    std::vector<engine::WeakRef<engine::Transform>> viaPoints;
    float time = 5.0f;
};

// One fly-by alternative: its flights, and the on-screen markers shown while the camera
// passes each racer (marker i belongs to flight i + 1).
class ListCutScenePath : public engine::Component {
public:
    std::vector<engine::WeakRef<CutScenePath>> cutScenePaths;
    std::vector<engine::WeakRef<engine::GameObject>> numbersObj;
};

// A linear flight from a start pose through via positions to an end pose over `time`
// seconds: the position at constant speed along the polyline, the Euler angles each turning
// the short way round by the share of the time gone. At the end it is exactly the end pose.
class PathFlight {
public:
    PathFlight() = default;
    PathFlight(const engine::Vector3& startPosition, const engine::Quaternion& startRotation,
               std::vector<engine::Vector3> via, const engine::Vector3& endPosition,
               const engine::Quaternion& endRotation, float time);

    // Moves the flight on; true once it has arrived.
    bool Advance(float deltaTime);
    bool arrived() const { return arrived_; }
    engine::Vector3 position() const;
    engine::Quaternion rotation() const;

private:
    std::vector<engine::Vector3> points_;
    std::vector<float> lengths_;  // cumulative, one per point
    engine::Vector3 startEuler_;
    engine::Vector3 endEuler_;
    engine::Quaternion endRotation_ = engine::Quaternion::identity();
    float time_ = 0.0f;
    float elapsed_ = 0.0f;
    bool arrived_ = true;
};
