/*
 * Checks the home tutorials at two levels: the step tables on their own, and the overlay that
 * plays them over the main UI. Starting a tutorial sets stepCount to its number of steps and fades
 * in a dark cover; when the fade ends, the next control gets a copy, a tap target and a pointing
 * hand. A tap lowers stepCount, performs the highlighted step and starts the fade again, until the
 * last tap closes the overlay. The tests therefore let a fade finish before they read a new
 * highlight.
 */
#include "game/frontend/screens/tutorial/tutorial_home.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "game/frontend/kit/ui_toast.h"
#include "game/frontend/screens/rewards/ui_popup_free_gold.h"
#include "game/frontend/screens/tutorial/home_tutorial_steps.h"
#include "game/frontend/screens/ui_home.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"
#include "tests/game/frontend/screens/menu_data_scene.h"

using namespace frontend_testing;

namespace {

using C = TutorialControl;
using A = TutorialAction;

TEST(HomeTutorialStepsTest, EachTapDoesWhatTheControlHighlightedBeforeItDoes) {
    // endsByItself tells whether the last highlight closes after a while without a tap.
    struct Case {
        TutorialID id;
        std::vector<TutorialStep> steps;
        bool endsByItself;
    };
    const Case cases[] = {
        {TutorialID::Upgrade,
         {{C::Garage, A::OpenGarage}, {C::Speed, A::UpgradeSpeed}, {C::Next, A::UpgradeSpeed}},
         true},
        {TutorialID::Helmet,
         {{C::Customize, A::OpenCustomize},
          {C::Plate, A::OpenHelmetTab},
          {C::HelmetCell, A::SelectHelmet},
          {C::Equip, A::Race}},
         true},
        {TutorialID::FreeGold,
         {{C::FreeGold, A::OpenFreeGold}, {C::Claim, A::ClaimFreeGold}},
         false},
        {TutorialID::BuyMoto,
         {{C::Shop, A::OpenShop},
          {C::CarShop, A::OpenBikeTab},
          {C::Buy, A::BuyBike},
          {C::Back, A::Back},
          {C::Race, A::Race}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.id));
        const HomeTutorialSteps* tutorial = FindHomeTutorial(c.id);
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->endsByItself, c.endsByItself);
        ASSERT_EQ(tutorial->steps.size(), c.steps.size());
        // Walk the taps as the overlay counts them: the step highlighted with n taps left is
        // the one the next tap performs, and the last tap performs the last step.
        int highlightedBefore = HighlightedStep(*tutorial, static_cast<int>(c.steps.size()));
        EXPECT_EQ(highlightedBefore, 0);
        // With three steps, 3 taps left highlights step 0. The tap lowers the count to 2, where
        // TappedStep must still give step 0 while HighlightedStep moves on to step 1.
        for (int count = static_cast<int>(c.steps.size()) - 1; count >= 0; --count) {
            const int tapped = TappedStep(*tutorial, count);
            EXPECT_EQ(tapped, highlightedBefore);
            EXPECT_EQ(tutorial->steps[tapped].control, c.steps[tapped].control);
            EXPECT_EQ(tutorial->steps[tapped].action, c.steps[tapped].action);
            // With no taps left there is no next highlight, so the last value is kept for the
            // check after the loop.
            if (count > 0) highlightedBefore = HighlightedStep(*tutorial, count);
        }
        EXPECT_EQ(highlightedBefore, static_cast<int>(c.steps.size()) - 1);
    }
    for (TutorialID other : {TutorialID::None, TutorialID::Nitro, TutorialID::TouchDrive})
        EXPECT_EQ(FindHomeTutorial(other), nullptr) << EnumName(other);
}

// The main UI with its overlay. Without player data the helmet list has no cells, so the
// helmet cell is a stand-in rectangle.
class TutorialHomeTest : public testing::Test {
protected:
    TutorialHomeTest() {
        manager().SetUIActive(UIGameState::Home);
        scene_.Run(0.6f);
        // The helmet step points at _tempItemTransform. Setting it by hand lets that step find a
        // control, and clearing it later brings on the missing-control case.
        tutorial()._tempItemTransform = &StandIn("HelmetCell");
    }

