#include "platform/loop/time.h"

#include <stdexcept>

#include "platform/loop/runtime.h"

namespace engine {

TimeState& Time::NoRuntime() {
    Runtime::Current();  // throws: there is none
    throw std::logic_error("Time: no runtime");
}

void Time::SetFixedDeltaTime(float seconds) {
    State().fixedDeltaTime = seconds > 0.0001f ? seconds : 0.0001f;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = scale < 0.0f ? 0.0f : scale;
}
void Time::SetMaximumDeltaTime(float seconds) {
    State().maximumDeltaTime = seconds;
}

}  // namespace engine
