#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/app/data/enums.h"
#include "game/app/shared/singleton.h"
#include "game/frontend/kit/race_display_link.h"
#include "game/race/core/race_hud.h"
#include "game/race/display/event_countdown.h"
#include "platform/loop/routine.h"
#include "platform/math/animation_curve.h"
#include "platform/math/color.h"
#include "platform/scene/weak_ref.h"
#include "platform/services/adverts.h"
#include "platform/ui/sprite.h"

class GameController;
class IngameTutorial;
class InforControl;
class RaceMinimap;
class RouteControllerLink;
class WarningControl;
namespace Ferrowin {
class InputManager;
}
namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class CustomButtonTrigger;

// The in-race display, fed by the race controller: speed and gear bar, nitro gauge and button,
// race timer or event countdown, lap and place, pick-up totals, turn and wrong-way warnings,
// the lap banner, the crash overlay with its revive, pause, the drive buttons laid out for the
// control scheme, and the pre-race countdown and the finish board.
class UIGameplay : public Singleton<UIGameplay>, public RaceDisplayLink, public RaceHud {
public:
    static constexpr float kCrashFadeSeconds = 2.0f;
    static constexpr float kHealthFlashSeconds = 1.0f;
    static constexpr float kNitroUsable = 0.25f;
    static constexpr float kCountSeconds = 0.25f;
    static constexpr const char* kCrashPlacement = "Crash";

    engine::WeakRef<Ferrowin::InputManager> inputManager;
    engine::WeakRef<engine::Button> touchDriveBtn;
    engine::WeakRef<engine::Text> touchDriveText;
    engine::WeakRef<engine::Button> pauseBtn;
    engine::WeakRef<engine::Image> nitroProgress;
    engine::WeakRef<engine::Text> speedText;
    engine::WeakRef<engine::Image> speedProgress;
    engine::WeakRef<engine::Image> onDeathFx;
    engine::AnimationCurve onDeathFxAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<engine::SpritePtr> deadSprites;
    engine::WeakRef<engine::Image> brokenImage;
    engine::WeakRef<engine::GameObject> inputGroup;
    engine::WeakRef<engine::Text> timerText;
    engine::WeakRef<engine::Text> eventTimerText;
    engine::WeakRef<engine::GameObject> EventTimeObj;  // the countdown's panel
    engine::Color startColor{0.3f, 1.0f, 0.4f, 1.0f};
    engine::Color middleColor{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Color endColor{1.0f, 0.2f, 0.15f, 1.0f};
    engine::WeakRef<WarningControl> warningControl;
    engine::WeakRef<InforControl> inforControl;
    engine::WeakRef<engine::Image> healthWarningFX;
    engine::WeakRef<engine::Text> coinCollected;
    engine::WeakRef<engine::Text> cashCollected;
    engine::WeakRef<engine::GameObject> LapObj;
    engine::WeakRef<engine::GameObject> RaceTimeObj;
    engine::WeakRef<IngameTutorial> ingameTutorial;
    engine::WeakRef<engine::RectTransform> nitroBtn;
    engine::WeakRef<engine::GameObject> nitroGroup;
    engine::WeakRef<engine::Text> lapText;
    engine::WeakRef<engine::Text> rankText;
    engine::WeakRef<engine::RectTransform> rightSteer;
    engine::WeakRef<engine::RectTransform> leftSteer;
    engine::WeakRef<engine::Transform> nitroBelow;
    engine::WeakRef<engine::Transform> nitroFront;
    engine::WeakRef<engine::Transform> brakeFront;
    engine::WeakRef<engine::Transform> brakeBelow;
    engine::WeakRef<engine::Transform> brakeBtnTransform;
    engine::WeakRef<engine::GameObject> buttonControllGroup;
    engine::WeakRef<engine::GameObject> gasBtnTransform;
    RouteControllerLink* routeController = nullptr;
    engine::WeakRef<GameController> gameController;
    bool appPause = false;
    int lastCoin = -1;
    int lastCash = -1;
    ControlType lastControlType = ControlType::Button;
    int reviveFree = 1;
    float timeDelay = 0.0f;
    int currentHelth = 0;
    float elapsedTime = 0.0f;
    int totallap = 0;
    int currentRank = 0;
    int totalPlayer = 0;
    bool isUSeTutorial = false;

    // The parts of this display beyond the race controller's feed.
    engine::WeakRef<engine::GameObject> displayRoot;  // the whole display, for hiding it
    engine::WeakRef<engine::Text> countdownText;      // 3, 2, 1 before the start
    engine::WeakRef<engine::GameObject> startSign;    // "GO!"
    engine::WeakRef<engine::GameObject> finishBoard;  // the order at the finish
    engine::WeakRef<engine::Text> finishRows;         // place and name
    engine::WeakRef<engine::Text> finishTimes;        // time, beside them
    engine::WeakRef<RaceMinimap> minimap;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void Init(RouteControllerLink* _routeController) { routeController = _routeController; }
    void OnAppStateChanged(engine::AppState state);
    void OnPauseClick() override;
    void OnResume() override;
    void OnInitRace(GameController* _gameController, bool canAvitveNitro) override;
    void OnReadyRace(int _lap, int _playerCount) override;
    void SetUpButtonUI() override;
    void OnTouchDriveClick();
    void ClearCached();
    void UpdateSpeed(float _speeed) override;
    void SetSpeedBar(float _value) override;
    void UpdateNitroProcess(float _value) override;
    void SetTimerText(float _time) override;
    void SetEventTimerText(float _time) override;
    void SetLapText(int n) override;
    void SetRankText(int _rank) override;
    void UpdateCoinText(int value) override;
    void UpdateCashText(int value) override;
    void ShowInforLap(bool _isFinish) override;
    void ShowDirection(bool canShow, bool isLeft) override;
    void WarningWrongWay(bool canShow) override;
    void OnDead() override;
    void ActiveInputGroup() override;
    void HealthWarning() override;
    void AvitveNitroGroup();
    void AvitveDriftGroup() {}
    void OnNitroTutorial() override;
    void OnTouchDriveTutorial();
    void TutorialActionDone() override;

    // The pre-race countdown: 3, 2, 1, then 0 to clear it.
    void ShowCountdown(int seconds) override;
    // The start sign shown or hidden.
    void ShowStartSign(bool show) override;
    // The race is over: the finish board with the order.
    void ShowResult() override;
    // Shows or hides the whole display (the race screen hides it over the pause screen).
    void SetDisplayVisible(bool visible);

    bool tutorialShowing() const override { return isUSeTutorial; }
    void SetTutorialShowing(bool showing) override { isUSeTutorial = showing; }

    // The countdown's colour rule, for reading its state.
    const EventCountdown& eventCountdown() const { return countdown_; }

private:
    engine::Routine CrashOverlay();
    engine::Routine HealthFlash();
    void AfterCrashOverlay();
    void SetNitroShown(bool shown);
    void CountTo(engine::Text* text, int& last, int value);
    void BindDriveButtons();

    EventCountdown countdown_;
    engine::RoutineHandle crashRoutine_;
    engine::RoutineHandle flashRoutine_;
    engine::WeakRef<engine::CanvasGroup> crashGroup_;
    engine::EventHandle appStateHandle_;
    engine::AdvertService* appStateService_ = nullptr;
    // The nitro group's button and icon, found again only after the tree changed: the gauge
    // moves nearly every step.
    const engine::GameObject* nitroPartsOf_ = nullptr;
    uint64_t nitroPartsTree_ = UINT64_MAX;
    CustomButtonTrigger* nitroTrigger_ = nullptr;
    engine::Image* nitroIcon_ = nullptr;
};
