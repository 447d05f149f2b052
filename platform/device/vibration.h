#pragma once

namespace engine {

// The device's vibration motor. Desktops have none: a request is only recorded, so tests can
// see that the game asked for it.
class Handheld {
public:
    // Vibrates for `milliseconds` where the device can; negative durations count as 0.
    static void Vibrate(int milliseconds);

    // Requests since start (or the last reset) and the duration of the latest one.
    static int vibrationRequests();
    static int lastVibrationMilliseconds();
    static void ResetVibrationRecord();
};

}  // namespace engine
