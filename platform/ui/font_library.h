#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/true_type_font.h"

namespace engine {

// The game's typefaces: DejaVu Sans and DejaVu Sans Bold, found at run time in the system's
// font folders, with the regular face as every text's default font, and a CJK face as the
// fallback of both for Japanese and Chinese. The renderer finds a draw item's atlas here by its
// texture key.
class FontLibrary {
public:
    static constexpr const char* kRegularFile = "DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

    // Where the faces are looked for, first found wins.
    static std::vector<std::filesystem::path> SystemFontFolders();

    // Font files whose face covers Japanese and Chinese, first found wins (Debian's
    // fonts-wqy-microhei, else fonts-noto-cjk).
    static std::vector<std::filesystem::path> CjkFontFiles();
    // The first of `candidates` that is a regular file; empty when none is.
    static std::filesystem::path FindFirstFile(
        const std::vector<std::filesystem::path>& candidates);

    // Loads both faces, gives them the CJK fallback and makes the regular one the default. A
    // missing face is logged (without a CJK face those texts show boxes); without the regular
    // one the fixed-metric font stays the default. True when the regular face loaded.
    static bool LoadDefaultFonts();
    static bool LoadDefaultFonts(const std::vector<std::filesystem::path>& folders);
    static bool LoadDefaultFonts(const std::vector<std::filesystem::path>& folders,
                                 const std::vector<std::filesystem::path>& cjkFiles);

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
