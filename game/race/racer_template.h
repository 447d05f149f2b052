#pragma once

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

struct CarData;
namespace engine {
class GameObject;
}

// Builds racers from the bike table: the bike of its tuning file dressed with its model, the
// racer hub and its partners, the name tag and the night light; the player's with his driver
// (or the autopilot), an opponent's with the opponent driver and its sensor. The root stands
// 0.8 m over the road below the pose, where the race puts it down.
class RacerTemplate {
public:
    static engine::GameObject& Build(const CarData& bike, bool isAI,
                                     const engine::Vector3& position,
                                     const engine::Quaternion& rotation, bool autopilot);
};
