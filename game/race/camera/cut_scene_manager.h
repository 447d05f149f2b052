#pragma once

#include <optional>
#include <vector>

#include "game/race/camera/cut_scene_path.h"
#include "platform/core/event.h"
#include "platform/core/random.h"
#include "platform/loop/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class CarPropManager;
namespace engine {
class Transform;
}

// Flies the camera target along the authored paths: the pre-race fly-by past the racers
// (one of two alternatives, drawn at the start) and the finish shot. Flights move in the
// physics step.
class CutSceneManager : public engine::Component {
public:
    static constexpr int kCountdownSeconds = 3;

    engine::WeakRef<engine::Transform> targetPoint;
    std::vector<engine::WeakRef<ListCutScenePath>> listCutScenePaths;
    std::vector<engine::WeakRef<CutScenePath>> completePaths;
    int _index = 0;
    // The draw of the alternative; the game's own random source unless a test sets one.
    engine::Random* random = nullptr;
    // The countdown over the fly-by's last flight (the player's): 3, 2, 1 during its last
    // seconds, then 0 as it arrives.
    engine::Event<int> countdown;

    void OnStartGame();
    engine::Routine PlayCutScene(std::vector<CarPropManager*> ai, CarPropManager* carPlayer);
    engine::Routine PlayCompleteCam();
    // Flies the target along one path and ends when it has arrived.
    engine::Routine TelePoitToPoint(CutScenePath* path);

    bool IsFlying() const { return flight_.has_value(); }

    void FixedUpdate() override;
    void OnDestroy() override;

private:
    ListCutScenePath* Chosen() const;
    void ShowCountdown(int seconds);

    std::optional<PathFlight> flight_;
    bool countingDown_ = false;
    float countdownLeft_ = 0.0f;
    int shownCountdown_ = -1;
};