    UIManager& manager() { return scene_.manager(); }
    TutorialHome& tutorial() { return *scene_.ui.tutorialHome; }
    float overlayAlpha() { return tutorial().backGround->color().a; }
    bool tapTargetShown() { return tutorial().pressBtn->gameObject().activeInHierarchy(); }
    engine::Vector3 tapTargetAt() { return tutorial().pressBtn->transform().position(); }
    // Copies are children of fakeTransform, so this gives 0 during a fade and 1 while a control is
    // highlighted.
    int copies() { return tutorial().fakeTransform->childCount(); }

    // Makes a rectangle with an image and a button of its own. The button counts its taps, so a
    // test can tell whether the overlay's taps leak through to what lies beneath.
    engine::RectTransform& StandIn(const std::string& name) {
        engine::GameObject& object = engine::CreateUIObject(name, &manager().transform());
        engine::RectTransform& rect = engine::RectTransformOf(object);
        rect.SetLayout(
            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100.0f * standIns_, 50}, {120, 60}});
        object.AddComponent<engine::Image>();
        object.AddComponent<engine::Button>().onClick.AddListener([this] { ++standInTaps_; });
        return rect;
    }

    // Through the fade, onto the next highlight.
    void Fade() { scene_.Run(1.1f); }
    // Invokes the click event directly, without a pointer or hit test, so it can also fire while
    // the overlay is closed, as the tap after the end does.
    void Tap() { tutorial().pressBtn->onClick.Invoke(); }

    // Declared before the scene, so it is constructed first and outlives it.
    FakeRouter router_;
    FrontendScene scene_;
    int standIns_ = 1;
    int standInTaps_ = 0;
};

TEST_F(TutorialHomeTest, EveryControlOfTheStepsIsWiredToItsScreen) {
    TutorialHome& t = tutorial();
    // The helmet cell is the one step control not in this list, as it comes from
    // _tempItemTransform instead of a wired button field.
    for (const auto* control : {&t.raceBtn, &t.backBtn, &t.garageBtn, &t.speedBtn, &t.nextBtn,
                                &t.customizeBtn, &t.plateBtn, &t.equipBtn, &t.freeGoldBtn,
                                &t.claimBtn, &t.shopbtn, &t.carShopBtn, &t.buyBtn})
        EXPECT_TRUE(*control);
    EXPECT_TRUE(t.home && t.topbar && t.upgradeManager && t.helmetShop && t.garageUI &&
                t.freeGoldUI && t.shopController && t.carShop);
}

TEST_F(TutorialHomeTest, TheOverlayFadesInThenCoversTheControlWithACopyThatTakesNoTaps) {
    engine::RectTransform& garage = *tutorial().garageBtn;
    tutorial().UpgradeTutorial();
    EXPECT_TRUE(tutorial().gameObject().activeInHierarchy());
    EXPECT_EQ(tutorial().stepCount, 3);
    EXPECT_FALSE(tapTargetShown());
    // Half a second is inside the fade: the alpha lies between 0.1 and 0.6, short of its final
    // 0.7, and no copy exists yet.
    scene_.Run(0.5f);
    EXPECT_GT(overlayAlpha(), 0.1f);
    EXPECT_LT(overlayAlpha(), 0.6f);
    EXPECT_EQ(copies(), 0);

    scene_.Run(0.6f);
    EXPECT_FLOAT_EQ(overlayAlpha(), 0.7f);
    EXPECT_TRUE(tapTargetShown());
    EXPECT_EQ(tutorial().highlighted(), &garage);
    EXPECT_LT(engine::Vector3::Distance(tapTargetAt(), garage.transform().position()), 0.01f);
    ASSERT_EQ(copies(), 1);
    engine::GameObject& copy = *tutorial().fakeObject;
    EXPECT_LT(engine::Vector3::Distance(copy.transform().position(), garage.transform().position()),
              0.01f);
    EXPECT_NEAR(engine::RectTransformOf(copy).rect().width, garage.rect().width, 0.01f);
    // A picture of the button, caption included, with nothing on it that acts.
    EXPECT_TRUE(copy.GetComponentsInChildren<engine::Button>(true).empty());
    bool captionCopied = false;
    for (const engine::Text* text : copy.GetComponentsInChildren<engine::Text>(true))
        captionCopied |= !text->text().empty();
    EXPECT_TRUE(captionCopied);
    // A graphic in the copy that still took raycasts could catch the press meant for the tap
    // target.
    for (const engine::Graphic* graphic : copy.GetComponentsInChildren<engine::Graphic>(true))
        EXPECT_FALSE(graphic->raycastTarget());
}

