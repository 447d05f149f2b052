/*
 * Checks the debug overlay's switch, which is worked by a count set through static calls: 10 turns
 * it on, 11 turns it off and puts the count back to 0. The count reaches the overlay living in the
 * current runtime, so the fixture creates one with two panels, and a last test shows what happens
 * without it. Showing a version label also restarts the count.
 */
#include <gtest/gtest.h>

#include "game/app/data/version_info.h"
#include "game/frontend/kit/debug_manager.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace {

using engine::GameObject;

class DebugManagerTest : public ::testing::Test {
protected:
    // Declared first because the objects below are created in it; members are destroyed in
    // reverse, so it also goes last.
    engine::Runtime runtime;
    DebugManager& overlay = GameObject::Create("Debug").AddComponent<DebugManager>();
    GameObject& homePanel = GameObject::Create("HomeDebug");
    GameObject& racePanel = GameObject::Create("IngameDebug");

    DebugManagerTest() {
        overlay.homeDebug = &homePanel;
        overlay.ingameDebug = &racePanel;
        // One step after the panels are linked lets the overlay start up with both in place.
        runtime.Step(0.02f);
    }
};

TEST_F(DebugManagerTest, TenSwitchesOnWhichItAlreadyIsAndElevenSwitchesOffAndRestarts) {
    engine::LogCapture log;
    DebugManager::SetCount(10);
    EXPECT_TRUE(overlay.IsOn());
    EXPECT_TRUE(homePanel.activeSelf());
    // The overlay is already on after the fixture's step, so a count of 10 changes nothing and
    // logs nothing.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Debug Modse is")) << "no change, no line";

    DebugManager::SetCount(11);
    EXPECT_FALSE(overlay.IsOn());
    EXPECT_EQ(DebugManager::Count(), 0);
    EXPECT_FALSE(homePanel.activeSelf());
    EXPECT_FALSE(racePanel.activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Debug Modse is False"));

    DebugManager::SetCount(10);
    EXPECT_TRUE(overlay.IsOn());
    EXPECT_TRUE(racePanel.activeSelf());
}

TEST_F(DebugManagerTest, HideUITwiceGivesTheAlphaBackAndAShownLabelRestartsTheCount) {
    engine::CanvasGroup& group = overlay.gameObject().AddComponent<engine::CanvasGroup>();
    overlay.canvasGroup = &group;
    overlay.ToggleHideUI();
    EXPECT_EQ(group.alpha(), 0.0f);
    overlay.ToggleHideUI();
    EXPECT_EQ(group.alpha(), 1.0f);

    DebugManager::SetCount(7);
    GameObject& label = GameObject::Create("Version");
    label.SetActive(false);
    engine::Text& text = label.AddComponent<engine::Text>();
    // Added while the label is inactive, so the count of 7 is restarted by showing the label
    // below.
    label.AddComponent<VersionInfo>();
    label.SetActive(true);
    EXPECT_EQ(DebugManager::Count(), 0);
    label.GetComponent<VersionInfo>()->SetText(VersionInfo::Describe("1.2.0", 45));
    EXPECT_EQ(text.text(), "VERSION 1.2.0 [45]");
}

TEST(DebugManagerAbsent, CountReadsZeroAndWritesNothing) {
    engine::Runtime runtime;
    // With no overlay to hold it the 10 is dropped, so the read gives 0.
    DebugManager::SetCount(10);
    EXPECT_EQ(DebugManager::Count(), 0);
}

}  // namespace
