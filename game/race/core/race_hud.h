#pragma once

#include "platform/scene/weak_ref.h"

class GameController;

// What the race controller and the in-race tutorial tell the in-race display. The display
// implements it and registers itself while it lives; a race without one runs undisplayed.
class RaceHud {
public:
    virtual ~RaceHud() = default;

    virtual void OnInitRace(GameController* race, bool canActivateNitro) = 0;
    virtual void OnReadyRace(int laps, int playerCount) = 0;
    // The pre-race countdown: 3, 2, 1, then 0 to clear it.
    virtual void ShowCountdown(int seconds) = 0;
    virtual void ShowStartSign(bool show) = 0;
    // The race is over: the finish board with the order.
    virtual void ShowResult() = 0;
    virtual void UpdateSpeed(float speed) = 0;
    virtual void SetSpeedBar(float value) = 0;
    virtual void UpdateNitroProcess(float value) = 0;
    virtual void SetTimerText(float time) = 0;
    virtual void SetEventTimerText(float time) = 0;
    virtual void SetLapText(int lap) = 0;
    virtual void SetRankText(int rank) = 0;
    virtual void UpdateCoinText(int value) = 0;
    virtual void UpdateCashText(int value) = 0;
    virtual void ShowInforLap(bool isFinish) = 0;
    virtual void ShowDirection(bool canShow, bool isLeft) = 0;
    virtual void WarningWrongWay(bool canShow) = 0;
    virtual void OnDead() = 0;
    virtual void ActiveInputGroup() = 0;
    virtual void HealthWarning() = 0;
    virtual void OnNitroTutorial() = 0;
    virtual void TutorialActionDone() = 0;
    // Whether an in-race tutorial step waits for the player's tap.
    virtual bool tutorialShowing() const = 0;
    virtual void SetTutorialShowing(bool showing) = 0;

    static RaceHud* Current() { return current_.get(); }
    static const engine::WeakRef<RaceHud>& CurrentRef() { return current_; }
    static void SetCurrent(engine::WeakRef<RaceHud> hud) { current_ = std::move(hud); }

private:
    static inline engine::WeakRef<RaceHud> current_;
};
