/*
 * Exercises the helpers that need a live scene: scrolling a child into view, detecting the pointer
 * over UI, converting between world and canvas positions, and colouring graphics and renderers.
 * The fixture builds an 800 x 600 screen with one canvas and hooks the UI system into the Runtime.
 * Tests that place elements force a canvas update or step a frame before they read positions,
 * because the helpers work from the finished layout.
 */
#include <gtest/gtest.h>

#include "game/app/shared/color_extend.h"
#include "game/app/shared/helpers.h"
#include "platform/input/input_system.h"
#include "platform/loop/runtime.h"
#include "platform/math/gradient.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_system.h"

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class UIHelpersTest : public ::testing::Test {
protected:
    UIHelpersTest() {
        engine::Screen::SetSize(800, 600);
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::GraphicRaycaster>();
        runtime.AddSystem(&ui);
        engine::Canvas::ForceUpdateCanvases();
    }
    // The runtime is given a plain pointer to ui, and ui is destroyed before the runtime because
    // it is declared later. It has to be unhooked first.
    ~UIHelpersTest() override { runtime.RemoveSystem(&ui); }

    engine::Runtime runtime;
    engine::TweenManager tweens;
    engine::UISystem ui;
    engine::GameObject& canvas = engine::CreateUIObject("Canvas");
};

// A 200 x 200 view over a 200 x 1000 list of ten cells, 100 high, from the top.
TEST_F(UIHelpersTest, BringChildIntoViewMovesTheListAndKeepsTheScrollInRange) {
    engine::GameObject& view = engine::CreateUIObject("View", &canvas.transform());
    engine::RectTransformOf(view).SetSizeDelta(Vector2(200, 200));
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    engine::GameObject& content = engine::CreateUIObject("Content", &view.transform());
    engine::RectTransform& list = engine::RectTransformOf(content);
    // List and cells hang from their parent's top centre, so going down means negative y: cell 3
    // sits at -300 and cell 9 at -900.
    list.SetLayout({{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 1000}});
    scroll.SetContent(&list);
    engine::RectTransform* cells[10] = {};
    for (int i = 0; i < 10; ++i) {
        cells[i] = &engine::RectTransformOf(engine::CreateUIObject("Cell", &content.transform()));
        cells[i]->SetLayout({{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100.0f * i}, {200, 100}});
    }
    engine::RectTransform& viewport = *scroll.viewport();
    // The rectangles must be up to date before the helper measures where a cell lies in the
    // viewport.
    engine::Canvas::ForceUpdateCanvases();

    Helpers::BringChildIntoView(cells[3], &list, &viewport, &scroll, true, 0.0f);
    // Cell 3 starts 300 below the top of the list, so the list moves up by 300 to show it.
    EXPECT_FLOAT_EQ(content.transform().localPosition().y, 300.0f);
    EXPECT_GE(scroll.verticalNormalizedPosition(), 0.0f);
    EXPECT_LE(scroll.verticalNormalizedPosition(), 1.0f);

    // Animated; the last cell would scroll the list past its end, which the clamp stops.
    Helpers::BringChildIntoView(cells[9], &list, &viewport, &scroll, false, 0.3f);
    // Cell 9 would need a shift of 900, but a 1000 high list in a 200 high view can move only 800.
    // The position ends at 0, the bottom. Running 0.5 s leaves room for the 0.3 s animation.
    runtime.Run(0.5f, kFrame);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f);
    Helpers::BringChildIntoView(nullptr, &list, &viewport, &scroll, true, 0.0f);  // ignored
}

TEST_F(UIHelpersTest, PointerOverUIFollowsTheMouse) {
    engine::GameObject& button = engine::CreateUIObject("Button", &canvas.transform());
    engine::RectTransform& rect = engine::RectTransformOf(button);
    // The button fills the bottom left 100 x 100 corner, so (50, 50) hits it and (400, 300), the
    // middle of the screen, does not.
    rect.SetLayout({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}});
    button.AddComponent<engine::Image>();
    engine::InputSystem input;
    runtime.AddSystem(&input);
    struct Case {
        Vector2 mouse;
        bool over;
    };
    for (const Case& c : {Case{{50, 50}, true}, Case{{400, 300}, false}}) {
        input.device().MouseMove(c.mouse);
        // The mouse move takes effect when the input system runs, so a frame has to pass before
        // the question is asked.
        runtime.Step(kFrame);
        EXPECT_EQ(Helpers::isOverUI(), c.over) << c.mouse.x;
    }
    // The input system is a local and would be gone at the end of the test while the runtime still
    // pointed at it.
    runtime.RemoveSystem(&input);
}

