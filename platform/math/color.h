#pragma once

#include <cstdint>
#include <stdexcept>

#include "platform/math/mathf.h"

namespace engine {

// Linear RGBA with float channels, nominally 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Default is all zero (clear), like the engine's.
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    // Index 0..3 is r, g, b, a; anything else throws std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The engine's yellow is not pure (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    static constexpr Color Lerp(const Color& a, const Color& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Hue, saturation and value, each 0..1.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    // Alpha is 1. The hue wraps (1.25 is 0.25); without `hdr` the channels are clamped to 0..1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

constexpr Color operator+(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
constexpr Color operator-(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
constexpr Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
constexpr Color operator*(const Color& a, float d) {
    return {a.r * d, a.g * d, a.b * d, a.a * d};
}
constexpr Color operator*(float d, const Color& a) {
    return a * d;
}
constexpr Color operator/(const Color& a, float d) {
    return {a.r / d, a.g / d, a.b / d, a.a / d};
}
constexpr Color& operator+=(Color& a, const Color& b) {
    return a = a + b;
}
constexpr Color& operator-=(Color& a, const Color& b) {
    return a = a - b;
}
constexpr Color& operator*=(Color& a, const Color& b) {
    return a = a * b;
}
constexpr Color& operator*=(Color& a, float d) {
    return a = a * d;
}
constexpr Color& operator/=(Color& a, float d) {
    return a = a / d;
}

// Approximate, as the engine compares: the squared distance as RGBA is below 1e-10.
constexpr bool operator==(const Color& a, const Color& b) {
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 0.00001f * 0.00001f;
}
constexpr bool operator!=(const Color& a, const Color& b) {
    return !(a == b);
}

// RGBA with byte channels.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
};

constexpr bool operator==(const Color32& a, const Color32& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
constexpr bool operator!=(const Color32& a, const Color32& b) {
    return !(a == b);
}

// Each channel clamped to 0..1, times 255, rounded half to even.
Color32 ToColor32(const Color& c);
// Each channel divided by 255.
constexpr Color ToColor(const Color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace engine
