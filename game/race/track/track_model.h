#pragma once

class Track;

// Draws a built track: renderers on its road, ramp, fence and ground objects with the
// materials "road", "ramp", "fence", the track's ground and embankment materials,
// "concrete" (bridges) and "tunnel" of the content.
class TrackModel {
public:
    // Ground texture repeat, metres.
    static constexpr float kGroundTileMetres = 6.0f;

    static void Dress(Track& track);
};
