#pragma once

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

struct BikeTuning;
struct CarData;
struct CarDatas;
namespace engine {
class GameObject;
}

// Racers from the bike table: the bike's race or opponent template with the racer's parts (the
// racer hub and its partners, the name tag, the night light; the player's driver or the
// autopilot, or the opponent driver with its sensor). The root stands 0.8 m over the road below
// the pose, where the race puts it down.
class RacerTemplate {
public:
    // The table's race and opponent templates get the racer's parts.
    static void RegisterBikeTemplates(const CarDatas& bikes, bool autopilot);
    // A racer from the bike's registered template (from its tuning where none is registered).
    static engine::GameObject& Build(const CarData& bike, bool isAI,
                                     const engine::Vector3& position,
                                     const engine::Quaternion& rotation, bool autopilot);
    // The loose bike of a crash wears `tuning`'s look.
    static void AddParts(engine::GameObject& root, const BikeTuning& tuning, bool isAI,
                         bool autopilot);
};
