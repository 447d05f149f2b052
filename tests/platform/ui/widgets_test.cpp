/*
 * Presses, drags and sets buttons, toggles and sliders on the 800 x 600 scene and checks their
 * tints, values and reported changes. Pointer events go straight into a local EventSystem in
 * screen pixels, so a click acts inside the call and needs no frame. The layout has to be current
 * before the first press, which is why Canvas::ForceUpdateCanvases comes after the widgets are
 * built. A runtime step is needed where a widget follows something outside itself, such as a
 * canvas group above it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "tests/platform/ui/ui_test_scene.h"

using namespace engine;
using engine::testing_ui::UiScene;

namespace {

TEST(ButtonTest, ListenersAreReplacedAndDisabledButtonsStayQuiet) {
    UiScene scene;
    EventSystem events;
    Image& image = scene.AddImage("button", {0, 0}, {100, 100});
    auto& button = image.gameObject().AddComponent<Button>();
    std::vector<int> calls;
    button.onClick.AddListener([&] { calls.push_back(1); });
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([&] { calls.push_back(2); });
    Canvas::ForceUpdateCanvases();
    const Vector2 centre{400, 300};

    // The pointer is still over the button after the release, so the tint goes from pressed to
    // highlighted and not back to normal.
    events.PointerDown(0, centre);
    EXPECT_EQ(image.tintColor(), button.colors.pressedColor);
    events.PointerUp(0, centre);
    EXPECT_EQ(calls, (std::vector<int>{2}));
    EXPECT_EQ(image.tintColor(), button.colors.highlightedColor);

    // The button's own switch changes the tint inside the call, with no frame stepped. The click
    // that follows must leave the count at 1.
    button.SetInteractable(false);
    EXPECT_EQ(image.tintColor(), button.colors.disabledColor);
    events.PointerDown(0, centre);
    events.PointerUp(0, centre);
    EXPECT_EQ(calls.size(), 1u);

    // A canvas group above can switch the button off too; the tint follows on the next frame.
    button.SetInteractable(true);
    image.gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    scene.runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(image.tintColor(), button.colors.disabledColor);
    events.PointerDown(0, centre);
    events.PointerUp(0, centre);
    EXPECT_EQ(calls.size(), 1u);
}

// What the groups above allow is kept between frames; each kind of change still reaches the
// tint on the next frame.
TEST(ButtonTest, TheTintFollowsEveryChangeOfTheGroupsAbove) {
    UiScene scene;
    RectTransform& panel = scene.AddRect("panel", {0, 0}, {200, 200});
    RectTransform& other = scene.AddRect("other", {0, 0}, {200, 200});
    // Switched off from the start and without effect on the button until the last cases move it
    // under this parent.
    auto& otherGroup = other.gameObject().AddComponent<CanvasGroup>();
    otherGroup.SetInteractable(false);
    Image& image = scene.AddImage(panel.transform(), "button", {0, 0}, {100, 100});
    auto& button = image.gameObject().AddComponent<Button>();
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    // Filled by one case and destroyed by the next, which works because the lambdas capture it by
    // reference.
    CanvasGroup* own = nullptr;
    struct Case {
        const char* change;
        std::function<void()> act;
        bool disabled;
    };
    // The cases run in order on one scene, each from the state the one before left. "The group
    // enabled" expects a disabled tint because the previous case had set it not interactable
    // before disabling it. Reordering or removing a case changes what the later ones mean.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"the group made not interactable", [&] { group.SetInteractable(false); }, true},
        {"the group made interactable", [&] { group.SetInteractable(true); }, false},
        {"the group disabled while not interactable",
         [&] {
             group.SetInteractable(false);
             group.SetEnabled(false);
         },
         false},
        {"the group enabled", [&] { group.SetEnabled(true); }, true},
        {"an own group ignoring the ones above",
         [&] {
             // The panel's group still forbids interaction here. Ignoring it frees the button, and
             // destroying this own group in the next case brings the ban back.
             own = &image.gameObject().AddComponent<CanvasGroup>();
             own->SetIgnoreParentGroups(true);
         },
         false},
        {"the own group destroyed", [&] { Object::DestroyImmediate(own); }, true},
        {"moved under another parent", [&] { image.transform().SetParent(&other.transform()); },
         true},
        {"that parent's group made interactable", [&] { otherGroup.SetInteractable(true); }, false},
    };
    for (const Case& c : cases) {
        c.act();
        scene.runtime.Step(1.0f / 60.0f);
        EXPECT_EQ(image.tintColor(),
                  c.disabled ? button.colors.disabledColor : button.colors.normalColor)
            << c.change;
    }

    // A widget's own graphic is looked up again once the tree changed.
    auto& bare = scene.AddRect("bare", {0, 0}, {10, 10}).gameObject().AddComponent<Button>();
    // Lets the button live through a frame with no graphic, so the Image added next is found only
    // if the button looks again.
    scene.runtime.Step(1.0f / 60.0f);
    Image& late = bare.gameObject().AddComponent<Image>();
    bare.SetInteractable(false);
    EXPECT_EQ(late.tintColor(), bare.colors.disabledColor);
}

TEST(ToggleTest, AGroupKeepsExactlyOneToggleOn) {
    UiScene scene;
    EventSystem events;
    auto& group = scene.AddRect("group", {0, 0}, {10, 10}).gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::pair<int, bool>> changes;
    for (int i = 0; i < 3; ++i) {
        // The centres land at x = 300, 400 and 500 on the screen. At 80 pixels wide the boxes
        // leave gaps of 20, so a press hits one toggle at most.
        Image& box = scene.AddImage("toggle", {-100.0f + 100.0f * i, 0}, {80, 80});
        Image& check = scene.AddImage(box.transform(), "check", {0, 0}, {40, 40});
        auto& toggle = box.gameObject().AddComponent<Toggle>();
        toggle.SetGraphic(&check);
        // State and group are set before the listener is added, so the setup leaves nothing in
        // `changes`.
        toggle.SetIsOnWithoutNotify(i == 0);
        toggle.SetGroup(&group);
        toggle.onValueChanged.AddListener([&changes, i](bool on) { changes.push_back({i, on}); });
        toggles.push_back(&toggle);
    }
    Canvas::ForceUpdateCanvases();

    // x = 500 is toggle 2. The toggle going off reports before the one coming on, and the
    // comparison fixes that order.
    events.PointerDown(0, {500, 300});
    events.PointerUp(0, {500, 300});
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
    EXPECT_FLOAT_EQ(toggles[0]->graphic()->tintColor().a, 0.0f);
    EXPECT_FLOAT_EQ(toggles[2]->graphic()->tintColor().a, 1.0f);

    changes.clear();
    events.PointerDown(0, {500, 300});  // the one that is on stays on
    events.PointerUp(0, {500, 300});
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(toggles[2]->isOn());

    group.allowSwitchOff = true;
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST(SliderTest, ValuesAreClampedRoundedAndReportedWhenTheyChange) {
    struct Case {
        bool wholeNumbers;
        float set;
        float stored;
    };
    // The minimum is left at its default, which the -1 case shows to be 0. Whole numbers round
    // halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const Case cases[] = {
        {false, 12.0f, 10.0f}, {false, -1.0f, 0.0f}, {false, 2.25f, 2.25f},
        {true, 2.5f, 2.0f},    {true, 3.5f, 4.0f},   {true, 7.4f, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        UiScene scene;
        auto& slider =
            scene.AddRect("slider", {0, 0}, {200, 20}).gameObject().AddComponent<Slider>();
        slider.SetMaxValue(10);
        slider.SetWholeNumbers(c.wholeNumbers);
        // No case stores 5, so the first SetValue below is a real change each time and must be
        // reported once.
        slider.SetValueWithoutNotify(5);
        std::vector<float> reported;
        slider.onValueChanged.AddListener([&](float v) { reported.push_back(v); });
        slider.SetValue(c.set);
        slider.SetValue(c.set);  // unchanged: not reported again
        EXPECT_FLOAT_EQ(slider.value(), c.stored);
        EXPECT_EQ(reported, (std::vector<float>{c.stored}));
    }
}

TEST(SliderTest, FillFollowsTheValueAndPressingSetsIt) {
    UiScene scene;
    EventSystem events;
    Image& background = scene.AddImage("slider", {0, 0}, {200, 20});
    auto& slider = background.gameObject().AddComponent<Slider>();
    // Anchored to all four corners with a zero size delta, the area takes the slider's full 200 x
    // 20.
    RectTransform& area = UiScene::AddRect(background.transform(), "fill area", {0, 0}, {0, 0});
    area.SetAnchorMin({0, 0});
    area.SetAnchorMax({1, 1});
    RectTransform& fill = UiScene::AddRect(area.transform(), "fill", {0, 0}, {0, 0});
    slider.SetFillRect(&fill);
    // A minimum other than 0 shows that it is subtracted: (0.6 - 0.1) / (1.1 - 0.1) = 0.5, so the
    // fill is 100 of 200 wide.
    slider.SetMinValue(0.1f);
    slider.SetMaxValue(1.1f);
    slider.SetValue(0.6f);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(fill.anchorMax().x, 0.5f, 1e-5f);
    EXPECT_NEAR(fill.rect().width, 100, 1e-3f);

    // The slider covers x = 300 to 500. 450 is 0.75 along, giving 0.1 + 0.75 = 0.85; 320 is 0.1
    // along, giving 0.2; 900 lies past the end and is held at 1.1.
    events.PointerDown(0, {450, 300});  // three quarters along
    EXPECT_NEAR(slider.value(), 0.85f, 1e-5f);
    events.PointerMove(0, {320, 300});  // drags from the first pixel
    EXPECT_NEAR(slider.value(), 0.2f, 1e-5f);
    events.PointerMove(0, {900, 300});
    EXPECT_NEAR(slider.value(), 1.1f, 1e-5f);
    events.PointerUp(0, {900, 300});

    // The fill now grows from the right edge: 0.35 is a quarter of the range, so it spans 0.75 to
    // 1.
    slider.SetDirection(Slider::Direction::RightToLeft);
    slider.SetValue(0.35f);
    EXPECT_NEAR(fill.anchorMin().x, 0.75f, 1e-5f);
    EXPECT_NEAR(fill.anchorMax().x, 1.0f, 1e-5f);
}

}  // namespace
