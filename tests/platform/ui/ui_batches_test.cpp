/*
 * Turns canvas draw lists into one shared set of vertices and indices, split into batches by
 * texture and clip, and checks the result. Each test builds a scene, forces a canvas update so
 * that layout is current, builds the draw lists and then batches them. The expected positions rely
 * on the scene's scale of 1 and its centre at (400, 300).
 */
#include "platform/ui/ui_batches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_test_scene.h"

using namespace engine;
using engine::testing_ui::UiScene;

namespace {

SpritePtr SpriteOf(const std::string& path) {
    // The path given here is the texture name that the batches report, so tests can tell sprites
    // apart by it.
    return Sprite::Create(path, {8.0f, 8.0f}, Rect(0.0f, 0.0f, 8.0f, 8.0f));
}

// Keeps the order and the repeats, so a comparison also catches batches that were reordered or
// merged too far.
std::vector<std::string> Textures(const UIBatches& batches) {
    std::vector<std::string> textures;
    for (const UIBatch& batch : batches.batches) textures.push_back(batch.texture);
    return textures;
}

// Seven images become five batches: a1 with a2, b1, a3, a4 with a5, and plain. Joining a3 to the
// first batch would draw it before b1, which could change what covers what.
TEST(UIBatchesTest, NeighboursSharingATextureAndClipJoinWithoutReordering) {
    UiScene scene;
    const SpritePtr a = SpriteOf("Icons/a");
    const SpritePtr b = SpriteOf("Icons/b");
    scene.AddImage("a1", {-300, 0}, {20, 20}).SetSprite(a);
    scene.AddImage("a2", {-250, 0}, {20, 20}).SetSprite(a);
    scene.AddImage("b1", {-200, 0}, {20, 20}).SetSprite(b);
    scene.AddImage("a3", {-150, 0}, {20, 20}).SetSprite(a);
    // The view has no graphic of its own, so it adds a clip but no batch.
    RectTransform& view = scene.AddRect("view", {100, 0}, {100, 100});
    view.gameObject().AddComponent<RectMask2D>();
    scene.AddImage(view.transform(), "a4 clipped", {0, 0}, {20, 20}).SetSprite(a);
    scene.AddImage(view.transform(), "a5 clipped", {10, 0}, {20, 20}).SetSprite(a);
    // An image without a sprite has an empty texture name, which makes it a batch of its own.
    scene.AddImage("plain", {300, 0}, {20, 20});
    Canvas::ForceUpdateCanvases();

    const UIBatches batches = BatchCanvasDrawLists(BuildCanvasDrawLists());
    EXPECT_EQ(Textures(batches),
              (std::vector<std::string>{"Icons/a", "Icons/b", "Icons/a", "Icons/a", ""}));
    ASSERT_EQ(batches.batches.size(), 5u);
    EXPECT_EQ(batches.batches[0].indexCount, 12u);  // two quads
    EXPECT_FALSE(batches.batches[2].clipped);
    EXPECT_TRUE(batches.batches[3].clipped);
    // The view is centred at (500, 300) and is 100 on each side, so its lower left corner is (450,
    // 250).
    EXPECT_EQ(batches.batches[3].clipRect, Rect(450.0f, 250.0f, 100.0f, 100.0f));
    EXPECT_EQ(batches.batches[3].indexCount, 12u);
    // The batches cover the indices in order, and each index names a vertex of its own quad.
    uint32_t next = 0;
    for (const UIBatch& batch : batches.batches) {
        EXPECT_EQ(batch.firstIndex, next);
        next += batch.indexCount;
    }
    EXPECT_EQ(next, batches.indices.size());
    // A quad has six indices and four vertices, so index i belongs to quad i / 6 and vertex v to
    // quad v / 4. Index 7 is in quad 1 and must name one of the vertices 4 to 7.
    for (size_t i = 0; i < batches.indices.size(); ++i)
        EXPECT_EQ(batches.indices[i] / 4, i / 6) << i;
    // Vertices are in screen pixels: the first image sits at x 100 (screen centre 400 - 300).
    EXPECT_FLOAT_EQ(batches.vertices[0].x, 90.0f);
    // The centre is at y 300 and half the height is 10.
    EXPECT_FLOAT_EQ(batches.vertices[0].y, 290.0f);
}

TEST(UIBatchesTest, GlyphQuadsLandOnWholePixelsKeepingTheirSize) {
    UiScene scene;
    Text& label =
        scene.AddRect("label", {0.3f, 0.45f}, {300, 40}).gameObject().AddComponent<Text>();
    label.SetText("Moto");
    // The label's fractional position keeps the glyphs off whole pixels, so the test can't pass
    // without snapping.
    label.SetFontSize(17);
    Image& icon = scene.AddImage("icon", {0.3f, 60.45f}, {21, 21});
    icon.SetSprite(SpriteOf("Icons/a"));
    Canvas::ForceUpdateCanvases();

    const std::vector<CanvasDrawList> lists = BuildCanvasDrawLists();
    const UIBatches batches = BatchCanvasDrawLists(lists);
    ASSERT_EQ(batches.batches.size(), 2u);
    const CanvasDrawItem& text = lists[0].items[0];
    // Four letters with four corners each; the sprite's vertices therefore start at 16.
    ASSERT_EQ(text.vertices.size(), 16u);
    for (size_t v = 0; v < text.vertices.size(); ++v) {
        const UIBatchVertex& out = batches.vertices[v];
        // Rounds down to the first vertex of the quad: 6 becomes 4.
        const size_t corner = v - v % 4;
        const UIBatchVertex& lowerLeft = batches.vertices[corner];
        EXPECT_EQ(lowerLeft.x, std::floor(lowerLeft.x)) << v;
        EXPECT_EQ(lowerLeft.y, std::floor(lowerLeft.y)) << v;
        // Rounding to the nearest pixel moves a corner by half a pixel at most.
        EXPECT_NEAR(out.x, text.vertices[v].position.x, 0.5f);
        EXPECT_NEAR(out.y, text.vertices[v].position.y, 0.5f);
        // All four corners must move by one shared offset. Rounding each corner by itself could
        // turn a glyph 9.4 wide into one of 9 or 10 and blur or squeeze it.
        EXPECT_FLOAT_EQ(out.x - lowerLeft.x,
                        text.vertices[v].position.x - text.vertices[corner].position.x);
        EXPECT_FLOAT_EQ(out.y - lowerLeft.y,
                        text.vertices[v].position.y - text.vertices[corner].position.y);
    }
    // Sprites stay where the layout put them.
    EXPECT_FLOAT_EQ(batches.vertices[16].x, lists[0].items[1].vertices[0].position.x);
}

TEST(UIBatchesTest, WorldSpaceCanvasesAreLeftToTheCamera) {
    UiScene scene;
    scene.AddImage("screen", {0, 0}, {20, 20});
    GameObject& world = CreateUIObject("World");
    world.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    scene.AddImage(world.transform(), "sign", {0, 0}, {20, 20});
    Canvas::ForceUpdateCanvases();

    const std::vector<CanvasDrawList> lists = BuildCanvasDrawLists();
    // Both canvases get a draw list, so it is the batching step that leaves the world-space one
    // out.
    ASSERT_EQ(lists.size(), 2u);
    const UIBatches batches = BatchCanvasDrawLists(lists);
    EXPECT_EQ(batches.batches.size(), 1u);
    // One quad remains, that of the screen image.
    EXPECT_EQ(batches.vertices.size(), 4u);
}

}  // namespace
