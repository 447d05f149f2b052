#pragma once

#include <vector>

#include "platform/math/vector3.h"

namespace engine {

// The legs of a punch: the value swings to `direction`, back past the start by up to
// `elasticity` of the swing, and so on with a strength that falls each leg, ending on the start.
// There are vibrato × duration legs (at least 2); each lasts longer than the one before, in
// proportion to its number, and together they last `duration`.
struct PunchPath {
    std::vector<Vector3> offsets;  // from the start value; the last one is zero
    std::vector<float> legDurations;
};

PunchPath MakePunchPath(const Vector3& direction, float duration, int vibrato, float elasticity);

}  // namespace engine