TEST_F(UIHelpersTest, CameraConversionsOfWorldPointsAndCanvasElements) {
    EXPECT_EQ(Helpers::Camera(), nullptr);
    // Without a camera the conversion gives zero instead of failing.
    EXPECT_EQ(Helpers::WorldToCanvas(engine::RectTransformOf(canvas), Vector3(0, 0, 10)),
              Vector2(0, 0));
    engine::GameObject& eye = engine::GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<engine::Camera>();
    ASSERT_EQ(Helpers::Camera(), &camera);

    // Straight ahead lands in the canvas centre; a point seen in the right half lands right.
    const engine::RectTransform& canvasRect = engine::RectTransformOf(canvas);
    EXPECT_EQ(Helpers::WorldToCanvas(canvasRect, Vector3(0, 0, 10)), Vector2(0, 0));
    // A point straight ahead gives zero as well, the same as having no camera, so only this check
    // shows that a real projection takes place.
    EXPECT_GT(Helpers::WorldToCanvas(canvasRect, Vector3(2, 0, 10)).x, 0.0f);

    engine::GameObject& badge = engine::CreateUIObject("Badge", &canvas.transform());
    engine::RectTransformOf(badge).SetAnchoredPosition(Vector2(120, -40));
    engine::Canvas::ForceUpdateCanvases();
    const Vector3 world = badge.transform().position();
    const Vector3 found = Helpers::GetWoldPositionOfCanvasElement(engine::RectTransformOf(badge));
    // The position passes through the camera and back in floats, so a small tolerance is allowed.
    EXPECT_NEAR(found.x, world.x, 1e-2f);
    EXPECT_NEAR(found.y, world.y, 1e-2f);

    // The helper must not hand out a camera it found earlier once that camera has been destroyed.
    engine::Object::DestroyImmediate(&eye);
    EXPECT_EQ(Helpers::Camera(), nullptr) << "a destroyed camera is looked up again";
}

TEST_F(UIHelpersTest, ColorOverloadsOfGraphicsMaterialsAndRenderers) {
    auto& image =
        engine::CreateUIObject("Image", &canvas.transform()).AddComponent<engine::Image>();
    EXPECT_EQ(ColorExtend::SetColor(image, Color(1, 0, 0, 1)), Color(1, 0, 0, 1));
    // Only the alpha changes; the red set a line earlier stays.
    EXPECT_EQ(ColorExtend::SetAlpha(image, 0.25f), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(ColorExtend::GetColor(image), Color(1, 0, 0, 0.25f));

    auto shared = std::make_shared<engine::Material>();
    engine::GameObject& body = engine::GameObject::Create("Body");
    auto& renderer = body.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(shared);
    // Setting a colour on a renderer writes to the shared material, so other renderers using it
    // change too. Setting the alpha, below, gives this renderer its own copy and leaves the shared
    // one opaque.
    ColorExtend::SetColor(renderer, Color(0, 1, 0, 1));
    EXPECT_EQ(shared->color, Color(0, 1, 0, 1));
    EXPECT_EQ(ColorExtend::SetAlpha(renderer, 0.5f), Color(0, 1, 0, 0.5f));
    EXPECT_EQ(shared->color.a, 1.0f) << "the alpha goes to the renderer's own copy";
    EXPECT_EQ(ColorExtend::GetColor(renderer.material()), Color(0, 1, 0, 0.5f));

    engine::Gradient gradient;
    gradient.SetKeys({{Color(0, 0, 0, 1), 0.0f}, {Color(1, 1, 1, 1), 1.0f}}, {{1.0f, 0.0f}});
    // The call returns the gradient's colour at the start position 0, black, at once. The renderer
    // then reaches white at position 1 after 0.5 s.
    EXPECT_EQ(ColorExtend::DOColor(renderer, gradient, 0.5f, 0.0f, 1.0f), Color(0, 0, 0, 1));
    runtime.Run(0.6f, kFrame);
    EXPECT_EQ(renderer.material().color, Color(1, 1, 1, 1));
}

}  // namespace
