/*
 * Turns clock readings into frame figures. Start sets the baseline, each FrameDone measures the
 * gap since the previous reading and books it in the run and the interim stretch alike, and a
 * report works from the differences between a stretch's end and start. Start has to come first, or
 * the first gap is measured from zero.
 */
#include "desktop/frame_timer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

FrameTimer::Clocks ReadFrameClocks() {
    const auto wall = std::chrono::steady_clock::now().time_since_epoch();
    return {std::chrono::duration<double>(wall).count(), CpuSeconds(CLOCK_PROCESS_CPUTIME_ID),
            CpuSeconds(CLOCK_THREAD_CPUTIME_ID)};
}

void FrameTimer::Start(const Clocks& now) {
    run_ = {now, now, 0, 0.0, 0};
    interim_ = run_;
    lastFrameEnd_ = now.wall;
}

void FrameTimer::FrameDone(const Clocks& now) {
    const double frame = now.wall - lastFrameEnd_;
    lastFrameEnd_ = now.wall;
    for (Stretch* stretch : {&run_, &interim_}) {
        stretch->end = now;
        ++stretch->frames;
        stretch->slowest = std::max(stretch->slowest, frame);
        if (frame > kLateFrame) ++stretch->late;
    }
}

std::string FrameTimer::InterimReport() {
    const std::string text = Report(interim_);
    // The new stretch begins at the last frame's end, not at the moment of the call, so no time is
    // lost between two reports.
    interim_ = {interim_.end, interim_.end, 0, 0.0, 0};
    return text;
}

std::string FrameTimer::Report(const Stretch& s) {
    const double wall = s.end.wall - s.start.wall;
    // At least 1, so a report before the first frame does not divide by zero.
    const double frames = static_cast<double>(std::max(s.frames, 1));
    char text[200];
    std::snprintf(text, sizeof text,
                  "Frame time: %d frames in %.1f s, %.1f fps, %.1f ms CPU per frame (%.1f ms main "
                  "thread), slowest frame %.1f ms, %d late",
                  s.frames, wall, wall > 0.0 ? s.frames / wall : 0.0,
                  (s.end.processCpu - s.start.processCpu) * 1000.0 / frames,
                  (s.end.threadCpu - s.start.threadCpu) * 1000.0 / frames, s.slowest * 1000.0,
                  s.late);
    return text;
}
