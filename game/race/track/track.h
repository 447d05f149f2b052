#pragma once

#include "game/race/track/track_description.h"
#include "game/race/track/track_mesh_builder.h"
#include "platform/scene/component.h"

// A built track: its description, centre line and meshes (kept for the renderer), on the
// root of the track's objects.
class Track : public engine::Component {
public:
    TrackDescription description;
    TrackMeshes meshes;

    const TrackCentreLine& centreLine() const { return meshes.centreLine; }
};
