/*
 * Checks PNG decoding and writing, and the picture cache behind SpritePixels, against files in a
 * temporary folder. The fixture writes a gradient with WritePngFile and keeps its bytes in good,
 * from which the tests cut truncated and damaged variants. Small helpers also assemble PNGs by
 * hand, with correct checksums but enormous claimed sizes. The content folder and the cache are
 * shared by the whole process, so each test sets them before it runs and resets them afterwards.
 */
#include "platform/ui/png_image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "platform/ui/sprite_pixels.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Bit-by-bit CRC-32 as PNG chunks use it: the register starts as all ones, takes in the low bit
// first and is inverted at the end.
uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // Subtracting the low bit from 0 gives all ones when it is set and zero when it is not, so
        // the polynomial is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its integers with the most significant byte first: 20000 is 0x4E20 and is appended as
// 00 00 4E 20.
void BigEndian32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Appends one chunk in PNG order: length, type, data, checksum. The length counts the data alone,
// but the checksum covers type and data, so those two are joined first. The type must have at
// least four characters, as exactly four are copied.
void AddChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> chunk(type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    BigEndian32(png, static_cast<uint32_t>(data.size()));
    png.insert(png.end(), chunk.begin(), chunk.end());
    BigEndian32(png, Crc32(chunk.data(), chunk.size()));
}

// A well-formed PNG whose image header claims the given size, with a few bytes of pixel data.
std::vector<uint8_t> ForgedHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    BigEndian32(header, width);
    BigEndian32(header, height);
    // Eight bits per channel and colour type 6, which is RGBA, then zeros for the compression,
    // filter and interlace methods. With the two sides before them they make the 13 bytes of an
    // image header.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    AddChunk(png, "IHDR", header);
    AddChunk(png, "IDAT", {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
    AddChunk(png, "IEND", {});
    return png;
}

// Builds a picture whose pixels depend only on x and y, so a test can call it again for the
// expected result. Channels wrap at 256: at x = 39 the first is 273, stored as 17.
RgbaPixels Gradient(int width, int height) {
    RgbaPixels image;
    image.width = width;
    image.height = height;
    // The cast comes first so that the whole product is computed in size_t and not in int.
    image.pixels.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.At(x, y);
            p[0] = static_cast<uint8_t>(x * 7);
            p[1] = static_cast<uint8_t>(y * 5);
            p[2] = static_cast<uint8_t>(x ^ y);
            p[3] = static_cast<uint8_t>(255 - x);
        }
    return image;
}

class PngImageTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folders.
    fs::path folder = fs::temp_directory_path() / ("mc_png_test_" + std::to_string(getpid()));

    // The order matters: the subfolder must exist before the picture is written, and the picture
    // before its bytes are read. The cache is emptied after the folder is switched, so nothing
    // loaded by an earlier test can answer for this one.
    void SetUp() override {
        fs::create_directories(folder / "Icons");
        std::string error;
        ASSERT_TRUE(WritePngFile(folder / "Icons/good.png", Gradient(40, 30), &error)) << error;
        good = ReadBytes(folder / "Icons/good.png");
        Resources::SetContentFolder(folder);
        SpritePixels::ClearCache();
    }
    // The folder setting and the cache outlive the fixture object, so both are reset along with
    // deleting the files.
    void TearDown() override {
        Resources::SetContentFolder({});
        SpritePixels::ClearCache();
        fs::remove_all(folder);
    }
    // Takes a name relative to the test folder, and the subfolder must already exist. The stream
    // is a temporary, so the file is complete when the call returns.
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    std::vector<uint8_t> good;
};

