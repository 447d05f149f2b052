/*
 * Runs the game's flow from start-up through menus and races and back. StartUpChain loads the
 * data, then the garage, then the UI, and only after that asks for consent, which in turn starts
 * the adverts. OnRace and GoToMenu are the two ways across: each shows the loading screen, starts
 * a coroutine that swaps the content scene, and hides the screen at its end. They share _isOnRace,
 * which OnRace needs false and GoToMenu needs true, so a repeated request is ignored while a swap
 * runs. StartUIStup walks the first screens as a chain of close callbacks ending at home or in a
 * race.
 */
#include "game/app/flow/route_controller.h"

#include <exception>
#include <memory>

#include "game/app/data/car_data.h"
#include "game/app/data/data_manager.h"
#include "game/app/data/game_data.h"
#include "game/app/data/player_helper.h"
#include "game/app/flow/event_week.h"
#include "game/app/flow/first_screen.h"
#include "game/app/flow/home_suggestion.h"
#include "game/app/flow/race_scene_name.h"
#include "game/app/flow/scene_helper.h"
#include "game/frontend/kit/popup_base.h"
#include "game/frontend/kit/sound/audio_listener_target.h"
#include "game/frontend/kit/sound/music_manager.h"
#include "game/frontend/screens/garage/garage_controller.h"
#include "game/frontend/screens/ui_loading.h"
#include "game/frontend/screens/ui_manager.h"
#include "game/services/admob_native.h"
#include "game/services/ads_controller.h"
#include "game/services/firebase_logger.h"
#include "game/services/firebase_manager.h"
#include "game/services/ump.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/loop/application.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/services/review.h"
#include "platform/storage/preferences.h"

void RouteController::Awake() {
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetVSyncCount(0);
    PersistentSingleton<RouteController>::Awake();
    // A router that did not become the registered instance stops here, so the two links go on
    // pointing at the first one.
    if (!IsRegistered()) return;
    RouteFlowLink::SetCurrent(this);
    RouteControllerLink::SetCurrent(this);
}

void RouteController::Start() {
    // Remembers an offline start; Update clears the flag the first time the network is reachable
    // and gathers consent then.
    if (!engine::Reachability::reachable()) checkNetwork = true;
    StartCoroutine(StartUpChain());
}

engine::Routine RouteController::StartUpChain() {
    raceFirstTime = true;
    useSuggestion = true;
    if (loadingUI) loadingUI->ShowLoading({}, timeLoading, 1.0f, "", true);

    // The cast gives null both for no data manager and for another kind of GameData. Only a
    // DataManager loads over several frames; another kind is loaded in one blocking call, and only
    // if it is not loaded yet.
    auto* manager = dynamic_cast<DataManager*>(dataManager);
    if (manager) {
        co_await StartCoroutine(manager->DoLoadData());
    } else if (dataManager && !dataManager->isLoaded) {
        dataManager->LoadData();
    }
    // Opens Update, which does nothing until now, so neither the consent retry nor the banner
    // refresh runs before the data step is over.
    dataLoaded_ = true;

    // The garage comes before ShowCurrentBikeInGarage, which needs that scene's controller, and
    // before InitGame, so the screens are set up with the garage load already finished.
    co_await StartCoroutine(SceneHelper::DOLoadScene(garaScene));
    ShowCurrentBikeInGarage();
    if (uiManager) co_await StartCoroutine(uiManager->InitGame(manager, this));

    MusicManager::ScaleVolume(1.0f, 1.5f);
    PointListenerAtRouter();
    co_await engine::WaitForSeconds(0.1f);

    // Consent does not wait on analytics: it also runs 2.5 s after this step.
    if (startAnalytics) {
        // The callback and the call after the 2.5 s wait both end in RequestConsent. Whichever
        // comes first does the work, and the other finds checkingUpdate set and returns.
        startAnalytics([this] { RequestConsent(); });
    } else if (auto* analytics = Tolvane::FirebaseManager::Instance()) {
        analytics->InitFirebase([this] { RequestConsent(); });
    }
    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(2.5f);
    RequestConsent();
    StartCoroutine(PlayerHelper::DoLoadPlayerFlag("FlagSave"));
    completeInit = true;
}

