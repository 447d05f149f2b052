#pragma once

// Paces frames at a fixed rate where the display cannot (no vsync on a virtual screen): frames
// start one period apart on a steady beat, so a wait that overshoots or a frame that runs a
// little long is made up by the next one instead of adding up. A frame later than a whole
// period starts a new beat rather than rushing to catch up.
class FramePacer {
public:
    explicit FramePacer(double period) : period_(period) {}

    // At the end of a frame at time `now` (seconds): how long to wait before the next one.
    double WaitAfterFrame(double now) {
        if (!started_ || now - next_ > period_) next_ = now;
        started_ = true;
        const double wait = next_ > now ? next_ - now : 0.0;
        next_ += period_;
        return wait;
    }

private:
    double period_;
    double next_ = 0.0;  // when the next frame should start
    bool started_ = false;
};
