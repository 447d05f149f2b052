/*
 * Keeps a waypoint's right vector, its marker object and its own rotation in step.
 * UpdateRightVector has to run first, since the other methods cannot move or read a marker that is
 * not there.
 */
#include "game/race/route/basic_waypoint.h"

#include "platform/math/quaternion.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace Ferrowin {

void BasicWaypoint::UpdateRightVector() {
    if (rightDir) return;
    if (transform().childCount() > 0) {
        rightDir = &transform().GetChild(0)->gameObject();
        return;
    }
    GameObject& marker = GameObject::Create("rightDir", &transform());
    marker.transform().SetPosition(transform().position());
    rightDir = &marker;
}

void BasicWaypoint::UpdateByVector() {
    if (!rightDir) return;
    rightDir->transform().SetPosition(transform().position() + radius * rightVector);
}

void BasicWaypoint::UpdatebyTransform() {
    if (!rightDir) return;
    rightVector = Vector3::Normalize(rightDir->transform().position() - transform().position());
}

void BasicWaypoint::SyncToTransform() {
    transform().SetRotation(
        Quaternion::LookRotation(Vector3::Cross(rightVector, upVector), upVector));
    // The marker is a child that swings round with the waypoint, so it is placed again after the
    // turn.
    UpdateByVector();
}

}  // namespace Ferrowin