// checkingUpdate is set here and not cleared again in the router, which makes this a once-per-run
// latch. The retry in Update calls GatherConsent directly and so is not held back by it: a run
// that started offline can count two consent runs.
void RouteController::RequestConsent() {
    if (checkingUpdate) return;
    checkingUpdate = true;
    GatherConsent(true);
}

void RouteController::GatherConsent(bool splash) {
    ++consentRuns_;
    // StartAdsOnce is handed over as a continuation, so the adverts start from the consent step
    // rather than beside it.
    StartCoroutine(Tolvane::UMP::DOGatherConsent([this, splash] { return StartAdsOnce(splash); }));
}

engine::Routine RouteController::StartAdsOnce(bool splash) {
    co_await engine::WaitForSeconds(0.1f);
    // After an offline start both the start-up consent and the network's return may get
    // here; the advert SDK starts only once.
    if (adsStarted_) co_return;
    auto* ads = Tolvane::AdsController::Instance();
    // Without an adverts controller the routine leaves before adsStarted_ is set, so a later
    // consent run can still start the SDK.
    if (!ads) co_return;
    adsStarted_ = true;
    ++advertStarts_;
    if (splash) {
        ads->InitSplashInter();
    } else {
        ads->InitGoogleAds();
    }
}

// The network's return is handled once: checkNetwork is cleared before consent is gathered, or
// each later frame would start another consent run.
void RouteController::Update() {
    if (!dataLoaded_) return;
    if (checkNetwork && engine::Reachability::reachable()) {
        checkNetwork = false;
        GatherConsent(false);
    }
    RefreshNativeBanner();
}

bool RouteController::BannersOn() const {
    const auto* ads = Tolvane::AdsController::Instance();
    return ads && !ads->DisabledAds() && ads->UseAdmobBanner();
}

// Polled every frame, this asks for a new advert only when banners are in use, the panel is
// wanted, the daily check has set gameLoaded_ and the network is there.
void RouteController::RefreshNativeBanner() {
    auto* ads = Tolvane::AdsController::Instance();
    if (!ads || !ads->UseAdmobBanner() || !_nativebannerShowing || !gameLoaded_ ||
        !engine::Reachability::reachable())
        return;
    const float now = engine::Time::time();
    // The settings record in use: the player's copy once a fetch has replaced the defaults.
    const float every =
        dataManager ? dataManager->remoteConfig.TimeLoadNative : RemoteConfig{}.TimeLoadNative;
    // With _startTime at 100 and an interval of 30, a frame at 129.9 returns and one at 130 asks
    // again. The time is stored before the request, so a request that brings nothing still waits a
    // full interval before the next.
    if (now - _startTime < every) return;
    _startTime = now;
    ShowNativeDefault();
}

void RouteController::SetShowNativeBanner(bool show) {
    // The wish is stored even when there is no panel or banners are off, because
    // RefreshNativeBanner reads it later.
    _nativebannerShowing = show;
    Tolvane::AdmobNativeUI* panel = bannerAd.get();
    if (!panel) return;
    if (BannersOn() && show)
        panel->Show();
    else
        panel->Hide();
}

void RouteController::ShowNativeDefault() {
    Tolvane::AdmobNativeUI* panel = bannerAd.get();
    if (!panel) return;
    _timeStartBanner = engine::Time::time();
    // BannersOn is true only when the adverts controller exists, so its instance is used below
    // without another null check.
    if (BannersOn())
        Tolvane::AdsController::Instance()->RequestNative(Tolvane::NativeName::Native_Banner,
                                                          panel);
    else
        panel->Hide();
}

void RouteController::OnDestroy() {
    // A router that never registered leaves the links alone, and a registered one clears only
    // those that still point at itself, so destroying a duplicate cannot cut off the live router.
    if (IsRegistered()) {
        if (RouteFlowLink::Current() == this) RouteFlowLink::SetCurrent(nullptr);
        if (RouteControllerLink::Current() == this) RouteControllerLink::SetCurrent(nullptr);
    }
    PersistentSingleton<RouteController>::OnDestroy();
}

