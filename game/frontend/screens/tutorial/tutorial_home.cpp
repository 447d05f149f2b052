/*
 * Runs a tutorial as a loop over its step table. Begin picks the table and the tap count, FadeIn
 * darkens the screen and then calls Highlight, which lays a copy and the tap target over the
 * control; OnTap counts down, performs the step's action and fades in again. Both the tapped and
 * the highlighted step are worked out from stepCount, so it has to drop before the action is
 * looked up. Hide ends the run, whether after the last tap, by the timer or because a control is
 * absent.
 */
#include "game/frontend/screens/tutorial/tutorial_home.h"

#include <cmath>
#include <string>
#include <utility>

#include "game/app/data/car_data.h"
#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/kit/ui_toast.h"
#include "game/frontend/screens/garage/car_shop.h"
#include "game/frontend/screens/garage/garage_controller.h"
#include "game/frontend/screens/garage/ui_customize.h"
#include "game/frontend/screens/garage/ui_customize_base.h"
#include "game/frontend/screens/garage/ui_select_car.h"
#include "game/frontend/screens/garage/ui_shop.h"
#include "game/frontend/screens/garage/upgrade_manager.h"
#include "game/frontend/screens/rewards/ui_popup_free_gold.h"
#include "game/frontend/screens/tutorial/control_copy.h"
#include "game/frontend/screens/ui_home.h"
#include "game/frontend/screens/ui_topbar.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/localization/localization.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/tween/virtual_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"

void TutorialHome::UpgradeTutorial() {
    Begin(TutorialID::Upgrade, 0);
}
void TutorialHome::ClaimPlateTutorial(int _id) {
    Begin(TutorialID::Helmet, _id);
}
void TutorialHome::TutorialFreeGold() {
    Begin(TutorialID::FreeGold, 0);
}
void TutorialHome::TutorialBuyCar(int _id) {
    Begin(TutorialID::BuyMoto, _id);
}

// An id without a table returns before anything is changed, so a tutorial already running goes on.
void TutorialHome::Begin(TutorialID id, int itemId) {
    steps_ = FindHomeTutorial(id);
    if (!steps_) return;
    tutorialID = id;
    if (!upgradeController)
        upgradeController = engine::Runtime::Current().FindObjectOfType<UpgradeManager>(true);
    stepCount = static_cast<int>(steps_->steps.size());
    // Zero means no item was handed over, and temItem keeps its earlier value.
    if (itemId != 0) temItem = itemId;
    if (pressBtn) {
        // The same button serves every tutorial; without the removal a second run would count each
        // tap twice.
        pressBtn->onClick.RemoveAllListeners();
        pressBtn->onClick.AddListener([this] { OnTap(); });
    }
    // A timer left from an earlier tutorial would hide this one midway.
    autoEnd_.Kill();
    Show();
    gameObject().SetActive(true);
    FadeIn();
}

// The step is worked out when the fade completes, from the stepCount of that moment. Without a
// backdrop the highlight follows at once.
void TutorialHome::FadeIn() {
    auto highlightNext = [this] { Highlight(HighlightedStep(*steps_, stepCount)); };
    if (!backGround) {
        highlightNext();
        return;
    }
    // Ends an earlier fade first, so two tweens do not write the same colour.
    engine::Tweens::Kill(*backGround, true);
    engine::DOFade(*backGround, bgAlpha, kTutorialFadeSeconds).OnComplete(highlightNext);
}

void TutorialHome::Show() {
    if (pressBtn) pressBtn->gameObject().SetActive(false);
    if (backGround) backGround->gameObject().SetActive(true);
}

