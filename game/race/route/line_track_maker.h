#pragma once

#include <vector>

#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class Tressik;
class WayPointController;

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

// The route drawn as one line for the minimap, and the minimap camera kept over the player.
class LineTrackMaker : public engine::Component {
public:
    static constexpr float kLineWidth = 5.0f;
    static constexpr float kOpenEndRunOn = 200.0f;  // past the last waypoint of an open route
    static constexpr float kDefaultDeltaDistance = 5.0f;

    engine::WeakRef<WayPointController> wayPointController;
    engine::WeakRef<engine::LineRenderer> lineRenderer;
    engine::WeakRef<engine::Transform> minimapCam;
    float deltaDistance = kDefaultDeltaDistance;  // sampling step of the line
    engine::WeakRef<Tressik> player;

    // Remembers both and builds the line; the race set-up calls it once. Nothing is drawn
    // without a route or a line renderer.
    void GenerateLine(Tressik* _player, WayPointController* _wayPointController);

    // Keeps the camera at its height over the player, looking straight down with the bike's
    // heading as up, so the map turns with the player.
    void FixedUpdate() override;

    // The line's points: the first waypoint, a sample every `spacing` along the route, then
    // the first waypoint again on a loop or a run-on past the end of an open route. Empty
    // without waypoints; a spacing that is not positive falls back to the default.
    static std::vector<engine::Vector3> LinePoints(WayPointController& route, float spacing);
};
