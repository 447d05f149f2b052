/*
 * Runs the debug overlay: a static counter switches its panels, and Start wires its buttons and
 * sliders. Awake makes VersionInfo::shown reset the counter, and SetCount drives SetIsOn from the
 * number it is given. The slider listeners write the two tuning fields and repeat the number in
 * the text beside the slider. A reference left unwired is skipped.
 */
#include "game/frontend/kit/debug_manager.h"

#include "game/app/data/data_manager.h"
#include "game/app/data/version_info.h"
#include "game/frontend/kit/ui_toast.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

void ShowNumber(engine::Text* text, float value) {
    if (text) text->SetText(engine::ToString(value));
}

// Clearing first means that binding the same button again leaves one handler, not two.
void Bind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

// An unchanged value returns early, so neither the log line nor the toast repeats.
void DebugManager::SetIsOn(bool value) {
    if (value == isOn) return;
    engine::Log::Info(std::string("Debug Modse is ") + (value ? "True" : "False"));
    if (value)
        if (UIToast* toast = UIToast::Instance())
            toast->Toast("Debug mode is ON", true, ToastType::Notice, 0.5f, false, true);
    isOn = value;
    if (engine::GameObject* panel = homeDebug.get()) panel->SetActive(value);
    if (engine::GameObject* panel = ingameDebug.get()) panel->SetActive(value);
}

int DebugManager::Count() {
    const DebugManager* overlay = Instance();
    return overlay ? overlay->count : 0;
}

// Takes the new total, not a step. Exactly 10 switches the overlay on; 11 or more switches it off
// and restarts the count at 0. A jump from 9 to 11 therefore never switches it on.
void DebugManager::SetCount(int value) {
    DebugManager* overlay = Instance();
    if (!overlay) return;
    overlay->count = value;
    if (value == 10) {
        overlay->SetIsOn(true);
    } else if (value > 10) {
        overlay->count = 0;
        overlay->SetIsOn(false);
    }
}

void DebugManager::UnlockAll() {
    if (DataManager* data = DataManager::Instance) data->UnlockAll();
}

void DebugManager::ToggleHideUI() {
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    // Any value other than exactly 1 counts as hidden, so the next toggle after 0 or 0.5 goes to
    // 1.
    currentAlpha = currentAlpha == 1.0f ? 0.0f : 1.0f;
    group->SetAlpha(currentAlpha);
}

void DebugManager::Awake() {
    PersistentSingleton<DebugManager>::Awake();
    // Only the registered instance subscribes, so a second overlay adds no second reset.
    if (!IsRegistered()) return;
    VersionInfo::shown.Subscribe(*this, [] {
        if (Instance()) SetCount(0);
    });
}

void DebugManager::Start() {
    // A list that was filled beforehand is kept; only an empty one is collected from the scene.
    if (versions.empty())
        for (VersionInfo* label : engine::Runtime::Current().FindObjectsOfType<VersionInfo>())
            versions.emplace_back(label);
    Bind(unlockAll.get(), [this] { UnlockAll(); });
    Bind(addGold.get(), [this] { OnAddGold(); });
    Bind(hideUI.get(), [this] { ToggleHideUI(); });
    currentAlpha = 1.0f;
    if (engine::Slider* steer = steerAmountSlider.get()) {
        steer->SetMinValue(0.1f);
        steer->SetMaxValue(1.0f);
        // Set before the listener is added, so this call does not reach it; the text is filled in
        // by hand below for that reason.
        steer->SetValue(steerTimeAmount);
        steer->onValueChanged.AddListener([this](float value) {
            steerTimeAmount = value;
            ShowNumber(steeringText.get(), value);
        });
        ShowNumber(steeringText.get(), steerTimeAmount);
    }
    if (engine::Slider* drift = driftAmountSlider.get()) {
        drift->SetMinValue(0.2f);
        drift->SetMaxValue(2.0f);
        drift->SetValue(driftAmountValue);
        drift->onValueChanged.AddListener([this](float value) {
            driftAmountValue = value;
            ShowNumber(driftText.get(), value);
        });
        ShowNumber(driftText.get(), driftAmountValue);
    }
}
