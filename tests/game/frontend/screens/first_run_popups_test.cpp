/*
 * Opens the language and age popups in the complete test UI and checks what closes them: a
 * fifteen-second countdown when nothing is touched, or the player's confirmed choice. Stepping the
 * age or picking a language stops that countdown, unless ForceAutoClose makes each step start it
 * anew. Each test moves time with scene.Run to points just before and after the expected close.
 */
#include <gtest/gtest.h>

#include "game/frontend/screens/pup_age.h"
#include "game/frontend/screens/ui_language.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/game/frontend/screens/frontend_scene.h"

namespace {

using frontend_testing::FrontendScene;

TEST(FirstRunPopups, EitherClosesByItselfAfterFifteenSecondsLeftAlone) {
    FrontendScene scene;
    for (bool language : {true, false}) {
        // The two popups have different types, so both arms are cast to the base to give the
        // conditional one common type.
        PopupBase& popup = language ? static_cast<PopupBase&>(*scene.ui.language)
                                    : static_cast<PopupBase&>(*scene.ui.age);
        bool closed = false;
        if (language)
            scene.manager().ShowLanguePopup([&] { closed = true; });
        else
            scene.manager().ShowChooseAgePopup([&] { closed = true; });
        // The checks at 14.5 s and 16.5 s sit on either side of the fifteen seconds, leaving room
        // for the popup's own animations.
        scene.Run(14.5f);
        EXPECT_TRUE(popup.gameObject().activeSelf()) << language;
        EXPECT_FALSE(closed) << language;
        scene.Run(2.0f);
        EXPECT_TRUE(closed) << language;
        EXPECT_FALSE(popup.gameObject().activeSelf()) << language;
    }
}

TEST(FirstRunPopups, TheAgeStepsToItsBoundsAndAStepStopsTheCountdown) {
    FrontendScene scene;
    PupAge& age = *scene.ui.age;
    scene.manager().ShowChooseAgePopup({});
    scene.Run(0.5f);
    // Put on the lowest age so that one step back leaves the range; the text becomes \"<13\" and
    // the button for going further back is switched off. The same is done at 35 for the other end.
    age.currentAge = 13;
    age.SetAge(-1);
    EXPECT_EQ(age.txtAge->text(), "<13");
    EXPECT_FALSE(age.btnPre->interactable());
    age.currentAge = 35;
    age.SetAge(1);
    EXPECT_EQ(age.txtAge->text(), ">35");
    EXPECT_FALSE(age.btnNext->interactable());
    scene.Run(2.5f);
    EXPECT_TRUE(age.btnDone->activeSelf()) << "done shows a moment after the first step";
    // More than a whole countdown, so one that was still running would have closed the popup.
    scene.Run(20.0f);
    EXPECT_TRUE(age.gameObject().activeSelf()) << "a step stops the countdown";
    age.OnChooseAge();
    scene.Run(1.0f);
    EXPECT_FALSE(age.gameObject().activeSelf());
}

TEST(FirstRunPopups, WithForceAutoCloseEachStepRestartsTheCountdown) {
    FrontendScene scene;
    PupAge& age = *scene.ui.age;
    age.ForceAutoClose = true;
    scene.manager().ShowChooseAgePopup({});
    scene.Run(10.0f);
    // The step comes at 10 s and moves the end from 15 s to 25 s: the popup is still up at 20 s
    // and gone at 26 s.
    age.SetAge(1);
    scene.Run(10.0f);
    EXPECT_TRUE(age.gameObject().activeSelf());
    scene.Run(6.0f);
    EXPECT_FALSE(age.gameObject().activeSelf());
}

TEST(FirstRunPopups, TheChosenLanguageHoldsAndGoingBackToTheFirstOneRefreshesToo) {
    FrontendScene scene;
    UILanguage& popup = *scene.ui.language;
    // An ASSERT, because index 2 is selected below and the test makes no sense with a shorter
    // list.
    ASSERT_GE(popup.language.listLanguage.size(), 3u);
    engine::Localization& texts = scene.texts.localization();
    scene.manager().ShowLanguePopup({});
    scene.Run(0.5f);
    popup.OnSelectLanguage(2);  // French
    // The texts switch on selection itself, before a frame has run or anything has been confirmed.
    EXPECT_EQ(texts.CurrentLanguage(), "fr");
    scene.Run(15.0f);
    EXPECT_TRUE(popup.gameObject().activeSelf()) << "a choice waits for done";
    popup.OnSelectLanguage(0);
    // Confirming is what closes the popup; selecting alone left it open for 15 s above.
    popup.OnSaveLanguage();
    EXPECT_EQ(texts.CurrentLanguage(), "en");
    scene.Run(1.0f);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

}  // namespace
