#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// What one quality level changes in the renderer: how far meshes are drawn (beyond it a mesh
// whose box lies wholly further away is left out) and how many lamps light one mesh.
struct QualityPreset {
    const char* name;
    float drawDistance;  // metres
    int localLightsPerMesh;
};

// The engine's quality levels, Low 0, Medium 1, High 2.
class QualitySettings {
public:
    static constexpr std::array<QualityPreset, 3> presets = {{
        {"Low", 350.0f, 2},
        {"Medium", 700.0f, 4},
        {"High", 1500.0f, 8},
    }};

    static int GetQualityLevel() { return level_; }
    // Clamped to the levels there are.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static const QualityPreset& current() { return presets[static_cast<size_t>(level_)]; }

    // The machine's memory, for choosing a level (0 when unknown).
    static int64_t SystemMemoryMegabytes();
    static int64_t GraphicsMemoryMegabytes();

private:
    static inline int level_ = 2;
};

}  // namespace engine
