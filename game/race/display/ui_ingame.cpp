/*
 * Ties the race screen's show and hide events to the race display, which it looks up again
 * whenever its weak reference is empty.
 */
#include "game/race/display/ui_ingame.h"

#include "game/race/display/ui_gameplay.h"

void UIIngame::Awake() {
    state = UIGameState::Ingame;
    PopupBase::Awake();
}

UIGameplay* UIIngame::Display() {
    // The display comes and goes with each race scene.
    if (!uiGameplay) uiGameplay = UIGameplay::Instance();
    return uiGameplay.get();
}

void UIIngame::Init(RouteControllerLink* _routeController) {
    routeController = _routeController;
    if (UIGameplay* display = Display()) display->Init(_routeController);
}

void UIIngame::_OnShowStart() {
    if (UIGameplay* display = Display()) {
        // The display may have been created after Init ran, so the stored controller is handed
        // over again.
        if (routeController) display->Init(routeController);
        display->SetDisplayVisible(true);
    }
}

void UIIngame::_OnHideStart() {
    if (UIGameplay* display = Display()) display->SetDisplayVisible(false);
}
