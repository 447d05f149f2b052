#pragma once

#include "platform/math/vector3.h"
#include "platform/scene/transform.h"

// A transform's world position through its parent's matrix: the very value position() gives,
// without bringing the transform's own matrix up to date. For the wheels and their frames,
// which the bike reads each step while nothing else needs their matrices.
inline engine::Vector3 PositionThroughParent(const engine::Transform& transform) {
    const engine::Transform* parent = transform.parent();
    return parent ? parent->TransformPoint(transform.localPosition()) : transform.localPosition();
}
