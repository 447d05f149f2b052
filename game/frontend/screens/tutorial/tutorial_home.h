#pragma once

#include <utility>

#include "game/app/data/enums.h"
#include "game/frontend/screens/home_tutorials.h"
#include "game/frontend/screens/tutorial/home_tutorial_steps.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/tween.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class CarShop;
class CustomizeHelmet;
class UICustomize;
class UIHome;
class UIShop;
class UpgradeManager;
class UIPopupFreeGold;
class UITopbar;

// The home tutorials: a dark overlay over the garage screens, a picture of the one control to
// press and a tap target over it. Each tap does what the control does and moves on to the next
// control of the tutorial's steps; inactive except while a tutorial runs.
class TutorialHome : public HomeTutorials {
public:
    static constexpr float kOverlayAlpha = 0.7f;

    engine::WeakRef<engine::Image> backGround;
    engine::WeakRef<engine::Button> pressBtn;
    // The hand on the tap target: under the control, or over it near the bottom edge.
    engine::WeakRef<engine::RectTransform> pointer;
    engine::WeakRef<engine::Transform> fakeTransform;
    engine::WeakRef<engine::RectTransform> raceBtn, backBtn;
    engine::WeakRef<UIHome> home;
    engine::WeakRef<UITopbar> topbar;
    engine::WeakRef<UpgradeManager> upgradeManager;
    engine::WeakRef<engine::RectTransform> garageBtn, speedBtn, nextBtn, customizeBtn, plateBtn,
        equipBtn;
    engine::WeakRef<CustomizeHelmet> helmetShop;
    engine::WeakRef<UICustomize> garageUI;
    // Searched for in the scenes when a tutorial starts, if not wired.
    engine::WeakRef<UpgradeManager> upgradeController;
    engine::WeakRef<engine::RectTransform> freeGoldBtn, claimBtn;
    engine::WeakRef<UIPopupFreeGold> freeGoldUI;
    engine::WeakRef<engine::RectTransform> shopbtn, carShopBtn, buyBtn;
    engine::WeakRef<UIShop> shopController;
    engine::WeakRef<CarShop> carShop;
    TutorialID tutorialID = TutorialID::None;
    engine::WeakRef<engine::GameObject> fakeObject;
    int stepCount = 1;
    float bgAlpha = kOverlayAlpha;
    engine::WeakRef<engine::RectTransform> _tempItemTransform;
    int temItem = 1;

    void UpgradeTutorial() override;
    void ClaimPlateTutorial(int _id) override;
    void TutorialFreeGold() override;
    void TutorialBuyCar(int _id) override;
    // The tap target hidden, the overlay shown.
    void Show();
    void Hide() override;

    // The tap target's handler.
    void OnTap();

    void LateUpdate() override;

    // The control highlighted now; null between highlights.
    engine::RectTransform* highlighted() const { return highlighted_.get(); }

private:
    void Begin(TutorialID id, int itemId);
    void FadeIn();
    void Highlight(int step);
    void Perform(TutorialAction action);
    engine::RectTransform* ControlRect(TutorialControl control);
    void RemoveFakeCopy();
    // The cell of the helmet handed over, scrolled into view; the wired one without a list.
    engine::RectTransform* HelmetCell();
    void PlacePointer(const engine::RectTransform& control);
    // The tap target, the hand and the copy over `control` as it is laid out now.
    void PlaceOver(engine::RectTransform& control);
    void SetOverlayAlpha(float alpha);

    const HomeTutorialSteps* steps_ = nullptr;
    engine::WeakRef<engine::RectTransform> highlighted_;
    std::pair<int, int> placedFor_{0, 0};  // the screen size the highlight was placed for
    engine::Tween autoEnd_;
};
