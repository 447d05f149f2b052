#pragma once

#include <vector>

#include "game/app/shared/singleton.h"
#include "platform/core/event.h"
#include "platform/scene/weak_ref.h"

class VersionInfo;
namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Slider;
class Text;
}  // namespace engine

// The debug overlay of the main scene: two tuning sliders, unlock-everything and hide-UI
// buttons, shown by IsOn. Ten raises of Count switch it on, one more off again.
class DebugManager : public PersistentSingleton<DebugManager> {
public:
    engine::WeakRef<engine::Text> steeringText;
    engine::WeakRef<engine::Slider> steerAmountSlider;
    float steerTimeAmount = 0.5f;
    engine::WeakRef<engine::Text> driftText;
    engine::WeakRef<engine::Slider> driftAmountSlider;
    float driftAmountValue = 0.5f;
    engine::WeakRef<engine::GameObject> homeDebug;
    engine::WeakRef<engine::GameObject> ingameDebug;
    engine::WeakRef<engine::Button> unlockAll;
    engine::WeakRef<engine::Button> addGold;
    engine::WeakRef<engine::Button> hideUI;
    engine::WeakRef<engine::CanvasGroup> canvasGroup;
    bool isOn = true;
    int count = 0;
    std::vector<engine::WeakRef<VersionInfo>> versions;
    float currentAlpha = 1.0f;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    static int Count();
    static void SetCount(int value);

    void UnlockAll();
    void OnAddGold() {}
    void ToggleHideUI();

    void Awake() override;
    void Start() override;
};
