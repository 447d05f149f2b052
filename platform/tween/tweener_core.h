#pragma once

#include <functional>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween_core.h"

namespace engine::detail {

inline float Interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 Interpolate(const Vector2& a, const Vector2& b, float t) {
    return Vector2::LerpUnclamped(a, b, t);
}
inline Vector3 Interpolate(const Vector3& a, const Vector3& b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
inline Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}
inline Color Interpolate(const Color& a, const Color& b, float t) {
    return Color::LerpUnclamped(a, b, t);
}

// A tween of one value from wherever it is at start-up to `endValue`.
template <class T>
class TweenerCore final : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T startValue{};
    T endValue{};
    // Optional: adjusts the end once the start is known (rotations take the short way).
    std::function<void(const T& start, T& end)> adjustEnd;

    void Release() override {
        TweenCore::Release();
        getter = nullptr;
        setter = nullptr;
        adjustEnd = nullptr;
    }

protected:
    void Startup() override {
        if (getter) startValue = getter();
        if (adjustEnd) adjustEnd(startValue, endValue);
    }

    void Apply(float at, bool /*callbacks*/) override {
        if (!setter) return;
        const float t = duration > 0.0f ? at / duration : 1.0f;
        const float eased = EvaluateEase(ease, t);
        // The ends are written as given, so a finished tween sits exactly on its value.
        if (eased == 1.0f)
            setter(endValue);
        else if (eased == 0.0f)
            setter(startValue);
        else
            setter(Interpolate(startValue, endValue, eased));
    }
};

// A punch: offsets from the start value visited one after the other, each leg eased on its
// own, ending back on the start value.
class PunchCore final : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(const Vector3&)> setter;
    std::vector<Vector3> offsets;  // the last one is zero
    std::vector<float> legDurations;
    Vector3 startValue;

    void Release() override {
        TweenCore::Release();
        getter = nullptr;
        setter = nullptr;
    }

protected:
    void Startup() override {
        if (getter) startValue = getter();
    }
    void Apply(float at, bool callbacks) override;
};

}  // namespace engine::detail
