#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/app/data/enums.h"
#include "game/app/shared/singleton.h"
#include "game/frontend/kit/route_flow_link.h"
#include "game/race/core/route_controller_link.h"
#include "platform/loop/routine.h"
#include "platform/scene/weak_ref.h"

struct CarData;
class GameData;
class UILoading;
class UIManager;
namespace Tolvane {
class AdmobNativeUI;
}

// The main scene's router: into a race and back to a menu, each through a content-scene swap
// under the loading screen, and the hand-over of a finished race to the result screens.
class RouteController : public PersistentSingleton<RouteController>,
                        public RouteFlowLink,
                        public RouteControllerLink {
public:
    static constexpr const char* kMainScene = "1_MainScene";

    static constexpr const char* kGarageScene = "2_Garage";
    std::string garaScene = kGarageScene;
    UILoading* loadingUI = nullptr;
    UIManager* uiManager = nullptr;
    GameData* dataManager = nullptr;  // the main scene's data manager
    std::vector<std::string> tracksuffixNames = {"day", "dusk", "fog", "night"};
    float timeLoading = 30.0f;
    bool completeInit = false;
    bool checkNetwork = false;
    bool checkingUpdate = false;
    // Starts analytics and remote settings with their success action; the analytics manager's
    // start when empty.
    std::function<void(std::function<void()>)> startAnalytics;
    // The home native banner panel; may be absent.
    engine::WeakRef<Tolvane::AdmobNativeUI> bannerAd;
    float _startTime = 0.0f;
    float _timeStartBanner = 0.0f;
    // Told of every race result handed over, after the result screens have been asked for.
    std::function<void(const std::vector<FakePlayerData>& rows, int rank, int coins, int cash)>
        raceHandedOver;

    int lastTrackIndex_ = -1;
    bool raceFirstTime = true;
    int lastLevel = 1;
    bool useSuggestion = true;

    // False when refused (offline, or a race start already under way); callers that spent
    // something for the race refund it then.
    bool OnRace(EventsType typeEvent) override;
    void OnRestartGame() override;
    void OnNext();
    void ShowHome() override;
    void OnShowSelectLevel(bool playAnimMode) override;
    void OnShowEvent() override;
    void OnCompleteLevel(std::vector<FakePlayerData> sortedList, int _playerRank,
                         int _coinColelcted, int _cashCollected) override;
    void OnBuyCar(const CarData& carmodel) override;
    void WinRewardScale(float /*scaleValue*/) {}
    void LogOnLose(int /*failLocation*/) override {}
    // The analytics level-up event with the current level and bike; nothing calls it yet.
    void LogLevelUp();

    // The scene of the next race; moves the suffix rotation.
    std::string raceScene();

    // The start of the game; run on the first frame.
    engine::Routine StartUpChain();
    // Gathers consent once per run and then starts the advert SDK.
    void RequestConsent();
    int consentRuns() const { return consentRuns_; }

    // The first screens after the start loading bar: no-internet notice, language or age
    // popup, the event dates, the daily check and home.
    void StartUIStup() override;
    void SetFirstWeekEvent();
    void CheckWeeklyEvent();
    void CheckDailyLogin();
    // Home, then the suggestion check after 0.25 s.
    void TutorialFunc();
    // The home suggestion check after `delay` seconds of game time.
    void CheckToShowTutorial(float delay);
    static constexpr const char* kEventWeekKey = "EventWeek";
    // Shows the rate popup once, from the settings' level on; nothing is saved here.
    void CheckToSoRateApp() override;
    int advertStarts() const { return advertStarts_; }

    // Whether the home native banner may show; writing it shows or hides the panel.
    bool ShowNativeBanner() const { return _nativebannerShowing; }
    void SetShowNativeBanner(bool show) override;
    // Asks for a native advert into the banner panel, or hides the panel when banners are off.
    void ShowNativeDefault();

    bool gameLoaded() const override { return gameLoaded_; }
    bool isOnRace() const override { return _isOnRace; }
    EventsType raceType() const override { return _typeEvent; }
    int lastTrackIndex() const override { return lastTrackIndex_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The home screen's suggestion check: at most one tutorial, else the upgrade-now popup
    // or the lucky wheel while suggestions are allowed.
    virtual void CheckHomeSuggestion();

    bool gameLoaded_ = false;

private:
    enum class Menu { Home, SelectLevel, Event };

    engine::Routine RaceLoad();
    engine::Routine BackToMenu(Menu menu, bool playAnimMode);
    void GoToMenu(Menu menu, bool playAnimMode);
    void OnFallbackLoaded(bool loaded);
    void PointListenerAtRouter();
    // The garage scene just loaded shows the player's bike on its stand.
    void ShowCurrentBikeInGarage();
    bool LevelRose() const;
    void ShowLevelUp(std::function<void()> onClosed);

    // Runs `startAds` once per run, whichever consent continuation comes first.
    engine::Routine StartAdsOnce(bool splash);
    void GatherConsent(bool splash);

    void AfterFirstPopup();
    void RefreshNativeBanner();
    bool BannersOn() const;
    void MoveEventWeek(bool firstStart);
    void ResetDailyValues();
    void ShowCalendar(std::function<void()> onClosed);

    bool dataLoaded_ = false;
    bool adsStarted_ = false;
    int consentRuns_ = 0;
    int advertStarts_ = 0;
    bool _isOnRace = false;
    bool _nativebannerShowing = true;
    EventsType _typeEvent = EventsType::None;
};
