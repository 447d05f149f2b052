#pragma once

namespace engine {
class GameObject;
}

// A bike's sound and effect parts, for every bike template: the gearbox and engine sound, the
// vehicle sounds, the particles and the start-engine show.
class BikeVoice {
public:
    // `player`: the rider's own bike (race or garage), which also gets the boost and skid
    // sounds and the wind.
    static void Attach(engine::GameObject& root, int bikeId, bool player);
};
