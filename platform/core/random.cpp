/*
 * Produces reproducible pseudo-random numbers from four 32-bit words of state. InitState fills
 * them from a seed, NextUInt32 advances them, and the integers, floats, GUID bytes and points are
 * all derived from its output. The order and number of draws are therefore part of the result:
 * adding, removing or swapping one changes what a given seed yields afterwards. Nothing here
 * locks, so an instance must not be shared between threads without synchronization.
 */
#include "platform/core/random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint32_t RotateLeft(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

// The state must not be all zeros, or the generator would return zero forever. SplitMix64 maps
// distinct states to distinct outputs, so a and b differ and cannot both be zero, even for seed 0.
void Random::InitState(uint32_t seed) {
    uint64_t mix = seed;
    const uint64_t a = SplitMix64(mix);
    const uint64_t b = SplitMix64(mix);
    state_ = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
              static_cast<uint32_t>(b >> 32)};
}

uint32_t Random::NextUInt32() {
    const uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
    // Saved before state_[1] is changed below; the updates depend on one another and must stay in
    // this order.
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

uint64_t Random::NextUInt64() {
    const uint64_t high = NextUInt32();
    return (high << 32) | NextUInt32();
}

std::array<uint8_t, 16> Random::NextGuidBytes() {
    std::array<uint8_t, 16> bytes{};
    for (int half = 0; half < 2; ++half) {
        const uint64_t bits = NextUInt64();
        // Shifts place the low byte first whatever the byte order of the machine.
        for (int i = 0; i < 8; ++i) bytes[half * 8 + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return bytes;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow an int; the full int range gives 2^32 - 1,
    // which still fits.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Lemire's multiply-and-reject: unbiased for every span.
    uint64_t product = static_cast<uint64_t>(NextUInt32()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span, the number of low values to reject; for span 6 it is 4. The outer
        // test skips the division for most draws when the span is small.
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt32()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(min + static_cast<int64_t>(product >> 32));
}

float Random::Value() {
    // 24 bits cover every step of a float in [0, 1] at that spacing, both ends included.
    return static_cast<float>(NextUInt32() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    const float t = Value();
    // Weighted form so that t = 0 and t = 1 give min and max exactly.
    const float value = t * max + (1.0f - t) * min;
    // Rounding in the sum could land just outside the interval; min and max also put reversed
    // arguments in order.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        // The float literals matter: Range(-1, 1) would pick the integer overload and give only -1
        // or 0.
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return Vector2{x, y};
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) return Vector3{x, y, z};
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        // Starting from points in the ball, not the cube, keeps directions uniform, since the
        // cube's corners would be favoured.
        const Vector3 p = InsideUnitSphere();
        const float lengthSquared = p.x * p.x + p.y * p.y + p.z * p.z;
        if (lengthSquared < 1e-6f) continue;  // too short to give a stable direction
        const float length = std::sqrt(lengthSquared);
        return Vector3{p.x / length, p.y / length, p.z / length};
    }
}

Random& GlobalRandom() {
    static Random random(std::random_device{}());
    return random;
}

}  // namespace engine
