/*
 * Serves glyph metrics and atlas bitmaps from a scalable font through FreeType, with further faces
 * as fallbacks. A character is resolved to a face and glyph index, its advance is read in font
 * units, and its bitmap is rendered into a shared atlas on first use. Metrics are returned at the
 * requested font size, while bitmaps are rendered at that size times a pixel scale. The lookup
 * caches and the atlas change even in const calls, so the methods that use them take the mutex
 * first.
 */
#include "platform/ui/true_type_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/math/mathf.h"

namespace engine {

namespace {

constexpr float kMinPixelScale = 0.1f;
constexpr float kMaxPixelScale = 8.0f;

// Characters that are never rendered; Glyph returns them as invisible.
bool IsBlank(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == U'\n' || cp == U'\r' || cp == 0x00A0 || cp < 0x20;
}

// An entry with `drawn` false is cached as well, so an empty or failed glyph is not rendered again
// on each request.
struct Bitmap {
    AtlasRect place;
    int left = 0;  // pixels from the pen to the bitmap's left edge
    int top = 0;   // pixels from the baseline up to the bitmap's top row
    bool drawn = false;
};

// Where a character's glyph comes from: a face (0 is the font's own, then the fallbacks in
// order) and the glyph's index in it; index 0 is the own face's missing-glyph box.
struct GlyphSource {
    size_t face = 0;
    FT_UInt index = 0;
};

// Opens the first face of a font file as a scalable Unicode face; null with a log line.
FT_Face OpenFace(FT_Library library, const std::filesystem::path& file) {
    FT_Face face = nullptr;
    // FreeType calls return 0 on success.
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        Log::Error("[UI] cannot read the font " + file.string());
        return nullptr;
    }
    // units_per_EM is the divisor of the metrics, so a face with zero is refused here and later
    // code need not check.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0 ||
        FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        Log::Error("[UI] not a scalable Unicode font: " + file.string());
        // The caller gets no handle on this path, so the face must be closed here.
        FT_Done_Face(face);
        return nullptr;
    }
    return face;
}

}  // namespace

// Owns the FreeType handles and the lookup caches. It takes no lock itself; the caller must hold
// the font's mutex around cache access. `faces` must hold the own face before own() is called.
struct TrueTypeFont::Face {
    FT_Library library = nullptr;
    // The font's own face first, then the fallbacks.
    std::vector<FT_Face> faces;
    std::map<char32_t, GlyphSource> sources;
    // Unscaled, so one entry serves all font sizes.
    std::map<std::pair<size_t, FT_UInt>, float> advances;  // units of the glyph's face
    // Keyed by face, glyph index and pixel size; the places point into the atlas, so the map must
    // be emptied whenever the atlas is.
    std::map<std::tuple<size_t, FT_UInt, int>, Bitmap> bitmaps;
    bool warnedTooLarge = false;

