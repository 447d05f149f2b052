#pragma once

#include <string>

#include "game/bike/bike_tuning.h"
#include "platform/math/vector3.h"

class Tressik;

// Where a bike is placed.
struct BikeSpawn {
    engine::Vector3 position;  // the ground point under the bike's middle
    float heading = 0.0f;      // degrees about world up; 0 faces +z
    std::string name;          // the root's name; the tuning's name when empty
};

// Builds a racing bike from its tuning:
//   root (Rigidbody, CapsuleCollider, Tressik, RacerContact)
//     Rotator
//       WheelieTransform (at the rear wheel)
//         LeanTransform (on the ground)
//           BikeSteering (at the front wheel) / FrontWheelParent / FrontWheel
//           RearWheelParent / RearWheel
// Every object is on the bike layer; the wheels stand on the ground and road layers.
class BikeTemplate {
public:
    // Builds the whole hierarchy in one build batch, so Awake sees it complete. The bike
    // starts at rest at its resting height.
    static Tressik& Build(const BikeTuning& tuning, const BikeSpawn& spawn);
    // The bike of the bike table with that id, from its tuning file (defaults where the file
    // is missing or wrong, with the errors in the log).
    static Tressik& Build(int bikeId, const BikeSpawn& spawn);

    // The suspension compression at which the spring carries the bike on flat ground.
    static float RestCompression(const BikeTuning& tuning);
    // The height of the wheel parents (and the root) over flat ground at that compression.
    static float RestParentHeight(const BikeTuning& tuning);
};
