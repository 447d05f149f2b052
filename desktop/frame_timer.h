#pragma once

#include <string>

// Frame figures of a run in the window: frames, wall time, the process's CPU time (every
// thread, the software renderer's too), the main thread's share and the slowest frame. Fed
// the clocks' readings, so it is a plain calculation. Keeps the whole run and the stretch since
// the last interim report.
class FrameTimer {
public:
    struct Clocks {
        double wall = 0.0;        // seconds
        double processCpu = 0.0;  // seconds, all threads
        double threadCpu = 0.0;   // seconds, the main thread
    };

    void Start(const Clocks& now);
    // At the end of each frame.
    void FrameDone(const Clocks& now);

    // A frame longer than this missed a 60 Hz beat by half a frame or more.
    static constexpr double kLateFrame = 0.025;

    // "Frame time: 600 frames in 10.0 s, 60.0 fps, 18.3 ms CPU per frame (9.1 ms main thread),
    // slowest frame 21.4 ms, 0 late"; the interim one covers the frames since the last interim
    // report.
    std::string RunReport() const { return Report(run_); }
    std::string InterimReport();

    int frames() const { return run_.frames; }

private:
    struct Stretch {
        Clocks start;
        Clocks end;
        int frames = 0;
        double slowest = 0.0;
        int late = 0;
    };
    static std::string Report(const Stretch& stretch);

    Stretch run_;
    Stretch interim_;
    double lastFrameEnd_ = 0.0;
};

// The clocks of this process now.
FrameTimer::Clocks ReadFrameClocks();
