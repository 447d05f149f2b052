#pragma once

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

class BikeSuspensionRules {
public:
    // The wheel's ray length: R + R / cos(angle).
    static float RayLength(float radius, float angleDegrees);
    // The visual wheel's height over its parent for a hit at `hitDistance`; 0 at the full
    // ray length.
    static float WheelHeight(float radius, float angleDegrees, float hitDistance);
    static SuspensionCompression Compress(const WheelContact& front, const WheelContact& rear,
                                          float frontRayLength, float rearRayLength,
                                          const BikeGeometry& geometry,
                                          const BikeSuspension& suspension);
    // Spring minus damping along the suspension direction, for velocity `alongVelocity` on it.
    static float SpringAcceleration(float alongVelocity, float compressionTotal,
                                    const BikeSuspension& suspension, float step);
    // True when the bike is to be snapped up in this grounded step; at most one snap per
    // continuous over-compression, tracked in `snapped`.
    static bool TakeGroundSnap(float compressionForSnap, float maxCompression, bool& snapped);
};
