/*
 * Keeps one full screen active at a time and opens loading, results and pause around it. InitGame
 * fills the registry from gameUI, hands the screens their partners and hides everything; from then
 * on SetUIActive and HideCurrentState are what move lastStateActive. Partners are reached through
 * weak references or Current() and Instance() lookups, tested before use, so a missing screen,
 * router or advert controller usually means the step is skipped. The result sequence runs as a
 * coroutine, while a pause is an ordinary switch between the Pause and Ingame screens.
 */
#include "game/frontend/screens/ui_manager.h"

#include <memory>

#include "game/app/data/data_manager.h"
#include "game/frontend/kit/ads_gateway.h"
#include "game/frontend/kit/race_display_link.h"
#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/kit/ui_toast.h"
#include "game/frontend/screens/screen_links.h"
#include "game/frontend/screens/ui_complete.h"
#include "game/frontend/screens/ui_home.h"
#include "game/frontend/screens/ui_loading.h"
#include "game/frontend/screens/ui_pause.h"
#include "game/frontend/screens/ui_popup_buy_car.h"
#include "game/frontend/screens/ui_popup_level_up.h"
#include "game/frontend/screens/ui_popup_select_map.h"
#include "game/frontend/screens/ui_select_level.h"
#include "game/frontend/screens/ui_topbar.h"
#include "game/services/ads_controller.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/tween/virtual_tweens.h"
#include "platform/ui/rect_transform.h"

