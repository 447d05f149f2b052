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

// The frame clock as the game reads it; values come from the current runtime.
struct Time {
    static float time();
    static float deltaTime();  // the fixed step inside fixed steps
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static int frameCount();
    static float realtimeSinceStartup();
    static bool inFixedTimeStep();
};

}  // namespace engine
