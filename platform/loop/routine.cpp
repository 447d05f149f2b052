/*
 * Runs coroutines as routines that sleep in routines_ until a wait ends. A co_await notes in the
 * routine's RoutineState what it waits for; the ResumeFixedStep, ResumeFrame and ResumeEndOfFrame
 * passes pick out those that are ready and hand them to Resume, which runs each to its next wait
 * or its end. Finished and stopped entries leave the list only in Compact, once no Resume or
 * Finish is under way.
 */
#include "platform/loop/routine.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/loop/runtime.h"

namespace engine {

Routine Routine::promise_type::get_return_object() {
    return Routine(Handle::from_promise(*this));
}

// After this the coroutine goes on to its final suspend, so a routine that threw ends like any
// finished one and its waiters continue.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void RoutineHandle::await_suspend(Routine::Handle h) const noexcept {
    auto& waiter = *h.promise().state;
    waiter.wait = RoutineWait::Routine;
    waiter.awaited = state_;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) const {
    RoutineState& state = *h.promise().state;
    const TimeState& t = Runtime::Current().time();
    state.wait = wait;
    state.waitFrame = t.frameCount;
    state.condition = condition;
    if (wait == RoutineWait::Seconds) state.until = t.time + seconds;
    if (wait == RoutineWait::RealSeconds) state.until = t.realtimeSinceStartup + seconds;
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.release();
    if (!state->handle) return {};
    state->owner = owner;
    // The frame now refers to its own state, which lets an awaiter find it and keeps it alive
    // until the frame is destroyed.
    state->handle.promise().state = state;
    routines_.push_back(state);
    // Runs up to the first wait at once, so a short routine may have ended when Start returns.
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->finished || state->stopped) return;
    // Unlike Finish, this resumes no waiters; ResumeFrame sees the flag and continues them.
    state->stopped = true;
    state->condition = nullptr;
    // A routine that stops itself is destroyed once it has suspended.
    if (!state->running && state->handle) {
        state->handle.destroy();
        state->handle = {};
    }
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->owner == owner) Stop(routines_[i]);
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < routines_.size(); ++i) Stop(routines_[i]);
    Compact();
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->stopped || state->finished || !state->handle) return;
    state->wait = RoutineWait::None;
    state->condition = nullptr;
    state->awaited.reset();
    // While this is set, Stop only marks the routine, since destroying a frame that is executing
    // is undefined; the check after the resume destroys it.
    state->running = true;
    ++resumeDepth_;
    state->handle.resume();
    --resumeDepth_;
    state->running = false;
    if (state->stopped) {
        if (state->handle) state->handle.destroy();
        state->handle = {};
    } else if (state->handle.done()) {
        Finish(state);
    }
    Compact();
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
    state->finished = true;
    state->handle.destroy();
    state->handle = {};
    // Routines waiting for this one continue at once.
    ++resumeDepth_;
    for (size_t i = 0; i < routines_.size(); ++i) {
        // A copy, because resuming may start routines and move the list's storage.
        auto waiter = routines_[i];
        if (waiter->wait == RoutineWait::Routine && waiter->awaited == state) Resume(waiter);
    }
    --resumeDepth_;
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready&& ready) {
    // Routines started during this pass wait for a later one.
    const size_t count = routines_.size();
    // Gathered first, as resuming changes routines_. One resumed routine may stop another in the
    // batch, hence the second check.
    std::vector<std::shared_ptr<RoutineState>> due;
    for (size_t i = 0; i < count; ++i)
        if (!routines_[i]->stopped && !routines_[i]->finished && ready(*routines_[i]))
            due.push_back(routines_[i]);
    for (auto& state : due)
        if (!state->stopped && !state->finished && state->wait != RoutineWait::None) Resume(state);
}

void RoutineScheduler::ResumeFixedStep() {
    ResumeWhere([](const RoutineState& s) { return s.wait == RoutineWait::FixedStep; });
}

void RoutineScheduler::ResumeFrame(double time, double realTime, long long frame) {
    ResumeWhere([&](const RoutineState& s) {
        switch (s.wait) {
            case RoutineWait::NextFrame:
                return s.waitFrame < frame;
            // Timed and conditional waits last at least until the next frame.
            case RoutineWait::Seconds:
                // WaitForSeconds(0) begun in frame 7 is due by time at once, yet resumes in frame
                // 8 at the earliest.
                return s.waitFrame < frame && time >= s.until;
            case RoutineWait::RealSeconds:
                return s.waitFrame < frame && realTime >= s.until;
            case RoutineWait::Condition:
                return s.waitFrame < frame && s.condition && s.condition();
            case RoutineWait::Routine:
                // Finish has already resumed the waiters of a routine that ended by itself; this
                // catches those whose routine was stopped.
                return !s.awaited || s.awaited->finished || s.awaited->stopped;
            default:
                return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame(long long frame) {
    ResumeWhere([&](const RoutineState& s) {
        // With <= a wait begun in frame 7 can end in frame 7.
        return s.wait == RoutineWait::EndOfFrame && s.waitFrame <= frame;
    });
}

size_t RoutineScheduler::activeCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                             [](auto& s) { return !s->finished && !s->stopped; }));
}

void RoutineScheduler::Compact() {
    // Callers further up may be walking routines_ by index, so erasing waits for the outermost
    // one.
    if (resumeDepth_ > 0) return;
    std::erase_if(routines_, [](const auto& s) { return s->finished || s->stopped; });
}

}  // namespace engine
