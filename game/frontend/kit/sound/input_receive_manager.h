#pragma once

#include "game/app/shared/singleton.h"
#include "platform/math/vector2.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/ease.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class RouteFlowLink;
class SoundFX;

// Tap feedback outside races: a click over the user interface and a ripple at the touch.
// Tells the garage camera whether the current tap began on the user interface.
class InputReceiveManager : public Singleton<InputReceiveManager> {
public:
    // True until the first tap is handled, so the garage camera stays still until then.
    bool isOverUI = true;
    RouteFlowLink* routeController = nullptr;  // the registered router when not set
    engine::WeakRef<SoundFX> soundFX;          // the sound table when not set
    engine::WeakRef<engine::RectTransform> clickAnim;
    engine::WeakRef<engine::Canvas> canvas;
    // Lock-out after a click sound: the click clip's length once started.
    float clickTime = 1.0f;
    bool isClick = false;
    engine::Vector2 clickPos;
    engine::Vector2 uiPosition;
    engine::Ease easeType = engine::Ease::OutBack;

    // One click sound, then none until clickTime has passed.
    void Click();

    void Start() override;
    void Update() override;

private:
    void ShowRipple();
};
