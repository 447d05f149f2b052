#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/rect.h"

namespace engine {

// A place in the atlas, in pixels from its lower left.
struct AtlasRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// An 8-bit coverage texture that glyph bitmaps are packed into on shelves, left to right and
// bottom to top, with a gap between neighbours so filtering never bleeds one into another.
// Rows are kept bottom first, as the texture is uploaded.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int width = 1024, int height = 1024, int gap = 1);

    // Copies a bitmap in (rows top first, `pitch` bytes from one row to the next); nullopt
    // when it does not fit in the room left.
    std::optional<AtlasRect> Insert(int width, int height, const uint8_t* rowsTopFirst, int pitch);
    // Whether a bitmap of this size fits at all, in the empty atlas.
    bool FitsWhenEmpty(int width, int height) const {
        return width + 2 * gap_ <= width_ && height + 2 * gap_ <= height_;
    }
    // Empties the atlas: every place handed out so far is void.
    void Clear();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    uint8_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    // Counts the clears, so users of old places can tell them void.
    uint64_t generation() const { return generation_; }
    // Changes with every insert and clear, so an uploaded copy can tell it is stale.
    uint64_t version() const { return version_; }
    // The place in texture coordinates (0..1).
    Rect UvRect(const AtlasRect& place) const;

private:
    int width_;
    int height_;
    int gap_;
    std::vector<uint8_t> pixels_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    uint64_t generation_ = 0;
    uint64_t version_ = 0;
};

}  // namespace engine
