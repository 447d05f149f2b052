#pragma once

#include <string_view>

#include "game/race/track/track.h"

// Builds a track's objects into the scene being built (or the active one):
//   Track_<name> (Track)
//     Road, Ramps (road layer), Fences (fence layer): triangle-mesh colliders
//     Ground (ground layer): a box whose top is the terrain plane
//     Skirts, Bridges, Tunnels: embankments, bridge decks and tunnel roofs, drawn only
namespace engine {
class Transform;
}

class TrackBuilder {
public:
    static Track& Build(const TrackDescription& description, engine::Transform* parent = nullptr);
    // From content/tracks/<name>.json; null (with the file's errors in the log) when the
    // description is unusable.
    static Track* BuildFromContent(std::string_view name);
};
