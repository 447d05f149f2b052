#pragma once

#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/vector3.h"
#include "platform/render/draw_list.h"

// The lights one camera's meshes are lit by, packed as the mesh shader reads them: the first
// directional lights of the list, and the point and spot lights nearest to the camera (by
// where their reach begins, so a lamp whose light already falls on the camera comes first).
// Each mesh is then lit only by the chosen lights whose reach touches its box, which keeps the
// software renderer's per-pixel work to the few lights that matter.
struct GlLightSet {
    static constexpr int kMaxDirectional = 4;
    static constexpr int kMaxLocal = 16;
    static constexpr int kMaxLocalPerDraw = 8;
    // A spot's light fades over the outer part of its cone, this share of the half angle.
    static constexpr float kSpotSoftEdge = 0.25f;

    int directionalCount = 0;  // the slots after these are black
    float directionalDirection[kMaxDirectional * 3] = {};
    float directionalColor[kMaxDirectional * 3] = {};

    int localCount = 0;
    float localPosition[kMaxLocal * 4] = {};  // xyz; w = 1 / range²
    // A spot's axis backwards over the cosine width of its soft edge; w = minus the cosine of
    // the half cone over that width. A point's: 0 and 1 (inside its "cone" every way).
    float localDirection[kMaxLocal * 4] = {};
    float localColor[kMaxLocal * 3] = {};  // rgb

    void Choose(const std::vector<engine::LightDraw>& lights, const engine::Vector3& camera);

    // Writes the indices of the chosen local lights whose reach touches `box`, nearest to the
    // camera first, at most kMaxLocalPerDraw; returns how many.
    int Touching(const engine::Bounds& box, int out[kMaxLocalPerDraw]) const;
    // Of the `count` chosen lights in `candidates`, writes those whose light can fall inside
    // `box` (within reach and, for a spot, inside its cone) in their order; returns how many.
    // The others would add exactly nothing to the box's pixels, so leaving them out changes no
    // pixel and spares the per-pixel work.
    int Reaching(const engine::Bounds& box, const int* candidates, int count, int* out) const;

private:
    std::vector<float> radius_;  // each chosen light's range
    std::vector<engine::Vector3> centre_;
    struct Cone {
        engine::Vector3 axis;
        float halfAngle = 0.0f;  // radians; 0 for a point light, which shines every way
    };
    std::vector<Cone> cone_;
    std::vector<std::pair<float, const engine::LightDraw*>> byReach_;
};
