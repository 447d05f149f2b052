#pragma once

#include <vector>

#include "game/race/track/scenery_batches.h"

class Track;

// Places a track's scenery (its pieces and rows) into batches. A piece that would stand on
// the road is left out with a log line; lamp posts report where their lights hang.
class TrackScenery {
public:
    static void Place(const Track& track, bool night, SceneryBatches& batches,
                      std::vector<engine::Vector3>& lamps);
    // The chequered start/finish line on the road, the gantry over it and the grid's boxes.
    static void PlaceStartLine(const Track& track, SceneryBatches& batches, MeshData& chequers);
};
