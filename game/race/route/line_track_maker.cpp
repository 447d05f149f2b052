/*
 * Samples the race route into a polyline for the minimap and steers the minimap camera.
 * GenerateLine stores the player and the route, then passes LinePoints' result to the line
 * renderer; FixedUpdate needs that stored player before it moves the camera.
 */
#include "game/race/route/line_track_maker.h"

#include <cmath>

#include "game/bike/tressik.h"
#include "game/race/route/basic_waypoint.h"
#include "game/race/route/way_point_controller.h"
#include "platform/core/log.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/transform.h"

using engine::Vector3;

void LineTrackMaker::GenerateLine(Tressik* _player, WayPointController* _wayPointController) {
    player = _player;
    wayPointController = _wayPointController;
    engine::LineRenderer* line = lineRenderer.get();
    if (!_wayPointController || !line) return;
    std::vector<Vector3> points = LinePoints(*_wayPointController, deltaDistance);
    if (points.empty()) return;
    line->SetPositions(std::move(points));
    line->startWidth = kLineWidth;
    line->endWidth = kLineWidth;
}

void LineTrackMaker::FixedUpdate() {
    engine::Transform* camera = minimapCam.get();
    const Tressik* bike = player.get();
    if (!camera || !bike) return;
    const Vector3 at = bike->transform().position();
    camera->SetPosition({at.x, camera->position().y, at.z});
    const engine::Transform* rotator = bike->bikeReferences.Rotator.get();
    // The Rotator's forward is preferred, with the bike's root standing in when there is none.
    const Vector3 heading = rotator ? rotator->forward() : bike->transform().forward();
    camera->SetRotation(engine::Quaternion::LookRotation(Vector3::down(), heading));
}

std::vector<Vector3> LineTrackMaker::LinePoints(WayPointController& route, float spacing) {
    std::vector<Vector3> points;
    const Ferrowin::BasicWaypoint* first =
        route.Waypoints.empty() ? nullptr : route.Waypoints.front().get();
    const Ferrowin::BasicWaypoint* last =
        route.Waypoints.empty() ? nullptr : route.Waypoints.back().get();
    if (!first || !last) return points;
    // Written as a negated test so that NaN is caught as well as zero and negative values.
    if (!(spacing > 0.0f) || !std::isfinite(spacing)) {
        engine::Log::Warning("[LineTrackMaker] deltaDistance must be positive, using 5");
        spacing = kDefaultDeltaDistance;
    }

    const bool measured = route.Length > 0.0f && std::isfinite(route.Length);
    // A length of 103 with spacing 5 gives 20 samples, the last at 100; with the two end points
    // that makes 22. An unusable length gives no samples, leaving just the end points.
    const int count = measured ? engine::Mathf::FloorToInt(route.Length / spacing) : 0;
    points.reserve(static_cast<size_t>(count) + 2);
    points.push_back(first->transform().position());
    for (int j = 1; j <= count; ++j)
        points.push_back(route.GetRoutePosition(static_cast<float>(j) * spacing));
    if (route.LoopedPath)
        points.push_back(points.front());
    else
        points.push_back(last->transform().position() +
                         last->transform().forward() * kOpenEndRunOn);
    return points;
}
