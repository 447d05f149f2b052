#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/true_type_font.h"

namespace engine {

// The game's typefaces: DejaVu Sans and DejaVu Sans Bold, found at run time in the system's
// font folders, with the regular face as every text's default font. The renderer finds a
// draw item's atlas here by its texture key.
class FontLibrary {
public:
    static constexpr const char* kRegularFile = "DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

    // Where the faces are looked for, first found wins.
    static std::vector<std::filesystem::path> SystemFontFolders();

    // Loads both faces and makes the regular one the default. A missing face is logged; without
    // the regular one the fixed-metric font stays the default. True when the regular face
    // loaded.
    static bool LoadDefaultFonts();
    static bool LoadDefaultFonts(const std::vector<std::filesystem::path>& folders);

    // Null until loaded.
    static std::shared_ptr<TrueTypeFont> regular();
    static std::shared_ptr<TrueTypeFont> bold();

    // Makes a font findable by its texture key (the default faces are added when loaded).
    static void Add(std::shared_ptr<TrueTypeFont> font);
    // The font whose atlas a texture key names, or null (for the fixed-metric font, say).
    static std::shared_ptr<TrueTypeFont> FindByTextureKey(std::string_view textureKey);
    // Every font added.
    static std::vector<std::shared_ptr<TrueTypeFont>> All();

    // Sets the pixel scale of every font added.
    static void SetPixelScale(float scale);
    // Changes whenever any font's atlas was emptied, voiding glyphs handed out before.
    static uint64_t AtlasGeneration();

    // Forgets every font and restores the fixed-metric default.
    static void Clear();
};

// True for texture keys that name a font atlas rather than a sprite texture.
bool IsFontTextureKey(std::string_view textureKey);

}  // namespace engine
