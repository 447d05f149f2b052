#include "platform/loop/time.h"

#include "platform/loop/runtime.h"

namespace engine {

namespace {
TimeState& State() {
    return Runtime::Current().time();
}
}  // namespace

float Time::time() {
    return static_cast<float>(State().time);
}
float Time::deltaTime() {
    const TimeState& state = State();
    return state.inFixedStep ? state.fixedDeltaTime : state.deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::fixedTime() {
    return static_cast<float>(State().fixedTime);
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    State().fixedDeltaTime = seconds > 0.0001f ? seconds : 0.0001f;
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = scale < 0.0f ? 0.0f : scale;
}
float Time::maximumDeltaTime() {
    return State().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    State().maximumDeltaTime = seconds;
}
int Time::frameCount() {
    return static_cast<int>(State().frameCount);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(State().realtimeSinceStartup);
}
bool Time::inFixedTimeStep() {
    return State().inFixedStep;
}

}  // namespace engine