// Collects the stems as pointers into the data manager's records, which must stay in place until
// ChooseRaceScene returns. A stem left null stands for a missing level or stage. Each call can
// move the rotation, so call it once per race: with index 0 ("day") used last, a level stem "map3"
// gives "map3_dusk" and index 1 is stored.
std::string RouteController::raceScene() {
    RaceSceneStems stems;
    if (dataManager) {
        if (ModeLevelData* mode = dataManager->currentMode())
            if (const LevelData* level = mode->currentLevel()) stems.level = &level->sceneName;
        if (const EventLevelData* stage = dataManager->eventELevelDatas.currentLevel())
            stems.eventE = &stage->sceneName;
        if (const EventLevelData* stage = dataManager->eventFLevelDatas.currentLevel())
            stems.eventF = &stage->sceneName;
    }
    const RaceSceneChoice choice =
        ChooseRaceScene(_typeEvent, stems, tracksuffixNames, lastTrackIndex_);
    lastTrackIndex_ = choice.trackIndex;
    return choice.sceneName;
}

// The network is checked before _isOnRace, so an offline request shows the notice even while a
// race is under way. Both refusals come before any race state, level or loading screen is touched.
bool RouteController::OnRace(EventsType typeEvent) {
    _typeEvent = typeEvent;
    if (!engine::Reachability::reachable()) {
        if (uiManager) uiManager->ShowNoInternet({});
        return false;
    }
    if (_isOnRace) return false;
    // The waits below run on game time, which a pause left behind would hold at 0.
    if (uiManager) uiManager->ReleasePausedTime();
    // A rise not yet shown (the player raced on first) stays due for the next menu; the run's
    // first race starts from the saved level, whose rises earlier runs have shown.
    if (dataManager && dataManager->_player && (raceFirstTime || !LevelRose()))
        lastLevel = dataManager->_player->playerLevel;
    raceFirstTime = false;
    // Set before the coroutine starts, so a second request during the 0.25 s wait or the load is
    // refused.
    _isOnRace = true;
    if (uiManager) uiManager->HideTopBar();
    if (loadingUI) loadingUI->ShowLoading({}, 10.0f, 0.8f, "", false);
    StartCoroutine(RaceLoad());
    return true;
}

engine::Routine RouteController::RaceLoad() {
    co_await engine::WaitForSeconds(0.25f);
    // Counts races started, restarts included and whatever the outcome; totalWin rises only when
    // an ordinary race is handed over in OnCompleteLevel.
    if (dataManager && dataManager->_player) ++dataManager->_player->userData.totalPlay;
    if (uiManager) uiManager->SetUIActive(UIGameState::Ingame);
    const std::string scene = raceScene();
    engine::Log::Info("Load race scene: " + scene);
    co_await StartCoroutine(SceneHelper::DOLoadScene(scene, [this](bool loaded) {
        if (loaded) return;
        engine::Log::Warning("Race scene failed to load; loading " +
                             std::string(kFallbackRaceScene));
        // The fallback runs as its own coroutine, which RaceLoad does not wait for. RaceLoad goes
        // on to the music and its waits meanwhile, which is why it looks at _isOnRace again after
        // each one.
        StartCoroutine(SceneHelper::DOLoadScene(kFallbackRaceScene,
                                                [this](bool ok) { OnFallbackLoaded(ok); }));
    }));
    MusicManager::PlayRaceTrack();
    co_await engine::WaitForSeconds(0.5f);
    // A failed fallback has already turned back home under its own loading screen.
    if (!_isOnRace) co_return;
    if (loadingUI) loadingUI->SetProcess({}, 2.0f, 1.0f, "");
    // The wait is as long as the 2 s given to SetProcess, so the loading screen is hidden when
    // that time is up.
    co_await engine::WaitForSeconds(2.0f);
    if (!_isOnRace) co_return;
    if (loadingUI) loadingUI->HideLoading();
}

void RouteController::OnFallbackLoaded(bool loaded) {
    if (loaded) return;
    // No race scene at all: leave the race state and go home rather than strand the player.
    engine::Log::Error("Fallback race scene failed to load; back home");
    // _isOnRace is still true at this point, as GoToMenu requires. GoToMenu clears it, and that
    // tells a RaceLoad still waiting to stop. If the player has already left for a menu, the call
    // does nothing.
    ShowHome();
}

