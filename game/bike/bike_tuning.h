#pragma once

#include <string>

#include "game/bike/bike_records.h"
#include "platform/math/color.h"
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

// The body styles a bike's own model can have: which shell parts it carries.
enum class BikeStyle {
    Naked,      // a flyscreen over the round lamp
    Supermoto,  // a high beak fender, number boards, a slim tank and a high exhaust
    Sport,      // a full fairing with a screen and a belly pan
    Tourer,     // a tall screen, panniers and a top case
};

// What the bike's template wears of its own: the dressing paints the body panels in the
// equipped colour and leaves these as they are, so each bike keeps its own colours.
struct BikeLook {
    BikeStyle style = BikeStyle::Naked;
    engine::Color frame{0.18f, 0.19f, 0.21f, 1.0f};  // frame, engine, swingarm, bars
    engine::Color trim{0.95f, 0.95f, 0.95f, 1.0f};   // stripes, number boards, cases
    engine::Color seat{0.1f, 0.1f, 0.11f, 1.0f};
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
    BikeLook look;
};
