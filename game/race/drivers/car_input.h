#pragma once

#include "game/app/data/enums.h"
#include "game/race/drivers/kart_input.h"
#include "platform/core/event.h"

// The player's driver: fills the targets from the player's controls in the chosen scheme,
// gives automatic throttle at the start and after a get-up, hands the steering to the
// autopilot when asked, and drives along the route on its own after the finish.
class CarInput : public Ferrowin::KartInput {
public:
    static constexpr float kAutoGasSeconds = 3.0f;
    static constexpr float kTiltGain = 2.0f;
    static constexpr float kLaneFadeSeconds = 5.0f;
    static constexpr float kMarkerHeight = 5.0f;
    static constexpr float kRespawnDepth = 1.0f;  // waypoints sit this far over the road

    float _timeLastPressDriftCount = 0.0f;
    float _timePressDriftCount = 0.0f;
    bool isDriftBtnPress = false;

    // Raised with the new lap count each time a lap is added; the race controller's
    // CheckTopLap listens here.
    engine::Event<int> lapAdded;

    // The player's scheme from the saved record; Button without a data manager.
    static ControlType CurrentControlType();

    void FixedUpdate() override;
    void UpdateMinimapObj() override;
    void StartGame(WayPointController* wayPointController, float _targetLane,
                   KartInput* _player) override;
    void OnRespawn() override;
    void GetNextTargetPoint() override;

private:
    void InputPlayer();
    void AutoPilot();
    void InputAI();
    // The aim past the end of the waypoint chain: ahead of the last waypoint reached, along
    // its forward. Returns the distance already run past it.
    float AimPastTheEnd(float laneOffset, engine::Vector3& aim);
    void SteerToward(const engine::Vector3& aim);
};
