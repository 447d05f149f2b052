/*
 * Decides in the ground plane whether a bike meets a wall at a shallow enough angle, and returns
 * the turn and the remaining velocity, or no glance and the velocity unchanged.
 */
#include "game/bike/fence_glance_rules.h"

#include "platform/math/mathf.h"

using engine::Vector3;

namespace {

Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return Vector3::Normalize(v);
}

}  // namespace

FenceGlance FenceGlanceRules::Glance(const Vector3& heading, const Vector3& velocity,
                                     const Vector3& wallNormal, float steepest) {
    FenceGlance result;
    result.velocity = velocity;
    const Vector3 normal = Flat(wallNormal);
    const Vector3 forward = Flat(heading);
    if (normal.sqrMagnitude() == 0.0f || forward.sqrMagnitude() == 0.0f) return result;
    const float into = -Vector3::Dot(forward, normal);
    if (into <= 0.0f) return result;  // already heading away
    const float angle = engine::Mathf::Asin(engine::Mathf::Clamp01(into)) * engine::Mathf::Rad2Deg;
    if (angle > steepest) return result;
    // Taking out the part into the wall leaves the way along it; an exactly head-on approach
    // leaves nothing, so there is no direction to turn to.
    const Vector3 along = Vector3::Normalize(forward + normal * into);
    if (along.sqrMagnitude() == 0.0f) return result;
    result.glances = true;
    result.turnDegrees = Vector3::SignedAngle(forward, along, Vector3::up());
    const float intoWall = Vector3::Dot(velocity, normal);
    // A velocity of (3, 0, -4) against normal (0, 0, 1) becomes (3, 0, 0).
    if (intoWall < 0.0f) result.velocity = velocity - normal * intoWall;
    return result;
}
