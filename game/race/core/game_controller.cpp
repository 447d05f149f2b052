/*
 * Runs the opening of a race as one coroutine and holds the switches used during it. Start
 * launches SetUp, which reads the track, has SpawnPLayer fill the grid from a SpawnPlan, waits for
 * the camera's sequences and then calls StartRace and turns the race on. The setters store a value
 * and pass it to the racers' hubs or the display, so changes must go through them to be noticed.
 * The player and the racer lists stay empty until the spawn, and the methods that use them check
 * for that.
 */
#include "game/race/core/game_controller.h"

#include "game/app/data/data_manager.h"
#include "game/app/shared/helpers.h"
#include "game/app/shared/utils.h"
#include "game/bike/car_gara_manager.h"
#include "game/bike/effects/kart_effects.h"
#include "game/bike/engine/car_audio.h"
#include "game/bike/engine/kart_audio.h"
#include "game/bike/tressik.h"
#include "game/frontend/kit/sound/audio_listener_target.h"
#include "game/race/core/ai_controller.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/finish_trigger.h"
#include "game/race/core/health_manager.h"
#include "game/race/core/opponent_difficulty.h"
#include "game/race/core/race_sounds.h"
#include "game/race/core/rigidbody_pause.h"
#include "game/race/core/route_controller_link.h"
#include "game/race/core/ui_fake_player.h"
#include "game/race/drivers/car_input.h"
#include "game/race/route/way_point_controller.h"
#include "game/race/rules/heading_warnings.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/device/vibration.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr const char* kLog = "[GameController] ";

// Gives null for a missing racer as well as for a hub without a bike, so callers need only one
// check.
Tressik* BikeOf(const CarPropManager* racer) {
    return racer ? racer->m_controller.get() : nullptr;
}

}  // namespace

// The flag is stored even when there is no player yet, which is how SetUp can call this before the
// spawn. Racers spawned later don't receive the value until the next call.
void GameController::SetIsRace(bool value) {
    _isRace = value;
    if (!player) return;
    const auto push = [value](CarPropManager& racer) {
        if (racer.m_audio) racer.m_audio->isRace = value;
        if (racer.m_input) racer.m_input->isRace = value;
        if (racer.kartAudio) racer.kartAudio->isRace = value;
    };
    push(*player);
    for (const auto& racer : aIControllers)
        if (racer) push(*racer);
}

void GameController::SetCurrentBoostAmount(float value) {
    _currentBoostAmount = value;
    if (uiGameplay) uiGameplay->UpdateNitroProcess(value);
}

void GameController::SetIsBoosting(bool value) {
    _isBoosting = value;
    if (!player) return;
    if (player->m_effects) player->m_effects->isBoosting = value;
    if (player->kartAudio) player->kartAudio->isBoosting = value;
    // The top speed is worked out from maxSpeedBase and not from the current value, so repeated
    // calls don't add up: a base of 50 gives 60 with nitro on and 50 again with it off.
    // SpawnPLayer must have stored the base first, or the bike's top speed becomes 0.
    if (Tressik* bike = BikeOf(player.get()))
        bike->bikeSettings.maxSpeed = value ? maxSpeedBase * 1.2f : maxSpeedBase;
    if (player->m_audio) player->m_audio->OnUseNitro(value);
}

void GameController::SetCoinCollected(int value) {
    _coinCollected = value;
    if (uiGameplay) uiGameplay->UpdateCoinText(value);
}

void GameController::SetCashCollected(int value) {
    _cashCollected = value;
    if (uiGameplay) uiGameplay->UpdateCashText(value);
}

void GameController::Start() {
    // Only the registered instance sets up a race; a second controller in the scene stays idle.
    if (Instance() == this) setUpRoutine_ = StartCoroutine(SetUp());
}

void GameController::OnDisable() {
    if (setUpRoutine_.IsRunning()) StopCoroutine(setUpRoutine_);
    if (freezeRoutine_.IsRunning()) StopCoroutine(freezeRoutine_);
}