void RouteController::OnRestartGame() {
    // Cleared first, because OnRace refuses while it is set. The kind of race is kept, so an event
    // race restarts as the same event.
    _isOnRace = false;
    PointListenerAtRouter();
    OnRace(_typeEvent);
}

void RouteController::OnNext() {
    _isOnRace = false;
    // The next race is always an ordinary one, on the current level of the current mode.
    OnRace(EventsType::None);
}

void RouteController::ShowCurrentBikeInGarage() {
    GarageController* garage = GarageController::Instance();
    if (garage && dataManager) garage->OnSelectCar(dataManager->currentCar());
}

void RouteController::ShowHome() {
    GoToMenu(Menu::Home, false);
}

void RouteController::OnShowSelectLevel(bool playAnimMode) {
    GoToMenu(Menu::SelectLevel, playAnimMode);
}

void RouteController::OnShowEvent() {
    GoToMenu(Menu::Event, false);
}

// Only a race can be left this way: a second tap, or a call made while in a menu, returns at once.
// The flag is cleared before the swap, so the menu routine and a race load still waiting both see
// the race as over.
void RouteController::GoToMenu(Menu menu, bool playAnimMode) {
    if (!_isOnRace) return;
    _isOnRace = false;
    if (uiManager) uiManager->ReleasePausedTime();
    PointListenerAtRouter();
    if (loadingUI) loadingUI->ShowLoading({}, 2.0f, 1.0f, "", false);
    StartCoroutine(BackToMenu(menu, playAnimMode));
}

engine::Routine RouteController::BackToMenu(Menu menu, bool playAnimMode) {
    // Suggestions are allowed again on the way home, which also ends the hold that the first
    // calendar puts on them, and are switched off for the other menus.
    useSuggestion = menu == Menu::Home;
    // Garage failures leave the route going: the menus work without the garage.
    co_await StartCoroutine(SceneHelper::DOLoadScene(garaScene));
    MusicManager::PlayGarageTrack();
    ShowCurrentBikeInGarage();

    if (uiManager) {
        switch (menu) {
            case Menu::Home:
                uiManager->SetUIActive(UIGameState::Home);
                break;
            case Menu::SelectLevel:
                uiManager->UpdateTopBar(true, {}, "RACE", false, true);
                uiManager->ShowTopBar({});
                uiManager->SetUIActive(UIGameState::SelectLevel);
                break;
            case Menu::Event:
                uiManager->UpdateTopBar(true, {}, "EVENTS", false, true);
                uiManager->ShowTopBar({});
                // _typeEvent still holds the kind of the race just left. Any kind other than
                // EventE opens the EventF screen.
                uiManager->SetUIActive(_typeEvent == EventsType::EventE ? UIGameState::EventE
                                                                        : UIGameState::EventF);
                break;
        }
    }
    if (loadingUI) loadingUI->SetProcess({}, 2.0f, 1.0f, "");
    co_await engine::WaitForSeconds(2.0f);
    if (loadingUI) loadingUI->HideLoading();

    if (menu == Menu::Home) {
        auto suggestionLater = [this] { CheckToShowTutorial(0.25f); };
        // On the home route the suggestion check is started from the level-up popup's close
        // callback, so the two do not open over each other. With no rise it is started directly.
        if (LevelRose()) {
            ShowLevelUp([this, suggestionLater] {
                if (uiManager) uiManager->UpdateMoney();
                suggestionLater();
            });
        } else {
            suggestionLater();
        }
        co_return;
    }
    if (menu == Menu::SelectLevel && playAnimMode && uiManager) uiManager->PlayAnimMode();
    // The other menus get one more second before the popup and no suggestion check. The player may
    // start a race within it, which ShowLevelUp checks for.
    co_await engine::WaitForSeconds(1.0f);
    if (LevelRose())
        ShowLevelUp([this] {
            if (uiManager) uiManager->UpdateMoney();
        });
}

bool RouteController::LevelRose() const {
    return dataManager && dataManager->_player && dataManager->_player->playerLevel > lastLevel;
}

