#pragma once

#include <map>

#include "game/frontend/ui_game_state.h"

class UIIngame;
class UIManager;
class UIPlaceholderScreen;
class UIToast;
class UITopbar;

// What BuildMainUI made; everything is owned by the runtime.
struct MainUI {
    UIManager* manager = nullptr;
    UITopbar* topBar = nullptr;
    UIToast* toast = nullptr;
    std::map<UIGameState, UIPlaceholderScreen*> screens;  // every id but Ingame
    UIIngame* ingame = nullptr;  // the race screen: shows the race's own display
};

// The main scene's UI: a screen-space canvas laid out for 1280 x 720, the UI root with every
// full screen (placeholders until the real screens exist) in its screen list, the top bar and
// the toast, none of them up before it is shown. Call inside a BuildScope; run
// UIManager::InitGame afterwards.
MainUI BuildMainUI();
