/*
 * Runs the in-race tutorials through UIGameplay and checks how each ends and what it leaves
 * behind. A tutorial slows the engine's global time, so the tests read three things together: the
 * flag on the UI, the global time values and the status kept in the player data. Three tests use a
 * display fixture on its own, and the last runs a race until the nitro tutorial is offered. A
 * time-out or a tap records the tutorial as done, while leaving the scene only gives the time
 * back.
 */
#include "game/race/tutorial/ingame_tutorial.h"

#include <gtest/gtest.h>

#include "game/race/core/car_prop_manager.h"
#include "game/race/display/ui_gameplay.h"
#include "platform/loop/time.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/game/race/core/race_fixture.h"
#include "tests/game/race/display/display_fixture.h"

namespace {

void ExpectNormalTime() {
    EXPECT_FLOAT_EQ(1.0f, engine::Time::timeScale());
    EXPECT_FLOAT_EQ(0.02f, engine::Time::fixedDeltaTime());
}

// The fixed step shrinks with the scale, 0.02 * 0.1 = 0.002, so a real second still holds 50
// physics steps (0.1 / 0.002).
void ExpectSlowTime() {
    EXPECT_FLOAT_EQ(0.1f, engine::Time::timeScale());
    EXPECT_FLOAT_EQ(0.002f, engine::Time::fixedDeltaTime());
}

TEST(IngameTutorialTest, EachTutorialTimesOutOnRealTimeRestoresTimeAndIsRecordedOnce) {
    struct Case {
        TutorialID id;
        float timeout;
    };
    for (const Case& c : {Case{TutorialID::Nitro, 30.0f}, Case{TutorialID::TouchDrive, 2.0f}}) {
        SCOPED_TRACE(EnumName(c.id));
        DisplayFixture f;
        UIGameplay& ui = *f.ui;
        IngameTutorial& tutorial = *ui.ingameTutorial;
        ASSERT_FALSE(f.data->GetTutorialStatus(c.id));
        if (c.id == TutorialID::Nitro)
            ui.OnNitroTutorial();
        else
            ui.OnTouchDriveTutorial();
        EXPECT_TRUE(ui.isUSeTutorial);
        EXPECT_TRUE(tutorial.groupUI->activeSelf());
        ExpectSlowTime();

        // Stops 0.1 s short of the limit, at 29.9 s for nitro and 1.9 s for touch drive; the next
        // run ends 0.1 s past it. Counted in scaled time, nitro would have reached only about 3 s
        // here.
        f.Run(c.timeout - 0.1f);
        EXPECT_TRUE(ui.isUSeTutorial);
        ExpectSlowTime();
        f.Run(0.2f);
        EXPECT_FALSE(ui.isUSeTutorial);
        ExpectNormalTime();
        EXPECT_TRUE(f.data->GetTutorialStatus(c.id));

        // A stray tap afterwards restores nothing twice.
        engine::Time::SetTimeScale(0.5f);
        // 0.5 is neither the slow nor the normal scale, so a second restore would show as a jump
        // to 1.
        tutorial.OnClick();
        EXPECT_FLOAT_EQ(0.5f, engine::Time::timeScale());
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST(IngameTutorialTest, ATapEndsItAndTheDescriptionSitsAwayFromTheButton) {
    DisplayFixture f;
    UIGameplay& ui = *f.ui;
    IngameTutorial& tutorial = *ui.ingameTutorial;
    ui.OnNitroTutorial();
    // The nitro button is right of the centre, so the text goes to the left.
    EXPECT_TRUE(tutorial.isLeft);
    EXPECT_LT((tutorial.Description->transform().position() - tutorial.LeftDescription->position())
                  .magnitude(),
              0.01f);
    EXPECT_EQ(IngameTutorial::kNitroText, tutorial.txtDescription->text());
    EXPECT_TRUE(tutorial.handFocus->gameObject().activeSelf());
    // Far below the 30 s limit, so the end that follows comes from the tap and not from the
    // time-out.
    f.Run(1.0f);
    tutorial.handFocus->onClick.Invoke();
    EXPECT_FALSE(ui.isUSeTutorial);
    ExpectNormalTime();
    EXPECT_TRUE(f.data->GetTutorialStatus(TutorialID::Nitro));
    EXPECT_FALSE(tutorial.handFocus->gameObject().activeSelf());
}

TEST(IngameTutorialTest, LeavingTheRaceMidTutorialRestoresNormalTime) {
    DisplayFixture f;
    f.ui->OnNitroTutorial();
    f.Run(0.5f);
    ExpectSlowTime();
    // Read before the UI is destroyed, because the pointer is held by the UI.
    engine::GameObject* canvas = f.ui->displayRoot.get();
    engine::Object::DestroyImmediate(&f.ui->gameObject());
    engine::Object::DestroyImmediate(canvas);
    ExpectNormalTime();
    f.Run(31.0f);  // the time-out died with the scene
    ExpectNormalTime();
    // An abandoned tutorial does not count as seen.
    EXPECT_FALSE(f.data->GetTutorialStatus(TutorialID::Nitro));
}

TEST(IngameTutorialTest, TheRaceOffersNitroAtLevelTwoAndBoostsWhenItTimesOut) {
    RaceSceneSettings settings;
    settings.autopilot = true;
    settings.flyBySeconds = 3.0f;
    RaceFixture f(settings, 6);  // no ram at the start: its wreck replay would reset the time
    // Set before the race starts, so the level is already 2 when the race decides on the offer.
    f.data->_player->playerLevel = 2;
    ASSERT_TRUE(f.RunToStart());
    UIGameplay& ui = *UIGameplay::Instance();
    EXPECT_FALSE(ui.nitroGroup->activeSelf());
    ASSERT_TRUE(f.RunUntil([&] { return ui.isUSeTutorial; }, 3.5f));
    // The nitro group was hidden at the start and appears together with the tutorial.
    EXPECT_TRUE(ui.nitroGroup->activeSelf());
    EXPECT_FLOAT_EQ(0.4f, f.race().currentBoostAmount());
    ExpectSlowTime();
    // Left alone: 30 s of real time is 3 s of the race.
    const float start = engine::Time::time();
    ASSERT_TRUE(f.RunUntil([&] { return !ui.isUSeTutorial; }, 3.5f));
    EXPECT_NEAR(3.0f, engine::Time::time() - start, 0.05f);
    ExpectNormalTime();
    // The test sends no tap, so the tutorial ended by its time-out and the boost is already
    // running.
    EXPECT_TRUE(f.race().isBoosting());
    EXPECT_TRUE(f.data->GetTutorialStatus(TutorialID::Nitro));
    EXPECT_FALSE(ui.ingameTutorial->groupUI->activeSelf());
}

}  // namespace