// A slot's number is its child index under spawnParent, so reordering those children moves the
// racers. Without a parent the list is empty and MakeRacer refuses every slot.
std::vector<engine::Transform*> GameController::GridSlots() const {
    std::vector<engine::Transform*> slots;
    if (const engine::Transform* grid = spawnParent.get())
        for (int i = 0; i < grid->childCount(); ++i) slots.push_back(grid->GetChild(i));
    return slots;
}

// The steps depend on their order: the route and level are read before the spawn, the camera needs
// the spawned player, and the race flag goes on last. Each co_await holds back everything below
// it.
engine::Routine GameController::SetUp() {
    // 1. Thresholds, partners, the display.
    if (goObject) goObject->SetActive(false);
    directionCosValue = HeadingWarnings::DirectionCos(minAngleDirection);
    wrongWayCosValue = HeadingWarnings::WrongWayCos(minAngeWrongWay);
    WayPointController* route = wayPointController.get();
    raceDistance = route ? route->Length : 0.0f;
    dataManager = DataManager::Instance;
    routeController = RouteControllerLink::Current();
    SetIsRace(false);
    uiGameplay = RaceHud::CurrentRef();
    useLightOnNight = routeController && routeController->lastTrackIndex() == 3;
    if (uiGameplay)
        uiGameplay->OnInitRace(this,
                               dataManager && dataManager->GetTutorialStatus(TutorialID::Nitro));
    SetCoinCollected(0);
    SetCashCollected(0);

    // 2. Track configuration.
    const bool looped = route && route->LoopedPath;
    // One lap is the fallback. Only a looped route whose level states a positive count changes it,
    // so a route from point to point is always a single lap.
    lapCount = 1;
    if (looped && dataManager) {
        const ModeLevelData* mode = dataManager->currentMode();
        const LevelData* level = mode ? mode->currentLevel() : nullptr;
        if (level && level->lapCount > 0) lapCount = level->lapCount;
    }
    if (!finishTrigger)
        finishTrigger = engine::Runtime::Current().FindObjectOfType<FinishTrigger>();
    // On a route without laps the flag stands from the start. On a looped one it is hidden until
    // FinishTrigger raises it for the player's last lap.
    if (FinishTrigger* finish = finishTrigger.get())
        if (finish->conpleteFlag) finish->conpleteFlag->SetActive(!looped);
    co_await engine::WaitForEndOfFrame();

    // 3. The grid.
    SpawnPLayer();
    // Ending here leaves setUpDone_ and the race flag false, so the scene stays loaded with no
    // race running.
    if (!player) {
        engine::Log::Error(std::string(kLog) +
                           "no racer could be spawned: the race does not start");
        co_return;
    }
    co_await engine::WaitForEndOfFrame();

    // 4. The camera's start.
    if (RaceCamera* camera = cameraController.get()) {
        // The countdown's numbers come from the camera's fly-by; the display draws them.
        camera->countdownEvent().Subscribe(*this, [this](int seconds) {
            if (uiGameplay) uiGameplay->ShowCountdown(seconds);
        });
        const engine::RoutineHandle start = camera->PlayStart(BikeOf(player.get()), this);
        // Waits for the camera's opening to end; without a camera the whole step is skipped and
        // setup goes straight on.
        co_await start;
    }

    // 5. Nitro reset.
    SetCurrentBoostAmount(0.0f);
    SetIsBoosting(false);
    // Replaces the field's default with one physics step's share of five seconds: a step of 0.02
    // gives 0.004, and 250 such steps add up to 1.
    boostConfig = engine::Time::fixedDeltaTime() / 5.0f;
    co_await engine::WaitForSeconds(0.25f);

    // 6. Freeze the grid while the fly-by shows two opponents and the player.
    freezeRoutine_ = StartCoroutine(FreezeLater());
    PointListenerAtCamera();
    std::vector<CarPropManager*> opponents;
    for (const auto& racer : aIControllers)
        if (racer) opponents.push_back(racer.get());
    const std::vector<CarPropManager*> shown = Helpers::PickRandom(opponents, 2);
    // Kept as weak references, since a racer may be destroyed while the list still exists.
    flyByRacers.assign(shown.begin(), shown.end());
    if (RaceCamera* camera = cameraController.get()) {
        const engine::RoutineHandle flyBy = camera->PlayFlyBy(shown, player.get());
        co_await flyBy;
    }

    // 7. Go. A fly-by shorter than the freeze delay must not leave the grid frozen.
    if (freezeRoutine_.IsRunning()) StopCoroutine(freezeRoutine_);
    if (uiGameplay) uiGameplay->OnReadyRace(lapCount, aiCount);
    // The racers are started, their bodies released and the clock set to zero before the race flag
    // goes on, so nothing that waits for the flag meets a frozen grid or an old time.
    StartRace();
    PauseRigidbody(false, false, false);
    raceTime = 0.0f;
    SetIsRace(true);
    isPause = false;
    isDead = false;
    setUpDone_ = true;

    // 8. The nitro tutorial from level 2.
    const bool levelTwo =
        dataManager && dataManager->_player && dataManager->_player->playerLevel >= 2;
    // The race is already running here, and setup only lingers for the tutorial. setUpRoutine_
    // therefore still counts as running for these three seconds, and OnDisable cancels the
    // tutorial with it.
    if (levelTwo && !dataManager->GetTutorialStatus(TutorialID::Nitro)) {
        co_await engine::WaitForSeconds(3.0f);
        SetCurrentBoostAmount(0.4f);
        if (uiGameplay) uiGameplay->OnNitroTutorial();
    }
}

