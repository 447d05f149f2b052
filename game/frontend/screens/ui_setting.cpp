/*
 * Keeps the two volume sliders, their percent labels and the shared top bar in step with the
 * settings. Awake binds the sliders, Start watches for language changes, and each opening reloads
 * the volumes and sets up the bar. A drag then goes from the slider to the player when one exists,
 * or to the static volume setter when none does, and last to the label. Sliders and labels take
 * their maximum from the same two helpers, so they agree on the scale.
 */
#include "game/frontend/screens/ui_setting.h"

#include <string>

#include "game/frontend/kit/sound/music_manager.h"
#include "game/frontend/kit/sound/sound_manager.h"
#include "game/frontend/kit/sound/volume_preferences.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/localization/localization.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

// Without a live music player the maximum falls back to 0.75, so the slider still has a range to
// show.
float MusicMaximum() {
    const MusicManager* music = MusicManager::instance();
    return music ? music->maxVolume : 0.75f;
}

float SoundMaximum() {
    const SoundManager* sounds = SoundManager::instance();
    return sounds ? sounds->maxVolume : 1.0f;
}

void ShowPercent(engine::Text* label, float value, float maximum) {
    if (label) label->SetText(std::to_string(VolumePercent(value, maximum)) + "%");
}

}  // namespace

void UISetting::Init(DataManager* data, RouteController* router, UIManager* ui) {
    dataManager = data;
    routeController = router;
    uiManager = ui;
}

void UISetting::Awake() {
    PopupBase::Awake();
    if (musicSlider) {
        // Old listeners go first, so one drag reaches OnMusicVolume once.
        musicSlider->onValueChanged.RemoveAllListeners();
        musicSlider->onValueChanged.AddListener([this](float value) { OnMusicVolume(value); });
    }
    if (soundSlider) {
        soundSlider->onValueChanged.RemoveAllListeners();
        soundSlider->onValueChanged.AddListener([this](float value) { OnSoundVolume(value); });
    }
}

void UISetting::Start() {
    // A language chosen here re-titles the top bar at once.
    engine::Localization::Instance().languageChanged.Subscribe(*this, [this](const std::string&) {
        // The top bar is shared, so a hidden settings screen must leave it to the screen on show.
        if (isShow) ShowTopBar();
    });
}

void UISetting::_OnShowStart() {
    ShowVolumes();
    ShowTopBar();
}

void UISetting::ShowTopBar() {
    UIManager* ui = uiManager ? uiManager : UIManager::Instance();
    if (!ui) return;
    ui->UpdateTopBar(
        true,
        [] {
            if (UIManager* root = UIManager::Instance()) root->SetUIActive(UIGameState::Home);
        },
        std::string(UIGameStateName(state)), false, true);
}

// The sliders show the stored volumes; the players are made apart from the screens, so the
// screen reads them each time it opens.
void UISetting::ShowVolumes() {
    if (musicSlider) {
        musicSlider->SetMaxValue(MusicMaximum());
        // Set without notifying, because a notification would run OnMusicVolume and write back the
        // value just read.
        musicSlider->SetValueWithoutNotify(MusicManager::Volume());
    }
    if (soundSlider) {
        soundSlider->SetMaxValue(SoundMaximum());
        soundSlider->SetValueWithoutNotify(SoundManager::Volume());
    }
    ShowPercent(musicValue.get(), MusicManager::Volume(), MusicMaximum());
    ShowPercent(soundValue.get(), SoundManager::Volume(), SoundMaximum());
}

void UISetting::OnMusicVolume(float value) {
    if (MusicManager* music = MusicManager::instance())
        music->SetVolume(value);  // the playing track at once
    else
        MusicManager::Volume(value);
    ShowPercent(musicValue.get(), value, MusicMaximum());
}

void UISetting::OnSoundVolume(float value) {
    if (SoundManager* sounds = SoundManager::instance())
        sounds->SetVolume(value);
    else
        SoundManager::Volume(value);
    ShowPercent(soundValue.get(), value, SoundMaximum());
}
