/*
 * Points the chase camera at one racer at a time and plays the pre-race fly-by. FlyBy goes through
 * the shown racers and then the player by way of Follow, gives its last seconds to the countdown
 * and ends in the default state.
 */
#include "game/race/partners/camera_controller.h"

#include "game/bike/tressik.h"
#include "game/race/car_prop_manager.h"
#include "game/race/chase_camera.h"
#include "game/race/display/ui_gameplay.h"
#include "platform/math/mathf.h"
#include "platform/scene/transform.h"

// Never waits, so the routine ends on its first step. The camera aims at the rotator, or at the
// bike itself when there is none.
engine::Routine CameraController::StartRoutine(Tressik* bike, GameController* /*controller*/) {
    if (bike && chase) {
        engine::Transform* heading = bike->bikeReferences.Rotator.get();
        chase->target = heading ? heading : &bike->transform();
        chase->Snap();
    }
    co_return;
}

void CameraController::Follow(CarPropManager* racer) {
    if (!racer || !chase) return;
    Tressik* bike = racer->m_controller.get();
    engine::Transform* heading = bike ? bike->bikeReferences.Rotator.get() : nullptr;
    chase->target = heading ? heading : &racer->transform();
    chase->Snap();
}

engine::Routine CameraController::FlyBy(std::vector<CarPropManager*> shown,
                                        CarPropManager* player) {
    SetState(CameraState::CutScene, true);
    player_ = player;
    // Weak references, because the routine sleeps between shots and a racer may be destroyed
    // meanwhile; Follow then returns early and leaves the camera's target alone.
    std::vector<engine::WeakRef<CarPropManager>> order(shown.begin(), shown.end());
    order.emplace_back(player);
    // The player's own shot is not counted: 4.5 s with two racers shown leaves (4.5 - 3) / 2 =
    // 0.75 s for each.
    const float each = engine::Mathf::Max(flyBySeconds - kCountdownSeconds, 0.0f) /
                       static_cast<float>(order.size() - 1 > 0 ? order.size() - 1 : 1);
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        Follow(order[i].get());
        if (each > 0.0f) co_await engine::WaitForSeconds(each);
    }
    Follow(player_.get());
    // The countdown over the player's bike.
    const float countdown = engine::Mathf::Min(kCountdownSeconds, flyBySeconds);
    // At 3 s this shows 3, 2 and 1 for a second each. At 0 the loop is skipped, so the division
    // inside never sees a zero.
    for (int n = static_cast<int>(countdown); n > 0; --n) {
        if (UIGameplay* display = UIGameplay::Instance()) display->ShowCountdown(n);
        co_await engine::WaitForSeconds(countdown / engine::Mathf::Ceil(countdown));
    }
    if (UIGameplay* display = UIGameplay::Instance()) display->ShowCountdown(0);
    SetState(CameraState::Default, true);
}

void CameraController::OnDestroyBot(const engine::Vector3& /*bot*/,
                                    std::function<void()> completion) {
    // Runs inside the call, so the caller's continuation has been invoked before this returns.
    if (completion) completion();
}