void GameController::PointListenerAtCamera() {
    engine::Transform* eye = raceCameraTransform.get();
    // A camera with a listener of its own (a race without the main scene) already hears.
    if (!eye || eye->gameObject().GetComponent<engine::AudioListener>()) return;
    if (!AudioListenerTarget::IsExist()) return;
    // A failure to move the listener is only logged: the race can go on with the sound heard from
    // elsewhere.
    try {
        AudioListenerTarget::LookTarget(eye, false);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(kLog) + "audio listener: " + error.what());
    }
}

engine::Routine GameController::FreezeLater() {
    co_await engine::WaitForSeconds(kFreezeDelay);
    // Speeds are cleared before the pause goes on, so movement left over from the spawn isn't
    // carried into it.
    IdlePlayer();
    PauseRigidbody(true, true, false);
}

void GameController::IdlePlayer() {
    // lstRacer holds the player as well as the opponents, so one loop stops the whole grid.
    for (const auto& racer : lstRacer)
        if (racer && racer->m_rigidbody) racer->m_rigidbody->SetVelocity(Vector3::zero());
}

// Returns null when there is no factory or the slot isn't on the grid; the caller must check. The
// returned object has no parent, and the caller destroys it if it lacks a hub.
GameObject* GameController::MakeRacer(const CarData& bike, bool isAI, int slot) {
    const std::vector<engine::Transform*> slots = GridSlots();
    if (!racerFactory || slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
    const engine::Transform& at = *slots[static_cast<size_t>(slot)];
    GameObject& racer = racerFactory(bike, isAI, at.position(), at.rotation());
    racer.transform().SetParent(nullptr);
    // The drop follows the racer's own up direction, not the world's, so on a sloping slot it
    // moves at right angles to the slope.
    racer.transform().SetPosition(racer.transform().position() -
                                  racer.transform().up() * kSpawnDrop);
    // The body is given the lowered position too, so physics doesn't start from the slot's height.
    if (engine::Rigidbody* body = racer.GetComponent<engine::Rigidbody>())
        body->SetPosition(racer.transform().position());
    return &racer;
}

// Spawns the player first and the opponents after, because they take the player's input and
// upgraded stats. Any early return leaves `player` empty, which SetUp reads as failure.
void GameController::SpawnPLayer() {
    // The racers belong to the race scene even while the main scene is still the active one,
    // so they go when the race scene is unloaded.
    engine::SceneManager::NewObjectsGoInto racersHere(gameObject().scene());
    DataManager* data = dataManager;
    CarData* current = data ? data->currentCar() : nullptr;
    if (!current) {
        engine::Log::Error(std::string(kLog) + "no current bike");
        return;
    }
    std::vector<std::string> flags = data->aiFakeFlag;
    int names = 0;
    // If the names can't be read, the count stays 0 and the spawn continues, so a bad list costs
    // names but not the race.
    try {
        names = static_cast<int>(Utils::CurrentNamesList().names.size());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string(kLog) + "opponent names: " + e.what());
    }
    SpawnInputs inputs;
    inputs.aiCount = aiCount;
    inputs.gridSlots = static_cast<int>(GridSlots().size());
    inputs.bikeCount = static_cast<int>(data->carDatas.listCar.size());
    inputs.nameCount = names;
    inputs.flagCount = static_cast<int>(flags.size());
    spawnPlan = SpawnPlan::Make(inputs, engine::GlobalRandom());
    for (const std::string& warning : spawnPlan.warnings) engine::Log::Warning(kLog + warning);
    if (spawnPlan.racers < 1) return;

    // 1-2. The racer count and the player's slot.
    aiCount = spawnPlan.racers;
    const int n = aiCount;
    const int s = spawnPlan.playerSlot;

    // 3-6. The player.
    GameObject* own = MakeRacer(*current, false, s);
    CarPropManager* hub = own ? own->GetComponent<CarPropManager>() : nullptr;
    if (!hub) {
        engine::Log::Error(std::string(kLog) + "the player's template has no racer hub");
        if (own) engine::Object::Destroy(own);
        return;
    }
    player = hub;
    if (auto* dressing = own->GetComponent<CarGaraManager>())
        dressing->LoadCarDataItems(current, true);
    // Fills the hub's references; the input, health, bike and audio read below would still be
    // empty before this call.
    hub->LoadPop();
    Ferrowin::KartInput* input = hub->m_input.get();
    if (input)
        input->StartGame(wayPointController.get(), static_cast<float>(SpawnPlan::Lane(s, n)),
                         nullptr);
    if (HealthManager* health = hub->m_healthManager.get()) health->InitGame(this, BikeOf(hub));
    const float upgrade = data->remoteConfig.UpgradeScaleValue;
    const float valueAccel = current->valueAccel(upgrade);
    const float valueHandling = current->valueHandling(upgrade);
    const float valueBrake = current->valueBrake(upgrade);
    if (input)
        input->SetCarStats(current->valueSpeed(upgrade), valueAccel, valueHandling, valueBrake,
                           speedMultiplier);
    // Read after SetCarStats, so that nitro scales the speed the bike has with its upgrades
    // applied.
    if (Tressik* bike = BikeOf(hub)) maxSpeedBase = bike->bikeSettings.maxSpeed;
    if (hub->m_audio) hub->m_audio->InitForEngine(1.0f, true);
    // Only the player's laps are subscribed to; the opponents' drivers never trigger CheckTopLap
    // from here.
    if (auto* carInput = dynamic_cast<CarInput*>(input))
        carInput->lapAdded.Subscribe([this](int) { CheckTopLap(); });
    lstRacer.emplace_back(hub);

    // 7. The start sign ahead of the player, facing him.
    if (GameObject* sign = goObject.get()) {
        const engine::Transform& at = hub->transform();
        // With the default offsets the sign stands 1 to the right and 7 ahead of the player,
        // measured along the player's own axes.
        sign->transform().SetPosition(at.position() + at.right() * deltaX + at.forward() * deltaZ);
        sign->transform().SetRotation(engine::Quaternion::LookRotation(-at.forward(), at.up()));
    }

    // 8-9. Difficulty and the bike pool, each from one draw.
    const float levelPoint = data->_player ? data->_player->userData.levelPoint() : 0.0f;
    const std::vector<AILevelData> levels = AIGameLevel::GetAIList(levelPoint, n - 1);
    std::vector<const CarData*> others;
    // The player's own model is left out unless the plan allows sharing it.
    for (const CarData& bike : data->carDatas.listCar)
        if (bike.id != current->id || spawnPlan.opponentsShareThePlayersBike)
            others.push_back(&bike);
    // The opponents draw from this small pool one at a time, so several can ride the same model.
    const std::vector<const CarData*> pool = Helpers::PickRandom(others, 4);
    const ModeLevelData* mode = data->currentMode();
    const LevelData* level = mode ? mode->currentLevel() : nullptr;
    const float speedDefault = level ? level->speedDefault : 0.0f;
    // Opponents' top speed comes from the level, while their acceleration, handling and braking
    // follow the player's upgraded bike, all multiplied by the opponent's factor. A level speed of
    // 50, a decrease of 5 and a factor of 0.9 give 40.5.
    const float opponentSpeed = speedDefault - data->remoteConfig.DecreaseSpeed;

    // 10. The opponents in slot order, with names of one draw so none comes twice.
    std::vector<std::string> drawn;
    // With fewer names than opponents `drawn` stays empty, and each row asks for a name on its
    // own, where nothing here prevents repeats.
    if (!spawnPlan.namesMissing && names >= static_cast<int>(spawnPlan.opponentSlots.size()))
        drawn = Utils::GetRandomNames(static_cast<int>(spawnPlan.opponentSlots.size()));
    // Counts opponents actually made, not slots. If the second of three slots fails, the third
    // opponent takes the second difficulty and the second name.
    int j = 0;
    for (int t : spawnPlan.opponentSlots) {
        if (pool.empty()) break;
        const CarData& bike = *Helpers::PickRandom(pool);
        GameObject* object = MakeRacer(bike, true, t);
        CarPropManager* racer = object ? object->GetComponent<CarPropManager>() : nullptr;
        if (!racer) {
            if (object) engine::Object::Destroy(object);
            continue;
        }
        if (auto* dressing = object->GetComponent<CarGaraManager>()) dressing->LoadFakeData();
        racer->LoadPop();
        Ferrowin::KartInput* driver = racer->m_input.get();
        const float k =
            j < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(j)].scaleValue : 1.0f;
        // The player's input goes in as the last argument; the player's own StartGame call passes
        // null there.
        if (driver) {
            driver->StartGame(wayPointController.get(), static_cast<float>(SpawnPlan::Lane(t, n)),
                              input);
            driver->SetCarStats(k * opponentSpeed, k * valueAccel, k * valueHandling,
                                k * valueBrake, speedMultiplier);
        }
        if (racer->m_audio) racer->m_audio->InitForEngine(0.9f, true);
        aIControllers.emplace_back(racer);
        lstRacer.emplace_back(racer);
        auto row = std::make_shared<FakePlayerData>();
        row->isPlayer = false;
        if (spawnPlan.namesMissing)
            row->name = "Rider " + std::to_string(j + 1);
        else if (j < static_cast<int>(drawn.size()))
            row->name = drawn[static_cast<size_t>(j)];
        else
            row->name = Utils::GetRandomName();
        if (!flags.empty()) row->avatar = Helpers::PickRandom(flags);
        row->carName = bike.name;
        if (racer->fakePlayer) racer->fakePlayer->FillData(row, true);
        ++j;
    }
}