// The window resized mid-tutorial: the tap target and the copy follow the control to its new
// place instead of staying where it was.
TEST_F(TutorialHomeTest, AResizedWindowMovesTheHighlightWithItsControl) {
    engine::RectTransform& garage = *tutorial().garageBtn;
    tutorial().UpgradeTutorial();
    scene_.Run(1.1f);
    ASSERT_TRUE(tapTargetShown());
    // 1600 x 900 keeps the 16:9 shape of 1280 x 720, while 800 x 600 changes it to 4:3.
    for (const auto& [width, height] : {std::pair{1600, 900}, std::pair{800, 600}}) {
        engine::Screen::SetSize(width, height);
        scene_.Run(0.1f);
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        EXPECT_LT(engine::Vector3::Distance(tapTargetAt(), garage.transform().position()), 0.01f);
        ASSERT_TRUE(tutorial().fakeObject);
        EXPECT_LT(engine::Vector3::Distance(tutorial().fakeObject->transform().position(),
                                            garage.transform().position()),
                  0.01f);
        EXPECT_EQ(copies(), 1);
        // Still from above for the bottom row, and on screen.
        const engine::RectTransform& hand = *tutorial().pointer;
        // The hand can be turned over to point down, which may put corner 0 above corner 2, so the
        // lower of the two is taken.
        EXPECT_GE(std::min(hand.GetWorldCorners()[0].y, hand.GetWorldCorners()[2].y),
                  engine::RectTransformOf(tutorial().gameObject()).GetWorldCorners()[0].y);
    }
    // The screen size is static state that outlives this scene, so 1280 x 720 is put back for the
    // tests that follow.
    engine::Screen::SetSize(1280, 720);
}

TEST_F(TutorialHomeTest, TheHandPointsFromBelowUnlessTheControlSitsOnTheBottomEdge) {
    // Returns whether the hand's top is above the control's top, and checks on each call that the
    // hand is visible and does not reach below the overlay's lower edge. The maximum and minimum
    // of two opposite corners give top and bottom whichever way up the hand is.
    auto handAbove = [this] {
        const engine::RectTransform& hand = *tutorial().pointer;
        const engine::RectTransform& control = *tutorial().highlighted();
        EXPECT_TRUE(hand.gameObject().activeInHierarchy());
        const float handTop = std::max(hand.GetWorldCorners()[0].y, hand.GetWorldCorners()[2].y);
        const float handBottom = std::min(hand.GetWorldCorners()[0].y, hand.GetWorldCorners()[2].y);
        // Always on screen, and mostly outside the control.
        EXPECT_GE(handBottom,
                  engine::RectTransformOf(tutorial().gameObject()).GetWorldCorners()[0].y);
        return handTop > control.GetWorldCorners()[2].y;
    };
    tutorial().UpgradeTutorial();  // the garage button, along the bottom edge
    Fade();
    EXPECT_TRUE(handAbove());
    // Starting another tutorial while one is still up replaces it; no Hide is needed in between.
    tutorial().TutorialFreeGold();  // a tile high on the left
    Fade();
    EXPECT_EQ(tutorial().highlighted(), tutorial().freeGoldBtn.get());
    EXPECT_FALSE(handAbove());
}

TEST_F(TutorialHomeTest, EachTapActsAndMovesOnUntilTheLastTapEndsIt) {
    // As the router asks, through the UI root.
    manager().TutorialBuyCar(4);
    EXPECT_EQ(tutorial().tutorialID, TutorialID::BuyMoto);
    EXPECT_EQ(tutorial().temItem, 4);
    Fade();
    EXPECT_EQ(tutorial().highlighted(), tutorial().shopbtn.get());

    Tap();
    // The shop opens under a dark overlay being faded in again, with no copy and no target.
    EXPECT_EQ(manager().lastStateActive, UIGameState::Shop);
    EXPECT_EQ(tutorial().stepCount, 4);
    EXPECT_FALSE(tapTargetShown());
    EXPECT_LT(overlayAlpha(), 0.05f);
    scene_.Run(0.1f);
    EXPECT_EQ(copies(), 0);
    Fade();
    EXPECT_EQ(tutorial().highlighted(), tutorial().carShopBtn.get());
    EXPECT_EQ(copies(), 1);

    Tap();
    Fade();
    EXPECT_EQ(tutorial().highlighted(), tutorial().buyBtn.get());
    Tap();
    Fade();
    EXPECT_EQ(tutorial().highlighted(), tutorial().backBtn.get());
    Tap();
    Fade();
    EXPECT_EQ(tutorial().highlighted(), tutorial().raceBtn.get());
    EXPECT_TRUE(router_.races.empty());

    Tap();
    EXPECT_EQ(router_.races, std::vector<EventsType>{EventsType::None});
    EXPECT_EQ(tutorial().stepCount, 0);
    EXPECT_FALSE(tutorial().gameObject().activeSelf());
    // The overlay's own taps never reached the stand-in buttons.
    EXPECT_EQ(standInTaps_, 0);
    // A tap after the end must be ignored: stepCount is already 0 and the list keeps its single
    // race.
    Tap();
    EXPECT_EQ(router_.races.size(), 1u);
}

