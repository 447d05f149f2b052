/*
 * Checks the race display by calling UIGameplay as a race would and reading back its texts,
 * images, buttons and anchors. Each test builds its own DisplayFixture, so no display state
 * carries over. Tests of held controls also create an InputManager and assign it to the display,
 * because a press ends up in its MobileInputTarget. Counts and warnings depend on elapsed time, so
 * those tests run frames between the calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/race/display/control_layout.h"
#include "game/race/display/custom_button_trigger.h"
#include "game/race/display/drive_button.h"
#include "game/race/display/warning_control.h"
#include "game/race/drivers/input_manager.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/loop/time.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/game/race/display/display_fixture.h"

namespace {

// A null object counts as hidden. activeSelf is the object's own flag, so an inactive parent does
// not change the answer.
bool Shown(const engine::GameObject* object) {
    return object && object->activeSelf();
}

// Compares world positions, so a button and its anchor may have different parents.
float Distance(const engine::Transform& a, const engine::Transform& b) {
    return (a.position() - b.position()).magnitude();
}

TEST(RaceDisplayTest, EachSchemeLaysOutItsRowAndTheToggleComesBack) {
    DisplayFixture f;
    UIGameplay& ui = *f.ui;
    struct Row {
        ControlType type;
        bool throttle, steering, brakeFront, nitroFront;
        const char* label;
    };
    // Tilt keeps the throttle but drops the steering buttons, and its brake and nitro move to the
    // anchors below. TiltAutoGas drops the throttle as well and is the one row whose toggle reads
    // On.
    const Row rows[] = {
        {ControlType::Button, true, true, true, true, "Off"},
        {ControlType::Tilt, true, false, true, false, "Off"},
        {ControlType::TiltAutoGas, false, false, false, false, "On"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(EnumName(row.type));
        f.data->_player->controlType = row.type;
        ui.SetUpButtonUI();
        EXPECT_EQ(row.throttle, Shown(ui.gasBtnTransform.get()));
        EXPECT_EQ(row.steering, Shown(ui.buttonControllGroup.get()));
        const engine::Transform& brakeAt = row.brakeFront ? *ui.brakeFront : *ui.brakeBelow;
        const engine::Transform& nitroAt = row.nitroFront ? *ui.nitroFront : *ui.nitroBelow;
        EXPECT_LT(Distance(*ui.brakeBtnTransform, brakeAt), 0.01f);
        EXPECT_LT(Distance(ui.nitroGroup->transform(), nitroAt), 0.01f);
        EXPECT_EQ(row.label, ui.touchDriveText->text());
    }

    // Tilt → touch drive → Tilt again, through the button itself.
    f.data->_player->controlType = ControlType::Tilt;
    ui.SetUpButtonUI();
    // Invoking onClick runs the listener attached to the button, so the wiring is tested along
    // with the scheme change.
    ui.touchDriveBtn->onClick.Invoke();
    EXPECT_EQ(ControlType::TiltAutoGas, f.data->_player->controlType);
    EXPECT_FALSE(Shown(ui.gasBtnTransform.get()));
    EXPECT_EQ("On", ui.touchDriveText->text());
    ui.touchDriveBtn->onClick.Invoke();
    EXPECT_EQ(ControlType::Tilt, f.data->_player->controlType);
    EXPECT_EQ("Off", ui.touchDriveText->text());
    // The toggle calls the scheme by the name the settings give it, in the display's capitals.
    const engine::Text* caption = nullptr;
    // Picked by object name, since the button may hold other texts; if several matched, the last
    // would win.
    for (const engine::Text* text :
         ui.touchDriveBtn->gameObject().GetComponentsInChildren<engine::Text>())
        if (text->gameObject().name() == "Caption") caption = text;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ("AUTO DRIVE", caption->text());

    // A value outside the schemes leaves everything where it was.
    EXPECT_FALSE(ControlLayouts::For(static_cast<ControlType>(7)).has_value());
}

// A race sets the display up in the frame it is built, before its first layout: the buttons
// still end at their anchors once it is laid out.
TEST(RaceDisplayTest, ButtonsPlacedBeforeTheFirstLayoutEndAtTheirAnchors) {
    for (const ControlType type :
         {ControlType::Button, ControlType::Tilt, ControlType::TiltAutoGas}) {
        SCOPED_TRACE(EnumName(type));
        // A new display for each scheme, because the first layout happens once in a display's
        // life. Passing false skips the layout and the frame that the constructor would otherwise
        // run.
        DisplayFixture f(false);
        UIGameplay& ui = *f.ui;
        f.data->_player->controlType = type;
        ui.SetUpButtonUI();
        // The layout may move the anchors. A button that merely kept the position its anchor had
        // during SetUpButtonUI could be left behind here.
        engine::Canvas::ForceUpdateCanvases();
        // The expected anchors come from ControlLayouts itself, so this test checks placement;
        // which anchor belongs to which scheme is pinned by the table in the test above.
        const ControlLayout layout = *ControlLayouts::For(type);
        const engine::Transform& brakeAt =
            layout.brake == ControlAnchor::Front ? *ui.brakeFront : *ui.brakeBelow;
        const engine::Transform& nitroAt =
            layout.nitro == ControlAnchor::Front ? *ui.nitroFront : *ui.nitroBelow;
        EXPECT_LT(Distance(*ui.brakeBtnTransform, brakeAt), 0.01f);
        EXPECT_LT(Distance(ui.nitroGroup->transform(), nitroAt), 0.01f);
    }
}

TEST(RaceDisplayTest, HeldButtonsDriveTheOnScreenInputAndALowGaugeRefusesNitro) {
    DisplayFixture f;
    UIGameplay& ui = *f.ui;
    auto& input = engine::GameObject::Create("InputManager").AddComponent<Ferrowin::InputManager>();
    ui.inputManager = &input;
    f.Run(0.1f);
    engine::PointerEventData pointer;
    // Calls the pointer handlers directly, with no hit test, so the button's place on the screen
    // does not matter. The object must carry a DriveButton, since the pointer is dereferenced
    // unchecked.
    auto press = [&pointer](engine::GameObject& at, bool down) {
        DriveButton& button = *at.GetComponent<DriveButton>();
        if (down)
            button.OnPointerDown(pointer);
        else
            button.OnPointerUp(pointer);
    };
    press(*ui.gasBtnTransform, true);
    press(ui.brakeBtnTransform->gameObject(), true);
    press(ui.leftSteer->gameObject(), true);
    EXPECT_FLOAT_EQ(1.0f, input.MobileInputTarget.accelInput);
    EXPECT_FLOAT_EQ(1.0f, input.MobileInputTarget.brakeInput);
    EXPECT_FLOAT_EQ(-1.0f, input.MobileInputTarget.steerInput);
    // The right side taken while the left is held, then the left let go: still right.
    press(ui.rightSteer->gameObject(), true);
    press(ui.leftSteer->gameObject(), false);
    // The left press gave -1 and the right press replaced it with 1. A release that simply wrote 0
    // would fail here: letting go of one side must not wipe out what the other side has set since.
    EXPECT_FLOAT_EQ(1.0f, input.MobileInputTarget.steerInput);
    press(*ui.gasBtnTransform, false);
    EXPECT_FLOAT_EQ(0.0f, input.MobileInputTarget.accelInput);

    ui.AvitveNitroGroup();
    // 0.2 lies under the quarter from which nitro is usable and 0.3 lies over it, so the same
    // press is refused first and accepted the second time.
    ui.UpdateNitroProcess(0.2f);
    press(*ui.nitroGroup, true);
    EXPECT_FALSE(input.MobileInputTarget.boostButton);
    ui.UpdateNitroProcess(0.3f);
    press(*ui.nitroGroup, true);
    EXPECT_TRUE(input.MobileInputTarget.boostButton);
    // Hiding the buttons (a crash) lets go of everything held.
    ui.OnDead();
    EXPECT_FALSE(input.MobileInputTarget.boostButton);
    EXPECT_FLOAT_EQ(0.0f, input.MobileInputTarget.steerInput);
}

// The nitro button answers its key as it answers a finger: only while it is on screen, and
// not with a low gauge.
TEST(RaceDisplayTest, TheNitroKeyHoldsTheNitroButton) {
    DisplayFixture f;
    engine::InputSystem inputSystem{f.runtime};
    engine::InputScript script;
    inputSystem.SetScript(&script);
    UIGameplay& ui = *f.ui;
    auto& input = engine::GameObject::Create("InputManager").AddComponent<Ferrowin::InputManager>();
    ui.inputManager = &input;
    ui.OnReadyRace(3, 6);             // the drive buttons come up with the race
    ui.nitroGroup->SetActive(false);  // as a race hides it before the nitro tutorial
    f.Run(0.1f);
    // Schedules the press for the next frame and the release seconds * 60 frames after it, then
    // runs half that time, so the check that follows sees the key still down. For 0.4 s the
    // release comes 24 frames after the press and about 12 frames are run.
    auto hold = [&](float seconds) {
        const int frame = engine::Time::frameCount() + 1;
        script.Press(frame, engine::KeyCode::LeftShift)
            .Release(frame + static_cast<int>(seconds * 60.0f), engine::KeyCode::LeftShift);
        f.Run(seconds * 0.5f);
    };
    hold(0.4f);
    EXPECT_FALSE(input.MobileInputTarget.boostButton) << "hidden before its tutorial";
    // Runs past the scheduled release, so that the next hold begins with the key up and makes a
    // new press.
    f.Run(0.4f);

    ui.AvitveNitroGroup();
    ui.UpdateNitroProcess(0.2f);
    hold(0.4f);
    EXPECT_FALSE(input.MobileInputTarget.boostButton) << "a low gauge refuses it";
    f.Run(0.4f);
    ui.UpdateNitroProcess(0.6f);
    hold(0.4f);
    EXPECT_TRUE(input.MobileInputTarget.boostButton);
    f.Run(0.4f);
    EXPECT_FALSE(input.MobileInputTarget.boostButton) << "let go with the key";
}

TEST(RaceDisplayTest, SpeedRoundsHalfToEvenAndNitroIsUsableFromAQuarter) {
    DisplayFixture f;
    UIGameplay& ui = *f.ui;
    // Ties go to the even neighbour: 12.5 shows 12 but 13.5 shows 14. Rounding halves up would
    // show 13 for the first, and truncating would show 120 for 120.7.
    const std::pair<float, const char*> speeds[] = {
        {12.5f, "12"}, {13.5f, "14"}, {0.49f, "0"}, {99.5f, "100"}, {120.7f, "121"}};
    for (const auto& [speed, shown] : speeds) {
        ui.UpdateSpeed(speed);
        EXPECT_EQ(shown, ui.speedText->text()) << speed;
    }

    // The icon is found as the group's first child, so putting another child ahead of it breaks
    // this lookup.
    const engine::Image& icon =
        *ui.nitroGroup->transform().GetChild(0)->gameObject().GetComponent<engine::Image>();
    const CustomButtonTrigger& trigger = *ui.nitroGroup->GetComponent<CustomButtonTrigger>();
    // The limit is inclusive: 0.25 gives an opaque icon and a usable button, while 0.2499 gives
    // half opacity and a refusal. The last row follows a refused one, so the way back to usable is
    // covered too.
    const std::tuple<float, float, bool> gauges[] = {
        {0.2f, 0.5f, false}, {0.25f, 1.0f, true}, {0.2499f, 0.5f, false}, {1.0f, 1.0f, true}};
    for (const auto& [gauge, alpha, usable] : gauges) {
        ui.UpdateNitroProcess(gauge);
        EXPECT_FLOAT_EQ(gauge, ui.nitroProgress->fillAmount());
        EXPECT_FLOAT_EQ(alpha, icon.color().a) << gauge;
        EXPECT_EQ(usable, trigger.canClick) << gauge;
    }
}

TEST(RaceDisplayTest, PlaceIsRewrittenOnlyWhenItChangesAndCoinsCountOnce) {
    DisplayFixture f;
    UIGameplay& ui = *f.ui;
    // The first argument ends up after the slash of the lap text and the second after that of the
    // place text: 1/3 and 1/6.
    ui.OnReadyRace(3, 6);
    EXPECT_EQ("1/6", ui.rankText->text());
    EXPECT_EQ("1/3", ui.lapText->text());
    // The marker reveals whether the text is written at all: place 1 again leaves it alone, place
    // 2 replaces it with 2/6.
    ui.rankText->SetText("marked");
    ui.SetRankText(1);
    EXPECT_EQ("marked", ui.rankText->text());
    ui.SetRankText(2);
    EXPECT_EQ("2/6", ui.rankText->text());

    ui.UpdateCoinText(0);
    ui.UpdateCoinText(5);
    f.Run(0.1f);
    // The text counts up to the new total, so 0.1 s in it must not read 5 yet; writing the total
    // at once would fail the check below.
    const std::string midway = ui.coinCollected->text();
    ui.UpdateCoinText(5);  // the same total: the count runs on untouched
    // This makes 0.6 s since the total changed, enough for the count to finish.
    f.Run(0.5f);
    EXPECT_NE("5", midway);
    EXPECT_EQ("5", ui.coinCollected->text());
    EXPECT_EQ(5, ui.lastCoin);
}

TEST(RaceDisplayTest, WarningsStayHalfASecondAndWrongWayWins) {
    DisplayFixture f;
    WarningControl& w = *f.ui->warningControl;
    engine::GameObject& arrow = *w.directionGroup;
    engine::GameObject& wrong = *w.warningWayImage;
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_FALSE(wrong.activeSelf());

    // The wrong-way flag starts set: no arrow until it has been withdrawn after 0.5 s.
    w.ShowDirection(true);
    EXPECT_FALSE(arrow.activeSelf());
    // 0.55 s leaves about three frames of margin over the half second.
    f.Run(0.55f);
    w.HideWarningWrongWay();
    w.ShowDirection(true);
    EXPECT_TRUE(arrow.activeSelf());
    EXPECT_NEAR(180.0f, w.directionImage->localEulerAngles().y, 0.01f);

    // Withdrawn too early, the arrow stays; after 0.5 s it goes.
    f.Run(0.3f);
    w.HideDirection();
    EXPECT_TRUE(arrow.activeSelf());
    // The arrow has now been up for 0.3 + 0.25 = 0.55 s. The half second therefore runs from
    // showing it, not from the refused hide, which was just 0.25 s ago.
    f.Run(0.25f);
    w.HideDirection();
    EXPECT_FALSE(arrow.activeSelf());

    // A wrong-way warning removes a showing arrow at once and blocks new ones.
    w.ShowDirection(false);
    EXPECT_TRUE(arrow.activeSelf());
    // No frame has run since the arrow appeared, so its half-second hold does not protect it from
    // this warning.
    w.WarningWrongWay();
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_TRUE(wrong.activeSelf());
    w.ShowDirection(false);
    EXPECT_FALSE(arrow.activeSelf());
    // 0.3 s is under the half second, so the hide is ignored and the warning stays, just as the
    // arrow did.
    f.Run(0.3f);
    w.HideWarningWrongWay();
    EXPECT_TRUE(wrong.activeSelf());
}

}  // namespace
