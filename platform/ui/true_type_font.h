#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ui/font.h"
#include "platform/ui/glyph_atlas.h"

namespace engine {

// A TrueType face read with FreeType. Sizes and advances are in canvas units and do not depend
// on the screen, so layout is the same at every resolution; glyph bitmaps are rasterised on
// demand at the font size times the pixel scale (the canvas's scale factor), so they land one
// texel per screen pixel. A character the face lacks comes from the first fallback face that
// has it (a CJK face, say), drawn into this font's atlas; one that no face has shows the
// face's missing-glyph box.
// Glyph calls and reads of the atlas belong to one thread at a time (the UI's).
class TrueTypeFont final : public Font {
public:
    // Null, with a log line, when the file cannot be read as a font.
    static std::shared_ptr<TrueTypeFont> Load(const std::filesystem::path& file,
                                              int atlasSize = 1024);
    ~TrueTypeFont() override;
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    // The file name without extension ("DejaVuSans-Bold").
    std::string name() const override { return name_; }
    GlyphMetrics Glyph(char32_t codepoint, int fontSize) const override;
    LineMetrics Line(int fontSize) const override;
    // "font:" followed by the name.
    std::string textureKey() const override { return "font:" + name_; }

    // The pen adjustment between two characters (negative pulls them together).
    float Kerning(char32_t left, char32_t right, int fontSize) const override;
    // True when this face or one of its fallbacks has the character.
    bool HasGlyph(char32_t codepoint) const;

    // Adds a face (the first of a collection file) that characters this one lacks come from,
    // after any added before. False, with a log line, when the file is not a usable font.
    bool AddFallback(const std::filesystem::path& file);
    int fallbackCount() const;

    // Screen pixels per canvas unit for the glyphs asked for next; kept within 0.1 to 8.
    void SetPixelScale(float scale);
    float pixelScale() const;

    const GlyphAtlas& atlas() const { return atlas_; }

private:
    struct Face;
    TrueTypeFont(std::unique_ptr<Face> face, std::string name, int atlasSize);

    std::unique_ptr<Face> face_;
    std::string name_;
    mutable std::mutex mutex_;
    mutable GlyphAtlas atlas_;
    float pixelScale_ = 1.0f;
};

}  // namespace engine
