#include "desktop/gl_lights.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/render/quality_settings.h"

using engine::LightDraw;
using engine::LightType;
using engine::Vector3;

namespace {

void Put3(float* out, const Vector3& v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

// Squared distance from a point to a box: 0 inside it.
float SquaredDistance(const engine::Bounds& box, const Vector3& p) {
    auto axis = [](float v, float centre, float extent) {
        const float d = std::max(std::abs(v - centre) - extent, 0.0f);
        return d * d;
    };
    return axis(p.x, box.center.x, box.extents.x) + axis(p.y, box.center.y, box.extents.y) +
           axis(p.z, box.center.z, box.extents.z);
}

}  // namespace

void GlLightSet::Choose(const std::vector<LightDraw>& lights, const Vector3& camera) {
    directionalCount = 0;
    std::fill(std::begin(directionalDirection), std::end(directionalDirection), 0.0f);
    std::fill(std::begin(directionalColor), std::end(directionalColor), 0.0f);
    localCount = 0;
    byReach_.clear();
    for (const LightDraw& light : lights) {
        if (light.type == LightType::Directional) {
            if (directionalCount == kMaxDirectional) continue;
            Put3(directionalDirection + directionalCount * 3, light.direction);
            Put3(directionalColor + directionalCount * 3,
                 {light.color.r, light.color.g, light.color.b});
            ++directionalCount;
        } else if (light.range > 0.0f && std::isfinite(light.range)) {
            const float reach =
                std::max(Vector3::Distance(camera, light.position) - light.range, 0.0f);
            byReach_.emplace_back(reach, &light);
        }
    }
    // Stable: lights at the same reach keep the scene's order, so the choice does not flicker.
    std::stable_sort(byReach_.begin(), byReach_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    localCount = std::min(static_cast<int>(byReach_.size()), kMaxLocal);
    radius_.resize(static_cast<size_t>(localCount));
    centre_.resize(static_cast<size_t>(localCount));
    cone_.resize(static_cast<size_t>(localCount));
    for (int i = 0; i < localCount; ++i) {
        const LightDraw& light = *byReach_[static_cast<size_t>(i)].second;
        const auto n = static_cast<size_t>(i);
        radius_[n] = light.range;
        centre_[n] = light.position;
        cone_[n] = {};
        float* position = localPosition + i * 4;
        Put3(position, light.position);
        position[3] = 1.0f / (light.range * light.range);
        float* direction = localDirection + i * 4;
        float* colour = localColor + i * 3;
        Put3(colour, {light.color.r, light.color.g, light.color.b});
        if (light.type == LightType::Spot) {
            constexpr float kDegrees = 3.14159265f / 180.0f;
            const float half = std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f * kDegrees;
            const float outer = std::cos(half);
            const float inner = std::cos(half * (1.0f - kSpotSoftEdge));
            const float edge = 1.0f / std::max(inner - outer, 1e-4f);
            Put3(direction, light.direction * -edge);
            direction[3] = -outer * edge;
            // The cull below needs a unit axis; any other is left to the shader alone.
            if (std::abs(light.direction.sqrMagnitude() - 1.0f) < 1e-3f)
                cone_[n] = {light.direction, std::acos(outer)};
        } else {
            // A point light: every direction is inside its "cone".
            Put3(direction, Vector3::zero());
            direction[3] = 1.0f;
        }
    }
}

int GlLightSet::Touching(const engine::Bounds& box, int out[kMaxLocalPerDraw]) const {
    // The quality level decides how many lamps may light one mesh.
    const int limit =
        std::clamp(engine::QualitySettings::current().localLightsPerMesh, 0, kMaxLocalPerDraw);
    int count = 0;
    for (int i = 0; i < localCount && count < limit; ++i) {
        const auto n = static_cast<size_t>(i);
        if (SquaredDistance(box, centre_[n]) < radius_[n] * radius_[n]) out[count++] = i;
    }
    return count;
}

int GlLightSet::Reaching(const engine::Bounds& box, const int* candidates, int count,
                         int* out) const {
    // The box as a ball round its centre: a little generous, never too small.
    const float ball = box.extents.magnitude();
    int reaching = 0;
    for (int k = 0; k < count; ++k) {
        const int i = candidates[k];
        if (i < 0 || i >= localCount) continue;
        const auto n = static_cast<size_t>(i);
        if (SquaredDistance(box, centre_[n]) >= radius_[n] * radius_[n]) continue;
        const Cone& cone = cone_[n];
        if (cone.halfAngle > 0.0f) {
            const Vector3 toBox = box.center - centre_[n];
            const float distance = toBox.magnitude();
            if (distance > ball) {
                // The ball's angle off the axis, less the angle it spans as seen from the lamp,
                // against the cone's half angle, with a margin for rounding.
                const float along =
                    std::clamp(Vector3::Dot(toBox, cone.axis) / distance, -1.0f, 1.0f);
                const float off = std::acos(along) - std::asin(std::min(ball / distance, 1.0f));
                if (off > cone.halfAngle + 1e-3f) continue;
            }
        }
        out[reaching++] = i;
    }
    return reaching;
}