void RouteController::ShowLevelUp(std::function<void()> onClosed) {
    // The menu's wait can end after the player has gone into another race: the popup waits
    // for the next menu rather than open over the race.
    if (_isOnRace) return;
    // Marks the rise as shown before the popup opens, so LevelRose turns false at once and the
    // same rise is not offered again at the next menu.
    if (dataManager && dataManager->_player) lastLevel = dataManager->_player->playerLevel;
    if (!uiManager || !uiManager->popupLevelUp) {
        if (onClosed) onClosed();
        return;
    }
    uiManager->ShowLevelUp(std::move(onClosed));
}

// The router belongs to the persistent main scene, so a listener target following it survives the
// unloading of a race scene. A throw from LookTarget is only logged, so the scene change that
// called this still goes on.
void RouteController::PointListenerAtRouter() {
    if (!AudioListenerTarget::IsExist()) return;
    try {
        AudioListenerTarget::LookTarget(&transform(), true);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Audio listener: ") + error.what());
    }
}

void RouteController::OnCompleteLevel(std::vector<FakePlayerData> sortedList, int _playerRank,
                                      int _coinColelcted, int _cashCollected) {
    // Event races return from this branch before totalWin is touched. A missing stage or level is
    // passed to the result screen as null.
    if (_typeEvent == EventsType::EventE || _typeEvent == EventsType::EventF) {
        const EventLevelData* stage = nullptr;
        if (dataManager)
            stage = _typeEvent == EventsType::EventE ? dataManager->eventELevelDatas.currentLevel()
                                                     : dataManager->eventFLevelDatas.currentLevel();
        if (uiManager)
            uiManager->ShowCompleteEvent(stage, sortedList, _coinColelcted, _cashCollected);
        // The rank goes only to this hook; the result screens get the sorted rows instead.
        if (raceHandedOver) raceHandedOver(sortedList, _playerRank, _coinColelcted, _cashCollected);
        return;
    }
    const LevelData* level = nullptr;
    if (dataManager) {
        if (dataManager->_player) ++dataManager->_player->userData.totalWin;
        if (ModeLevelData* mode = dataManager->currentMode()) level = mode->currentLevel();
    }
    if (uiManager) uiManager->ShowComplete(level, sortedList, _coinColelcted, _cashCollected);
    if (raceHandedOver) raceHandedOver(sortedList, _playerRank, _coinColelcted, _cashCollected);
}

void RouteController::OnBuyCar(const CarData& carmodel) {
    // Makes the bought bike the current one in the player record in memory; nothing is saved here.
    if (dataManager && dataManager->_player) dataManager->_player->currentCarIndex = carmodel.id;
}

void RouteController::LogLevelUp() {
    if (!dataManager) return;
    const ModeLevelData* mode = dataManager->currentMode();
    const CarData* car = dataManager->currentCar();
    // A missing mode or bike is logged as 0.
    Tolvane::FirebaseLogger::LevelUp(mode ? mode->currentLevelIndex : 0, car ? car->id : 0);
}

// The no-internet notice does not hold up the start: the chain goes on behind it. At most one of
// the two popups is opened here, and both closing and skipping it lead to AfterFirstPopup. Without
// a player record the chain is cut short to home.
void RouteController::StartUIStup() {
    if (!engine::Reachability::reachable() && uiManager) uiManager->ShowNoInternet({});
    PlayerModel* player = dataManager && dataManager->_player ? &*dataManager->_player : nullptr;
    if (!player) {
        TutorialFunc();
        return;
    }
    FirstScreenPlayer view;
    view.chooseLang = player->chooseLang;
    view.chooseAge = player->chooseAge;
    switch (ChooseFirstPopup(view)) {
        // A popup the main scene does not have counts as closed at once, so the start goes on.
        case FirstPopup::Language:
            if (uiManager && uiManager->pupSelectLanguage) {
                uiManager->ShowLanguePopup([this] { AfterFirstPopup(); });
                return;
            }
            break;
        case FirstPopup::Age:
            if (uiManager && uiManager->pupSelectAge) {
                uiManager->ShowChooseAgePopup([this] { AfterFirstPopup(); });
                return;
            }
            break;
        case FirstPopup::None:
            break;
    }
    AfterFirstPopup();
}

