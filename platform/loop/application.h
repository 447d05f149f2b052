#pragma once

namespace engine {

// What the game asks of the frame loop's pace; the loop's owner honours it. A target of 0 or
// less leaves the pace to the display; a swap interval of 0 turns vertical sync off.
class Application {
public:
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    static int vSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : count; }
    // The game's version, "major.minor.patch".
    static const char* version() { return MC_APP_VERSION; }

private:
    static inline int targetFrameRate_ = -1;
    static inline int vSyncCount_ = 1;
};

}  // namespace engine