void GameController::StartRace() {
    RaceSounds::ReadyGo();
    StartCoroutine(StartSignLater());
    if (!player) return;
    FakePlayerData& info = GameData::FakeInfo();
    if (player->fakePlayer) {
        // The data manager's row, kept for the run; the tag only borrows it.
        player->fakePlayer->FillData(std::shared_ptr<FakePlayerData>(&info, [](FakePlayerData*) {}),
                                     false);
    }
    // The row isn't created anew for a race, so the count and time it may still hold are cleared.
    info.topCount = 0;
    info.time = 0.0f;
    info.isPlayer = true;
    if (dataManager)
        if (const CarData* bike = dataManager->currentCar()) info.carName = bike->name;
    player->OnStartRace();
    player->ActiveLight(useLightOnNight);
    PlayerBurnOut();
    for (const auto& racer : aIControllers) {
        if (!racer) continue;
        racer->ActiveLight(useLightOnNight);
        racer->OnStartRace();
    }
}

engine::Routine GameController::StartSignLater() {
    // Real-time waits keep the sign on schedule even when the time scale changes. It shows from
    // 0.9 to 5 seconds after the start, about 4.1 seconds in all.
    co_await engine::WaitForSecondsRealtime(0.9f);
    if (goObject) goObject->SetActive(true);
    if (uiGameplay) uiGameplay->ShowStartSign(true);
    co_await engine::WaitForSecondsRealtime(5.0f - 0.9f);
    if (goObject) goObject->SetActive(false);
    if (uiGameplay) uiGameplay->ShowStartSign(false);
}

