/*
 * Checks how anchors, pivots and offsets place user interface rectangles, first as plain
 * arithmetic in RectMath and then through RectTransform objects on a canvas. The arithmetic tests
 * feed tables of layouts and screen sizes to single functions. The scene tests build a UiScene,
 * change a layout, a position or the screen, and read back rectangles and world corners. Where the
 * scaler or the screen size changes, Canvas::ForceUpdateCanvases has to run before the corners are
 * read.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/scene/transform.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_math.h"
#include "tests/platform/ui/ui_test_scene.h"

using namespace engine;
using engine::testing_ui::UiScene;

namespace {

// Compares within a thousandth of a unit, since the positions come out of float arithmetic.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

void ExpectXY(const Vector3& actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-3f);
    EXPECT_NEAR(actual.y, y, 1e-3f);
}

struct AnchorCase {
    const char* name;
    // The braces in the table give the lower-left anchor, the upper-right anchor, the pivot, the
    // anchored position, and the size added to the span between the anchors.
    RectLayout layout;
    Rect expectedRect;        // relative to the pivot
    Vector2 expectedPivotAt;  // in the parent, whose rectangle is 800 x 600 around its pivot
};

TEST(RectMathTest, AnchorsPivotsAndOffsetsPlaceTheRectangle) {
    // The parent's pivot is at its centre, so its lower-left corner is (-400, -300) and its
    // upper-right (400, 300).
    const Rect parent(-400, -300, 800, 600);
    // For the top bar the anchors span the full 800 across and nothing in height, so the size is
    // 800 x (0 + 80). Its pivot is in the middle of its top edge, which puts the rectangle at
    // (-400, -80) from the pivot and the pivot at y = 300 in the parent. With insets, 800 - 20 =
    // 780 and 600 - 40 = 560, and half of each lies left of and below the pivot.
    const AnchorCase cases[] = {
        {"centre point",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}},
         Rect(-50, -25, 100, 50),
         {10, 20}},
        {"lower-left point, pivot at corner",
         {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 50}},
         Rect(0, 0, 100, 50),
         {-395, -295}},
        {"upper-right point, pivot at corner",
         {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}},
         Rect(-200, -100, 200, 100),
         {390, 290}},
        {"full stretch",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
         Rect(-400, -300, 800, 600),
         {0, 0}},
        {"stretch with insets",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}},
         Rect(-390, -280, 780, 560),
         {0, 0}},
        {"stretch with pivot at lower left",
         {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}},
         Rect(0, 0, 800, 600),
         {-400, -300}},
        {"top bar",
         {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}},
         Rect(-400, -80, 800, 80),
         {0, 300}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The local rectangle needs only the parent's size, while the pivot position also depends
        // on where the parent's own pivot lies.
        ExpectRect(RectMath::LocalRect(c.layout, parent.size()), c.expectedRect);
        const Vector2 at = RectMath::PivotPositionInParent(c.layout, parent);
        EXPECT_NEAR(at.x, c.expectedPivotAt.x, 1e-3f);
        EXPECT_NEAR(at.y, c.expectedPivotAt.y, 1e-3f);
        // The inverse: from the pivot position just computed, the anchored position in the layout
        // must come back.
        const Vector2 back = RectMath::AnchoredPositionFor(c.layout, parent, at);
        EXPECT_NEAR(back.x, c.layout.anchoredPosition.x, 1e-3f);
        EXPECT_NEAR(back.y, c.layout.anchoredPosition.y, 1e-3f);
    }
}

// Match 0 takes the width ratio and match 1 the height ratio. Between them the blend is geometric,
// not a plain average: 1024 x 768 gives 0.8 and 1.0667, and match 0.5 gives the square root of
// their product, 0.9238, where an average would give 0.9333.
TEST(RectMathTest, ScalerMatchesWidthHeightOrBetween) {
    struct Case {
        Vector2 screen;
        float match;
        float expected;
    };
    const Vector2 reference(1280, 720);
    const Case cases[] = {
        {{1920, 1080}, 0.0f, 1.5f},      {{1920, 1080}, 0.5f, 1.5f},
        {{1920, 1080}, 1.0f, 1.5f},      {{1024, 768}, 0.0f, 0.8f},
        {{1024, 768}, 0.5f, 0.9237604f}, {{1024, 768}, 1.0f, 1.0666667f},
        {{2560, 1080}, 0.0f, 2.0f},      {{2560, 1080}, 0.5f, 1.7320508f},
        {{2560, 1080}, 1.0f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(RectMath::ScaleFactorForScreen(c.screen, reference, c.match), c.expected,
                    1e-5f);
    }
}

TEST(RectTransformTest, ScaledCanvasPutsWorldCornersInScreenPixels) {
    UiScene scene;
    auto& scaler = scene.canvasObject->AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {400, 300};
    RectTransform& box = scene.AddRect("box", {10, 0}, {100, 50});
    Canvas::ForceUpdateCanvases();

    // The 800 x 600 screen is twice the reference on both sides, so the default match does not
    // affect the result. The canvas itself keeps measuring 400 x 300 in its own units.
    EXPECT_FLOAT_EQ(scene.canvas->scaleFactor(), 2.0f);
    ExpectRect(scene.canvas->rectTransform().rect(), Rect(-200, -150, 400, 300));
    const auto corners = box.GetWorldCorners();
    ExpectXY(corners[0], 320, 250);  // (400 + 2 * (10 - 50), 300 - 2 * 25)
    // Corner 2 is the one opposite corner 0: 400 + 2 * (10 + 50) = 520 and 300 + 2 * 25 = 350.
    ExpectXY(corners[2], 520, 350);
}

TEST(RectTransformTest, LocalPositionWrittenFromOutsideBecomesTheAnchoredPosition) {
    UiScene scene;
    RectTransform& centred = scene.AddRect("centred", {0, 0}, {100, 100});
    RectTransform& corner = scene.AddRect("corner", {0, 0}, {100, 100});
    corner.SetLayout({{0, 0}, {0, 0}, {0, 0}, {20, 20}, {100, 100}});

    centred.transform().SetLocalPosition({30, 40, 5});
    corner.transform().SetLocalPosition({30, 40, 0});

    EXPECT_EQ(centred.anchoredPosition(), Vector2(30, 40));
    EXPECT_FLOAT_EQ(centred.anchoredPosition3D().z, 5.0f);
    // The local position counts from the parent's pivot at the centre, the anchored position from
    // the anchor in the lower-left corner at (-400, -300). So 30 + 400 = 430 and 40 + 300 = 340.
    EXPECT_EQ(corner.anchoredPosition(), Vector2(430, 340));
    // And the next layout pass leaves the moved rectangles where they were put.
    Canvas::ForceUpdateCanvases();
    ExpectXY(centred.transform().localPosition(), 30, 40);
    ExpectXY(corner.transform().localPosition(), 30, 40);
}

TEST(RectTransformTest, AnchoredChildrenFollowAScreenResize) {
    UiScene scene;
    RectTransform& panel = scene.AddRect("panel", {0, 0}, {0, 0});
    panel.SetAnchorMin({0, 0});
    // Anchors at both corners with no added size make the panel fill the canvas, so it takes on
    // each new screen size.
    panel.SetAnchorMax({1, 1});
    RectTransform& badge = UiScene::AddRect(panel.transform(), "badge", {-10, -10}, {50, 50});
    // Anchors and pivot all sit at the upper right, so the badge's own upper-right corner stays 10
    // units in from the panel's: (790, 590) at first, (990, 490) on the 1000 x 500 screen.
    badge.SetLayout({{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}});
    Canvas::ForceUpdateCanvases();
    ExpectXY(badge.GetWorldCorners()[2], 790, 590);

    Screen::SetSize(1000, 500);
    Canvas::ForceUpdateCanvases();
    ExpectXY(badge.GetWorldCorners()[2], 990, 490);
    EXPECT_EQ(badge.anchoredPosition(), Vector2(-10, -10));
}

TEST(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    UiScene scene;
    RectTransform& panel = scene.AddRect("panel", {0, 0}, {0, 0});
    panel.SetAnchorMin({0, 0});
    panel.SetAnchorMax({1, 1});
    panel.SetOffsetMin({10, 20});
    panel.SetOffsetMax({-30, -40});

    // The lower-left corner moves to (10, 20) and the upper-right to (800 - 30, 600 - 40) = (770,
    // 560). That leaves 760 x 540, with half of each on either side of the pivot.
    ExpectRect(panel.rect(), Rect(-380, -270, 760, 540));
    ExpectXY(panel.GetWorldCorners()[0], 10, 20);
    ExpectXY(panel.GetWorldCorners()[2], 770, 560);
    // The minimum was set first, so this also shows that setting the maximum did not disturb it.
    EXPECT_EQ(panel.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(panel.offsetMax(), Vector2(-30, -40));
}

}  // namespace
