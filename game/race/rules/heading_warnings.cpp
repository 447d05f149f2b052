/*
 * Reads turns and wrong-way riding from dot products of directions, compared with limits that the
 * two cosine helpers make from angles in degrees.
 */
#include "game/race/rules/heading_warnings.h"

#include "platform/math/mathf.h"

namespace Mathf = engine::Mathf;
using engine::Vector3;

namespace {

// Points that nearly coincide give a zero vector, so their dot product is 0 and an overlapping
// next waypoint triggers no turn hint.
Vector3 Direction(const Vector3& from, const Vector3& to) {
    const Vector3 d = to - from;
    return d.magnitude() < 0.00001f ? Vector3::zero() : Vector3::Normalize(d);
}

}  // namespace

// For 30 degrees this is |cos 60°| = 0.5, the sine of the angle, which suits a dot product with a
// right vector.
float HeadingWarnings::DirectionCos(float minAngleDirection) {
    return Mathf::Abs(Mathf::Cos((90.0f - minAngleDirection) * Mathf::Deg2Rad));
}

float HeadingWarnings::WrongWayCos(float minAngleWrongWay) {
    // An angle of 120 degrees gives a limit of -0.5.
    return Mathf::Cos(minAngleWrongWay * Mathf::Deg2Rad);
}

HeadingWarnings::Reading HeadingWarnings::Read(const Vector3& saved, const Vector3& target,
                                               const Vector3& next, const Vector3& savedRight,
                                               const Vector3& heading, float directionCos,
                                               float wrongWayCos) {
    Reading r;
    const Vector3 roadForward = Direction(target, next);
    const Vector3 currentRoadDir = Direction(saved, target);
    r.roadDot = Vector3::Dot(roadForward, savedRight);
    r.playerDot = Vector3::Dot(currentRoadDir, heading);
    r.wrongWay = r.playerDot < wrongWayCos;
    r.showDirection = Mathf::Abs(r.roadDot) > directionCos;
    r.turnLeft = r.roadDot < 0.0f;
    return r;
}
