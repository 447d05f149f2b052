/*
 * Runs one tutorial step at a time: an entry method stores the step in tutorialID, places marker
 * and text and sets isLeft, then Activate slows time and starts the time-out. A tap on handFocus
 * and the time-out both end in OnClick, which goes on only while the HUD's tutorialShowing flag is
 * set and clears it, so the later of the two does nothing. slowed_ tells OnDisable whether the
 * speed still has to be put back.
 */
#include "game/race/tutorial/ingame_tutorial.h"

#include "game/app/data/data_manager.h"
#include "game/race/core/game_controller.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "platform/tween/virtual_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

void SetShown(const engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

}  // namespace

void IngameTutorial::Start() {
    tutorialID = TutorialID::None;
    _fixedTimeCale = 0.02f;
    if (handFocus) {
        // Clearing first keeps a single OnClick listener on the button if Start runs again.
        handFocus->onClick.RemoveAllListeners();
        handFocus->onClick.AddListener([this] { OnClick(); });
    }
}

void IngameTutorial::OnDisable() {
    _tween.Kill();
    if (backGround) engine::Tweens::Kill(*backGround);
    // Leaving the race mid-tutorial must not leave the next scene in slow motion.
    if (slowed_) RestoreTime();
}

void IngameTutorial::SetActiceUI(bool _isActive) {
    if (groupUI) groupUI->SetActive(_isActive);
}

void IngameTutorial::Point(engine::RectTransform* target, engine::Transform* marker) {
    if (!marker) return;
    // Without a target the marker still appears, at the place it already has.
    if (target) marker->SetPosition(target->transform().position());
    marker->gameObject().SetActive(true);
}

void IngameTutorial::SetDescription(const char* text) {
    // With one of the three texts unassigned nothing is written; TutorialUseNitro repeats this
    // test before it sets the button's text.
    if (!Description || !txtDescription || !buttonText) return;
    Description->SetText(text);
    txtDescription->SetText(text);
    txtDescription->gameObject().SetActive(true);
}

void IngameTutorial::TutorialUseNitro(engine::RectTransform* _nitroButton) {
    if (!dataManager) dataManager = DataManager::Instance;
    tutorialID = TutorialID::Nitro;
    // tiltIcon is a GameObject and SetShown takes a component, so its transform is passed.
    SetShown(tiltIcon.get() ? &tiltIcon->transform() : nullptr, false);
    SetShown(targetAnim.get(), false);
    Point(_nitroButton, handFocus ? &handFocus->transform() : nullptr);
    SetDescription(kNitroText);
    if (Description && txtDescription && buttonText) buttonText->SetText(kNitroButtonText);
    isLeft = IsLeftOfScreen(_nitroButton);
    Activate(kNitroTimeout);
}

void IngameTutorial::TutorialTouchDrive(engine::RectTransform* _touchBtn) {
    if (!dataManager) dataManager = DataManager::Instance;
    tutorialID = TutorialID::TouchDrive;
    SetShown(tiltIcon.get() ? &tiltIcon->transform() : nullptr, false);
    SetShown(handFocus.get(), false);
    Point(_touchBtn, targetAnim ? &targetAnim->transform() : nullptr);
    SetDescription(kTouchDriveText);
    isLeft = IsLeftOfScreen(_touchBtn);
    Activate(kTouchDriveTimeout);
}

// True when the target's x is greater than the background's; Activate then puts the text at
// LeftDescription, otherwise at RightDescription. A missing rect or background also gives true.
bool IngameTutorial::IsLeftOfScreen(const engine::RectTransform* rect) const {
    if (!rect || !backGround) return true;
    return rect->transform().position().x > backGround->transform().position().x;
}

void IngameTutorial::Activate(float timeout) {
    engine::Transform* anchor = isLeft ? LeftDescription.get() : RightDescription.get();
    if (Description && anchor)
        Description->transform().SetPositionAndRotation(anchor->position(), anchor->rotation());
    if (txtDescription)
        txtDescription->transform().SetLocalRotation(engine::Quaternion::identity());
    if (backGround) {
        engine::Color color = backGround->color();
        color.a = 0.5f;
        backGround->SetColor(color);
    }
    // The step shrinks with the time scale: 0.02 s becomes 0.002 s, so at a tenth of the speed
    // physics still takes about 50 steps per real second.
    engine::Time::SetFixedDeltaTime(_fixedTimeCale * kSlowScale);
    engine::Time::SetTimeScale(kSlowScale);
    slowed_ = true;
    // A time-out left from an earlier step would otherwise end this one early.
    _tween.Kill();
    engine::WeakRef<IngameTutorial> self(this);
    // The last argument makes the delay ignore the time scale; in slowed time the 30 seconds for
    // nitro would last 300.
    _tween = engine::DOVirtual::DelayedCall(
        timeout,
        [self] {
            if (self) self->OnClick();
        },
        true);
}

void IngameTutorial::RestoreTime() {
    // Sets the normal step and a scale of 1 rather than values saved by Activate.
    engine::Time::SetFixedDeltaTime(_fixedTimeCale);
    engine::Time::SetTimeScale(1.0f);
    slowed_ = false;
}

void IngameTutorial::OnClick() {
    RaceHud* display = uiGameplay.get();
    if (!display || !display->tutorialShowing()) return;
    _tween.Kill();
    RestoreTime();
    display->SetTutorialShowing(false);
    if (!dataManager) dataManager = DataManager::Instance;
    SetShown(handFocus.get(), false);
    SetShown(targetAnim.get(), false);
    SetShown(Description.get(), false);
    GameController* race = GameController::Instance();
    switch (tutorialID) {
        case TutorialID::TouchDrive:
            if (race) race->TutorialTouchDrive();
            break;
        case TutorialID::Nitro:
            if (race) race->TutorialUseNitro();
            break;
        default:
            // With no step chosen the method leaves before anything is recorded as done.
            return;
    }
    if (dataManager) dataManager->SetTutorialDone(tutorialID);
}
