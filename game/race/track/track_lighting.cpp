/*
 * A fixed table holds one complete look for each race-scene variant, and a look is picked from it
 * by suffix. Applying a look copies its sky, ambient and fog values into the engine's global
 * render settings. The sun and lamp values stay in the table entry, where the scene builder reads
 * them when it creates its lights.
 */
#include "game/race/track/track_lighting.h"

#include "platform/render/render_settings.h"

using engine::Color;

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid. Entries are filled by position and must follow the field order of
// the struct. BuildTrackScene falls back to index 0, so the day look has to stay first.
const std::array<TrackLighting, 4>& TrackLighting::Variants() {
    static const std::array<TrackLighting, 4> variants = {{
        {"day",
         Color(0.30f, 0.53f, 0.88f, 1),
         Color(0.78f, 0.87f, 0.96f, 1),
         Color(0.46f, 0.48f, 0.53f, 1),
         true,
         Color(0.78f, 0.86f, 0.94f, 1),
         400.0f,
         2200.0f,
         Color(1.0f, 0.96f, 0.88f, 1),
         0.9f,
         {50.0f, -35.0f, 0.0f},
         false,
         Color::white(),
         0.0f,
         0.0f},
        {"dusk",
         Color(0.22f, 0.20f, 0.42f, 1),
         Color(0.98f, 0.56f, 0.32f, 1),
         Color(0.36f, 0.30f, 0.34f, 1),
         true,
         Color(0.86f, 0.52f, 0.38f, 1),
         200.0f,
         1400.0f,
         Color(1.0f, 0.62f, 0.36f, 1),
         0.85f,
         {14.0f, 70.0f, 0.0f},
         false,
         Color(1.0f, 0.85f, 0.6f, 1),
         0.0f,
         0.0f},
        {"fog",
         Color(0.63f, 0.66f, 0.69f, 1),
         Color(0.74f, 0.76f, 0.78f, 1),
         Color(0.56f, 0.57f, 0.60f, 1),
         true,
         Color(0.74f, 0.76f, 0.78f, 1),
         12.0f,
         170.0f,
         Color(0.85f, 0.86f, 0.88f, 1),
         0.45f,
         {65.0f, -20.0f, 0.0f},
         false,
         Color(1.0f, 0.9f, 0.7f, 1),
         0.0f,
         0.0f},
        {"night",
         Color(0.01f, 0.015f, 0.05f, 1),
         Color(0.05f, 0.07f, 0.16f, 1),
         Color(0.10f, 0.11f, 0.17f, 1),
         true,
         Color(0.03f, 0.04f, 0.09f, 1),
         90.0f,
         600.0f,
         Color(0.55f, 0.62f, 0.85f, 1),
         0.25f,
         {40.0f, 150.0f, 0.0f},
         true,
         Color(1.0f, 0.84f, 0.58f, 1),
         1.6f,
         30.0f},
    }};
    return variants;
}

// The comparison is exact and case-sensitive. The result points into the shared table, so the
// caller must not free it.
const TrackLighting* TrackLighting::Find(std::string_view suffix) {
    for (const TrackLighting& variant : Variants())
        if (variant.suffix == suffix) return &variant;
    return nullptr;
}

void TrackLighting::ApplyToRenderSettings() const {
    engine::RenderSettings::skyColor = skyColor;
    engine::RenderSettings::horizonColor = horizonColor;
    engine::RenderSettings::ambientLight = ambientLight;
    engine::RenderSettings::fog = fog;
    engine::RenderSettings::fogColor = fogColor;
    engine::RenderSettings::fogStartDistance = fogStartDistance;
    engine::RenderSettings::fogEndDistance = fogEndDistance;
}