void GameController::PlayerBurnOut() {
    Tressik* bike = BikeOf(player.get());
    if (!bike) return;
    // These are set once and not released here, so they hold until something else writes the
    // bike's controls.
    bike->SetAccel(1.0f);
    bike->SetBrake(1.0f);
    bike->SetSteer(1.0f);
}

// `_addForce` reaches only the player; opponents always get true. The last argument has no effect.
void GameController::PauseRigidbody(bool _isActive, bool _addForce, bool /*_setAll*/) {
    if (player && player->rigidbodyPause) {
        player->rigidbodyPause->pause = _isActive;
        player->rigidbodyPause->addForce = _addForce;
    }
    for (const auto& racer : aIControllers) {
        if (!racer || !racer->rigidbodyPause) continue;
        racer->rigidbodyPause->pause = _isActive;
        racer->rigidbodyPause->addForce = true;
    }
}

void GameController::PauseGame(bool _isPause) {
    // The race flag is always the opposite of the pause, so calling this with false also turns the
    // race on.
    SetIsRace(!_isPause);
    isPause = _isPause;
    PauseRigidbody(_isPause, true, false);
}

// Restores the player's input and health only. The race flag, the camera and the paused bodies are
// brought back by _OnResetCamera.
void GameController::OnResume() {
    if (!player) return;
    if (player->m_input) player->m_input->OnRespawn();
    if (player->m_healthManager) player->m_healthManager->ResetState();
}

