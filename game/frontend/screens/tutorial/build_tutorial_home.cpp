/*
 * Builds the tutorial overlay's object tree under `root` and fills in the references TutorialHome
 * works with. The backdrop comes first, then the holder for the control copies, then the tap
 * target with its ring and hand, so the target lies over the copy. The references point at the
 * live buttons, whose rectangles TutorialHome reads at each highlight.
 */
#include "game/frontend/screens/tutorial/build_tutorial_home.h"

#include "game/frontend/kit/menu_kit.h"
#include "game/frontend/screens/home_ui_builder.h"
#include "game/frontend/screens/rewards/rewards_ui_builder.h"
#include "game/frontend/screens/rewards/ui_popup_free_gold.h"
#include "game/frontend/screens/tutorial/tutorial_home.h"
#include "game/frontend/screens/ui_home.h"
#include "game/frontend/screens/ui_topbar.h"
#include "platform/math/color.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

// An unset button gives null; TutorialHome ends a tutorial when it reaches a step whose control is
// null.
engine::RectTransform* RectOf(const engine::WeakRef<engine::Button>& button) {
    return button ? button->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

TutorialHome& BuildTutorialHome(engine::Transform& root, const HomeUI& home, UITopbar& topBar,
                                const RewardsUI& rewards) {
    engine::GameObject& object = menu::Node("TutorialHome", root, menu::Stretch());
    TutorialHome& tutorial = object.AddComponent<TutorialHome>();

    // Catches every tap meant for the screens below.
    engine::Image& dim = menu::Picture("BackGround", object.transform(), menu::Stretch(), "");
    // Starts clear: the tutorial's fade raises the alpha from here to bgAlpha.
    dim.SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    dim.SetRaycastTarget(true);
    tutorial.backGround = &dim;
    tutorial.fakeTransform = &menu::Node("Fake", object.transform(), menu::Stretch()).transform();

    // Over the copy: a clear target the size of the control, the ring round it and a hand.
    engine::GameObject& press = engine::CreateUIObject("PressBtn", &object.transform());
    // Only a starting size: PlaceOver gives the target the size, pivot and position of each
    // control.
    engine::RectTransformOf(press).SetLayout(menu::At({0.5f, 0.5f}, {0, 0}, {200, 80}));
    engine::Image& target = press.AddComponent<engine::Image>();
    target.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    press.AddComponent<engine::Button>();
    engine::Image& ring = menu::Picture("Ring", press.transform(), menu::Stretch(-18), "", false);
    ring.SetSprite(menu::SlicedSprite("ui/race/ring", 40));
    ring.SetType(engine::ImageType::Sliced);
    // Ring and hand refuse raycasts, leaving taps to the clear target image.
    ring.SetRaycastTarget(false);
    ring.SetColor(engine::Color(1.0f, 0.80f, 0.22f, 1.0f));
    // Placed by the tutorial at each control; the fingertip is the pivot.
    engine::Image& hand = menu::Picture("Hand", press.transform(), menu::Stretch(), "ui/race/hand");
    // The pivot is 0.35 across and 0.95 up the 72-unit picture, about 25 and 68 units from its
    // lower left corner. PlacePointer later moves the anchors and turns the hand about this point.
    engine::RectTransformOf(hand.gameObject())
        .SetLayout({{0.72f, 0.55f}, {0.72f, 0.55f}, {0.35f, 0.95f}, {0, 0}, {72, 72}});
    hand.SetRaycastTarget(false);
    tutorial.pointer = &engine::RectTransformOf(hand.gameObject());
    tutorial.pressBtn = press.GetComponent<engine::Button>();

    if (UIHome* screen = home.home) {
        tutorial.home = screen;
        tutorial.garageBtn = RectOf(screen->btnGarage);
        tutorial.customizeBtn = RectOf(screen->btnCustomize);
        tutorial.freeGoldBtn = RectOf(screen->btnFreeGold);
        tutorial.shopbtn = RectOf(screen->btnShop);
        tutorial.raceBtn = RectOf(screen->btnRace);
    }
    if (UIPopupFreeGold* chest = rewards.freeGold) {
        tutorial.freeGoldUI = chest;
        tutorial.claimBtn = RectOf(chest->btnClaim);
    }
    tutorial.topbar = &topBar;
    tutorial.backBtn = RectOf(topBar.backButton);
    // Switched off once everything is wired; Begin switches it on again.
    object.SetActive(false);
    return tutorial;
}
