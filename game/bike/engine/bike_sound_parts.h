#pragma once

namespace engine {
class GameObject;
}

// The sound parts of a bike template: the gearbox, the engine-audio driver, the bridge with
// its exterior engine sound set, and the boost, skid and collision sounds.
// The player's bike gets the boost and skid sources and the wind; opponents do without.
class BikeSoundParts {
public:
    static void Attach(engine::GameObject& root, int bikeId, bool player);
};
