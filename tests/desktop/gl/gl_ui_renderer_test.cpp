/*
 * Draws one canvas with text, sprites, a half-transparent image and a mask into an off-screen
 * frame, then counts pixels by colour in the rectangle where each item stands. The fixture gives
 * the test a content folder of its own holding one green sprite, and clears the sprite cache and
 * fonts around it. Canvas positions and frame coordinates both start at the lower left, so the
 * numbers used to place an item can be used again to find it. Most areas are counted a few pixels
 * inside the edges, which keeps edge blending out of the exact counts.
 */
#include "desktop/gl_ui_renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "desktop/offscreen_context.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/storage/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_library.h"
#include "platform/ui/image.h"
#include "platform/ui/png_image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/sprite_pixels.h"
#include "platform/ui/text.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Vector2;

constexpr int kWidth = 320;
constexpr int kHeight = 180;

engine::RgbaPixels Solid(int size, uint8_t r, uint8_t g, uint8_t b) {
    engine::RgbaPixels image;
    image.width = size;
    image.height = size;
    // Four bytes for each pixel, so size 16 takes 1024. Widening the first factor makes the whole
    // product a size_t.
    image.pixels.resize(static_cast<size_t>(size) * size * 4);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = r;
        image.pixels[i + 1] = g;
        image.pixels[i + 2] = b;
        image.pixels[i + 3] = 255;
    }
    return image;
}

// A rectangle anchored at the canvas's lower left, `position` its lower left corner in pixels.
engine::GameObject& Place(engine::Transform& parent, const char* name, Vector2 position,
                          Vector2 size) {
    engine::GameObject& object = engine::CreateUIObject(name, &parent);
    engine::RectTransform& rect = *object.GetComponent<engine::RectTransform>();
    // With both anchors on the same point the size delta is the size itself, and with the pivot at
    // zero the anchored position is the lower left corner.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

struct Area {
    int bright = 0;  // any channel above 200
    int dark = 0;    // every channel below 30
    // Brightest channel from 30 to 200, both included. Bright, dark and partial together cover
    // each pixel exactly once, while magenta and green pixels are also counted as bright.
    int partial = 0;
    int magenta = 0;
    int green = 0;
};

// x1 and y1 are left out, so 234 to 266 covers 32 columns.
Area Count(const engine::RgbaPixels& frame, int x0, int y0, int x1, int y1) {
    Area area;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = frame.At(x, y);
            const int top = std::max({p[0], p[1], p[2]});
            area.bright += top > 200 ? 1 : 0;
            area.dark += top < 30 ? 1 : 0;
            area.partial += top >= 30 && top <= 200 ? 1 : 0;
            area.magenta += p[0] > 200 && p[1] < 40 && p[2] > 200 ? 1 : 0;
            area.green += p[0] < 40 && p[1] > 200 && p[2] < 40 ? 1 : 0;
        }
    return area;
}

class GlUiRendererTest : public ::testing::Test {
protected:
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("mc_gl_ui_test_" + std::to_string(getpid()));

    void SetUp() override {
        fs::create_directories(folder / "Icons");
        ASSERT_TRUE(engine::WritePngFile(folder / "Icons/green.png", Solid(16, 0, 255, 0)));
        engine::Resources::SetContentFolder(folder);
        // Sprites cached from another content folder must not stand in for the files written here.
        engine::SpritePixels::ClearCache();
        engine::FontLibrary::LoadDefaultFonts();
    }
    void TearDown() override {
        engine::FontLibrary::Clear();
        engine::Resources::SetContentFolder({});
        engine::SpritePixels::ClearCache();
        fs::remove_all(folder);
    }
};

// A text and some images drawn off-screen over black: the text leaves bright and soft-edged
// pixels where it stands, the sprite its colour, a sprite whose file is missing the check, a
// half-transparent white a mid grey, and the mask cuts its child off at its edge.
TEST_F(GlUiRendererTest, DrawsTextSpritesBlendingAndClippingOffScreen) {
    std::string why;
    const auto context = OffscreenContext::Create(kWidth, kHeight, why);
    if (!context) GTEST_SKIP() << "no off-screen OpenGL context here: " << why;
    const auto renderer = GlUiRenderer::Create();
    ASSERT_TRUE(renderer);
    engine::Screen::SetSize(kWidth, kHeight);
    engine::Runtime runtime;
    engine::GameObject& canvasObject = engine::CreateUIObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    engine::Transform& root = canvasObject.transform();

    engine::Text& text = Place(root, "title", {10, 120}, {200, 50}).AddComponent<engine::Text>();
    text.SetText("Moto Circuit");
    text.SetFontSize(28);
    auto& sprite = Place(root, "green", {230, 120}, {40, 40}).AddComponent<engine::Image>();
    sprite.SetSprite(engine::Sprite::Create("Icons/green", {16, 16}, engine::Rect(0, 0, 16, 16)));
    auto& missing = Place(root, "missing", {10, 10}, {64, 64}).AddComponent<engine::Image>();
    missing.SetSprite(engine::Sprite::Create("Icons/absent", {16, 16}, engine::Rect(0, 0, 16, 16)));
    auto& veil = Place(root, "veil", {100, 10}, {40, 40}).AddComponent<engine::Image>();
    // No sprite is set, so the image is a plain rectangle in its own colour. Half white over black
    // gives about 128.
    veil.SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
    engine::GameObject& view = Place(root, "view", {200, 10}, {40, 40});
    view.AddComponent<engine::RectMask2D>();
    // The child spans x = 200 to 300, but its parent's mask ends at 240.
    Place(view.transform(), "wide", {0, 0}, {100, 40}).AddComponent<engine::Image>();
    // The runtime is never stepped here, so the canvas is brought up to date by hand before
    // drawing.
    engine::Canvas::ForceUpdateCanvases();

    // No scene is drawn beneath the canvas. The dark counts and the grey of the veil both rely on
    // this black.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The capture must be in place before the draw, since the error about the absent file is
    // expected from there.
    engine::LogCapture capture;
    renderer->DrawCanvases(kWidth, kHeight);
    const engine::RgbaPixels frame = context->ReadPixels();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Icons/absent.png: cannot read"));

    const Area title = Count(frame, 10, 120, 210, 170);
    EXPECT_GT(title.bright, 200);
    EXPECT_GT(title.dark, title.bright);
    // Soft edges are asked for only when a regular font was loaded; the bright and dark counts
    // above must hold either way.
    if (engine::FontLibrary::regular()) {
        EXPECT_GT(title.partial, 50);  // anti-aliased edges
    }
    // The sprite fills 230 to 270 across and 120 to 160 up. Taken 4 pixels in from each side, all
    // 1024 pixels must be green.
    EXPECT_EQ(Count(frame, 234, 124, 266, 156).green, 32 * 32);
    const Area check = Count(frame, 12, 12, 72, 72);
    EXPECT_GT(check.magenta, 1000);
    // Bright includes the magenta squares, so the margin of 1000 has to come from the white ones.
    // The area holds 3600 pixels.
    EXPECT_GT(check.bright, check.magenta + 1000);  // the white squares
    const uint8_t* grey = frame.At(120, 30);
    EXPECT_NEAR(grey[0], 128, 3);
    EXPECT_NEAR(grey[2], 128, 3);
    EXPECT_EQ(Count(frame, 202, 12, 238, 48).bright, 36 * 36);
    // Past the mask's edge at 240 the child would have reached 300, so all 2016 pixels here must
    // have stayed black.
    EXPECT_EQ(Count(frame, 242, 12, 298, 48).dark, 56 * 36);
}

}  // namespace