void RouteController::AfterFirstPopup() {
    // This has to run before CheckDailyLogin, since closing the first calendar clears firstOpen,
    // and ShowCalendar closes at once when there is no calendar. After that the first-week reset
    // would no longer apply.
    SetFirstWeekEvent();
    CheckDailyLogin();
    CheckWeeklyEvent();
    if (!dataManager || !dataManager->_eventData) return;
    const EventData& events = *dataManager->_eventData;
    const engine::DateTime now = engine::CurrentClock().Now();
    // Worked out after the weekly check, so the states follow the moved dates. The two windows lie
    // back to back: event F starts at the moment event E ends, and there is no start date stored
    // for F.
    dataManager->eventELevelDatas.statusEvent =
        EventWindowState(events.timeStartEventE, events.timeEndEventE, now);
    dataManager->eventFLevelDatas.statusEvent =
        EventWindowState(events.timeEndEventE, events.timeEndEventF, now);
}

void RouteController::SetFirstWeekEvent() {
    if (!dataManager || !dataManager->_player || !dataManager->_player->firstOpen) return;
    MoveEventWeek(true);
}

void RouteController::CheckWeeklyEvent() {
    MoveEventWeek(false);
}

// Brings the event dates up to the present and keeps the week number in step. On a first start
// this runs twice: first with firstStart, which resets the week to 1, then as the ordinary weekly
// check, which reads that 1 back.
void RouteController::MoveEventWeek(bool firstStart) {
    if (!dataManager || !dataManager->_eventData) return;
    EventData& events = *dataManager->_eventData;
    const int stored = firstStart ? 1 : engine::PlayerPrefs::GetInt(kEventWeekKey, 1);
    const EventWeekResult week =
        AdvanceEventWeek({events.timeStartEventE, events.timeEndEventE, events.timeEndEventF},
                         stored, engine::CurrentClock().Now());
    // A first start counts from week 1 wherever the default dates lie.
    dataManager->currentWeek = firstStart ? 1 : week.currentWeek;
    engine::PlayerPrefs::SetInt(kEventWeekKey, dataManager->currentWeek);
    // The week number is written on every call, but an ordinary call that moved no week stops here
    // and leaves dates and save alone. A first start goes on even with 0 weeks moved, so its dates
    // are saved.
    if (week.weeksMoved < 1 && !firstStart) return;
    events.timeStartEventE = week.dates.startE;
    events.timeEndEventE = week.dates.endE;
    events.timeEndEventF = week.dates.endF;
    // The moved dates are saved with the player record, so a crash cannot lose them.
    dataManager->Save(true);
}

void RouteController::ResetDailyValues() {
    // Needs a player record; CheckDailyLogin has checked for one before calling. The values are
    // set, not added to, so unused ones do not pile up: 3 free spins left over become 1. Saving is
    // left to others.
    PlayerModel& player = *dataManager->_player;
    player.spinCount = 0;
    player.freeSpin = 1;
    player.freeGold = true;
    player.freeFlipImage = 1;
    player.canClaimDailyReward = true;
}