    ~Face() {
        // Faces go before the library, because closing the library destroys the faces that belong
        // to it.
        for (FT_Face face : faces) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    FT_Face own() const { return faces.front(); }

    GlyphSource SourceOf(char32_t cp) {
        // A new entry starts as face 0, index 0. If no face has the character it stays so, which
        // caches the miss too.
        auto [it, added] = sources.try_emplace(cp);
        if (!added) return it->second;
        for (size_t f = 0; f < faces.size(); ++f)
            if (const FT_UInt index = FT_Get_Char_Index(faces[f], cp); index != 0) {
                // The first face with the character wins, so the order of the fallbacks is their
                // priority.
                it->second = GlyphSource{f, index};
                break;
            }
        return it->second;
    }

    // The glyph's bitmap at a pixel size, rasterised into the atlas the first time.
    const Bitmap& BitmapOf(GlyphSource glyph, int pixels, GlyphAtlas& atlas,
                           const std::string& name) {
        const std::tuple<size_t, FT_UInt, int> key{glyph.face, glyph.index, pixels};
        if (auto it = bitmaps.find(key); it != bitmaps.end()) return it->second;
        Bitmap bitmap;
        const FT_Face face = faces[glyph.face];
        // The size is set on the face before each render, because one face serves all pixel sizes
        // and keeps the last one set.
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) == 0 &&
            FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
            const FT_GlyphSlot slot = face->glyph;
            const FT_Bitmap& b = slot->bitmap;
            const int w = static_cast<int>(b.width);
            const int h = static_cast<int>(b.rows);
            bitmap.left = slot->bitmap_left;
            bitmap.top = slot->bitmap_top;
            // Only 8-bit grey rows stored top to bottom are accepted; anything else, or an empty
            // bitmap, stays undrawn.
            if (w > 0 && h > 0 && b.pixel_mode == FT_PIXEL_MODE_GRAY && b.pitch > 0) {
                std::optional<AtlasRect> place = atlas.Insert(w, h, b.buffer, b.pitch);
                // The atlas is emptied only if the glyph would then fit; otherwise all the other
                // glyphs would be lost for nothing.
                if (!place && atlas.FitsWhenEmpty(w, h)) {
                    // Full: start over. Glyphs handed out before are void; the renderer sees
                    // the atlas generation change and lays its canvas out again.
                    atlas.Clear();
                    bitmaps.clear();
                    // The rendered pixels belong to the face's glyph slot, not the atlas, so they
                    // are still valid after the clear.
                    place = atlas.Insert(w, h, b.buffer, b.pitch);
                }
                if (place) {
                    bitmap.place = *place;
                    bitmap.drawn = true;
                } else if (!warnedTooLarge) {
                    warnedTooLarge = true;
                    Log::Warning("[UI] a glyph of " + name + " at " + std::to_string(pixels) +
                                 " px is larger than its atlas; not drawn");
                }
            }
        }
        // Added after any clear, so the new entry survives. The reference holds until a later call
        // empties the map; use it before asking for another bitmap.
        return bitmaps.emplace(key, bitmap).first->second;
    }

    float UnitsPerEm(GlyphSource glyph) const {
        return static_cast<float>(faces[glyph.face]->units_per_EM);
    }

    float Advance(GlyphSource glyph) {
        // If FreeType cannot give the advance, the 0 stored here remains cached.
        auto [it, added] = advances.try_emplace({glyph.face, glyph.index}, 0.0f);
        if (added) {
            const FT_Face face = faces[glyph.face];
            FT_Fixed advance = 0;
            if (FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance) == 0)
                it->second = static_cast<float>(advance);
        }
        return it->second;
    }
};

std::shared_ptr<TrueTypeFont> TrueTypeFont::Load(const std::filesystem::path& file, int atlasSize) {
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0) {
        // Keeps the destructor from closing a library that never started.
        face->library = nullptr;
        Log::Error("[UI] FreeType cannot start; no font from " + file.string());
        return nullptr;
    }
    const FT_Face own = OpenFace(face->library, file);
    // Returning destroys `face`, which closes the library.
    if (!own) return nullptr;
    face->faces.push_back(own);
    return std::shared_ptr<TrueTypeFont>(
        new TrueTypeFont(std::move(face), file.stem().string(), atlasSize));
}

TrueTypeFont::TrueTypeFont(std::unique_ptr<Face> face, std::string name, int atlasSize)
    : face_(std::move(face)), name_(std::move(name)), atlas_(atlasSize, atlasSize) {}

// Defined here because unique_ptr needs the complete Face type to delete it.
TrueTypeFont::~TrueTypeFont() = default;

void TrueTypeFont::SetPixelScale(float scale) {
    std::lock_guard lock(mutex_);
    // The lower limit keeps the division by the scale in Glyph finite. Cached bitmaps need no
    // clearing, since their key holds the pixel size.
    pixelScale_ = Mathf::Clamp(scale, kMinPixelScale, kMaxPixelScale);
}

float TrueTypeFont::pixelScale() const {
    std::lock_guard lock(mutex_);
    return pixelScale_;
}

