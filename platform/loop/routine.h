#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
struct RoutineState;

// What a suspended routine waits for.
enum class RoutineWait {
    None,         // runnable now
    NextFrame,    // after the next frame's Update
    Seconds,      // game time reaches `until`
    RealSeconds,  // real time reaches `until`
    FixedStep,    // after the next fixed step's physics and contacts
    EndOfFrame,   // after rendering
    Condition,    // `condition` holds, tested once per frame after Update
    Routine,      // another routine ends
};

// A resumable routine: a C++20 coroutine whose body uses `co_await` on the waits below.
// Start one with Component::StartCoroutine; its owner's deactivation or destruction stops it.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    RoutineWait wait = RoutineWait::None;
    double until = 0.0;
    long long waitFrame = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> awaited;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

// Refers to a started routine; empty when starting failed.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const { return state_ && !state_->finished && !state_->stopped; }
    explicit operator bool() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

    // Awaiting a handle waits until that routine ends.
    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> state_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    double seconds = 0.0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

// `co_await NextFrame();` — like yielding null.
inline detail::WaitAwaiter NextFrame() {
    return {RoutineWait::NextFrame};
}
inline detail::WaitAwaiter WaitForSeconds(float seconds) {
    return {RoutineWait::Seconds, seconds};
}
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {RoutineWait::RealSeconds, seconds};
}
inline detail::WaitAwaiter WaitForFixedUpdate() {
    return {RoutineWait::FixedStep};
}
inline detail::WaitAwaiter WaitForEndOfFrame() {
    return {RoutineWait::EndOfFrame};
}
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {RoutineWait::Condition, 0.0, std::move(condition)};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {RoutineWait::Condition, 0.0, [c = std::move(condition)] { return !c(); }};
}

// Runs every started routine; owned by the runtime.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAllOf(const Component* owner);
    void StopAll();

    // Resumes the routines whose wait of this kind is over.
    void ResumeFixedStep();
    void ResumeFrame(double time, double realTime, long long frame);
    void ResumeEndOfFrame(long long frame);

    size_t activeCount() const;

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(const std::shared_ptr<RoutineState>& state);
    void Compact();
    template <class Ready>
    void ResumeWhere(Ready&& ready);

    std::vector<std::shared_ptr<RoutineState>> routines_;
    int resumeDepth_ = 0;
};

}  // namespace engine
