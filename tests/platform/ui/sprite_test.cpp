/*
 * Checks that Sprites::Load gives one shared sprite per picture, sized from the PNG header, and
 * null with a log line for a path it cannot use. The fixture writes a header-only picture and a
 * broken one into a temporary folder and makes that the content folder. That setting and the
 * sprite cache are shared by the process, so both are reset around each test.
 */
#include "platform/ui/sprite.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "tests/platform/ui/ui_test_scene.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// The signature and image header of a PNG: all the loader reads before the renderer decodes.
std::string PngHeader(uint32_t width, uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // Appends a number with its most significant byte first, as PNG requires.
    const auto be32 = [&bytes](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
    };
    // The length of the header data: two sides of 4 bytes each and the 5 bytes appended last.
    be32(13);
    bytes += "IHDR";
    be32(width);
    be32(height);
    // The explicit length is needed because the bytes contain zeros; without it the string would
    // end after the second byte.
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    return bytes;
}

class SpriteTest : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("mc_sprite_test_" + std::to_string(getpid()));

    // The folder must exist before the files are written, and clearing the cache after the switch
    // drops sprites loaded from elsewhere.
    void SetUp() override {
        fs::create_directories(folder / "Icons");
        Write("Icons/coin.png", PngHeader(64, 32));
        Write("Icons/broken.png", "not a picture");
        Resources::SetContentFolder(folder);
        Sprites::ClearCache();
    }
    void TearDown() override {
        Resources::SetContentFolder({});
        Sprites::ClearCache();
        fs::remove_all(folder);
    }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
};

TEST_F(SpriteTest, LoadsPicturesOnceByPathAndTakesTheirSize) {
    const SpritePtr coin = Sprites::Load("Icons/coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->texturePath, "Icons/coin");
    EXPECT_EQ(coin->name, "coin");
    EXPECT_EQ(coin->rect, Rect(0, 0, 64, 32));
    EXPECT_EQ(coin->uvRect(), Rect(0, 0, 1, 1));
    // With or without the extension the path leads to the same sprite object.
    EXPECT_EQ(Sprites::Load("Icons/coin.png"), coin);

    testing_ui::UiScene scene;
    Image& image = scene.AddImage("icon", {0, 0}, {10, 10});
    image.SetSprite(coin);
    // Stretches the anchors on purpose. SetNativeSize must bring them back together, or the
    // parent's size would be added to the 64 x 32 of the picture.
    image.rectTransform().SetAnchorMax({1, 1});
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform().rect().size(), Vector2(64, 32));
    EXPECT_EQ(image.rectTransform().anchorMax(), image.rectTransform().anchorMin());
    EXPECT_EQ(image.textureKey(), "Icons/coin");
}

TEST_F(SpriteTest, MissingDamagedAndEscapingPathsGiveNullWithALogLine) {
    struct Case {
        const char* path;
        const char* logged;
    };
    const Case cases[] = {
        {"Icons/none", "Sprite not found or not a PNG"},
        {"Icons/broken", "Sprite not found or not a PNG"},
        {"../outside", "Sprite path refused"},
        {"/etc/passwd", "Sprite path refused"},
        {"", "Sprite path refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Made anew for each path, since several cases expect the same message and an old line
        // would hide a missing one.
        LogCapture capture;
        EXPECT_EQ(Sprites::Load(c.path), nullptr);
        EXPECT_TRUE(capture.Contains(c.logged));
    }
}

}  // namespace
