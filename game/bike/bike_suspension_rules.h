#pragma once

#include <cstring>

#include "game/bike/bike_records.h"

// One wheel's last ground sensing.
struct WheelContact {
    bool grounded = false;
    float hitDistance = 0.0f;
};

struct SuspensionCompression {
    float front = 0.0f;         // compression_f, 0..1
    float rear = 0.0f;          // compression_r
    float total = 0.0f;         // compression_Total
    float forSnap = 0.0f;       // compressionForSnap
    float snapDistance = 0.0f;  // how far a snap lifts the bike
};

// cos of each wheel's ray angle.
struct WheelAngleCosines {
    float front = 1.0f;
    float rear = 1.0f;
    static WheelAngleCosines Of(const BikeGeometry& geometry);
};

// The cosines of a geometry's wheel angles, worked out again only when an angle changes bit
// for bit: the angles are set once, the cosines read each frame and step.
class WheelAngleCosinesOf {
public:
    const WheelAngleCosines& operator()(const BikeGeometry& geometry) {
        const float angles[2] = {geometry.FrontWheelAngle, geometry.RearWheelAngle};
        if (!known_ || std::memcmp(angles, angles_, sizeof angles) != 0) {
            std::memcpy(angles_, angles, sizeof angles);
            cosines_ = WheelAngleCosines::Of(geometry);
            known_ = true;
        }
        return cosines_;
    }

private:
    bool known_ = false;
    float angles_[2] = {};
    WheelAngleCosines cosines_;
};

class BikeSuspensionRules {
public:
    // The wheel's ray length: R + R / cos(angle).
    static float RayLength(float radius, float angleDegrees);
    // The visual wheel's height over its parent for a hit at `hitDistance`; 0 at the full
    // ray length.
    static float WheelHeight(float radius, float angleDegrees, float hitDistance);
    // The same, for the angle's cosine.
    static float WheelHeightAtCos(float radius, float angleCos, float hitDistance);
    static SuspensionCompression Compress(const WheelContact& front, const WheelContact& rear,
                                          float frontRayLength, float rearRayLength,
                                          const BikeGeometry& geometry,
                                          const BikeSuspension& suspension);
    // The same, for the wheel angles' cosines.
    static SuspensionCompression Compress(const WheelContact& front, const WheelContact& rear,
                                          float frontRayLength, float rearRayLength,
                                          const WheelAngleCosines& angleCos,
                                          const BikeSuspension& suspension);
    // Spring minus damping along the suspension direction, for velocity `alongVelocity` on it.
    static float SpringAcceleration(float alongVelocity, float compressionTotal,
                                    const BikeSuspension& suspension, float step);
    // True when the bike is to be snapped up in this grounded step; at most one snap per
    // continuous over-compression, tracked in `snapped`.
    static bool TakeGroundSnap(float compressionForSnap, float maxCompression, bool& snapped);
};
