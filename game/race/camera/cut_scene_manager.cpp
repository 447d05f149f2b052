/*
 * Runs the camera's flights as coroutines that wait on a mover in the physics step. The two Play
 * routines start TelePoitToPoint for one path at a time; it fills flight_, FixedUpdate advances
 * that and writes the pose to targetPoint, and emptying flight_ lets the waiting routine go on.
 * There is a single flight_ slot, so flights have to run one after another. OnStartGame belongs
 * before PlayCutScene, because it draws the list the fly-by reads.
 */
#include "game/race/camera/cut_scene_manager.h"

#include "game/bike/effects/car_fake_animation.h"
#include "game/race/core/car_prop_manager.h"
#include "platform/loop/time.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using engine::Transform;

ListCutScenePath* CutSceneManager::Chosen() const {
    // _index is public and the lists may be fewer than the draw allows, so a miss gives null,
    // which callers take as no fly-by.
    if (_index < 0 || _index >= static_cast<int>(listCutScenePaths.size())) return nullptr;
    return listCutScenePaths[static_cast<size_t>(_index)].get();
}

void CutSceneManager::OnStartGame() {
    engine::Random& source = random ? *random : engine::GlobalRandom();
    _index = source.Range(0, 2);
    if (ListCutScenePath* list = Chosen())
        for (const auto& marker : list->numbersObj)
            if (marker) marker->SetActive(false);
}

void CutSceneManager::ShowCountdown(int seconds) {
    // FixedUpdate calls this on every step of the last seconds; dropping repeats lets listeners
    // hear each number once.
    if (seconds == shownCountdown_) return;
    shownCountdown_ = seconds;
    countdown.Invoke(seconds);
}

engine::Routine CutSceneManager::TelePoitToPoint(CutScenePath* path) {
    Transform* target = targetPoint.get();
    Transform* start = path ? path->startPoint.get() : nullptr;
    Transform* end = path ? path->endPoint.get() : nullptr;
    // A null path ends up here too, through its null end. The routine still waits one physics
    // step, and flight_ is left alone.
    if (!target || !end) {
        co_await engine::WaitForFixedUpdate();
        co_return;
    }
    // With no start point the flight leaves from wherever the target is now.
    const engine::Vector3 from = start ? start->position() : target->position();
    const engine::Quaternion turn = start ? start->rotation() : target->rotation();
    target->SetPositionAndRotation(from, turn);
    std::vector<engine::Vector3> via;
    for (const auto& point : path->viaPoints)
        if (point) via.push_back(point->position());
    // The poses are copied at take-off, so a racer that moves afterwards does not bend a flight
    // already under way.
    flight_.emplace(from, turn, std::move(via), end->position(), end->rotation(), path->time);
    if (countingDown_) countdownLeft_ = path->time;
    co_await engine::WaitWhile([this] { return flight_.has_value(); });
}

void CutSceneManager::FixedUpdate() {
    if (!flight_) return;
    const float dt = engine::Time::deltaTime();
    const bool arrived = flight_->Advance(dt);
    if (Transform* target = targetPoint.get())
        target->SetPositionAndRotation(flight_->position(), flight_->rotation());
    if (countingDown_) {
        countdownLeft_ -= dt;
        // Whole seconds left, shown from three down.
        const int seconds = arrived ? 0 : engine::Mathf::CeilToInt(countdownLeft_);
        // With 3.02 s left the ceiling is 4 and nothing is shown; at 2.98 s it is 3. Arrival
        // forces 0, since a rounding remainder could still round up to 1.
        if (seconds <= kCountdownSeconds) ShowCountdown(engine::Mathf::Max(seconds, 0));
    }
    // Cleared last: the end pose is written and the 0 sent before the waiting routine can resume.
    if (arrived) flight_.reset();
}

engine::Routine CutSceneManager::PlayCutScene(std::vector<CarPropManager*> ai,
                                              CarPropManager* carPlayer) {
    ListCutScenePath* list = Chosen();
    std::vector<CutScenePath*> paths;
    if (list)
        for (const auto& path : list->cutScenePaths)
            if (path) paths.push_back(path.get());
    if (paths.empty()) {
        co_await engine::WaitForEndOfFrame();
        co_return;
    }
    // The k-th opponent's flight hangs at that opponent, the last one at the player.
    std::vector<engine::WeakRef<CarPropManager>> racers;
    // With 3 opponents and 5 paths, flights 1 to 3 go to the opponents and flight 4 to the player,
    // while flight 0 stays where it was placed. The racers are held weakly because one may be
    // destroyed during the flights.
    for (size_t k = 0; k < ai.size(); ++k) {
        racers.emplace_back(ai[k]);
        if (ai[k] && k + 1 < paths.size())
            paths[k + 1]->transform().SetPositionAndRotation(ai[k]->transform().position(),
                                                             ai[k]->transform().rotation());
    }
    racers.emplace_back(carPlayer);
    if (carPlayer && paths.size() > 1)
        paths.back()->transform().SetPositionAndRotation(carPlayer->transform().position(),
                                                         carPlayer->transform().rotation());

    for (size_t i = 0; i < paths.size(); ++i) {
        engine::GameObject* marker = nullptr;
        if (i > 0 && list && i - 1 < list->numbersObj.size())
            marker = list->numbersObj[i - 1].get();
        if (marker) marker->SetActive(true);
        // Each racer starts its engine as the camera comes to it.
        if (i > 0 && i - 1 < racers.size())
            if (CarPropManager* racer = racers[i - 1].get(); racer && racer->m_fakeAnim)
                racer->m_fakeAnim->PlayStartEngine(false);
        // Both must be set before the flight starts: TelePoitToPoint loads countdownLeft_ only
        // when countingDown_ is true, and -1 matches no shown number, so the first one gets
        // through.
        countingDown_ = i + 1 == paths.size();
        shownCountdown_ = -1;
        const engine::RoutineHandle fly = StartCoroutine(TelePoitToPoint(paths[i]));
        co_await fly;
        // Does nothing after a normal arrival, which has already sent 0; it covers a last path
        // that had no end and never flew.
        if (countingDown_) ShowCountdown(0);
        countingDown_ = false;
        if (marker) marker->SetActive(false);
    }
}

engine::Routine CutSceneManager::PlayCompleteCam() {
    if (completePaths.empty()) {
        co_await engine::WaitForEndOfFrame();
        co_return;
    }
    for (const auto& path : completePaths) {
        const engine::RoutineHandle fly = StartCoroutine(TelePoitToPoint(path.get()));
        co_await fly;
    }
}

void CutSceneManager::OnDestroy() {
    flight_.reset();
}
