/*
 * Implements the scalar helpers that need more than a one-line expression: wrapping, angles,
 * stepping, smoothing and rounding. The angle versions reduce the target to the shortest turn with
 * DeltaAngle, then use the plain arithmetic. The only state is the velocity that SmoothDamp's
 * caller keeps between calls.
 */
#include "platform/math/mathf.h"

#include <climits>

namespace engine::Mathf {

namespace {

template <typename T>
T MinOf(std::initializer_list<T> values) {
    if (values.size() == 0) return T{0};
    // A leading NaN stays the result, since every comparison with it is false; a later NaN is
    // skipped.
    T result = *values.begin();
    for (T value : values)
        if (value < result) result = value;
    return result;
}

template <typename T>
T MaxOf(std::initializer_list<T> values) {
    if (values.size() == 0) return T{0};
    T result = *values.begin();
    for (T value : values)
        if (value > result) result = value;
    return result;
}

// A float cast to int is undefined outside the int range; saturate instead.
int SaturateToInt(float whole) {
    if (std::isnan(whole)) return 0;
    // INT_MAX has no exact float; this bound, 2^31, is the first float above it.
    if (whole >= 2147483648.0f) return INT_MAX;
    if (whole <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(whole);
}

}  // namespace

float Min(std::initializer_list<float> values) {
    return MinOf(values);
}
int Min(std::initializer_list<int> values) {
    return MinOf(values);
}
float Max(std::initializer_list<float> values) {
    return MaxOf(values);
}
int Max(std::initializer_list<int> values) {
    return MaxOf(values);
}

float Repeat(float t, float length) {
    // Floor makes negatives wrap upwards: Repeat(-1, 3) is -1 + 3 = 2. The clamp catches rounding
    // errors, so `length` itself can come back.
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // PingPong(4, 3) repeats over 6, then gives 3 - |4 - 3| = 2.
    return length - Abs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the raw difference is 340, which becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself avoids overshoot. A negative maxDelta fails this test and moves
    // away from the target.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at the equivalent angle nearest `current`, so 350 towards 10 by 5 gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime) {
    // A paused frame would otherwise divide by zero when already at the target.
    if (!(deltaTime > 0.0f)) return current;
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of e^-x, the spring's decay over this step.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits the distance the spring sees, and so its speed; originalTo keeps the real target for
    // the overshoot test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
    // Without this, damping from 350 to 10 would turn back through 180 instead of going on to 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

bool Approximately(float a, float b) {
    // The tolerance is relative, with a floor of a few denormals for values near zero.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Round(float f) {
    const float down = std::floor(f);
    const float fraction = f - down;  // exact for every float
    if (fraction < 0.5f) return down;
    if (fraction > 0.5f) return down + 1.0f;
    // Exact halves arrive here: -2.5 has down = -3, which is odd, so the result is -2.
    return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}

int FloorToInt(float f) {
    return SaturateToInt(std::floor(f));
}
int CeilToInt(float f) {
    return SaturateToInt(std::ceil(f));
}
int RoundToInt(float f) {
    return SaturateToInt(Round(f));
}

}  // namespace engine::Mathf
