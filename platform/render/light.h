#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

// A light: directional shines along the object's forward axis, like the sun; point and spot
// lights shine from the object's position out to `range` (spots along forward, within
// `spotAngle` degrees, the full cone).
class Light final : public Component {
public:
    ~Light() override;

    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
