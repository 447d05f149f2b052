/*
 * Tests the required references in a fixed order and stops at the first null or expired one;
 * skidmarks is not tested, since a bike may lack it.
 */
#include "game/bike/bike_references.h"

std::string_view BikeReferences::FirstMissing() const {
    if (!Rotator) return "Rotator";
    if (!WheelieTransform) return "WheelieTransform";
    if (!LeanTransform) return "LeanTransform";
    if (!FrontWheelParent) return "FrontWheelParent";
    if (!RearWheelParent) return "RearWheelParent";
    if (!FrontWheel) return "FrontWheel";
    if (!RearWheel) return "RearWheel";
    if (!BikeSteering) return "BikeSteering";
    if (!BikeRb) return "BikeRb";
    if (!collider) return "collider";
    return {};
}
