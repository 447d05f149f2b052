/*
 * Draws four values as a filled shape around the centre of its rectangle and puts a marker on one
 * tip. ChangeValue animates the fields from zero, and each step calls UpdateChart, which marks the
 * mesh dirty and moves the marker; the mesh itself is rebuilt in OnPopulateMesh. Mesh and marker
 * both read the values in the order handling, brake, speed, accel, which must match the directions
 * of Axis.
 */
#include "game/frontend/screens/garage/radar_chart_ui.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/frontend/screens/garage/garage_rules.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "platform/tween/virtual_tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/vertex_helper.h"

using engine::Vector2;

namespace {

// Index 0 gives -90 degrees, so (0, -1), straight down; 1, 2 and 3 follow counterclockwise as
// right, up and left.
Vector2 Axis(int i) {
    const float angle = (static_cast<float>(i) * 90.0f - 90.0f) * engine::Mathf::Deg2Rad;
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void RadarChartUI::UpdateChart() {
    SetVerticesDirty();
    PlaceMarker();
}

void RadarChartUI::PlaceMarker() {
    if (!point) return;
    const std::array<float, 4> values{handling, brake, speed, accel};
    const int u = GarageRules::RadarMarkerAxis(values);
    // A value of 60 with radius 100 lands 60 units out; values over 100 stay on the rim.
    const float c = std::clamp(values[static_cast<size_t>(u)] / 100.0f, 0.0f, 1.0f);
    const Vector2 at = Axis(u) * (maxRadius * c);
    point->transform().SetLocalPosition({at.x, at.y, 0.0f});
}

void RadarChartUI::ChangeValue(float toSpeed, float toAccel, float toBrake, float toHandling) {
    engine::Tweens::KillAll();
    speed = accel = brake = handling = 0.0f;
    // The tween can outlive the chart, so each step checks a weak reference.
    engine::WeakRef<RadarChartUI> self(this);
    engine::DOVirtual::Float(0.0f, 1.0f, 0.5f,
                             [self, toSpeed, toAccel, toBrake, toHandling](float t) {
                                 if (!self) return;
                                 self->speed = toSpeed * t;
                                 self->accel = toAccel * t;
                                 self->brake = toBrake * t;
                                 self->handling = toHandling * t;
                                 self->UpdateChart();
                             });
    // Shows the zeroed chart at once instead of the old shape until the tween's first step.
    UpdateChart();
}

void RadarChartUI::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    const engine::Rect r = rectTransform().rect();
    const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const std::array<float, 4> values{handling, brake, speed, accel};
    const engine::Color tint = color();
    // Each quarter adds its own three vertices, 12 in all; the modulo joins axis 3 back to axis 0.
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const float ci = std::clamp(values[static_cast<size_t>(i)] / 100.0f, 0.0f, 1.0f);
        const float cj = std::clamp(values[static_cast<size_t>(j)] / 100.0f, 0.0f, 1.0f);
        const int base = vh.currentVertCount();
        vh.AddVert(engine::Vector3(centre.x, centre.y, 0.0f), tint, {0, 0});
        const Vector2 a = centre + Axis(i) * (maxRadius * ci);
        vh.AddVert(engine::Vector3(a.x, a.y, 0.0f), tint, {0, 0});
        const Vector2 b = centre + Axis(j) * (maxRadius * cj);
        vh.AddVert(engine::Vector3(b.x, b.y, 0.0f), tint, {0, 0});
        vh.AddTriangle(base, base + 1, base + 2);
    }
}
