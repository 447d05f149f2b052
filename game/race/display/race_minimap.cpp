/*
 * Draws the track and its racers as one flat mesh. A rebuild goes through OnPopulateMesh, which
 * fetches the line from the running race if none is set, calls Fit when the rectangle differs from
 * the one last fitted, and projects positions through MapPoint. MapPoint relies on the scale and
 * offset left by Fit, so Fit has to come first. Later shapes cover earlier ones, so the drawing
 * order matters.
 */
#include "game/race/display/race_minimap.h"

#include <cmath>

#include "game/race/core/car_prop_manager.h"
#include "game/race/core/game_controller.h"
#include "game/race/route/line_track_maker.h"
#include "game/race/route/way_point_controller.h"
#include "platform/math/mathf.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::VertexHelper;

namespace {

// Adds a thick line piece as two triangles. Points closer than 0.0001 add nothing, since dividing
// by their distance would give no usable direction.
void Quad(VertexHelper& vh, Vector2 a, Vector2 b, float width, const Color& color) {
    Vector2 along = b - a;
    const float length = along.magnitude();
    if (length < 1e-4f) return;
    along = along / length;
    const Vector2 side = Vector2(-along.y, along.x) * (width * 0.5f);
    // Round the joints a little by running each piece on past its ends.
    a = a - along * (width * 0.5f);
    b = b + along * (width * 0.5f);
    const int first = vh.currentVertCount();
    vh.AddVert(Vector3(a.x - side.x, a.y - side.y, 0.0f), color, {});
    vh.AddVert(Vector3(a.x + side.x, a.y + side.y, 0.0f), color, {});
    vh.AddVert(Vector3(b.x + side.x, b.y + side.y, 0.0f), color, {});
    vh.AddVert(Vector3(b.x - side.x, b.y - side.y, 0.0f), color, {});
    vh.AddTriangle(first, first + 1, first + 2);
    vh.AddTriangle(first + 2, first + 3, first);
}

void Disc(VertexHelper& vh, Vector2 centre, float radius, const Color& color) {
    constexpr int kSides = 16;
    const int first = vh.currentVertCount();
    vh.AddVert(Vector3(centre.x, centre.y, 0.0f), color, {});
    for (int i = 0; i < kSides; ++i) {
        const float angle = 2.0f * engine::Mathf::PI * static_cast<float>(i) / kSides;
        vh.AddVert(
            Vector3(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), 0.0f),
            color, {});
    }
    // The remainder closes the circle: at i = 15 the triangle joins rim vertex first + 16 back to
    // first + 1.
    for (int i = 0; i < kSides; ++i)
        vh.AddTriangle(first, first + 1 + i, first + 1 + (i + 1) % kSides);
}

}  // namespace

void RaceMinimap::SetLine(std::vector<Vector3> points) {
    line_ = std::move(points);
    // New points change the bounds even when the rectangle does not, so the remembered rectangle
    // is cleared to make the next draw fit again.
    fittedFor_ = {};
    if (line_.empty()) return;
    // Starting from the first point rather than zero keeps the origin out of the bounds of a track
    // that lies far from it.
    min_ = max_ = Vector2(line_.front().x, line_.front().z);
    for (const Vector3& p : line_) {
        min_ = Vector2(engine::Mathf::Min(min_.x, p.x), engine::Mathf::Min(min_.y, p.z));
        max_ = Vector2(engine::Mathf::Max(max_.x, p.x), engine::Mathf::Max(max_.y, p.z));
    }
}

void RaceMinimap::TakeLineFromRace() {
    const GameController* race = GameController::Instance();
    WayPointController* route = race ? race->wayPointController.get() : nullptr;
    if (route) SetLine(LineTrackMaker::LinePoints(*route, LineTrackMaker::kDefaultDeltaDistance));
}

void RaceMinimap::Fit() {
    const engine::Rect r = rectTransform().rect();
    fittedFor_ = r;
    const Vector2 size = max_ - min_;
    const float room =
        engine::Mathf::Max(engine::Mathf::Min(r.width, r.height) - 2.0f * kPadding, 1.0f);
    // One scale for both axes keeps the track's shape. A 200 x 150 rectangle leaves 150 - 24 =
    // 126, so a 600 x 420 track gets 126 / 600 = 0.21. The floors of 1 avoid a zero divisor and a
    // negative scale.
    scale_ = room / engine::Mathf::Max(engine::Mathf::Max(size.x, size.y), 1.0f);
    const Vector2 centre = (min_ + max_) * 0.5f;
    offset_ = Vector2(r.center().x - centre.x * scale_, r.center().y - centre.y * scale_);
}

Vector2 RaceMinimap::MapPoint(const Vector3& world) const {
    // Seen from above with z forward: world x to the right, world z up.
    return Vector2(world.x * scale_ + offset_.x, world.z * scale_ + offset_.y);
}

void RaceMinimap::OnPopulateMesh(VertexHelper& vh) {
    if (line_.empty()) TakeLineFromRace();
    if (line_.size() < 2) return;
    const engine::Rect r = rectTransform().rect();
    if (!(r == fittedFor_)) Fit();
    const Color tint = color();
    auto tinted = [&tint](Color c) { return c * tint; };
    // The whole outline goes down before the fill; drawn piece by piece, each outline would cut
    // across the fill of the piece before it.
    for (size_t i = 1; i < line_.size(); ++i)
        Quad(vh, MapPoint(line_[i - 1]), MapPoint(line_[i]), kLineWidth + 2.0f * kOutline,
             tinted(outlineColor));
    for (size_t i = 1; i < line_.size(); ++i)
        Quad(vh, MapPoint(line_[i - 1]), MapPoint(line_[i]), kLineWidth, tinted(lineColor));
    // The start line across the road.
    const Vector2 start = MapPoint(line_[0]);
    Vector2 along = MapPoint(line_[1]) - start;
    if (along.magnitude() > 1e-4f) {
        along = along / along.magnitude();
        const Vector2 side(-along.y, along.x);
        // Quad adds half the width at both ends, so the mark is 14 + 4 = 18 long.
        Quad(vh, start - side * 7.0f, start + side * 7.0f, 4.0f, tinted(startColor));
    }
    const GameController* race = GameController::Instance();
    if (!race) return;
    const CarPropManager* player = race->player.get();
    for (const auto& racer : race->lstRacer) {
        if (!racer || racer.get() == player) continue;
        const Vector2 at = MapPoint(racer->transform().position());
        Disc(vh, at, kDotRadius + 1.5f, tinted(outlineColor));
        Disc(vh, at, kDotRadius, tinted(opponentColor));
    }
    if (player) {
        const Vector2 at = MapPoint(player->transform().position());
        Disc(vh, at, kPlayerDotRadius + 2.0f, tinted(outlineColor));
        Disc(vh, at, kPlayerDotRadius, tinted(playerColor));
    }
}
