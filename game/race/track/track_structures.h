#pragma once

#include <vector>

#include "game/app/shared/mesh_data.h"
#include "game/race/track/track_description.h"

struct TrackCentreLine;

// What a track draws around its road but never collides with: the walls under raised road
// down to the terrain (a bridge deck where the road passes over another part of itself) and
// the walls and roofs of its tunnels.
class TrackStructures {
public:
    // Raised this far over the terrain, the road gets walls under it.
    static constexpr float kRaisedHeight = 1.0f;
    // Height of the deck of a bridge, under the road.
    static constexpr float kDeckDepth = 1.2f;

    // For each sample: whether it lies over another part of the same road, lower down.
    static std::vector<bool> OverOtherRoad(const TrackCentreLine& line,
                                           const TrackDescription& track);

    // Embankment walls into `skirts`, bridge decks into `bridges`.
    static void BuildSkirts(const TrackCentreLine& line, const TrackDescription& track,
                            MeshData& skirts, MeshData& bridges);
    static void BuildTunnels(const TrackCentreLine& line, const TrackDescription& track,
                             MeshData& tunnels);
};
