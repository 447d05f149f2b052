/*
 * Checks the list of meshes that a canvas hands over for drawing: which graphics are in it, in
 * what order, and with which positions, colours and clip rectangles. Each test builds a small
 * scene, forces the pending canvas updates, and only then builds the list, so layout and meshes
 * are current. Expected positions are in screen units on an 800 x 600 screen whose centre is (400,
 * 300), with y growing upwards.
 */
#include "platform/ui/canvas_draw_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_test_scene.h"

using namespace engine;
using engine::testing_ui::UiScene;

namespace {

// Reduces the list to object names in drawing order, so one comparison covers both what is drawn
// and when.
std::vector<std::string> Names(const CanvasDrawList& list) {
    std::vector<std::string> names;
    for (const CanvasDrawItem& item : list.items)
        names.push_back(item.graphic->gameObject().name());
    return names;
}

// A triangle from the rectangle's centre, in the graphic's colour: a graphic with its own mesh.
class Wedge : public Graphic {
protected:
    // The points are offsets from the rectangle's centre and ignore its size. They still have to
    // be moved to the screen like the quads of an image.
    void OnPopulateMesh(VertexHelper& vh) override {
        vh.AddVert({0, 0, 0}, color(), {});
        vh.AddVert({0, 10, 0}, color(), {});
        vh.AddVert({10, 0, 0}, color(), {});
        vh.AddTriangle(0, 1, 2);
    }
};

TEST(CanvasDrawListTest, ItemsFollowTheHierarchyAndSkipWhatIsNotShown) {
    UiScene scene;
    Image& panel = scene.AddImage("panel", {0, 0}, {400, 400});
    scene.AddImage(panel.transform(), "icon", {0, 0}, {50, 50});
    scene.AddImage(panel.transform(), "hidden", {0, 0}, {50, 50}).gameObject().SetActive(false);
    scene.AddImage(panel.transform(), "disabled", {0, 0}, {50, 50}).SetEnabled(false);
    Image& emptyFill = scene.AddImage(panel.transform(), "empty fill", {0, 0}, {50, 50});
    emptyFill.SetType(ImageType::Filled);
    emptyFill.SetFillAmount(0);
    scene.AddImage(panel.transform(), "invisible", {0, 0}, {50, 50}).SetColor(Color::clear());
    scene.AddImage("overlay", {0, 0}, {100, 100});
    // Created after overlay but as a child of panel, so it must still be drawn before overlay: a
    // parent's whole subtree comes ahead of the parent's next sibling.
    scene.AddImage(panel.transform(), "badge", {0, 0}, {20, 20});
    Canvas::ForceUpdateCanvases();

    const CanvasDrawList list = BuildCanvasDrawList(*scene.canvas);
    // Four children of panel are left out, each for another reason: an inactive object, a disabled
    // component, a fill amount of zero and a fully transparent colour.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"panel", "icon", "badge", "overlay"}));
    // Quads land on the screen: the icon is 50 x 50 around the screen centre.
    const CanvasDrawItem& icon = list.items[1];
    ASSERT_EQ(icon.vertices.size(), 4u);
    EXPECT_EQ(icon.indices.size(), 6u);
    // With half of 50 on each side, the left edge is 400 - 25 = 375 and the top edge 300 + 25 =
    // 325.
    EXPECT_FLOAT_EQ(icon.vertices[0].position.x, 375);
    EXPECT_FLOAT_EQ(icon.vertices[2].position.y, 325);
    EXPECT_TRUE(icon.texture.empty());
}

TEST(CanvasDrawListTest, CanvasGroupsAndTintsScaleTheDrawnColour) {
    UiScene scene;
    RectTransform& outer = scene.AddRect("outer", {0, 0}, {300, 300});
    outer.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    RectTransform& inner = UiScene::AddRect(outer.transform(), "inner", {0, 0}, {200, 200});
    inner.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& faded = scene.AddImage(inner.transform(), "faded", {0, 0}, {50, 50});
    faded.SetColor(Color(1, 0, 0, 0.8f));
    faded.SetTintColor(Color(0.5f, 1, 1, 1));
    RectTransform& alone = UiScene::AddRect(outer.transform(), "alone", {0, 0}, {100, 100});
    // Cuts this group off from the 0.5 of outer, so the image below it keeps its full alpha.
    alone.gameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    scene.AddImage(alone.transform(), "own alpha", {0, 0}, {10, 10});
    // A group alpha of zero removes the image from the list instead of leaving an invisible item
    // there.
    scene.AddImage(outer.transform(), "gone", {0, 0}, {10, 10})
        .gameObject()
        .AddComponent<CanvasGroup>()
        .SetAlpha(0);
    Canvas::ForceUpdateCanvases();

    const CanvasDrawList list = BuildCanvasDrawList(*scene.canvas);
    ASSERT_EQ(Names(list), (std::vector<std::string>{"faded", "own alpha"}));
    // Red is 1 * 0.5 from the tint. Alpha is 0.8 of the colour times 0.5 and 0.5 of the two nested
    // groups, which gives 0.2.
    EXPECT_EQ(list.items[0].vertices[0].color, Color(0.5f, 0, 0, 0.2f));
    EXPECT_EQ(list.items[1].vertices[0].color, Color::white());
}

TEST(CanvasDrawListTest, MasksClipAndCullTheirChildren) {
    UiScene scene;
    RectTransform& view = scene.AddRect("view", {0, 0}, {200, 100});
    view.gameObject().AddComponent<RectMask2D>();
    // Spans x from 350 to 550 while the mask ends at 500, so it is kept and clipped.
    scene.AddImage(view.transform(), "inside", {50, 0}, {200, 50});
    // Spans y from 575 to 625, entirely above the mask's top at 350, so it is dropped from the
    // list.
    scene.AddImage(view.transform(), "outside", {0, 300}, {50, 50});
    scene.AddImage("unmasked", {0, 0}, {10, 10});
    Canvas::ForceUpdateCanvases();

    const CanvasDrawList list = BuildCanvasDrawList(*scene.canvas);
    ASSERT_EQ(Names(list), (std::vector<std::string>{"inside", "unmasked"}));
    EXPECT_TRUE(list.items[0].clipped);
    // The clip rectangle is that of the whole mask, 200 x 100 around the screen centre, and not
    // its overlap with the image.
    EXPECT_EQ(list.items[0].clipRect, Rect(300, 250, 200, 100));
    EXPECT_FALSE(list.items[1].clipped);
}

TEST(CanvasDrawListTest, CanvasesDrawBySortingOrderWithTextAndCustomMeshes) {
    UiScene scene;
    scene.canvas->sortingOrder = 2;
    auto& label = scene.AddRect("label", {0, 0}, {200, 40}).gameObject().AddComponent<Text>();
    label.SetText("Hi <color=#00FF00>there</color>");
    GameObject& back = CreateUIObject("Back");
    // Created after the scene's canvas but with a lower order, so its list has to come first.
    back.AddComponent<Canvas>().sortingOrder = -1;
    auto& wedge = UiScene::AddRect(back.transform(), "wedge", {100, 0}, {20, 20})
                      .gameObject()
                      .AddComponent<Wedge>();
    wedge.SetColor(Color::blue());
    Canvas::ForceUpdateCanvases();

    const auto lists = BuildCanvasDrawLists();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].canvas, back.GetComponent<Canvas>());
    ASSERT_EQ(lists[0].items.size(), 1u);
    // The wedge's centre is 100 to the right of the screen centre, at (500, 300), and its second
    // point lies 10 above that.
    EXPECT_EQ(lists[0].items[0].vertices[1].position, Vector3(500, 310, 0));
    EXPECT_EQ(lists[0].items[0].vertices[0].color, Color::blue());

    ASSERT_EQ(lists[1].items.size(), 1u);
    const CanvasDrawItem& text = lists[1].items[0];
    EXPECT_EQ(text.texture, "font:FixedMetric");
    EXPECT_EQ(text.vertices.size(), 7u * 4u);  // "Hi" and "there": spaces have no quad
    EXPECT_EQ(text.vertices[0].color, Color::white());
    // The colour tag reaches only the glyphs inside it: the first vertex belongs to "Hi" and stays
    // white, the last belongs to "there" and is green.
    EXPECT_EQ(text.vertices.back().color, Color(0, 1, 0, 1));
}

