#pragma once

class UIGameplay;

// Builds the in-race display on its own screen canvas (1280 x 720 reference, scaled with the
// screen): place, lap, time and pick-ups at the top left, the minimap, pause and touch-drive
// toggle at the top right, the speedometer and nitro gauge at the left, the drive buttons in
// the lower corners, warnings, countdown and lap banner at the top centre, and the crash, tutorial
// and finish overlays. The lower middle, where the player's bike rides, stays clear.
class RaceDisplayBuilder {
public:
    static UIGameplay& Build();
};
