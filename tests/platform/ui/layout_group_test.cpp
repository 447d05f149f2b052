/*
 * Checks where layout groups put their children and how often a canvas is laid out. The placement
 * tests build a scene, run a layout, and compare each child's insets and size with values worked
 * out by hand. The last test drives whole frames through the runtime and counts the passes that
 * reach a group after one change at a time. Its cases share one scene and depend on their order,
 * while the table cases of the placement tests each get a new scene.
 */
#include "platform/ui/layout_group.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/scene/transform.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "tests/platform/ui/ui_test_scene.h"

using namespace engine;
using engine::testing_ui::UiScene;

namespace {

// Left and top insets of `child` inside `container`, and its size.
struct Placement {
    float left;
    float top;
    float width;
    float height;
};

// Corner 0 is the bottom left, 1 the top left and 2 the top right. World y grows upwards, so the
// top inset is the container's top minus the child's. The result holds for rectangles that are not
// rotated.
Placement PlacementIn(const RectTransform& container, const RectTransform& child) {
    const auto outer = container.GetWorldCorners();
    const auto inner = child.GetWorldCorners();
    return {inner[1].x - outer[1].x, outer[1].y - inner[1].y, inner[2].x - inner[1].x,
            inner[1].y - inner[0].y};
}

// The returned order is the sibling order, so an index in the vector is also the child's place in
// the layout.
std::vector<RectTransform*> AddChildren(RectTransform& parent, int count, Vector2 size) {
    std::vector<RectTransform*> children;
    for (int i = 0; i < count; ++i)
        children.push_back(&UiScene::AddRect(parent.transform(), "cell", {0, 0}, size));
    return children;
}

TEST(LayoutGroupTest, HorizontalRowSizesAlignsAndExpandsChildren) {
    struct Case {
        const char* name;
        bool forceExpandWidth;
        TextAnchor alignment;
        float left[3];
        float width[3];
        float top;
    };
    // The children and two gaps need 50 + 60 + 70 + 10 = 190 of the 280 inside the padding, which
    // leaves 90 spare. Packed, they start at 10, 65 and 130. Centred, everything moves by 45, and
    // the top is 5 + (90 - 20) / 2 = 40. Shared out, each child gets 30 more, so the widths are
    // 80, 90 and 100.
    const Case cases[] = {
        {"packed from the upper left",
         false,
         TextAnchor::UpperLeft,
         {10, 65, 130},
         {50, 60, 70},
         5},
        {"centred both ways", false, TextAnchor::MiddleCenter, {55, 110, 175}, {50, 60, 70}, 40},
        {"spare width shared out", true, TextAnchor::UpperLeft, {10, 95, 190}, {80, 90, 100}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene scene;
        RectTransform& row = scene.AddRect("row", {0, 0}, {300, 100});
        auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
        group.padding = {10, 10, 5, 5};
        group.spacing = 5;
        group.childForceExpandWidth = c.forceExpandWidth;
        group.childForceExpandHeight = false;
        group.childAlignment = c.alignment;
        const float preferred[3] = {50, 60, 70};
        // Made 10 x 10 on purpose: the sizes checked below can then come only from the layout
        // elements and the group.
        auto children = AddChildren(row, 3, {10, 10});
        for (int i = 0; i < 3; ++i) {
            auto& element = children[i]->gameObject().AddComponent<LayoutElement>();
            element.preferredWidthValue = preferred[i];
            element.preferredHeightValue = 20;
        }
        Canvas::ForceUpdateCanvases();
        for (int i = 0; i < 3; ++i) {
            const Placement p = PlacementIn(row, *children[i]);
            EXPECT_NEAR(p.left, c.left[i], 1e-3f) << i;
            EXPECT_NEAR(p.width, c.width[i], 1e-3f) << i;
            EXPECT_NEAR(p.top, c.top, 1e-3f) << i;
            EXPECT_NEAR(p.height, 20, 1e-3f) << i;
        }
    }
}

TEST(LayoutGroupTest, VerticalListWithFitterGrowsToItsCellsAndSkipsInactiveOnes) {
    UiScene scene;
    RectTransform& content = scene.AddRect("content", {0, 0}, {0, 0});
    // Anchored along the canvas's top edge with no size of its own: the width follows the canvas,
    // and the height grows downwards from a fixed top.
    content.SetLayout({{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
    auto& group = content.gameObject().AddComponent<VerticalLayoutGroup>();
    group.padding.top = 20;
    group.spacing = 10;
    // The cells keep the height of 100 they were made with, while their width is still set by the
    // group, from 40 to the full 800.
    group.childControlHeight = false;
    group.childForceExpandHeight = false;
    content.gameObject().AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    auto cells = AddChildren(content, 6, {40, 100});
    cells[2]->gameObject().SetActive(false);
    // Unlike the inactive cell, this one stays visible; it just takes no space or gap in the list.
    cells[4]->gameObject().AddComponent<LayoutElement>().ignoreLayout = true;

    LayoutRebuilder::ForceRebuildLayoutImmediate(scene.canvas->rectTransform());

    // Four of the six cells count: 20 of padding, 400 of cells and 30 for the three gaps make 450.
    EXPECT_NEAR(content.rect().height, 20 + 4 * 100 + 3 * 10, 1e-3f);
    const int shown[] = {0, 1, 3, 5};
    for (int k = 0; k < 4; ++k) {
        const Placement p = PlacementIn(content, *cells[shown[k]]);
        // A cell and its gap take 110, so the shown cells start at 20, 130, 240 and 350 with no
        // hole where the others were skipped.
        EXPECT_NEAR(p.top, 20 + 110 * k, 1e-3f) << k;
        EXPECT_NEAR(p.width, 800, 1e-3f) << k;
        EXPECT_NEAR(p.height, 100, 1e-3f) << k;
    }
}

TEST(LayoutGroupTest, TextInARowReportsItsTextWidth) {
    UiScene scene;
    RectTransform& row = scene.AddRect("row", {0, 0}, {400, 50});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    // Otherwise the label would be stretched over the row's 400 and its width would say nothing
    // about the text.
    group.childForceExpandWidth = false;
    RectTransform& label = UiScene::AddRect(row.transform(), "label", {0, 0}, {10, 10});
    auto& text = label.gameObject().AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText("<color=#FF0000>abcd</color>ef");  // tags take no room: 6 glyphs of 10
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(label.rect().width, 60, 1e-3f);
}

TEST(GridLayoutGroupTest, CellsFillRowsFromTheStartCorner) {
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        int constraintCount;
        GridLayoutGroup::Corner corner;
        TextAnchor alignment;
        Vector2 first;  // left, top of child 0
        Vector2 fifth;  // left, top of child 4
    };
    using C = GridLayoutGroup::Constraint;
    using K = GridLayoutGroup::Corner;
    // A cell and its gap take 110, so child 4 in three columns is in the second column of the
    // second row, at (110, 110). Three columns are 320 wide, and centring them in 350 adds 15. The
    // flexible case finds the same three columns because a fourth would need 430. With two rows,
    // seven children need four columns, so child 4 starts the second row. From the upper right the
    // columns are mirrored: child 0 starts at 220.
    const Case cases[] = {
        {"three columns",
         C::FixedColumnCount,
         3,
         K::UpperLeft,
         TextAnchor::UpperLeft,
         {0, 0},
         {110, 110}},
        {"three columns centred",
         C::FixedColumnCount,
         3,
         K::UpperLeft,
         TextAnchor::UpperCenter,
         {15, 0},
         {125, 110}},
        {"as many columns as fit",
         C::Flexible,
         1,
         K::UpperLeft,
         TextAnchor::UpperLeft,
         {0, 0},
         {110, 110}},
        {"two rows", C::FixedRowCount, 2, K::UpperLeft, TextAnchor::UpperLeft, {0, 0}, {0, 110}},
        {"from the upper right",
         C::FixedColumnCount,
         3,
         K::UpperRight,
         TextAnchor::UpperLeft,
         {220, 0},
         {110, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene scene;
        RectTransform& grid = scene.AddRect("grid", {0, 0}, {350, 400});
        auto& group = grid.gameObject().AddComponent<GridLayoutGroup>();
        group.cellSize = {100, 100};
        group.spacing = {10, 10};
        group.constraint = c.constraint;
        group.constraintCount = c.constraintCount;
        group.startCorner = c.corner;
        group.childAlignment = c.alignment;
        // Made 30 x 30, so a width of 100 below shows that the group applied its cell size.
        auto cells = AddChildren(grid, 7, {30, 30});
        Canvas::ForceUpdateCanvases();
        const Placement first = PlacementIn(grid, *cells[0]);
        const Placement fifth = PlacementIn(grid, *cells[4]);
        EXPECT_NEAR(first.left, c.first.x, 1e-3f);
        EXPECT_NEAR(first.top, c.first.y, 1e-3f);
        EXPECT_NEAR(fifth.left, c.fifth.x, 1e-3f);
        EXPECT_NEAR(fifth.top, c.fifth.y, 1e-3f);
        EXPECT_NEAR(fifth.width, 100, 1e-3f);
    }
}

}  // namespace

namespace {

// Counts the passes that reach it.
class CountingGroup final : public LayoutGroup {
public:
    int passes = 0;
    void CalculateLayoutInputVertical() override {}
    // Called once for each pass over the group, which makes it the counter; the other overrides
    // are empty so that the group never moves its children.
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
};

// The frame's pass lays out a canvas only after something in it changed that a layout reads
// (twice, so a layout that settles in two passes settles), or every frame where canvases are
// drawn every frame.
TEST(CanvasPassTest, ACanvasIsLaidOutOnlyAfterItChanged) {
    UiScene scene;
    UISystem ui;
    scene.runtime.AddSystem(&ui);
    RectTransform& panel = scene.AddRect("panel", {0, 0}, {200, 100});
    CountingGroup& group = panel.gameObject().AddComponent<CountingGroup>();
    Text& label = panel.gameObject().AddComponent<Text>();
    // On a canvas of its own, to show that a change there does not cause a pass over the panel's
    // canvas.
    RectTransform& other = UiScene::AddRect(
        CreateUIObject("second canvas").AddComponent<Canvas>().transform(), "x", {0, 0}, {1, 1});
    // Directly on the first canvas with no group or fitter, so at first no layout depends on its
    // rectangle or its text.
    RectTransform& free = scene.AddRect("free", {0, 0}, {10, 10});
    Text& loose = free.gameObject().AddComponent<Text>();
    ContentSizeFitter* fitter = nullptr;
    // Runs 0.2 s before the change so that passes still due from the previous case are not
    // counted, then counts those in the 0.2 s after it.
    const auto passesAfter = [&](const std::function<void()>& change) {
        scene.runtime.Run(0.2f);  // settled
        const int before = group.passes;
        change();
        scene.runtime.Run(0.2f);
        return group.passes - before;
    };
    struct Case {
        const char* change;
        std::function<void()> act;
        int passes;
    };
    // Rows build on earlier ones: the same text repeats the row before it, the hidden child is the
    // one just made, and the fitter is added, used and destroyed in turn. A plain field such as
    // padding is not noticed when written, so the canvas has to be marked by hand. A text that no
    // layout reads causes no pass until the fitter on its object starts to read it, and none again
    // once the fitter is gone.
    const Case cases[] = {
        {"nothing", [] {}, 0},
        {"a rectangle",
         [&] {
             panel.SetSizeDelta({210, 100});
         },
         2},
        {"a text", [&] { label.SetText("go"); }, 2},
        {"the same text", [&] { label.SetText("go"); }, 0},
        {"a child made",
         [&] {
             UiScene::AddRect(panel.transform(), "child", {0, 0}, {5, 5});
         },
         2},
        {"a child hidden", [&] { panel.transform().GetChild(0)->gameObject().SetActive(false); },
         2},
        {"a group field", [&] { group.padding.left = 4; }, 0},
        {"a group field, marked",
         [&] {
             group.padding.left = 5;
             Canvas::MarkChanged(group.gameObject());
         },
         2},
        {"another canvas",
         [&] {
             other.SetSizeDelta({3, 3});
         },
         0},
        {"a rectangle no layout reads",
         [&] {
             free.SetSizeDelta({12, 12});
             free.SetAnchoredPosition({7, 7});
         },
         0},
        // A text asks whether a layout reads it only again after the tree changed.
        {"a text no layout reads", [&] { loose.SetText("a"); }, 0},
        {"a fitter added", [&] { fitter = &free.gameObject().AddComponent<ContentSizeFitter>(); },
         2},
        {"a text the fitter reads", [&] { loose.SetText("b"); }, 2},
        {"the fitter destroyed", [&] { Object::DestroyImmediate(fitter); }, 2},
        {"a text no layout reads again", [&] { loose.SetText("c"); }, 0},
        {"the screen size", [] { Screen::SetSize(1024, 768); }, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(passesAfter(c.act), c.passes) << c.change;

    ui.SetLayOutEveryFrame(true);
    // Nothing changes here, yet the 12 frames, 60 a second, each lay out the canvas.
    EXPECT_EQ(passesAfter([] {}), 12);  // every frame of the 0.2 s
    // ui is declared after scene and so destroyed before it; the runtime must let go of it first.
    scene.runtime.RemoveSystem(&ui);
}

}  // namespace
