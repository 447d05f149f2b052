#pragma once

// What the pause switch needs of the in-race display. The display implements it and registers
// itself while it lives; outside a race none is registered.
class RaceDisplayLink {
public:
    virtual ~RaceDisplayLink() = default;
    // Lays out the race buttons for the control scheme; run when the race screen starts showing.
    virtual void SetUpButtonUI() = 0;
    // Resumes the race once the race screen is back.
    virtual void OnResume() = 0;
    // What the display's pause button does; by default the pause screen comes up (game time
    // stands still under it). A display that also freezes its race overrides it.
    virtual void OnPauseClick();

    static RaceDisplayLink* Current() { return current_; }
    static void SetCurrent(RaceDisplayLink* display) { current_ = display; }

private:
    static inline RaceDisplayLink* current_ = nullptr;
};
