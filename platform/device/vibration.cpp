/*
 * Keeps the request count and latest duration in two separate atomics, so single reads are
 * race-free but reading both is not one consistent snapshot.
 */
#include "platform/device/vibration.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::atomic<int> requests{0};
std::atomic<int> lastMilliseconds{0};
}  // namespace

void Handheld::Vibrate(int milliseconds) {
    lastMilliseconds = std::max(milliseconds, 0);
    ++requests;
}

int Handheld::vibrationRequests() {
    return requests;
}

int Handheld::lastVibrationMilliseconds() {
    return lastMilliseconds;
}

void Handheld::ResetVibrationRecord() {
    requests = 0;
    lastMilliseconds = 0;
}

}  // namespace engine
