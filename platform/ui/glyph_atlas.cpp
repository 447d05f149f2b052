/*
 * Packs bitmaps along a shelf from left to right and opens a new shelf above the tallest bitmap of
 * the last one when the width runs out. Single places are never freed; only Clear makes room
 * again, and it voids all of them.
 */
#include "platform/ui/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

GlyphAtlas::GlyphAtlas(int width, int height, int gap)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      gap_(std::max(0, gap)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0) {
    shelfX_ = gap_;
    shelfY_ = gap_;
}

std::optional<AtlasRect> GlyphAtlas::Insert(int width, int height, const uint8_t* rowsTopFirst,
                                            int pitch) {
    // A pitch below the width, negative ones included, is refused because the copy reads `width`
    // bytes from each row.
    if (width <= 0 || height <= 0 || !rowsTopFirst || pitch < width) return std::nullopt;
    // In an atlas 10 wide with gap 1, a bitmap 4 wide lands at x 1 and moves shelfX_ to 6. A
    // second one would need 6 + 4 + 1 = 11, so it starts a new shelf.
    if (shelfX_ + width + gap_ > width_) {
        shelfY_ += shelfHeight_ + gap_;
        shelfX_ = gap_;
        shelfHeight_ = 0;
    }
    if (shelfX_ + width + gap_ > width_ || shelfY_ + height + gap_ > height_) return std::nullopt;
    const AtlasRect place{shelfX_, shelfY_, width, height};
    for (int row = 0; row < height; ++row) {
        const uint8_t* source = rowsTopFirst + static_cast<size_t>(row) * pitch;
        // Flips the rows: with height 3 placed at y 1, source row 0 goes to y 3 and row 2 to y 1.
        const int y = place.y + height - 1 - row;
        std::memcpy(&pixels_[static_cast<size_t>(y) * width_ + place.x], source,
                    static_cast<size_t>(width));
    }
    shelfX_ += width + gap_;
    shelfHeight_ = std::max(shelfHeight_, height);
    ++version_;
    return place;
}

void GlyphAtlas::Clear() {
    // Insert writes only the bitmap's own pixels, so the gaps stay blank only because everything
    // is zeroed here.
    std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
    shelfX_ = gap_;
    shelfY_ = gap_;
    shelfHeight_ = 0;
    ++generation_;
    ++version_;
}

Rect GlyphAtlas::UvRect(const AtlasRect& place) const {
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_);
    return Rect(static_cast<float>(place.x) / w, static_cast<float>(place.y) / h,
                static_cast<float>(place.width) / w, static_cast<float>(place.height) / h);
}

}  // namespace engine
