#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/scene/weak_ref.h"
#include "platform/ui/graphic.h"

class GameController;
class WayPointController;

// The whole track seen from above, drawn from the route's line and fitted into the rectangle,
// with a dot for every racer: the player's larger and gold, drawn last.
class RaceMinimap : public engine::Graphic {
public:
    static constexpr float kPadding = 12.0f;
    static constexpr float kLineWidth = 5.0f;
    static constexpr float kOutline = 3.0f;
    static constexpr float kDotRadius = 5.0f;
    static constexpr float kPlayerDotRadius = 8.0f;

    engine::Color lineColor{0.95f, 0.97f, 1.0f, 0.95f};
    engine::Color outlineColor{0.05f, 0.07f, 0.1f, 0.9f};
    engine::Color opponentColor{0.3f, 0.75f, 1.0f, 1.0f};
    engine::Color playerColor{1.0f, 0.78f, 0.24f, 1.0f};
    engine::Color startColor{0.95f, 0.25f, 0.25f, 1.0f};

    // The route's line, taken from the race controller's route when first needed.
    void SetLine(std::vector<engine::Vector3> points);
    const std::vector<engine::Vector3>& line() const { return line_; }

    // Where a world position lands in the rectangle's local space, once the line is known.
    engine::Vector2 MapPoint(const engine::Vector3& world) const;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    void Fit();
    void TakeLineFromRace();

    std::vector<engine::Vector3> line_;
    engine::Vector2 min_;
    engine::Vector2 max_;
    engine::Rect fittedFor_;
    float scale_ = 1.0f;
    engine::Vector2 offset_;
};
