/*
 * Keeps the table of layer names and turns names into layer numbers and bit masks. The lookups and
 * SetLayerName share one table, without any locking.
 */
#include "platform/physics/layer_mask.h"

#include <array>

#include "platform/core/log.h"

namespace engine {

namespace {
// Built on the first call, so it is ready even for code that runs during static initialisation.
std::array<std::string, LayerMask::kLayerCount>& LayerNames() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> built{};
        built[0] = "Default";
        built[1] = "TransparentFX";
        built[2] = "Ignore Raycast";
        built[4] = "Water";
        built[5] = "UI";
        return built;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty names, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = LayerNames();
    // If two layers share a name, the lower number wins.
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (names[static_cast<size_t>(layer)] == name) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return "";
    return LayerNames()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // "Default" and "UI" give 1 | 32, which is 33.
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("Layer index out of range: " + std::to_string(layer));
        return;
    }
    LayerNames()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
