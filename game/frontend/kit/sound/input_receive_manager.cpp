/*
 * Watches for new touches in the menus and answers each with a ripple, plus a click sound when it
 * lands on the user interface. Update does the filtering and records the touch, Click plays the
 * sound and holds a lock for clickTime, and ShowRipple animates the marker at clickPos.
 */
#include "game/frontend/kit/sound/input_receive_manager.h"

#include "game/app/shared/helpers.h"
#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/virtual_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

void InputReceiveManager::Start() {
    // Looked up once; if no router is set or registered by now, Update does nothing until one is
    // assigned.
    if (!routeController) routeController = RouteFlowLink::Current();
    if (!soundFX) soundFX = SoundFX::Instance();
    isClick = false;
    // Half a second stands in when there is no click clip to measure.
    clickTime = (soundFX && soundFX->click) ? soundFX->click->length() : 0.5f;
}

void InputReceiveManager::Update() {
    if (!routeController || !routeController->gameLoaded() || routeController->isOnRace()) return;
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    // Only the frame in which the first finger lands counts, so holding or dragging does not
    // repeat the feedback.
    if (touch.phase != engine::TouchPhase::Began) return;
    clickPos = touch.position;
    if (Helpers::isOverUI()) {
        isOverUI = true;
        Click();
    } else {
        isOverUI = false;
    }
    ShowRipple();
}

void InputReceiveManager::Click() {
    if (isClick) return;
    isClick = true;
    if (soundFX) soundFX->ClickSnd(engine::Vector3::zero(), 20.0f);
    engine::WeakRef<InputReceiveManager> self(this);
    engine::DOVirtual::DelayedCall(
        clickTime,
        [self] {
            if (!self) return;
            // Both flags are released together: when the lock ends, the tap no longer counts as
            // being over the user interface.
            self->isClick = false;
            self->isOverUI = false;
        },
        false);
}

void InputReceiveManager::ShowRipple() {
    if (!clickAnim || !canvas) return;
    auto* canvasRect = canvas->GetComponent<engine::RectTransform>();
    if (!canvasRect) return;
    // Screen-space canvases map screen pixels straight onto their plane.
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, clickPos,
                                                                     uiPosition);
    engine::RectTransform& ripple = *clickAnim;
    ripple.transform().SetLocalScale(engine::Vector3::zero());
    ripple.gameObject().SetActive(true);
    ripple.SetAnchoredPosition(uiPosition);
    // A quick second tap must stop the earlier ripple's tween, or its completion would hide the
    // marker while the new ripple is still growing.
    engine::DOKill(ripple.transform());
    engine::WeakRef<engine::RectTransform> weak(&ripple);
    engine::DOScale(ripple.transform(), 1.0f, 0.25f)
        .SetUpdate(true)
        .SetEase(easeType)
        .OnComplete([weak] {
            if (weak) weak->gameObject().SetActive(false);
        });
}
