#pragma once

#include <vector>

#include "game/app/shared/mesh_data.h"
#include "game/race/track/track_description.h"

// One sample of the road's centre line with its frame.
struct TrackSample {
    engine::Vector3 position;
    engine::Vector3 forward;
    engine::Vector3 right;
    engine::Vector3 up;  // the road surface's normal (banking included)
    float width = 0.0f;
    float distance = 0.0f;  // along the centre line from the first sample
};

// The sampled centre line: Catmull-Rom through the control points, closed when looped (the
// last sample then repeats the first one a lap further on).
struct TrackCentreLine {
    std::vector<TrackSample> samples;
    bool looped = false;

    float length() const { return samples.empty() ? 0.0f : samples.back().distance; }
    // The frame at a distance along the line, between the samples around it; wraps round a
    // looped line and clamps an open one.
    TrackSample SampleAt(float distance) const;
};

// The CPU meshes of a track, in world space.
struct TrackMeshes {
    TrackCentreLine centreLine;
    MeshData road;
    MeshData fences;  // a wall along each edge of the road
    MeshData ramps;
    MeshData ground;   // a plane under and around everything
    MeshData skirts;   // drawn only: embankment walls under raised road
    MeshData bridges;  // drawn only: the decks where the road passes over itself
    MeshData tunnels;  // drawn only: walls and roofs over the tunnels
};

class TrackMeshBuilder {
public:
    static TrackCentreLine SampleCentreLine(const TrackDescription& track);
    // A description with fewer than two points gives empty meshes; a ramp past the end of an
    // open track is left out.
    static TrackMeshes Build(const TrackDescription& track);
};
