#pragma once

#include <functional>

#include "game/frontend/kit/popup_motion.h"
#include "game/frontend/kit/ui_game_state.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/ease.h"
#include "platform/ui/ui_event.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

using Action = std::function<void()>;

// Base of every screen and popup: shows itself with a slide from a screen edge or a fade, on
// real time, and hides the same way. Show's start and completion run the action handed to
// Show, then the editor-wired handlers, then the class's own hook; a completed hide runs the
// action the last Show stored, the handlers, then the action handed to Hide.
class PopupBase : public engine::Component {
public:
    // The id a full screen registers under; NONE for popups.
    UIGameState state = UIGameState::NONE;
    engine::WeakRef<engine::RectTransform> rectTransform;
    // Present exactly when the popup fades.
    engine::WeakRef<engine::CanvasGroup> canvasGroup;
    // Handed to the last Show; run once by the next completed hide.
    Action actionOnHideCompleted;

    PopupAnim animationIn = PopupAnim::SlideIn;
    engine::Ease easeIn = engine::Ease::OutCubic;
    MoveDirection positionStart = MoveDirection::BottomScreenEdge;
    float timeAnimationIn = 0.4f;
    float timeDelayIn = 0.0f;

    engine::UIEvent<> onShowStart;
    engine::UIEvent<> onShowCompleted;
    engine::UIEvent<> onHideCompleted;
    engine::UIEvent<> onHideStart;

    PopupAnim animationOut = PopupAnim::SlideOut;
    engine::Ease easeOut = engine::Ease::InCubic;
    MoveDirection positionOut = MoveDirection::BottomScreenEdge;
    float timeAnimationOut = 1.0f;
    float timeDelayOut = 0.0f;

    // True from Show until Hide.
    bool isShow = false;

    // Set before the build ends: fades in and out where it stands.
    void FadeInPlace(float secondsIn, float secondsOut) {
        animationIn = PopupAnim::FadeIn;
        animationOut = PopupAnim::FadeOut;
        positionStart = MoveDirection::ParentPosition;
        positionOut = MoveDirection::ParentPosition;
        timeAnimationIn = secondsIn;
        timeAnimationOut = secondsOut;
    }

    // Creation hook: finds the rectangle and, for a fading popup, its group alpha.
    void Awake() override;
    void OnEnable() override {}
    void OnDisable() override {}
    virtual void _OnShowStart() {}
    virtual void _OnShowCompleted() {}
    virtual void _OnHideStart() {}

    // Activates the popup and animates it in; any action may be empty.
    void Show(Action actionOnShowStart = {}, Action actionOnShowCompleted = {},
              Action actionOnHideCompleted = {});
    // Animates the popup out, then deactivates it. `force` has no effect.
    void Hide(Action onCompleted = {}, bool force = false);
    // For a popup built active, so that it and its parts wake with their build: deactivates it
    // before the next frame draws unless it has been shown by then, so it stays inactive until
    // Show activates it and is never seen sliding away at start-up.
    void PutAwayUntilShown();

    bool fades() const { return fades_; }
    // Whether Show has ever run: a popup built active wakes before it is first shown.
    bool everShown() const { return everShown_; }

private:
    void SetUpParts();
    void RunHideCompletion(const Action& onCompleted);

    bool partsReady_ = false;
    bool fades_ = false;
    bool everShown_ = false;
};