bool TrueTypeFont::HasGlyph(char32_t codepoint) const {
    std::lock_guard lock(mutex_);
    // Index 0 means that neither the own face nor a fallback has the character.
    return face_->SourceOf(codepoint).index != 0;
}

bool TrueTypeFont::AddFallback(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    const FT_Face fallback = OpenFace(face_->library, file);
    if (!fallback) return false;
    // Appended at the end, so the face numbers in the cached advances and bitmaps keep their
    // meaning.
    face_->faces.push_back(fallback);
    // Characters looked up before may now come from the new face.
    face_->sources.clear();
    return true;
}

int TrueTypeFont::fallbackCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(face_->faces.size()) - 1;
}

LineMetrics TrueTypeFont::Line(int fontSize) const {
    if (fontSize <= 0) return {};
    const FT_Face face = face_->own();
    // In a face of 1000 units per em at size 20, an ascender of 800 becomes 16. FreeType gives the
    // descender as negative below the baseline, so -200 is negated to 4.
    const float unit = static_cast<float>(fontSize) / static_cast<float>(face->units_per_EM);
    return {static_cast<float>(face->ascender) * unit, static_cast<float>(-face->descender) * unit,
            static_cast<float>(face->height) * unit};
}

float TrueTypeFont::Kerning(char32_t left, char32_t right, int fontSize) const {
    std::lock_guard lock(mutex_);
    const FT_Face face = face_->own();
    if (fontSize <= 0 || !FT_HAS_KERNING(face)) return 0.0f;
    // Pairs are kerned only within the font's own face.
    const GlyphSource a = face_->SourceOf(left);
    const GlyphSource b = face_->SourceOf(right);
    if (a.index == 0 || b.index == 0 || a.face != 0 || b.face != 0) return 0.0f;
    FT_Vector kerning{};
    if (FT_Get_Kerning(face, a.index, b.index, FT_KERNING_UNSCALED, &kerning) != 0) return 0.0f;
    // A kerning of -50 in a face of 1000 units moves the pair closer by 1 at size 20.
    return static_cast<float>(kerning.x) * static_cast<float>(fontSize) /
           static_cast<float>(face->units_per_EM);
}

GlyphMetrics TrueTypeFont::Glyph(char32_t codepoint, int fontSize) const {
    GlyphMetrics glyph;
    glyph.visible = false;
    if (fontSize <= 0) return glyph;
    std::lock_guard lock(mutex_);
    Face& f = *face_;
    const float size = static_cast<float>(fontSize);
    if (codepoint < 0x20) return glyph;  // controls take no room
    // Past the control check only the space and the no-break space are blank; both take the
    // advance of a space.
    const GlyphSource source = f.SourceOf(IsBlank(codepoint) ? U' ' : codepoint);
    // Taken from font units, so line breaks do not shift when the pixel scale changes.
    glyph.advance = f.Advance(source) * size / f.UnitsPerEm(source);
    if (IsBlank(codepoint)) return glyph;

    // Size 14 at scale 1.5 renders at 21 pixels. The minimum of 1 matters for small text: 2 at
    // scale 0.1 would round to 0.
    const int pixels = Mathf::Max(1, Mathf::RoundToInt(size * pixelScale_));
    const Bitmap& bitmap = f.BitmapOf(source, pixels, atlas_, name_);
    if (!bitmap.drawn) return glyph;
    // Converts bitmap pixels back to the units of the font size.
    const float toUnits = 1.0f / pixelScale_;
    glyph.visible = true;
    // The quad is relative to the pen on the baseline. At scale 1, a bitmap with top 12 and height
    // 15 has its lower edge at -3, below the baseline.
    glyph.quad = Rect(static_cast<float>(bitmap.left) * toUnits,
                      static_cast<float>(bitmap.top - bitmap.place.height) * toUnits,
                      static_cast<float>(bitmap.place.width) * toUnits,
                      static_cast<float>(bitmap.place.height) * toUnits);
    // Valid only until the atlas is next emptied; after that the glyph must be requested again.
    glyph.uv = atlas_.UvRect(bitmap.place);
    return glyph;
}

}  // namespace engine
