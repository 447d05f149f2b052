/*
 * Checks HalfSize, which builds the next smaller mipmap level from RGBA bytes, against means
 * worked out by hand.
 */
#include "desktop/gl_mipmaps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each texel's four channels set to one value.
std::vector<uint8_t> Grey(const std::vector<int>& values) {
    std::vector<uint8_t> rgba;
    for (const int v : values)
        for (int c = 0; c < 4; ++c) rgba.push_back(static_cast<uint8_t>(v));
    return rgba;
}

TEST(GlMipmaps, EachTexelOfTheNextLevelIsTheRoundedMeanOfWhatItCovers) {
    struct Case {
        const char* what;
        int width, height;
        std::vector<int> texels;
        int halfWidth, halfHeight;
        std::vector<int> half;
    };
    // Halves round up. In the first case the left block is 0, 255, 255, 0, whose sum 510 over 4 is
    // 127.5, so 128; the right one is 46 / 4 = 11.5, so 12. A side of one texel stays one, and the
    // mean is then of two texels.
    const Case cases[] = {
        {"2x2 blocks", 4, 2, {0, 255, 10, 11, 255, 0, 12, 13}, 2, 1, {128, 12}},
        {"a row of one", 4, 1, {0, 1, 100, 200}, 2, 1, {1, 150}},
        {"a column of one", 1, 2, {7, 8}, 1, 1, {8}},
        {"an odd size drops its last texels", 3, 3, {4, 4, 99, 4, 4, 99, 99, 99, 99}, 1, 1, {4}},
        {"1x1 stays 1x1", 1, 1, {42}, 1, 1, {42}},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> source = Grey(c.texels);
        const MipLevel half = HalfSize(c.width, c.height, source.data());
        EXPECT_EQ(c.halfWidth, half.width) << c.what;
        EXPECT_EQ(c.halfHeight, half.height) << c.what;
        EXPECT_EQ(Grey(c.half), half.rgba) << c.what;
    }
}

TEST(GlMipmaps, ChannelsAreAveragedApart) {
    // Red, green and blue each have one 255 in four texels, 63.75 and so 64; alpha has two, 127.5
    // and so 128. Colours are not weighted by alpha.
    const std::vector<uint8_t> source = {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0};
    const MipLevel half = HalfSize(2, 2, source.data());
    EXPECT_EQ((std::vector<uint8_t>{64, 64, 64, 128}), half.rgba);
}

}  // namespace
