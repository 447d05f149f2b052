#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vector3.h"

// The sky, light and fog of one race-scene variant ("day", "dusk", "fog", "night").
struct TrackLighting {
    std::string suffix;
    engine::Color skyColor;
    engine::Color horizonColor;
    engine::Color ambientLight;
    bool fog = false;
    engine::Color fogColor;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 0.0f;
    engine::Color sunColor;
    float sunIntensity = 1.0f;
    engine::Vector3 sunAngles;  // Euler angles of the sun's object, degrees
    bool lampsOn = false;       // the lamp posts shine (point lights)
    engine::Color lampColor;
    float lampIntensity = 0.0f;
    float lampRange = 0.0f;

    // The four variants in their order; index 3 is the night.
    static const std::array<TrackLighting, 4>& Variants();
    // The variant of a suffix; null for an unknown one.
    static const TrackLighting* Find(std::string_view suffix);
    // Writes the sky, ambient and fog into engine::RenderSettings.
    void ApplyToRenderSettings() const;
};
