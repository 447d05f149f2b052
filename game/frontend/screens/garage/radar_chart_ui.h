#pragma once

#include "platform/scene/weak_ref.h"
#include "platform/ui/graphic.h"

namespace engine {
class GameObject;
}

// The four stats as a filled diamond: handling down, brake right, speed up, accel left, each a
// percentage of the radius; the marker sits at the tip of the largest.
class RadarChartUI : public engine::Graphic {
public:
    float speed = 80.0f;
    float accel = 60.0f;
    float brake = 40.0f;
    float handling = 70.0f;
    float maxRadius = 100.0f;
    engine::WeakRef<engine::GameObject> point;

    // Marks the mesh for rebuilding and puts the marker in place.
    void UpdateChart();
    // The values from 0 to their targets in 0.5 s.
    void ChangeValue(float speed, float accel, float brake, float handling);

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    void PlaceMarker();
};
