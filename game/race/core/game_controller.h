#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/app/data/fake_player_data.h"
#include "game/app/shared/singleton.h"
#include "game/race/core/race_camera.h"
#include "game/race/core/race_hud.h"
#include "game/race/rules/pickup_rules.h"
#include "game/race/rules/race_ranking.h"
#include "game/race/rules/race_spawn_plan.h"
#include "platform/loop/routine.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

class CarPropManager;
class DataManager;
class FinishTrigger;
class RouteControllerLink;
class WayPointController;
struct CarData;
namespace Quendal {
class Skidmarks;
}
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Makes one racer object from a bike of the table at a grid slot's pose: the bike's race
// template for the player, its opponent template otherwise.
using RacerFactory = std::function<engine::GameObject&(const CarData& bike, bool isAI,
                                                       const engine::Vector3& position,
                                                       const engine::Quaternion& rotation)>;

// The race scene's one race controller: sets up the grid, starts, runs, ranks and ends one
// race and hands its result to the router.
class GameController : public Singleton<GameController> {
public:
    static constexpr float speedMultiplier = 3.0f;
    static constexpr float kSpawnDrop = 0.8f;
    static constexpr float kBoostPush = 20.0f;
    static constexpr float kFreezeDelay = 1.0f;

    engine::WeakRef<engine::Transform> spawnParent;
    engine::WeakRef<Quendal::Skidmarks> skidmarks;
    engine::WeakRef<CarPropManager> player;
    std::vector<engine::WeakRef<CarPropManager>> aIControllers;
    float deltaX = 1.0f;
    float deltaZ = 7.0f;
    engine::WeakRef<engine::GameObject> goObject;
    engine::WeakRef<RaceCamera> cameraController;
    engine::WeakRef<WayPointController> wayPointController;
    engine::WeakRef<engine::Transform> raceCameraTransform;
    int aiCount = 5;
    engine::WeakRef<FinishTrigger> finishTrigger;
    engine::WeakRef<engine::Transform> refCharacterRagd;
    engine::WeakRef<RaceHud> uiGameplay;
    DataManager* dataManager = nullptr;
    RouteControllerLink* routeController = nullptr;
    int lapCount = 1;
    float raceDistance = 0.0f;
    bool isPause = false;
    float raceTime = 0.0f;
    bool useLightOnNight = false;
    bool isDead = false;
    float boostConfig = 5.0f;
    float extraBoostScale = 0.5f;
    bool isDestroyAnim = false;
    float maxSpeedBase = 0.0f;
    float minAngleDirection = 30.0f;
    float minAngeWrongWay = 150.0f;
    float directionCosValue = 0.0f;
    float wrongWayCosValue = 0.0f;
    bool isWrongWay = false;
    float timeWrongWayCount = 0.0f;
    engine::Vector3 roadForward;
    engine::Vector3 currentRoadDir;
    float roadDot = 0.0f;
    float playerDot = 0.0f;
    bool isShowDirection = false;
    std::vector<engine::WeakRef<CarPropManager>> lstRacer;
    std::vector<engine::WeakRef<CarPropManager>> sortedList;
    float realTimeScaleValue = 1.0f;
    float _process = 0.0f;
    bool aiLevelRealTime = true;
    bool isComplete = false;

    // How racers are made; set by the scene.
    RacerFactory racerFactory;
    // What the grid was laid out as, with its warnings.
    SpawnPlan spawnPlan;
    // The opponents the fly-by shows.
    std::vector<engine::WeakRef<CarPropManager>> flyByRacers;

    bool isRace() const { return _isRace; }
    void SetIsRace(bool value);
    float currentBoostAmount() const { return _currentBoostAmount; }
    void SetCurrentBoostAmount(float value);
    bool isBoosting() const { return _isBoosting; }
    void SetIsBoosting(bool value);
    int coinCollected() const { return _coinCollected; }
    void SetCoinCollected(int value);
    int cashCollected() const { return _cashCollected; }
    void SetCashCollected(int value);

    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;

    engine::Routine SetUp();
    void StartRace();
    void PlayerBurnOut();
    void IdlePlayer();
    // The race is heard from its camera.
    void PointListenerAtCamera();
    void PauseRigidbody(bool _isActive, bool _addForce, bool _setAll);
    void PauseGame(bool _isPause);
    void OnResume();
    void _OnResetCamera();
    void CamVibrate(const engine::Vector3& forceDir, long long milliseconds, float duration,
                    bool vibrate);
    void UpdateBoostValue(float _time);
    void OnItemTrigger(ItemType type, float value, const engine::Vector3& pos);

    // Ranking and the end.
    void SortOrder();
    void CheckTopLap();
    void OnComplete();

    // Crashes. DeadAction answers whether the race took the crash (it is on).
    bool DeadAction(const engine::Vector3& forDir, const engine::Vector3& pos);
    void CollisionWithAI(const engine::Vector3& forceDir);
    void CamDestroyAnim(const engine::Vector3& forDir, const engine::Vector3& _bot);

    // The in-race tutorial's rewards, called when the player taps or the tutorial times out.
    void TutorialUseNitro();
    void TutorialTouchDrive();
    // The display's health flash and a short vibration; acts where a scene binds it.
    void HealthWarning(const engine::Vector3& forDir);

    // The standings rows of all racers, in live order.
    std::vector<std::shared_ptr<FakePlayerData>> LiveRows() const;
    bool setUpDone() const { return setUpDone_; }

private:
    void SpawnPLayer();
    engine::GameObject* MakeRacer(const CarData& bike, bool isAI, int slot);
    engine::Routine FreezeLater();
    engine::Routine StartSignLater();
    void RaceStep();
    void NitroStep();
    void OpponentSpeedCurves();
    void HeadingStep();
    std::vector<engine::Transform*> GridSlots() const;

    bool _isRace = false;
    float _currentBoostAmount = 0.0f;
    bool _isBoosting = false;
    int _coinCollected = 0;
    int _cashCollected = 0;
    bool setUpDone_ = false;
    engine::RoutineHandle setUpRoutine_;
    engine::RoutineHandle freezeRoutine_;
    // The ranking's working lists, kept from step to step.
    std::vector<CarPropManager*> rankRacers_;
    std::vector<RacerStanding> rankStandings_;
    std::vector<int> rankOrder_;
};
