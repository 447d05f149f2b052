#pragma once

#include "game/frontend/kit/popup_base.h"
#include "platform/scene/weak_ref.h"

class RouteControllerLink;
class UIGameplay;

// The race screen of the main UI. It has no look of its own: showing it shows the race's
// display, hiding it (the pause screen, the result) hides the display.
class UIIngame : public PopupBase {
public:
    engine::WeakRef<UIGameplay> uiGameplay;
    RouteControllerLink* routeController = nullptr;

    void Awake() override;
    void Init(RouteControllerLink* _routeController);
    void _OnShowStart() override;
    void _OnHideStart() override;

private:
    UIGameplay* Display();
};
