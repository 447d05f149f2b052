#pragma once

#include <string_view>
#include <vector>

#include "game/race/track/scenery_batches.h"
#include "game/race/track/track_description.h"

// The scenery kinds a track description may name, each a few primitives in the track's
// batches. Sizes are metres at scale 1; a piece stands on `position` (its foot).
class SceneryPieces {
public:
    static bool Known(std::string_view kind);
    // How far from its foot a piece reaches sideways: the clearance it needs from the road.
    static float Reach(const TrackSceneryItem& item);
    // Adds the piece; a lamp also adds where its light hangs to `lamps`. `night` lights the
    // windows.
    static void Add(SceneryBatches& batches, const TrackSceneryItem& item,
                    const engine::Vector3& position, bool night,
                    std::vector<engine::Vector3>& lamps);
};
