#pragma once

#include <string>

#include "game/bike/bike_records.h"
#include "platform/math/vector3.h"

// The rigid body of a bike.
struct BikeBodyTuning {
    float mass = 150.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
};

// The bike's upright collision capsule, in the root's space; the root sits at the height of
// the wheel parents.
struct BikeColliderTuning {
    float radius = 0.45f;
    float height = 1.2f;
    engine::Vector3 center{0.0f, 0.65f, 0.0f};
};

struct BikeLayoutTuning {
    float wheelbase = 1.4f;  // between the wheel parents
};

// Everything a bike template is built from: one tuning file per bike of the bike table.
struct BikeTuning {
    int id = 0;
    std::string name;
    BikeBodyTuning body;
    BikeColliderTuning collider;
    BikeLayoutTuning layout;
    BikeGeometry geometry;
    BikeSuspension suspension;
    BikeSettings settings;
    BikeCurves curves;
};
