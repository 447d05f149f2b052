#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "tests/platform/ui/ui_test_scene.h"

using namespace engine;
using engine::testing_ui::UiScene;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The device's mouse and fingers reach the UI through the input system's frame sample, in
// either order of the two systems.
TEST(UISystemInputTest, MouseAndFingersFromTheInputDeviceReachTheUI) {
    for (const bool inputFirst : {true, false}) {
        UiScene scene;
        InputSystem input;
        UISystem ui;
        if (inputFirst) scene.runtime.AddSystem(&input);
        scene.runtime.AddSystem(&ui);
        if (!inputFirst) scene.runtime.AddSystem(&input);
        Button& button =
            scene.AddImage("button", {0, 0}, {100, 100}).gameObject().AddComponent<Button>();
        int clicks = 0;
        button.onClick.AddListener([&clicks] { ++clicks; });
        Canvas::ForceUpdateCanvases();
        const auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) scene.runtime.Step(kFrame);
        };

        input.device().MouseMove({400, 300});
        frames(2);
        EXPECT_TRUE(ui.events().IsPointerOverGameObject(0)) << "hover without a press";
        input.device().MouseButtonDown(0);
        input.device().MouseButtonUp(0);  // within one frame: still a click
        frames(3);
        EXPECT_EQ(clicks, 1) << inputFirst;
        EXPECT_TRUE(ui.events().IsPointerOverGameObject(0)) << "the mouse stays after its click";

        // A press dragged off the button and let go there is no click.
        input.device().MouseButtonDown(0);
        frames(2);
        input.device().MouseMove({700, 300});
        frames(2);
        input.device().MouseButtonUp(0);
        frames(2);
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(ui.events().IsPointerOverGameObject(0));

        // A lifted finger clicks and is gone.
        input.device().TouchDown(3, {410, 310});
        frames(2);
        EXPECT_TRUE(ui.events().IsPointerOverGameObject(3));
        input.device().TouchUp(3, {410, 310});
        frames(2);
        EXPECT_EQ(clicks, 2);
        EXPECT_EQ(ui.events().pointer(3), nullptr);

        scene.runtime.RemoveSystem(&input);
        scene.runtime.RemoveSystem(&ui);
    }
}

}  // namespace
