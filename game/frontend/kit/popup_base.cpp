#include "game/frontend/kit/popup_base.h"

#include "game/frontend/kit/screen_root.h"
#include "platform/loop/delayed_calls.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

void PopupBase::Awake() {
    partsReady_ = false;
    SetUpParts();
    isShow = false;
}

// The next pass of delayed calls comes before the frame draws and after every Awake of the
// build the popup belongs to, its children's included.
void PopupBase::PutAwayUntilShown() {
    engine::WeakRef<PopupBase> self(this);
    engine::DelayedCallOptions options;
    options.unscaled = true;
    options.owner = this;
    engine::Runtime::Current().delayedCalls().After(
        0.0f,
        [self] {
            if (self && !self->everShown_) self->gameObject().SetActive(false);
        },
        options);
}

// Runs from Awake, or from the first Show or Hide of a popup created inactive.
void PopupBase::SetUpParts() {
    if (partsReady_) return;
    partsReady_ = true;
    rectTransform = &engine::RectTransformOf(gameObject());
    fades_ = animationIn == PopupAnim::FadeIn || animationOut == PopupAnim::FadeOut;
    if (!fades_) return;
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    canvasGroup = group ? group : &gameObject().AddComponent<engine::CanvasGroup>();
}

void PopupBase::Show(Action actionOnShowStart, Action actionOnShowCompleted,
                     Action onHideCompleted) {
    SetUpParts();
    engine::RectTransform& rect = *rectTransform;
    // Finish whatever runs first: an interrupted hide completes (its actions run and it
    // deactivates the popup) before this show activates it, so the popup ends up shown.
    engine::DOKill(rect, true);
    if (fades_ && canvasGroup) engine::DOKill(*canvasGroup, true);

    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    everShown_ = true;
    gameObject().SetActive(true);
    rect.SetAnchoredPosition(ScreenRoot::GetPosBy(&rect, positionStart));

    engine::Tweener tween =
        fades_ && canvasGroup
            ? engine::DOFade(*canvasGroup, 1.0f, timeAnimationIn)
            : engine::DOAnchorPos(rect, engine::Vector2(0.0f, 0.0f), timeAnimationIn);
    engine::WeakRef<PopupBase> self(this);
    tween.SetUpdate(true)
        .SetDelay(timeDelayIn)
        .SetEase(easeIn)
        .OnStart([self, action = std::move(actionOnShowStart)] {
            if (action) action();
            if (!self) return;
            self->onShowStart.Invoke();
            if (self) self->_OnShowStart();
        })
        .OnComplete([self, action = std::move(actionOnShowCompleted)] {
            if (action) action();
            if (!self) return;
            self->onShowCompleted.Invoke();
            if (self) self->_OnShowCompleted();
        });

    actionOnHideCompleted = std::move(onHideCompleted);
    isShow = true;
}

void PopupBase::Hide(Action onCompleted, bool /*force*/) {
    SetUpParts();
    _OnHideStart();
    onHideStart.Invoke();
    isShow = false;

    engine::Tweener tween;
    if (fades_ && canvasGroup) {
        engine::DOKill(*canvasGroup, true);
        tween = engine::DOFade(*canvasGroup, 0.0f, timeAnimationOut);
    } else {
        engine::RectTransform& rect = *rectTransform;
        const engine::Vector2 target = ScreenRoot::GetPosBy(&rect, positionOut);
        engine::DOKill(rect, true);
        tween = engine::DOAnchorPos(rect, target, timeAnimationOut);
    }
    engine::WeakRef<PopupBase> self(this);
    tween.SetUpdate(true)
        .SetDelay(timeDelayOut)
        .SetEase(easeOut)
        .OnComplete([self, onCompleted = std::move(onCompleted)] {
            if (self) self->RunHideCompletion(onCompleted);
        });
}

void PopupBase::RunHideCompletion(const Action& onCompleted) {
    engine::WeakRef<PopupBase> self(this);
    // Taken before it runs, so an action that shows the popup again keeps the one it hands over.
    Action stored = std::move(actionOnHideCompleted);
    actionOnHideCompleted = nullptr;
    if (stored) stored();
    if (!self) return;
    onHideCompleted.Invoke();
    if (onCompleted) onCompleted();
    // A show run by one of the actions keeps the popup up.
    if (self && !isShow) gameObject().SetActive(false);
}