TEST_F(PngImageTest, DecodesGoodFilesAndRefusesBadOnesWithAReason) {
    const std::vector<uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    std::vector<uint8_t> damaged = good;
    // XOR with a non-zero value is certain to change the byte, whatever it was.
    damaged[damaged.size() / 2] ^= 0x5A;
    const std::string text = "this is not a picture";
    // The error is a fragment looked for inside the message, not the whole of it. The two forged
    // pictures are refused for the size they claim, by side at 20000 and by area at 5000 x 5000,
    // which is 25 million pixels.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* error;  // null: decodes
    } cases[] = {
        {"good", good, nullptr},
        {"truncated", truncated, "damaged PNG"},
        {"damaged", damaged, "damaged PNG"},
        {"not a PNG", {text.begin(), text.end()}, "not a PNG"},
        {"empty", {}, "not a PNG"},
        {"signature only", {good.begin(), good.begin() + 8}, "unreadable PNG"},
        {"huge sides", ForgedHeader(20000, 20000), "too large"},
        {"huge area", ForgedHeader(5000, 5000), "too large"},
    };
    for (const auto& c : cases) {
        std::string error;
        const std::optional<RgbaPixels> image = DecodePng(c.bytes, &error);
        if (!c.error) {
            ASSERT_TRUE(image) << c.name << ": " << error;
            const RgbaPixels expected = Gradient(40, 30);
            EXPECT_EQ(image->width, 40);
            EXPECT_EQ(image->height, 30);
            EXPECT_EQ(image->pixels, expected.pixels) << c.name;
        } else {
            EXPECT_FALSE(image) << c.name;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        }
    }
}

TEST_F(PngImageTest, SpritePixelsComeDecodedOnceAndBadFilesShowTheCheck) {
    const std::vector<uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    Write("Icons/truncated.png", truncated);
    Write("Icons/text.png", {'h', 'i'});

    const auto coin = SpritePixels::Load("Icons/good");
    EXPECT_FALSE(SpritePixels::IsMissingPicture(coin));
    EXPECT_EQ(coin->width, 40);
    // The same handle must come back, which shows that the second load was answered from the
    // cache.
    EXPECT_EQ(SpritePixels::Load("Icons/good"), coin);

    const struct {
        const char* path;
        const char* logged;
    } bad[] = {
        {"Icons/truncated", "truncated.png"}, {"Icons/text", "not a PNG"},
        {"Icons/absent", "absent.png"},       {"../outside", "refused"},
        {"/etc/passwd", "refused"},
    };
    for (const auto& b : bad) {
        // A fresh capture for each path, so that a line logged for an earlier path cannot satisfy
        // this check.
        LogCapture log;
        const auto pixels = SpritePixels::Load(b.path);
        // A failed load still yields a picture, the check, so callers get something to draw and
        // must ask IsMissingPicture to tell the difference.
        ASSERT_TRUE(pixels) << b.path;
        EXPECT_TRUE(SpritePixels::IsMissingPicture(pixels)) << b.path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, b.logged)) << b.path;
        // Logged once: the check is kept for the path.
        log.Clear();
        EXPECT_EQ(SpritePixels::Load(b.path), pixels);
        EXPECT_TRUE(log.Lines().empty()) << b.path;
    }
    // The check is magenta and white, and opaque.
    const auto check = SpritePixels::Load("Icons/absent");
    const uint8_t* first = check->At(0, 0);
    // Eight pixels along the same row the colour has changed from magenta to white.
    const uint8_t* next = check->At(8, 0);
    EXPECT_EQ(std::vector<uint8_t>(first, first + 4), (std::vector<uint8_t>{255, 0, 255, 255}));
    EXPECT_EQ(std::vector<uint8_t>(next, next + 4), (std::vector<uint8_t>{255, 255, 255, 255}));
}

TEST_F(PngImageTest, WritingRefusesAPixelCountThatDoesNotMatchTheSize) {
    RgbaPixels wrong;
    wrong.width = 4;
    wrong.height = 4;
    // 4 x 4 pixels need 64 bytes, so 12 must be refused.
    wrong.pixels.resize(12);
    std::string error;
    EXPECT_FALSE(WritePngFile(folder / "wrong.png", wrong, &error));
    EXPECT_FALSE(error.empty());
    // This picture is consistent, so the failure comes from the folder that does not exist.
    EXPECT_FALSE(WritePngFile("/no/such/folder/x.png", Gradient(2, 2), &error));
}

}  // namespace