void UIManager::Awake() {
    UIManager* existing = instance_.get();
    if (existing && existing != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    ScreenRoot::SetCurrent(this);
    // The roots are static weak references, so they are filled only when empty; a reference to a
    // destroyed root tests as empty and is replaced here.
    if (!rootTransform_) rootTransform_ = &transform();
    if (!rootRectTransform_) rootRectTransform_ = GetComponent<engine::RectTransform>();
}

void UIManager::Start() {
    if (Tolvane::AdsController* ads = Tolvane::AdsController::Instance()) {
        // The controller keeps this callback and may outlive the root, so it captures a weak
        // reference and does nothing once the root has gone.
        engine::WeakRef<UIManager> self(this);
        ads->OnAppOpenLoad = [self](bool active) {
            if (self) self->LoadingAds(active);
        };
    }
}

void UIManager::OnDestroy() {
    // The comparison matters for a second root: it is destroyed from Awake and must not clear the
    // registration of the first.
    if (instance_.get() == this) instance_.reset();
    if (ScreenRoot::Current() == this) ScreenRoot::SetCurrent(nullptr);
}

UIManager::~UIManager() {
    if (ScreenRoot::Current() == this) ScreenRoot::SetCurrent(nullptr);
}

void UIManager::ShowLoading(Action onDone, float value, float amount, bool _istartGame) {
    // This also sets lastStateActive to NONE, so after loading SetUIActive accepts even the screen
    // that was up before. `value` is passed on as the loading screen's duration.
    HideCurrentState();
    if (UILoading* loading = UILoading::instance())
        loading->ShowLoading(std::move(onDone), value, amount, "", _istartGame);
}

// Leaves lastStateActive alone, so the screen under the cover is still the active one when the
// cover goes.
void UIManager::ShowLoadingOpenAds(Action onDone, float value, float amount) {
    if (UILoading* loading = UILoading::instance())
        loading->ShowLoading(std::move(onDone), value, amount, "", false);
}

void UIManager::LoadingAds(bool active) {
    if (active) {
        const Tolvane::AdsController* ads = Tolvane::AdsController::Instance();
        // The cover lasts as long as the controller's own wait, or 1 s without a controller. It
        // gets no continuation, because LoadingAds(false) takes it away.
        ShowLoadingOpenAds({}, ads ? ads->TimeLoadOpenAds() : 1.0f, 1.0f);
        if (RouteFlowLink* router = RouteFlowLink::Current()) router->SetShowNativeBanner(false);
        return;
    }
    // Both partners are looked up when the delay ends, not captured now, since either may have
    // gone in those 0.25 s.
    engine::DOVirtual::DelayedCall(0.25f, [] {
        if (RouteFlowLink* router = RouteFlowLink::Current()) router->SetShowNativeBanner(true);
        if (UILoading* loading = UILoading::instance()) loading->HideLoading();
    });
}

engine::RectTransform* UIManager::RootRectTransform() {
    // Cached on first use; a root of an earlier run that is gone is looked up again.
    if (!rootRectTransform_ && instance_) {
        rootTransform_ = &instance_->transform();
        rootRectTransform_ = instance_->GetComponent<engine::RectTransform>();
    }
    // Still empty when there is no instance to look the root up in.
    return rootRectTransform_.get();
}

// The order counts: the registry must be filled before the Init steps, which look screens up in
// it, and initBuiltScreens runs after them. Clearing first lets a repeated run register from
// scratch.
engine::Routine UIManager::InitGame(DataManager* dataManager, RouteController* /*router*/) {
    _dataManager = dataManager;
    gameStatesUI.clear();
    FindUnwiredPopups();
    RegisterScreens();
    // In registration order, as the screens were listed.
    for (const auto& entry : gameUI) {
        PopupBase* screen = entry.get();
        if (!screen || screen->state == UIGameState::NONE) continue;
        // Only the screen that holds its id is hidden here; one left out as a duplicate fails the
        // pointer comparison.
        if (auto found = gameStatesUI.find(screen->state);
            found != gameStatesUI.end() && found->second.get() == screen)
            screen->Hide();
    }
    if (gameStatesUI.contains(UIGameState::Garage) && popupTopBar) popupTopBar->InitUIManager(this);
    InitHomeAndRacePopups();
    InitScreensAbove();
    if (initBuiltScreens) initBuiltScreens(*this);
    if (auto complete = gameStatesUI.find(UIGameState::Complete); complete != gameStatesUI.end())
        uiComplete = dynamic_cast<UIComplete*>(complete->second.get());
    if (uiComplete) uiComplete->Init(_dataManager, RouteFlowLink::Current(), this);
    HidePopups();
    // The hides and Init calls above all run in one go; the routine itself ends only at the end of
    // the frame, which a caller awaiting it waits for too.
    co_await engine::WaitForEndOfFrame();
}

void UIManager::FindUnwiredPopups() {
    // The `true` asks the search to include inactive objects, as an overlay may start switched
    // off.
    if (!tutorialHome)
        tutorialHome = engine::Runtime::Current().FindObjectOfType<HomeTutorials>(true);
    if (!toast) toast = UIToast::Instance();
    if (!popupTopBar) popupTopBar = engine::Runtime::Current().FindObjectOfType<UITopbar>(true);
}

// One screen per id: a later screen claiming a taken id is left out, with a log line.
void UIManager::RegisterScreens() {
    for (const auto& entry : gameUI) {
        PopupBase* screen = entry.get();
        // NONE stands for "no active screen" in lastStateActive, so it must not become a key of
        // the registry.
        if (!screen || screen->state == UIGameState::NONE) continue;
        if (gameStatesUI.contains(screen->state)) {
            engine::Log::Warning("[UIManager] Screen " + screen->gameObject().name() +
                                 " left out: " + std::string(UIGameStateName(screen->state)) +
                                 " is already registered");
            continue;
        }
        gameStatesUI[screen->state] = screen;
    }
}

void UIManager::InitHomeAndRacePopups() {
    // Gives null for an id that is not registered, and dynamic_cast passes that null on, so uiHome
    // and uiSelectLevel end up empty rather than wrong.
    auto registered = [this](UIGameState id) -> PopupBase* {
        const auto found = gameStatesUI.find(id);
        return found == gameStatesUI.end() ? nullptr : found->second.get();
    };
    uiHome = dynamic_cast<UIHome*>(registered(UIGameState::Home));
    uiSelectLevel = dynamic_cast<UISelectLevel*>(registered(UIGameState::SelectLevel));
    // Home takes the garage screen as a partner, and both Init calls in this block wait for a
    // registered garage. The race popups below do not depend on it.
    if (PopupBase* garage = registered(UIGameState::Garage)) {
        if (uiHome) uiHome->Init(this, garage, _dataManager);
        if (uiSelectLevel) uiSelectLevel->Init(_dataManager, this);
    }
    if (popupBuyCar) popupBuyCar->Init(_dataManager, this);
    if (popupSelectMap) popupSelectMap->Init(_dataManager, this);
    if (popupLevelUp) popupLevelUp->StartGame(_dataManager);
}

void UIManager::InitScreensAbove() {
    RouteFlowLink* router = RouteFlowLink::Current();
    // Screens that do not implement ScreenStartUp are passed over by the cast. The upgrade
    // suggestion is a popup with its own field, not looked up in the registry, so it is handled
    // separately below.
    for (const auto& [state, screen] : gameStatesUI)
        if (auto* startUp = dynamic_cast<ScreenStartUp*>(screen.get()))
            startUp->Init(_dataManager, router, this);
    if (auto* upgradeNow = dynamic_cast<ScreenStartUp*>(popupUpgradeNow.get()))
        upgradeNow->Init(_dataManager, router, this);
}

void UIManager::HidePopups() {
    // Copies the references as their common base, so one loop can hide popups of different types;
    // those not wired are skipped.
    const engine::WeakRef<PopupBase> popups[] = {
        popupDailyReward, toast,          pupSelectLanguage, pupSelectAge,  popupTopBar,
        popupNoInternet,  popupRate,      popupSpin,         popupFreeGold, popupUpgradeNow,
        popupBuyCar,      popupSelectMap, popupLevelUp,
    };
    for (const auto& popup : popups)
        if (popup) popup->Hide();
    if (tutorialHome) tutorialHome->Hide();
}

void UIManager::TutorialUpgrade() {
    if (tutorialHome) tutorialHome->UpgradeTutorial();
}
void UIManager::TutorialPlate(int _id) {
    if (tutorialHome) tutorialHome->ClaimPlateTutorial(_id);
}
void UIManager::TutorialFreeGold() {
    if (tutorialHome) tutorialHome->TutorialFreeGold();
}
void UIManager::TutorialBuyCar(int _id) {
    if (tutorialHome) tutorialHome->TutorialBuyCar(_id);
}

void UIManager::SetUIActive(UIGameState _state, Action onShowStart, Action onComplete,
                            Action onHideComplete) {
    const auto found = gameStatesUI.find(_state);
    // In these three cases the call has no effect and the passed actions are dropped, so a caller
    // must not count on them to continue a flow.
    if (found == gameStatesUI.end() || !found->second || _state == lastStateActive) return;
    // The old screen is told to hide before the new one shows. Going from Pause to Ingame, this is
    // what makes the pause screen give the time scale back.
    if (auto active = gameStatesUI.find(lastStateActive);
        active != gameStatesUI.end() && active->second)
        active->second->Hide();
    found->second->Show(std::move(onShowStart), std::move(onComplete), std::move(onHideComplete));
    // Written after Show, so an action that runs inside Show still reads the previous state.
    lastStateActive = _state;
}

void UIManager::HideCurrentState() {
    if (lastStateActive == UIGameState::NONE) return;
    if (auto active = gameStatesUI.find(lastStateActive);
        active != gameStatesUI.end() && active->second)
        active->second->Hide();
    // Without this reset, SetUIActive would treat the hidden screen as still active and refuse to
    // show it again.
    lastStateActive = UIGameState::NONE;
}

void UIManager::ShowComplete(const LevelData* _level, const std::vector<FakePlayerData>& sortedList,
                             int _coinColelcted, int _cashCollected) {
    // The result data is handed over before the sequence starts, so it is in place when the screen
    // shows at least 3 s later.
    if (uiComplete) uiComplete->PrepareData(_level, sortedList, _coinColelcted, _cashCollected);
    StartCoroutine(ResultSequence());
}

void UIManager::ShowCompleteEvent(const EventLevelData* _level,
                                  const std::vector<FakePlayerData>& sortedList, int _coinColelcted,
                                  int _cashCollected) {
    if (uiComplete)
        uiComplete->PrepareDataEvent(_level, sortedList, _coinColelcted, _cashCollected);
    StartCoroutine(ResultSequence());
}

engine::Routine UIManager::ResultSequence() {
    HideCurrentState();
    // Waits on game time, so a time scale of 0 would hold the sequence here.
    co_await engine::WaitForSeconds(3.0f);
    // The result screen shows once, whether the interstitial reports back, is switched off or
    // there is no advert controller at all.
    auto shown = std::make_shared<bool>(false);
    // The advert may report after this coroutine has ended, so the closure holds the root weakly
    // and shares ownership of `shown`. If it reports twice, the first call sets the flag and the
    // second returns.
    engine::WeakRef<UIManager> self(this);
    auto showResult = [self, shown] {
        if (*shown || !self) return;
        *shown = true;
        self->SetUIActive(UIGameState::Complete);
    };
    AdsGateway* ads = AdsGateway::Current();
    if (ads && ads->UseAdmobInterCompleted())
        ads->ShowInter("Complete", showResult);
    else
        showResult();
}

void UIManager::ReleasePausedTime() {
    const auto found = gameStatesUI.find(UIGameState::Pause);
    if (found == gameStatesUI.end() || !found->second) return;
    // Safe to call when no pause is up: ReleaseTime returns at once unless the screen holds the
    // time.
    if (auto* pause = dynamic_cast<UIPause*>(found->second.get())) pause->ReleaseTime();
}

void UIManager::OnPauseGame(bool _isPause) {
    if (_isPause) {
        SetUIActive(UIGameState::Pause);
        return;
    }
    // Checked before the switch, so without a race display the pause screen stays up and time
    // stays held.
    RaceDisplayLink* display = RaceDisplayLink::Current();
    if (!display) return;
    SetUIActive(
        UIGameState::Ingame,
        [] {
            // Looks the display up again instead of capturing it, because these actions may run
            // later, when the race display may have gone.
            if (auto* d = RaceDisplayLink::Current()) d->SetUpButtonUI();
        },
        [] {
            if (auto* d = RaceDisplayLink::Current()) d->OnResume();
        });
}
