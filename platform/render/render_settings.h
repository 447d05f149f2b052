#pragma once

#include "platform/math/color.h"

namespace engine {

// Scene-wide lighting and the sky that cameras clearing to the skybox show.
struct RenderSettings {
    static inline Color ambientLight{0.45f, 0.47f, 0.52f, 1.0f};
    static inline Color skyColor{0.33f, 0.55f, 0.86f, 1.0f};      // straight up
    static inline Color horizonColor{0.78f, 0.86f, 0.94f, 1.0f};  // at the horizon and below
    // Linear distance fog, from the camera: none before the start, all fog colour at the end.
    static inline bool fog = false;
    static inline Color fogColor{0.7f, 0.72f, 0.75f, 1.0f};
    static inline float fogStartDistance = 50.0f;
    static inline float fogEndDistance = 400.0f;
};

}  // namespace engine
