#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace engine {

// A polyline drawn as a ribbon that faces the camera, its width and colour running from the
// start values at the first point to the end values at the last.
class LineRenderer final : public Component {
public:
    ~LineRenderer() override;

    bool useWorldSpace = true;  // else the points are in the object's space
    bool loop = false;          // joins the last point to the first
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    MaterialPtr material;  // null draws plain colour

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    // Out-of-range indices are ignored on write and read as zero.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    const std::vector<Vector3>& positions() const { return positions_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
