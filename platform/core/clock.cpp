/*
 * Provides the current time to code that asks for it, either from the system or from a clock set
 * by hand. CurrentClock returns the installed clock, or a shared system clock when none is
 * installed. The manual clock guards both of its times with one mutex, so they can be read and
 * moved from different threads.
 */
#include "platform/core/clock.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {

constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

std::atomic<Clock*> currentClock{nullptr};

SystemClock& TheSystemClock() {
    static SystemClock clock;
    return clock;
}

}  // namespace

DateTime SystemClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
            sinceEpoch);
    return DateTime(UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

double SystemClock::MonotonicSeconds() const {
    // Fixed by the first call and shared by every SystemClock, so readings count from that call
    // and start near zero.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

ManualClock::ManualClock(DateTime utcNow, double monotonicSeconds)
    : utcNow_(utcNow.ToUniversalTime()), monotonicSeconds_(monotonicSeconds) {}

DateTime ManualClock::UtcNow() const {
    std::lock_guard lock(mutex_);
    return utcNow_;
}

double ManualClock::MonotonicSeconds() const {
    std::lock_guard lock(mutex_);
    return monotonicSeconds_;
}

void ManualClock::SetUtcNow(DateTime now) {
    // Converted before locking, because the conversion may run a caller's offset source, which
    // could itself read this clock.
    const DateTime utc = now.ToUniversalTime();
    std::lock_guard lock(mutex_);
    utcNow_ = utc;
}

void ManualClock::SetMonotonicSeconds(double seconds) {
    std::lock_guard lock(mutex_);
    monotonicSeconds_ = seconds;
}

void ManualClock::Advance(TimeSpan span) {
    std::lock_guard lock(mutex_);
    utcNow_ = utcNow_.Add(span);
    monotonicSeconds_ += span.TotalSeconds();
}

Clock& CurrentClock() {
    Clock* clock = currentClock.load();
    return clock ? *clock : TheSystemClock();
}

void SetCurrentClock(Clock* clock) {
    currentClock.store(clock);
}

}  // namespace engine
