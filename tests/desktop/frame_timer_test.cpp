#include "desktop/frame_timer.h"

#include <gtest/gtest.h>

#include "desktop/frame_pacer.h"

namespace {

TEST(FrameTimerTest, ReportsFramesPerSecondCpuPerFrameAndLateFrames) {
    FrameTimer timer;
    timer.Start({100.0, 5.0, 2.0});
    // Three frames of 20 ms, then one of 40 ms (late); 30 ms of CPU each, 10 on the main thread.
    const double ends[] = {100.02, 100.04, 100.06, 100.10};
    for (int i = 0; i < 4; ++i)
        timer.FrameDone({ends[i], 5.0 + 0.03 * (i + 1), 2.0 + 0.01 * (i + 1)});
    EXPECT_EQ(timer.RunReport(),
              "Frame time: 4 frames in 0.1 s, 40.0 fps, 30.0 ms CPU per frame (10.0 ms main "
              "thread), slowest frame 40.0 ms, 1 late");

    // The interim report covers only the frames since the last one.
    EXPECT_EQ(timer.InterimReport(), timer.RunReport());
    timer.FrameDone({100.12, 5.14, 2.05});
    EXPECT_EQ(timer.InterimReport(),
              "Frame time: 1 frames in 0.0 s, 50.0 fps, 20.0 ms CPU per frame (10.0 ms main "
              "thread), slowest frame 20.0 ms, 0 late");
    EXPECT_EQ(5, timer.frames());
}

TEST(FramePacerTest, KeepsASteadyBeatAndStartsANewOneWhenFarBehind) {
    FramePacer pacer(0.01);
    const struct {
        double frameEnd;
        double wait;
    } beats[] = {
        {1.000, 0.000},  // the first frame sets the beat
        {1.004, 0.006},  // a short frame waits for the next beat, at 1.010
        {1.023, 0.000},  // a frame that ran 3 ms past the beat at 1.020 does not wait
        {1.026, 0.004},  // and the next one makes it up: back on the beat at 1.030
        {1.080, 0.000},  // more than a period behind 1.040: a new beat from here
        {1.082, 0.008},
    };
    for (const auto& b : beats)
        EXPECT_NEAR(b.wait, pacer.WaitAfterFrame(b.frameEnd), 1e-9) << b.frameEnd;
}

}  // namespace
