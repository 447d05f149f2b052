#pragma once

#include "game/app/shared/singleton.h"

class GameController;

// The in-race display as the race controller feeds it. This base shows nothing; the text
// overlay derives from it. `OnDead` gives a free revive 2 s later, as the crash overlay does
// while free revives remain.
class UIGameplay : public Singleton<UIGameplay> {
public:
    static constexpr float kReviveSeconds = 2.0f;

    virtual void OnInitRace(GameController* /*controller*/, bool /*nitroTutorialDone*/) {}
    virtual void OnReadyRace(int /*lapCount*/, int /*racers*/) {}
    virtual void UpdateCoinText(int /*total*/) {}
    virtual void UpdateCashText(int /*total*/) {}
    virtual void UpdateNitroProcess(float /*gauge*/) {}
    virtual void SetTimerText(float /*raceTime*/) {}
    virtual void SetEventTimerText(float /*raceTime*/) {}
    virtual void UpdateSpeed(float /*speed*/) {}
    virtual void SetSpeedBar(float /*ratio*/) {}
    virtual void SetRankText(int /*rank*/) {}
    virtual void SetLapText(int /*lap*/) {}
    virtual void ShowInforLap(bool /*finalLap*/) {}
    virtual void WarningWrongWay(bool /*show*/) {}
    virtual void ShowDirection(bool /*show*/, bool /*left*/) {}
    virtual void OnDead();
    virtual void ActiveInputGroup() {}
    virtual void TutorialActionDone() {}
    virtual void OnNitroTutorial() {}
    // The pre-race countdown: 3, 2, 1, then 0 to clear it.
    virtual void ShowCountdown(int /*seconds*/) {}
    // The start sign ("GO") shown or hidden.
    virtual void ShowStartSign(bool /*show*/) {}
    // The race is over; the rows are the ordered result.
    virtual void ShowResult() {}
};
