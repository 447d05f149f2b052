/*
 * Turns the ground hits of the two wheel rays into wheel heights, a compression for each wheel and
 * for the bike, a spring acceleration and the decision to snap the bike up. Compress feeds the
 * other steps: its `total` is meant for SpringAcceleration and its `forSnap` for TakeGroundSnap.
 * Nothing is stored here; the snap flag belongs to the caller and must be kept between steps.
 */
#include "game/bike/bike_suspension_rules.h"

#include "game/bike/bike_ratio.h"
#include "platform/math/mathf.h"

using engine::Mathf::Abs;
using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::Mathf::Cos;
using engine::Mathf::Deg2Rad;

// A radius of 0.5 gives 1.0 at 0 degrees and about 1.018 at 15. The angle must stay short of 90
// degrees, where the cosine reaches zero and the length runs away.
float BikeSuspensionRules::RayLength(float radius, float angleDegrees) {
    return radius + radius / Cos(angleDegrees * Deg2Rad);
}

WheelAngleCosines WheelAngleCosines::Of(const BikeGeometry& geometry) {
    return {Cos(geometry.FrontWheelAngle * Deg2Rad), Cos(geometry.RearWheelAngle * Deg2Rad)};
}

float BikeSuspensionRules::WheelHeight(float radius, float angleDegrees, float hitDistance) {
    return WheelHeightAtCos(radius, Cos(angleDegrees * Deg2Rad), hitDistance);
}

// With radius 0.5, cosine 1 and a hit at 0.9 the wheel rises 0.1. A hit beyond the ray length
// would give a negative height.
float BikeSuspensionRules::WheelHeightAtCos(float radius, float angleCos, float hitDistance) {
    return radius / angleCos + radius - hitDistance;
}

namespace {

float WheelCompression(const WheelContact& wheel, float rayLength) {
    // An airborne wheel counts as uncompressed whatever distance its contact still holds. For a
    // grounded one, a ray of 1.0 hit at 0.6 gives 0.4, and a ray of zero length gives 0.
    if (!wheel.grounded) return 0.0f;
    return Clamp01(RatioOrZero(rayLength - wheel.hitDistance, rayLength));
}

}  // namespace

SuspensionCompression BikeSuspensionRules::Compress(const WheelContact& front,
                                                    const WheelContact& rear, float frontRayLength,
                                                    float rearRayLength,
                                                    const BikeGeometry& geometry,
                                                    const BikeSuspension& suspension) {
    return Compress(front, rear, frontRayLength, rearRayLength, WheelAngleCosines::Of(geometry),
                    suspension);
}

SuspensionCompression BikeSuspensionRules::Compress(const WheelContact& front,
                                                    const WheelContact& rear, float frontRayLength,
                                                    float rearRayLength,
                                                    const WheelAngleCosines& angleCos,
                                                    const BikeSuspension& suspension) {
    SuspensionCompression c;
    c.front = WheelCompression(front, frontRayLength);
    c.rear = WheelCompression(rear, rearRayLength);
    // The mean counts an airborne wheel as 0, so 0.4 on one wheel alone gives 0.2 and half the
    // spring.
    c.total = Clamp01((c.front + c.rear) / 2.0f);
    const float cosFront = angleCos.front;
    const float cosRear = angleCos.rear;
    c.forSnap = (c.front * cosFront + c.rear * cosRear) / 2.0f;
    // Mean upright ray length times the excess over the limit: two upright rays of 1.0 compressed
    // to 0.6, with a limit of 0.5, give 0.1. Under the limit it is negative, so use it only when
    // TakeGroundSnap returns true.
    c.snapDistance = (cosFront * frontRayLength + cosRear * rearRayLength) / 2.0f *
                     (c.forSnap - suspension.MaxCompression);
    return c;
}

// `step` divides the velocity below and must be above zero.
float BikeSuspensionRules::SpringAcceleration(float alongVelocity, float compressionTotal,
                                              const BikeSuspension& suspension, float step) {
    const float spring =
        suspension.SpringForce * compressionTotal * (1.0f - suspension.groundStickFactor);
    // Damping never reverses the velocity within one step.
    const float limit = Abs(alongVelocity) / step;
    // Under 0.05 compression only the spring acts. Otherwise, at velocity 2 and step 0.02 the
    // limit is 100, enough to stop the motion and no more. Downward velocity makes the damping
    // negative, so it adds to the spring.
    const float damping = compressionTotal < 0.05f
                              ? 0.0f
                              : Clamp(suspension.DamperForce * alongVelocity, -limit, limit);
    return spring - damping;
}

bool BikeSuspensionRules::TakeGroundSnap(float compressionForSnap, float maxCompression,
                                         bool& snapped) {
    // With a limit of 0.5, the sequence 0.6, 0.7, 0.4, 0.6 returns true, false, false, true:
    // falling to the limit or below rearms the snap.
    if (compressionForSnap > maxCompression) {
        if (snapped) return false;
        snapped = true;
        return true;
    }
    snapped = false;
    return false;
}