void GameController::_OnResetCamera() {
    // Only a rider who went down comes back into a race that is still on.
    if (!isDead || isComplete) return;
    SetIsRace(true);
    // Clearing this makes a second call stop at the check above, so the camera and bodies are
    // restored once per crash.
    isDead = false;
    if (RaceCamera* camera = cameraController.get()) camera->_OnResetCamera();
    if (uiGameplay) uiGameplay->ActiveInputGroup();
    PauseRigidbody(false, false, false);
}

void GameController::CamVibrate(const Vector3& /*forceDir*/, long long milliseconds,
                                float /*duration*/, bool vibrate) {
    // Only the length in milliseconds is used, and outside a running race the call does nothing.
    if (_isRace && vibrate) engine::Handheld::Vibrate(static_cast<int>(milliseconds));
}

void GameController::UpdateBoostValue(float _time) {
    // Takes gains and costs alike and stays within 0 to 1: 0.9 plus 0.25 gives 1, and 0.1 minus
    // 0.3 gives 0. Going through the setter also updates the display.
    SetCurrentBoostAmount(engine::Mathf::Clamp01(_currentBoostAmount + _time));
}

std::vector<std::shared_ptr<FakePlayerData>> GameController::LiveRows() const {
    std::vector<std::shared_ptr<FakePlayerData>> rows;
    // Before the first ranking the spawn order is used, with the player in front. Racers without a
    // tag are left out, so the result can be shorter than the grid.
    for (const auto& racer : sortedList.empty() ? lstRacer : sortedList)
        if (racer && racer->fakePlayer) rows.push_back(racer->fakePlayer->fakePlayerData);
    return rows;
}