// Leaves the overlay clear, empty and inactive, ready for the next Begin. The holder is swept as
// well as fakeObject, which removes copies no longer referenced; counting down keeps the remaining
// indices valid if a child leaves the list at once.
void TutorialHome::Hide() {
    RemoveFakeCopy();
    if (fakeTransform)
        for (int i = fakeTransform->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(&fakeTransform->GetChild(i)->gameObject());
    if (backGround) engine::Tweens::Kill(*backGround);
    SetOverlayAlpha(0.0f);
    autoEnd_.Kill();
    StopAllCoroutines();
    highlighted_.reset();
    gameObject().SetActive(false);
}

// For the five bike steps the first tap lowers the count to 4 and performs step 5 - 1 - 4 = 0,
// opening the shop; the following highlight is step 5 - 4 = 1, the bike tab.
void TutorialHome::OnTap() {
    if (!steps_ || stepCount <= 0) return;
    --stepCount;
    const TutorialAction action = steps_->steps[TappedStep(*steps_, stepCount)].action;
    if (stepCount > 0) {
        // The old copy and the darkness go before the action changes the screen, and the next fade
        // starts from clear.
        RemoveFakeCopy();
        SetOverlayAlpha(0.0f);
        Perform(action);
        Show();
        FadeIn();
    } else {
        Perform(action);
    }
    // The count is read again after the action: a tutorial begun during it would have raised the
    // count and stays up.
    if (stepCount <= 0) Hide();
}

// The range check also covers a fade that completes with no taps left: three steps minus 0 gives
// index 3, which is past the end.
void TutorialHome::Highlight(int step) {
    if (!steps_ || step < 0 || step >= static_cast<int>(steps_->steps.size())) return;
    RemoveFakeCopy();
    engine::RectTransform* control = ControlRect(steps_->steps[step].control);
    // A control that is not there cannot be pressed: the player is not left under the overlay.
    if (!control) {
        engine::Log::Warning("home tutorial " + EnumName(tutorialID) + ": step " +
                             std::to_string(step + 1) + " has no control to point at; ended");
        Hide();
        return;
    }
    PlaceOver(*control);
    // Shown only after it has been placed, so a tap cannot land on the previous control's spot.
    if (pressBtn) pressBtn->gameObject().SetActive(true);
    // Earlier steps wait for the tap; only the last one can time out. When the timer ends the
    // tutorial, the last step's action is not performed.
    if (step == static_cast<int>(steps_->steps.size()) - 1 && steps_->endsByItself) {
        autoEnd_.Kill();
        autoEnd_ = engine::DOVirtual::DelayedCall(
            kTutorialAutoEndSeconds, [this] { Hide(); }, false);
    }
}

// A control that was not wired or has since been destroyed comes back as null, on which Highlight
// ends the tutorial. The helmet cell is searched for by id on each call, since it depends on the
// item handed over.
engine::RectTransform* TutorialHome::ControlRect(TutorialControl control) {
    switch (control) {
        case TutorialControl::Garage:
            return garageBtn.get();
        case TutorialControl::Speed:
            return speedBtn.get();
        case TutorialControl::Next:
            return nextBtn.get();
        case TutorialControl::Customize:
            return customizeBtn.get();
        case TutorialControl::Plate:
            return plateBtn.get();
        case TutorialControl::HelmetCell:
            return HelmetCell();
        case TutorialControl::Equip:
            return equipBtn.get();
        case TutorialControl::FreeGold:
            return freeGoldBtn.get();
        case TutorialControl::Claim:
            return claimBtn.get();
        case TutorialControl::Shop:
            return shopbtn.get();
        case TutorialControl::CarShop:
            return carShopBtn.get();
        case TutorialControl::Buy:
            return buyBtn.get();
        case TutorialControl::Back:
            return backBtn.get();
        case TutorialControl::Race:
            return raceBtn.get();
    }
    return nullptr;
}

// The tap target covers the real button, so the screen's handler is called directly. An absent
// screen means the action does nothing, but the tap still counts.
void TutorialHome::Perform(TutorialAction action) {
    switch (action) {
        case TutorialAction::OpenGarage:
            if (home) home->OnGarage();
            return;
        case TutorialAction::OpenCustomize:
            if (home) home->OnCustomize();
            return;
        case TutorialAction::OpenFreeGold:
            if (home) home->OnFreeGold();
            return;
        case TutorialAction::OpenShop:
            if (home) home->OnShop();
            return;
        case TutorialAction::ClaimFreeGold:
            if (freeGoldUI) freeGoldUI->OnClaim();
            if (pressBtn) pressBtn->gameObject().SetActive(false);
            if (UIToast* toast = UIToast::Instance())
                toast->Toast(engine::Format(engine::Localization::Instance().Text("getcoin"),
                                            kFreeGoldToastCoins));
            return;
        case TutorialAction::Back:
            if (topbar) topbar->OnBackClick();
            return;
        case TutorialAction::Race:
            if (RouteFlowLink* router = RouteFlowLink::Current()) router->OnRace(EventsType::None);
            return;
        case TutorialAction::UpgradeSpeed:
            // The speed row through the controller found in the scenes, the big button through
            // the panel wired here: one upgrade each.
            if (UpgradeManager* upgrades = stepCount > 0 && upgradeController
                                               ? upgradeController.get()
                                               : upgradeManager.get())
                upgrades->OnSpeedClick();
            return;
        case TutorialAction::OpenHelmetTab:
            if (garageUI) garageUI->OnClickSelectShop(CustomizeType::Helmet);
            return;
        case TutorialAction::SelectHelmet:
            if (helmetShop)
                for (const auto& cell : helmetShop->listItem)
                    if (cell && cell->itemData && cell->itemData->id == temItem) {
                        helmetShop->OnItemChange(cell.get());
                        break;
                    }
            if (SoundFX* fx = SoundFX::Instance()) fx->unlockSnd();
            if (GarageController* garage = GarageController::Instance())
                garage->OnBuyItemParticle();
            return;
        case TutorialAction::OpenBikeTab:
            if (shopController) shopController->OnClickSelectShop(ShopType::Cars);
            if (carShop) {
                carShop->GetCarBuyID(temItem);
                // Cells without data are passed over, and the first one with the bike's id is
                // selected, so the purchase in the next step finds it chosen.
                for (const auto& cell : carShop->listUISelectCar)
                    if (cell && cell->carData && cell->carData->id == temItem) {
                        carShop->OnCarChange(cell.get());
                        break;
                    }
            }
            return;
        case TutorialAction::BuyBike:
            if (carShop) carShop->OnBuy();
            return;
    }
}

// The anchors are fractions of the tap target, so the hand follows the target's size. A control
// whose bottom is 150 units above the screen's, with a hand 72 high, has room below and gets the
// upright hand at its lower edge; at 40 units the hand is turned over and sits at the upper edge.
void TutorialHome::PlacePointer(const engine::RectTransform& control) {
    if (!pointer) return;
    const float screenBottom = engine::RectTransformOf(gameObject()).GetWorldCorners()[0].y;
    // Either way up: the hand may still be turned from the last highlight.
    const float handHeight =
        std::abs(pointer->GetWorldCorners()[2].y - pointer->GetWorldCorners()[0].y);
    const bool roomBelow = control.GetWorldCorners()[0].y - screenBottom > handHeight;
    // The fingertip just inside the control's edge, the hand outside it.
    const engine::Vector2 fingertip =
        roomBelow ? engine::Vector2{0.6f, 0.1f} : engine::Vector2{0.4f, 0.9f};
    pointer->SetAnchorMin(fingertip);
    pointer->SetAnchorMax(fingertip);
    pointer->SetAnchoredPosition({0, 0});
    pointer->transform().SetLocalEulerAngles({0, 0, roomBelow ? 0.0f : 180.0f});
}

// The cell is remembered in _tempItemTransform; when no cell matches, the last remembered or wired
// one is returned. Scrolling comes first, because the caller reads the cell's corners next.
engine::RectTransform* TutorialHome::HelmetCell() {
    if (helmetShop)
        for (const auto& cell : helmetShop->listItem)
            if (cell && cell->itemData && cell->itemData->id == temItem) {
                helmetShop->GetItem(temItem);  // scrolled into view
                _tempItemTransform = &engine::RectTransformOf(cell->gameObject());
                break;
            }
    return _tempItemTransform.get();
}

// Used by Highlight and by LateUpdate. Both drop the old copy beforehand, because fakeObject is
// overwritten here.
void TutorialHome::PlaceOver(engine::RectTransform& control) {
    highlighted_ = &control;
    placedFor_ = {engine::Screen::width(), engine::Screen::height()};
    if (pressBtn) {
        engine::RectTransform& target = engine::RectTransformOf(pressBtn->gameObject());
        const auto corners = control.GetWorldCorners();
        const engine::Vector3 scale = target.transform().lossyScale();
        // World size to local size, as in CopyControl: 240 wide under a scale of 1.2 gives 200.
        target.SetSizeDelta({(corners[2].x - corners[0].x) / (scale.x != 0 ? scale.x : 1.0f),
                             (corners[2].y - corners[0].y) / (scale.y != 0 ? scale.y : 1.0f)});
        target.SetPivot(control.pivot());
        // The position is that of the pivot, so the target needs the control's pivot first to
        // cover the same area.
        target.transform().SetPosition(control.transform().position());
        PlacePointer(control);
    }
    if (fakeTransform) {
        engine::GameObject& copy = CopyControl(control, *fakeTransform);
        copy.SetActive(true);
        fakeObject = &copy;
    }
}

// A window resized under the overlay moves the control: the tap target and copy follow it.
void TutorialHome::LateUpdate() {
    engine::RectTransform* control = highlighted_.get();
    if (!control || !fakeObject ||
        placedFor_ == std::pair{engine::Screen::width(), engine::Screen::height()})
        return;
    // The layout has to be brought up to date first, or the corners would still be those of the
    // old window size.
    engine::Canvas::ForceUpdateCanvases();
    engine::Object::Destroy(fakeObject.get());
    fakeObject.reset();
    PlaceOver(*control);
}

// Clearing highlighted_ also keeps LateUpdate from building a new copy while the next fade runs.
void TutorialHome::RemoveFakeCopy() {
    if (fakeObject) engine::Object::Destroy(fakeObject.get());
    fakeObject.reset();
    highlighted_.reset();
}

void TutorialHome::SetOverlayAlpha(float alpha) {
    if (!backGround) return;
    engine::Color color = backGround->color();
    color.a = alpha;
    backGround->SetColor(color);
}
