#pragma once

#include <array>
#include <cstdint>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {

// Seedable generator (xoshiro128**, state filled by splitmix64); the same seed gives the same
// sequence on every platform.
class Random {
public:
    explicit Random(uint32_t seed = 0) { InitState(seed); }

    void InitState(uint32_t seed);

    uint32_t NextUInt32();
    uint64_t NextUInt64();
    // 16 random bytes laid out as a version-4 GUID.
    std::array<uint8_t, 16> NextGuidBytes();

    // Uniform in [min, max); min when max <= min.
    int Range(int min, int max);
    // Uniform in [min, max], both ends reachable; the arguments may come in either order.
    float Range(float min, float max);
    // Uniform in [0, 1], both ends reachable.
    float Value();

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::array<uint32_t, 4> state_{};
};

// The process-wide generator for code that cannot be handed one (main thread only), seeded
// from the system at first use.
Random& GlobalRandom();

}  // namespace engine
