#pragma once

#include <map>

#include "game/frontend/kit/ui_game_state.h"
#include "game/frontend/screens/home_ui_builder.h"
#include "game/frontend/screens/rewards/rewards_ui_builder.h"

class UIIngame;
class PopupBase;
class UIComplete;
class PupAge;
class TutorialHome;
class UILanguage;
class UILoading;
class UIManager;
class UIPause;
class UIPlaceholderScreen;
class UIPopupNoInternet;
class UIPopupRate;
class UISetting;
class UIToast;
class UITopbar;
namespace Tolvane {
class AdmobNativeUI;
}

// What BuildMainUI made; everything is owned by the runtime.
struct MainUI {
    UIManager* manager = nullptr;
    UITopbar* topBar = nullptr;
    UIToast* toast = nullptr;
    UIComplete* complete = nullptr;
    // For the router's `loadingUI`.
    UILoading* loadingUI = nullptr;
    UIPause* pause = nullptr;
    UISetting* setting = nullptr;
    UIPopupRate* rate = nullptr;
    UIPopupNoInternet* noInternet = nullptr;
    UILanguage* language = nullptr;
    PupAge* age = nullptr;
    TutorialHome* tutorialHome = nullptr;
    // For the router's `bannerAd`.
    Tolvane::AdmobNativeUI* nativeBanner = nullptr;
    // Every full screen by id, and those still standing in for screens not built yet.
    std::map<UIGameState, PopupBase*> screens;
    std::map<UIGameState, UIPlaceholderScreen*> placeholders;
    HomeUI home;
    RewardsUI rewards;           // the events, card game, calendar, free chest and wheel
    UIIngame* ingame = nullptr;  // the race screen: shows the race's own display
};

// The main scene's UI: a screen-space canvas laid out for 1280 x 720, the UI root with every
// full screen in its screen list (placeholders where the real screen is not built yet), the
// top bar, the rate and no-internet popups, the loading screen, the toast and the pause key,
// none of them up before it is shown. Call inside a BuildScope; run UIManager::InitGame
// afterwards.
MainUI BuildMainUI();
