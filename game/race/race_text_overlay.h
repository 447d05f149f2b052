#pragma once

#include <string>

#include "game/race/partners/ui_gameplay.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The plain in-race display: place, lap, time, speed and nitro in the corners, the countdown
// and the start sign in the middle, the wrong-way warning, and the order at the finish.
class RaceTextOverlay final : public UIGameplay {
public:
    int rank = 0;
    int racers = 0;
    int lap = 1;
    int laps = 1;
    float raceTime = 0.0f;
    float speed = 0.0f;
    float nitro = 0.0f;
    int countdown = 0;
    bool startSign = false;
    bool wrongWay = false;
    bool finished = false;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnReadyRace(int lapCount, int racerCount) override;
    void UpdateNitroProcess(float gauge) override { nitro = gauge; }
    void SetTimerText(float time) override { raceTime = time; }
    void SetEventTimerText(float time) override { raceTime = time; }
    void UpdateSpeed(float value) override { speed = value; }
    void SetRankText(int value) override { rank = value; }
    void SetLapText(int value) override { lap = value; }
    void WarningWrongWay(bool show) override { wrongWay = show; }
    void ShowCountdown(int seconds) override { countdown = seconds; }
    void ShowStartSign(bool show) override { startSign = show; }
    void ShowResult() override { finished = true; }

    // What the corners read now.
    std::string StatusText() const;
    std::string CentreText() const;

private:
    void Build();
    engine::WeakRef<engine::Text> status_;
    engine::WeakRef<engine::Text> centre_;
    engine::WeakRef<engine::Text> result_;
    engine::WeakRef<engine::GameObject> canvas_;
    engine::WeakRef<engine::GameObject> board_;
};
