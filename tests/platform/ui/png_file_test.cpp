/*
 * Round-trips a small picture through WritePngFile and ReadPngFile, then checks that a text file,
 * an absent file and a picture without its pixels are all refused.
 */
#include "platform/ui/png_image.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(PngFileTest, PixelsSurviveAWriteAndReadWithTheBottomRowFirst) {
    engine::RgbaPixels image;
    image.width = 3;
    image.height = 2;
    // Two rows of 3 pixels at 4 bytes each make 24 bytes. The pixels all differ, so swapped rows
    // or channels would show in the final comparison.
    image.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0,   0,   255, 128,  // bottom row
                    9,   8, 7, 255, 1, 2,   3, 4,   200, 100, 50,  25};  // top row
    const auto file = std::filesystem::path(::testing::TempDir()) / "round_trip.png";
    std::string error;
    ASSERT_TRUE(engine::WritePngFile(file, image, &error)) << error;
    const auto back = engine::ReadPngFile(file, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(3, back->width);
    EXPECT_EQ(2, back->height);
    EXPECT_EQ(image.pixels, back->pixels);
}

TEST(PngFileTest, BrokenFilesAreRefusedWithAReason) {
    const auto file = std::filesystem::path(::testing::TempDir()) / "not_a.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // read.
    std::ofstream(file) << "plain text";
    std::string error;
    EXPECT_FALSE(engine::ReadPngFile(file, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(engine::ReadPngFile("/no/such/file.png", &error));
    // The pixels stay empty while 4 x 4 calls for 64 bytes.
    engine::RgbaPixels wrongSize;
    wrongSize.width = 4;
    wrongSize.height = 4;
    EXPECT_FALSE(engine::WritePngFile(std::filesystem::path(::testing::TempDir()) / "x.png",
                                      wrongSize, &error));
}

}  // namespace
