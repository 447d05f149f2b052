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

// Scene-wide lighting and the sky that cameras clearing to the skybox show.
struct RenderSettings {
    static inline Color ambientLight{0.45f, 0.47f, 0.52f, 1.0f};
    static inline Color skyColor{0.33f, 0.55f, 0.86f, 1.0f};      // straight up
    static inline Color horizonColor{0.78f, 0.86f, 0.94f, 1.0f};  // at the horizon and below
};

}  // namespace engine
