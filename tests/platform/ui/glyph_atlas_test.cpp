/*
 * Inserts bitmaps of known content into small atlases and checks where they land and what the
 * texture then holds. Placement must keep a gap of one texel around each bitmap and store rows
 * bottom up, although the input comes top row first. The second test fills an atlas until it
 * refuses, clears it and expects packing to start again from the first corner.
 */
#include "platform/ui/glyph_atlas.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// A bitmap whose every pixel tells its row (top first) and column apart.
std::vector<uint8_t> Bitmap(int width, int height) {
    // Rows are stored without padding, top row first. The pixel at row 2, column 3 holds 1 + 32 +
    // 3 = 36.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels[static_cast<size_t>(row) * width + column] =
                static_cast<uint8_t>(1 + row * 16 + column);
    return pixels;
}

// The comparisons are strict, so rectangles that merely share an edge do not count as overlapping.
bool Overlap(const AtlasRect& a, const AtlasRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(GlyphAtlasTest, PacksBitmapsApartInsideTheTextureWithTheTopRowHighest) {
    GlyphAtlas atlas(64, 64, 1);
    const struct {
        int width, height;
    } sizes[] = {{10, 12}, {7, 9}, {12, 5}, {30, 14}, {20, 20}, {9, 9}, {15, 3}, {5, 15}};
    std::vector<AtlasRect> places;
    for (const auto& size : sizes) {
        const std::vector<uint8_t> bitmap = Bitmap(size.width, size.height);
        const std::optional<AtlasRect> place =
            atlas.Insert(size.width, size.height, bitmap.data(), size.width);
        ASSERT_TRUE(place) << size.width << " x " << size.height;
        EXPECT_EQ(place->width, size.width);
        EXPECT_EQ(place->height, size.height);
        EXPECT_GE(place->x, 1);
        EXPECT_GE(place->y, 1);
        EXPECT_LE(place->x + place->width, 63);
        EXPECT_LE(place->y + place->height, 63);
        // The bitmap's top row lands on the place's highest row, its bottom row on the lowest.
        EXPECT_EQ(atlas.At(place->x, place->y + place->height - 1), bitmap[0]);
        EXPECT_EQ(atlas.At(place->x + size.width - 1, place->y),
                  bitmap[static_cast<size_t>(size.height - 1) * size.width + size.width - 1]);
        // A gap of at least one texel to every earlier place.
        const AtlasRect grown{place->x - 1, place->y - 1, place->width + 2, place->height + 2};
        // Growing the new place by one texel on each side turns the gap rule into an overlap test.
        // With a gap of exactly one, the grown edge only touches the other place and passes.
        for (const AtlasRect& other : places) EXPECT_FALSE(Overlap(grown, other));
        places.push_back(*place);
    }
    const Rect uv = atlas.UvRect(places[0]);
    EXPECT_FLOAT_EQ(uv.x, static_cast<float>(places[0].x) / 64.0f);
    EXPECT_FLOAT_EQ(uv.height, 12.0f / 64.0f);
}

TEST(GlyphAtlasTest, RefusesWhatDoesNotFitAndStartsOverWhenCleared) {
    GlyphAtlas atlas(32, 32, 1);
    const std::vector<uint8_t> big = Bitmap(31, 31);
    // 31 texels plus a gap on both sides need 33, one more than the atlas has.
    EXPECT_FALSE(atlas.Insert(31, 31, big.data(), 31));  // no room for the gaps
    const std::vector<uint8_t> tile = Bitmap(14, 14);
    int placed = 0;
    while (atlas.Insert(14, 14, tile.data(), 14)) ++placed;
    // Two tiles per axis take 1 + 14 + 1 + 14 + 1 = 31 of 32 texels, so a two by two block fits
    // and a fifth tile does not.
    EXPECT_EQ(placed, 4);
    const uint64_t version = atlas.version();
    const uint64_t generation = atlas.generation();

    atlas.Clear();
    // Clearing raises the generation by exactly one, while the version only has to differ from
    // before.
    EXPECT_EQ(atlas.generation(), generation + 1);
    EXPECT_NE(atlas.version(), version);
    EXPECT_EQ(atlas.At(1, 1), 0);
    const std::optional<AtlasRect> again = atlas.Insert(14, 14, tile.data(), 14);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->x, 1);
    EXPECT_EQ(again->y, 1);
    // A zero width or a null bitmap yields an empty result even though the atlas has room.
    EXPECT_FALSE(atlas.Insert(0, 5, tile.data(), 14));
    EXPECT_FALSE(atlas.Insert(5, 5, nullptr, 5));
}

}  // namespace
