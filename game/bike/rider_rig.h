#pragma once

#include "game/bike/bike_model_parts.h"
#include "platform/math/vector3.h"

class Tressik;
namespace engine {
class Transform;
}

// Where the rider sits, in the leaning frame's space (ground at y 0, z forward).
struct RiderSeat {
    float wheelRadius = 0.5f;
    engine::Vector3 bar;    // the handlebar's middle
    engine::Vector3 pivot;  // the steering's origin
};

// The rider on a bike: a humanoid rig on the leaning frame drawn in suit and helmet, its
// animator (state "Idle"), the rig's constraints (hips, spine chain, legs and arms, head
// aim), the targets and pose references, and the pose controller that moves them.
class RiderRig {
public:
    static BikeModelParts::RiderParts Build(Tressik& bike, engine::Transform& frame,
                                            engine::Transform& steering, const RiderSeat& seat);
};
