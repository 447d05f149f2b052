#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 object layers as bits. Layer names live in one table that the game fills
// at start-up; 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI"
// are built in.
struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (value & (1 << layer)) != 0;
    }

    // The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of the layer, or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (8..31 are the game's own); an out-of-range layer is refused with a log line.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
