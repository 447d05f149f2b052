/*
 * Runs the UI tween shortcuts on real widgets under one panel, driven by the fixture's Runtime and
 * TweenManager. One test starts a tween per widget property, runs the clock past their shared
 * duration and compares what the widgets report. The other stops scaled time, lets unscaled tweens
 * go part of the way, then kills them with completion and expects the same end values and
 * callbacks as a full run.
 */
#include "platform/tween/ui_tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

using namespace engine;

namespace {

class UITweensTest : public ::testing::Test {
protected:
    Runtime runtime;
    TweenManager tweens;
    GameObject& panel = CreateUIObject("panel");
};

TEST_F(UITweensTest, ShortcutsDriveTheirWidgetToTheEndValue) {
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& image = CreateUIObject("image", &panel.transform()).AddComponent<Image>();
    auto& text = CreateUIObject("text", &panel.transform()).AddComponent<Text>();
    auto& slider = CreateUIObject("slider", &panel.transform()).AddComponent<Slider>();
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    struct Case {
        const char* name;
        std::function<void()> start;
        std::function<float()> read;
        float expected;
    };
    const Case cases[] = {
        {"group fade", [&] { DOFade(group, 0.0f, 0.5f); }, [&] { return group.alpha(); }, 0.0f},
        {"image fade", [&] { DOFade(image, 0.25f, 0.5f); }, [&] { return image.color().a; }, 0.25f},
        {"text colour", [&] { DOColor(text, Color(1, 0, 0, 1), 0.5f); },
         [&] { return text.color().g; }, 0.0f},
        {"fill", [&] { DOFillAmount(image, 0.3f, 0.5f); }, [&] { return image.fillAmount(); },
         0.3f},
        {"slider", [&] { DOValue(slider, 0.8f, 0.5f); }, [&] { return slider.value(); }, 0.8f},
        {"anchored move", [&] { DOAnchorPos(RectTransformOf(panel), Vector2(40, -20), 0.5f); },
         [&] { return RectTransformOf(panel).anchoredPosition().x; }, 40.0f},
    };
    // Starting them all before the run makes the tweens overlap; the image carries a fade and a
    // fill at once, so neither may disturb the other.
    for (const Case& c : cases) c.start();
    // 0.6 outlasts the 0.5 of each tween, so the exact comparison below reads finished values.
    runtime.Run(0.6f, 0.05f);
    for (const Case& c : cases) EXPECT_EQ(c.read(), c.expected) << c.name;
    EXPECT_GT(heard.size(), 2u) << "the slider reports each step";
    EXPECT_EQ(image.color().r, 1.0f) << "a fade keeps the colour";
}

TEST_F(UITweensTest, KillingARectangleCompletesItsMovesAndScalesUnderStoppedTime) {
    Time::SetTimeScale(0.0f);
    RectTransform& rect = RectTransformOf(panel);
    std::vector<std::string> journal;
    DOAnchorPos(rect, Vector2(0, 0), 0.4f).SetUpdate(true).OnComplete([&] {
        journal.push_back("slid");
    });
    // Started on the transform and not on the rectangle, yet the kill below has to find it too.
    DOScale(rect.transform(), 2.0f, 0.4f).SetUpdate(true).OnComplete([&] {
        journal.push_back("grown");
    });
    // Moved after the tween was created, so a y above -900 after one step proves that the tween
    // wrote the position.
    rect.SetAnchoredPosition(Vector2(0, -900));
    runtime.Step(0.1f);
    EXPECT_GT(rect.anchoredPosition().y, -900.0f) << "unscaled tweens move while time stands";
    EXPECT_TRUE(Tweens::IsTweening(rect));

    // A count of two means that both the move and the scale were matched. They are completed after
    // 0.1 of 0.4, with the callbacks in starting order.
    EXPECT_EQ(DOKill(rect, true), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"slid", "grown"}));
    EXPECT_EQ(rect.anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(panel.transform().localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(Tweens::IsTweening(rect));
}

}  // namespace