void RouteController::CheckDailyLogin() {
    // Lets RefreshNativeBanner start working, even when there is no player record and the rest of
    // the check is skipped.
    gameLoaded_ = true;
    if (auto* ads = Tolvane::AdsController::Instance()) {
        ads->gameLoaded = true;
        if (ads->UseAdmobBanner()) {
            _nativebannerShowing = true;
            // The first advert is asked for right away, and restarting the interval here keeps the
            // next Update from asking for a second one.
            _startTime = engine::Time::time();
            ShowNativeDefault();
        } else {
            ads->ShowSmallBanner();
        }
    }
    if (!dataManager || !dataManager->_player) {
        TutorialFunc();
        return;
    }
    PlayerModel& player = *dataManager->_player;
    FirstScreenPlayer view;
    view.canClaimDailyReward = player.canClaimDailyReward;
    view.dayLogin = player.dayLogin;
    view.lastLogin = player.lastLogin;
    switch (ChooseDailyScreen(view, engine::CurrentClock().UtcNow())) {
        case DailyScreen::Home:
            TutorialFunc();
            return;
        case DailyScreen::FirstCalendar:
            ResetDailyValues();
            // Holds back the upgrade-now popup and the lucky wheel after the first calendar until
            // BackToMenu goes home; tutorials may still show.
            useSuggestion = false;
            ShowCalendar([this] {
                // The record is fetched again because this runs when the calendar closes, long
                // after the reference above has gone out of scope.
                PlayerModel& closing = *dataManager->_player;
                // The old value is copied before the flag is cleared, since the choice between
                // race and home below still needs it.
                const bool firstOpen = closing.firstOpen;
                if (firstOpen) {
                    closing.firstOpen = false;
                    // The mode is switched before currentMode is asked for, so that the level
                    // index is set on the mode just chosen.
                    dataManager->currentModeType = MODETYPE::Easy;
                    if (ModeLevelData* mode = dataManager->currentMode())
                        mode->currentLevelIndex = 1;
                    dataManager->Save(false);
                }
                // The connection is part of the choice because OnRace refuses offline without
                // opening any menu; TutorialFunc opens home instead.
                if (RaceAfterFirstCalendar(firstOpen, engine::Reachability::reachable())) {
                    OnRace(EventsType::None);
                } else {
                    TutorialFunc();
                }
            });
            return;
        case DailyScreen::Calendar:
            ResetDailyValues();
            ShowCalendar([this] { TutorialFunc(); });
            return;
    }
    TutorialFunc();
}

void RouteController::ShowCalendar(std::function<void()> onClosed) {
    // Without the calendar in the main scene the start goes on as if it had closed at once.
    if (!uiManager || !uiManager->popupDailyReward) {
        // Called without a check, so onClosed must not be empty: calling an empty std::function
        // throws. ShowLevelUp, in contrast, accepts an empty one.
        onClosed();
        return;
    }
    uiManager->ShowDailyLogin(std::move(onClosed));
}

void RouteController::TutorialFunc() {
    if (uiManager) uiManager->SetUIActive(UIGameState::Home);
    CheckToShowTutorial(0.25f);
}

void RouteController::CheckToShowTutorial(float delay) {
    // The lambda captures nothing on purpose. It is a temporary that is gone once this statement
    // ends, while its coroutine is still waiting; captures would die with it, but parameters are
    // copied into the coroutine frame and last.
    StartCoroutine([](RouteController* self, float wait) -> engine::Routine {
        co_await engine::WaitForSeconds(wait);
        self->CheckHomeSuggestion();
    }(this, delay));
}

void RouteController::CheckHomeSuggestion() {
    // Without the screens nothing could show, so no tutorial is used up.
    if (!uiManager || !dataManager || !dataManager->_player) return;
    // Decided at the end of the delay rather than when it was asked for, so it uses the data and
    // the useSuggestion value of that moment.
    const HomeSuggestion suggestion = DecideHomeSuggestion(*dataManager, useSuggestion);
    switch (suggestion.show) {
        case HomeSuggestionShow::Nothing:
            return;
        case HomeSuggestionShow::UpgradeTutorial:
            uiManager->TutorialUpgrade();
            return;
        case HomeSuggestionShow::HelmetTutorial:
            uiManager->TutorialPlate(suggestion.itemId);
            return;
        case HomeSuggestionShow::FreeGoldTutorial:
            uiManager->TutorialFreeGold();
            return;
        case HomeSuggestionShow::BuyBikeTutorial:
            uiManager->TutorialBuyCar(suggestion.itemId);
            return;
        case HomeSuggestionShow::UpgradeNow:
            uiManager->ShowUpgradeNow([this] { uiManager->SetUIActive(UIGameState::Garage); }, {});
            return;
        case HomeSuggestionShow::LuckyWheel:
            uiManager->ShowSpin({});
            return;
    }
}

void RouteController::CheckToSoRateApp() {
    if (!dataManager || !dataManager->_player) return;
    PlayerModel& player = *dataManager->_player;
    if (!player.canShowRate) return;
    // The setting is a float, hence the cast. With 5 set, level 4 returns and level 5 goes on.
    // Returning here leaves canShowRate set, so a later call tries again.
    if (static_cast<float>(player.playerLevel) < dataManager->remoteConfig.LevelToShowRate) return;
    player.canShowRate = false;
    if (uiManager) uiManager->ShowRate({});
}
