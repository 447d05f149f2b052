#pragma once

#include <mutex>

#include "platform/core/date_time.h"

namespace engine {

// Source of wall-clock and monotonic time; handed to rules so tests can drive time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    // Local wall-clock time, kind Local.
    virtual DateTime Now() const { return UtcNow().ToLocalTime(); }
    // Seconds from an arbitrary start; never goes back.
    virtual double MonotonicSeconds() const = 0;
};

class SystemClock : public Clock {
public:
    DateTime UtcNow() const override;
    double MonotonicSeconds() const override;
};

// A clock that only moves when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime utcNow = DateTime(2024, 1, 1, DateTimeKind::Utc),
                         double monotonicSeconds = 0.0);

    DateTime UtcNow() const override;
    double MonotonicSeconds() const override;

    // A Local or Unspecified time is taken as local and converted to UTC.
    void SetUtcNow(DateTime now);
    void SetMonotonicSeconds(double seconds);
    // Moves both the wall clock and the monotonic clock forward.
    void Advance(TimeSpan span);

private:
    mutable std::mutex mutex_;
    DateTime utcNow_;
    double monotonicSeconds_;
};

// The process-wide clock for code that cannot be handed one.
Clock& CurrentClock();
// The clock is not owned and must outlive its use; nullptr restores the system clock.
void SetCurrentClock(Clock* clock);

}  // namespace engine
