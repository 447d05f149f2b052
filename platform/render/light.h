#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace engine {

// A directional light shining along the object's forward axis, like the sun.
class Light final : public Component {
public:
    ~Light() override;

    Color color = Color::white();
    float intensity = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
