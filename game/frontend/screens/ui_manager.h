#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/app/data/fake_player_data.h"
#include "game/frontend/kit/popup_base.h"
#include "game/frontend/kit/popup_motion.h"
#include "game/frontend/kit/screen_root.h"
#include "game/frontend/kit/ui_game_state.h"
#include "game/frontend/screens/home_tutorials.h"
#include "platform/loop/routine.h"
#include "platform/math/vector2.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class DataManager;
class GameData;
class UIComplete;
class RouteController;
class UIToast;
class UITopbar;
class UIHome;
class UIPopupBuyCar;
class UIPopupLevelUp;
class UIPopupSelectMap;
class UISelectLevel;
struct EventLevelData;
struct LevelData;

// What the upgrade suggestion popup takes before it shows: the action of its upgrade button.
class UpgradeNowTarget {
public:
    virtual ~UpgradeNowTarget() = default;
    virtual void InitAction(std::function<void()> onUpgrade) = 0;
};

// The UI root of the main scene: the registry of full screens with the one active screen, the
// popups that open over it, the result sequence and the pause switch.
class UIManager : public engine::Component, public ScreenRoot {
public:
    ~UIManager() override;

    static UIManager* Instance() { return instance_.get(); }
    static engine::Transform* RootTransform() { return rootTransform_.get(); }
    static engine::RectTransform* RootRectTransform();

    // The registry, filled by InitGame from gameUI.
    std::map<UIGameState, engine::WeakRef<PopupBase>> gameStatesUI;
    // Every screen to register.
    std::vector<engine::WeakRef<PopupBase>> gameUI;
    UIGameState lastStateActive = UIGameState::NONE;

    // Popups over the active screen, wired when the scene is built; the toast and the top bar
    // are also found at start-up when not wired.
    engine::WeakRef<UIToast> toast;
    engine::WeakRef<PopupBase> pupSelectLanguage;
    engine::WeakRef<PopupBase> pupSelectAge;
    engine::WeakRef<PopupBase> popupDailyReward;
    engine::WeakRef<PopupBase> popupRate;
    engine::WeakRef<PopupBase> popupSpin;
    engine::WeakRef<UITopbar> popupTopBar;
    engine::WeakRef<PopupBase> popupNoInternet;
    engine::WeakRef<UIPopupLevelUp> popupLevelUp;
    engine::WeakRef<PopupBase> popupFreeGold;
    engine::WeakRef<PopupBase> popupUpgradeNow;
    engine::WeakRef<UIPopupSelectMap> popupSelectMap;
    engine::WeakRef<UIPopupBuyCar> popupBuyCar;
    // The overlay of the home tutorials; found at start-up when not wired.
    engine::WeakRef<HomeTutorials> tutorialHome;

    // Typed screens, filled from the registry at start-up.
    engine::WeakRef<UIHome> uiHome;
    engine::WeakRef<UISelectLevel> uiSelectLevel;
    engine::WeakRef<UIComplete> uiComplete;

    GameData* _dataManager = nullptr;  // the main scene's data manager
    // Set by whoever builds screens above this layer (the reward screens): run by InitGame
    // once the registry is filled, to hand them their partners.
    std::function<void(UIManager&)> initBuiltScreens;

    // A second root destroys itself; the first stays the instance.
    void Awake() override;
    // Covers the game with the loading screen while an app-open advert is awaited.
    void Start() override;
    void OnDestroy() override;

    // The start-up routine, run once after the garage scene has loaded.
    engine::Routine InitGame(DataManager* dataManager, RouteController* _routeController);

    // Hides the active screen and shows `_state`; ignored (no action runs) when `_state` is not
    // registered or already active.
    void SetUIActive(UIGameState _state, Action onShowStart = {}, Action onComplete = {},
                     Action onHideComplete = {});
    // Hides the active screen; nothing when none is active.
    void HideCurrentState();
    bool isRace() const { return lastStateActive == UIGameState::Ingame; }

    void ShowTopBar(Action onHide);
    void HideTopBar();
    void UpdateTopBar(bool _showBack, Action onBack, const std::string& _title, bool onlyShowMoney,
                      bool showNameUI);
    // Puts the player's balances into the top bar's counters.
    void UpdateMoney();
    void SetTouch(bool value);
    void OnShopTopBar(Action onShop);
    void OnInforTopBar(Action onInfor);

    // The result sequence after a race: the active screen goes, 3 s of game time pass, the
    // "Complete" interstitial runs when switched on, then the result screen shows, once.
    void ShowComplete(const LevelData* _level, const std::vector<FakePlayerData>& sortedList,
                      int _coinColelcted, int _cashCollected);
    void ShowCompleteEvent(const EventLevelData* _level,
                           const std::vector<FakePlayerData>& sortedList, int _coinColelcted,
                           int _cashCollected);

    // Each shows its popup with `onHide` as the hide continuation, when the popup exists.
    void ShowLanguePopup(Action onHide);
    void ShowChooseAgePopup(Action onHide);
    void ShowDailyLogin(Action onHide);
    void ShowSpin(Action onHide);
    void ShowNoInternet(Action onHide);
    void ShowFreeGold(Action onHide);
    void ShowBuyCar(Action onHide);
    void ShowRate(Action onHide);
    // Pays the level-up reward into the popup, plays the level-up sound and shows it.
    void ShowLevelUp(Action onHide);
    // Forwarded to the shop: its next show keeps the bike chosen here.
    void showCarShop();
    void SelectCarFromGarage(int carId);
    // The upgrade suggestion with the action of its upgrade button.
    void ShowUpgradeNow(Action onUpgrade, Action onHide);
    // The map choice; `onClose` runs when the player closes it without choosing.
    void ShowSelectMap(Action onClose, Action onHide);
    // The home tutorials, forwarded to the overlay; nothing without one.
    void TutorialUpgrade();
    void TutorialPlate(int _id);
    void TutorialFreeGold();
    void TutorialBuyCar(int _id);
    // The mode highlight of the level-selection screen.
    void PlayAnimMode();

    // The loading screen: after hiding the active screen; without hiding it; and the cover
    // while an app-open advert is awaited (true) or after the wait (false, 0.25 s later).
    void ShowLoading(Action onDone, float value, float amount, bool _istartGame);
    void ShowLoadingOpenAds(Action onDone, float value, float amount);
    void LoadingAds(bool active);

    // True shows the pause screen; false goes back to the race screen when a race display
    // exists, and does nothing otherwise.
    void OnPauseGame(bool _isPause) override;
    // A route leaving the race starts: the pause screen, when up, gives the time back first.
    void ReleasePausedTime();

protected:
    engine::RectTransform* rootRect() const override { return RootRectTransform(); }

private:
    engine::Routine ResultSequence();
    void FindUnwiredPopups();
    void RegisterScreens();
    void HidePopups();
    // The home and level-selection screens and the race popups get their partners.
    void InitHomeAndRacePopups();
    // The screens of the layers above, each by its start-up link, and the upgrade suggestion.
    void InitScreensAbove();
    static void ShowPopup(PopupBase* popup, Action onHide);

    static inline engine::WeakRef<UIManager> instance_;
    static inline engine::WeakRef<engine::Transform> rootTransform_;
    static inline engine::WeakRef<engine::RectTransform> rootRectTransform_;
};
