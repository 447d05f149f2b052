#pragma once

namespace engine {
class GameObject;
}

// The particle parts of a bike template: exhaust and boost flames, wheel dust, sparks, the
// broken bike's fire and smoke, the pick-up bursts, and the start-engine show.
class BikeEffectParts {
public:
    static void Attach(engine::GameObject& root);
};
