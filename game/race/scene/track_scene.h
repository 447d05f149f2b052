#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

struct TrackDescription;
class Track;
class PickupSpot;
class WayPointController;

namespace engine {
class BoxCollider;
class Light;
class Transform;
}  // namespace engine

namespace Quendal {
class Skidmarks;
}

// A race track scene as the race finds it, on the scene's one root object (named after the
// scene, e.g. "map1_day"):
//   <scene>            (TrackScene)
//     Track_<name>     road, ramps, fences, ground, embankments, tunnels (Track)
//     Scenery          one drawn batch per material
//     FinishLine       the chequered line and gantry, drawn only
//     Grid             children Slot0..SlotN: the start slots, slot 0 at the front; each
//                      stands kSlotLift over the road facing along the route
//     Finish           a trigger box across the road at the start/finish line
//     Pickups          children with a trigger sphere, a mesh and a PickupSpot
//     Route            the WayPointController and its waypoints
//     Sun, Lamps       the sun light; at night a point light at every lamp post
//     Skidmarks        the scene's skid-mark mesh
class TrackScene : public engine::Component {
public:
    // The set-up moves a spawned bike this far down from its slot onto the road.
    static constexpr float kSlotLift = 0.8f;
    static constexpr float kPickupHeight = 1.0f;  // pick-up centres over the road
    static constexpr float kPickupRadius = 1.2f;  // their trigger spheres
    static constexpr float kFinishDepth = 1.0f;   // the finish trigger along the road
    static constexpr float kFinishHeight = 4.0f;

    std::string suffix;
    bool night = false;
    engine::WeakRef<Track> track;
    engine::WeakRef<engine::Transform> grid;
    std::vector<engine::WeakRef<engine::Transform>> slots;
    engine::WeakRef<engine::BoxCollider> finish;
    engine::WeakRef<engine::Transform> pickups;
    std::vector<engine::WeakRef<PickupSpot>> pickupSpots;
    engine::WeakRef<WayPointController> route;
    engine::WeakRef<engine::Light> sun;
    std::vector<engine::WeakRef<engine::Light>> lamps;
    engine::WeakRef<Quendal::Skidmarks> skidmarks;
};

// Builds the whole scene of a track for one of the lighting variants ("day", "dusk", "fog",
// "night"; an unknown one is lit as "day" with a log line) into the scene being built, sets
// the render settings' sky and fog, and returns its root.
TrackScene& BuildTrackScene(const TrackDescription& description, std::string_view suffix);