TEST(CanvasDrawListTest, RootCanvasesGoBySortingOrderWithTiesInCreationOrder) {
    UiScene scene;
    scene.canvas->sortingOrder = 3;
    // Indices follow creation order, giving sorting orders 3, -1, 3, 0 and -1 for made[0] to
    // made[4].
    std::vector<Canvas*> made = {scene.canvas};
    for (int order : {-1, 3, 0, -1}) {
        GameObject& root = CreateUIObject("Root");
        made.push_back(&root.AddComponent<Canvas>());
        made.back()->sortingOrder = order;
    }
    GameObject& nested = CreateUIObject("Nested", &made[1]->transform());
    nested.AddComponent<Canvas>().sortingOrder = -5;  // drawn with its root
    made[3]->gameObject().SetActive(false);

    // Both canvases at -1 come first and both at 3 follow, each pair in creation order. made[3] is
    // missing because it is inactive, and the nested canvas because it is no root, although its -5
    // is the lowest order.
    const std::vector<Canvas*> expected = {made[1], made[4], made[0], made[2]};
    EXPECT_EQ(Canvas::RootCanvasesInDrawOrder(), expected);
    // Starts with nine null entries to show that the overload replaces old contents and shrinks
    // the vector instead of appending to it.
    std::vector<Canvas*> kept(9, nullptr);
    Canvas::RootCanvasesInDrawOrder(kept);
    EXPECT_EQ(kept, expected);
}

}  // namespace
