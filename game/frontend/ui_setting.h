#pragma once

#include "game/frontend/popup_base.h"

class DataManager;
class RouteController;
class UIManager;

// Opened from home: the music and sound controls and the control, language and quality
// choosers.
class UISetting : public PopupBase {
public:
    DataManager* dataManager = nullptr;
    RouteController* routeController = nullptr;
    UIManager* uiManager = nullptr;

    void Init(DataManager* data, RouteController* router, UIManager* ui);
    void _OnShowStart() override;
};
