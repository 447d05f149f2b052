#pragma once

#include <cstdint>

namespace engine {

// Clock values of the running loop. Game time is scaled by `timeScale`; real time is not.
struct TimeState {
    double time = 0.0;          // scaled seconds since start (the fixed time inside fixed steps)
    double unscaledTime = 0.0;  // real seconds since start, as the loop was advanced
    double fixedTime = 0.0;     // scaled time of the last fixed step
    double realtimeSinceStartup = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // bounds the fixed-step catch-up of a slow frame
    int maximumFixedStepsPerFrame = 20;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

// The frame clock as the game reads it; values come from the current runtime. The getters are
// read many times a frame, so they read the current runtime's clock inline.
struct Time {
    static float time() { return static_cast<float>(State().time); }
    // The fixed step inside fixed steps.
    static float deltaTime() {
        const TimeState& state = State();
        return state.inFixedStep ? state.fixedDeltaTime : state.deltaTime;
    }
    static float unscaledTime() { return static_cast<float>(State().unscaledTime); }
    static float unscaledDeltaTime() { return State().unscaledDeltaTime; }
    static float fixedTime() { return static_cast<float>(State().fixedTime); }
    static float fixedDeltaTime() { return State().fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds);
    static float timeScale() { return State().timeScale; }
    static void SetTimeScale(float scale);
    static float maximumDeltaTime() { return State().maximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds);
    static int frameCount() { return static_cast<int>(State().frameCount); }
    static float realtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
    static bool inFixedTimeStep() { return State().inFixedStep; }

private:
    friend class Runtime;
    static TimeState& State() { return current_ ? *current_ : NoRuntime(); }
    // Throws the current runtime's missing-runtime error.
    [[noreturn]] static TimeState& NoRuntime();
    // The current runtime's clock, kept by the runtime.
    static inline TimeState* current_ = nullptr;
};

}  // namespace engine