TEST_F(TutorialHomeTest, LeftAloneTheLastHighlightEndsByItselfExceptForFreeGold) {
    tutorial().UpgradeTutorial();
    Fade();
    Tap();
    EXPECT_EQ(manager().lastStateActive, UIGameState::Garage);
    Fade();
    Tap();
    Fade();
    ASSERT_EQ(tutorial().highlighted(), tutorial().nextBtn.get());
    // The two runs bracket the time-out: with the highlight up, the overlay survives 2.8 s more
    // and is gone by 3.1 s.
    scene_.Run(2.8f);
    EXPECT_TRUE(tutorial().gameObject().activeSelf());
    scene_.Run(0.3f);
    EXPECT_FALSE(tutorial().gameObject().activeSelf());
    scene_.Run(0.1f);
    EXPECT_EQ(copies(), 0);
    EXPECT_FLOAT_EQ(overlayAlpha(), 0.0f);

    // Free gold has endsByItself false, so its last highlight must still be waiting after 5 s,
    // well past the roughly 3 s at which the upgrade tutorial closed.
    tutorial().TutorialFreeGold();
    Fade();
    Tap();
    Fade();
    ASSERT_EQ(tutorial().highlighted(), tutorial().claimBtn.get());
    scene_.Run(5.0f);
    EXPECT_TRUE(tutorial().gameObject().activeSelf());
    EXPECT_TRUE(tapTargetShown());
}

TEST_F(TutorialHomeTest, TheFreeGoldClaimToastsFiveThousandCoins) {
    tutorial().TutorialFreeGold();
    Fade();
    Tap();
    Fade();
    // The chest is up and its claim button is the one pointed at.
    ASSERT_TRUE(tutorial().freeGoldUI);
    EXPECT_TRUE(tutorial().freeGoldUI->gameObject().activeInHierarchy());
    EXPECT_EQ(tutorial().highlighted(), tutorial().claimBtn.get());
    EXPECT_NE(tutorial().claimBtn.get(), nullptr);
    // endsByItself being false only rules out the time-out; the last tap still closes the overlay,
    // as the final check shows.
    Tap();
    UIToast* toast = UIToast::Instance();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->message->text(), "You got 5000 coins");
    EXPECT_FALSE(tutorial().gameObject().activeSelf());
}

TEST_F(TutorialHomeTest, HideMidwayTakesEverythingAwayAndAControlMissingEndsTheTutorial) {
    manager().TutorialPlate(3);
    EXPECT_EQ(tutorial().tutorialID, TutorialID::Helmet);
    Fade();
    Tap();
    EXPECT_EQ(manager().lastStateActive, UIGameState::Customize);
    // Hide arrives partway through the fade after the first tap. The 1.5 s that follow are longer
    // than a whole fade, so one that kept running would show up as a copy or an alpha above 0.
    scene_.Run(0.5f);
    tutorial().Hide();
    scene_.Run(1.5f);
    EXPECT_FALSE(tutorial().gameObject().activeSelf());
    EXPECT_EQ(copies(), 0);
    EXPECT_FLOAT_EQ(overlayAlpha(), 0.0f);
    EXPECT_EQ(tutorial().highlighted(), nullptr);

    // Without the helmet cell there is nothing to press: the overlay goes, with a log line.
    engine::LogCapture log;
    // The Customize and Plate steps still find their controls. The missing cell is met only as the
    // third highlight, so two taps and three fades pass before the overlay closes.
    tutorial()._tempItemTransform = nullptr;
    tutorial().ClaimPlateTutorial(3);
    Fade();
    Tap();
    Fade();
    Tap();
    Fade();
    EXPECT_FALSE(tutorial().gameObject().activeSelf());
    EXPECT_TRUE(log.Contains("has no control to point at"));
}

}  // namespace
