#pragma once

#include "game/frontend/kit/popup_base.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class DataManager;
class RouteController;
class UIManager;

// Opened from home: the music and sound controls and the control, language and quality
// choosers. The volume sliders act on the music and effects players at once.
class UISetting : public PopupBase {
public:
    DataManager* dataManager = nullptr;
    RouteController* routeController = nullptr;
    UIManager* uiManager = nullptr;

    engine::WeakRef<engine::Slider> musicSlider, soundSlider;
    engine::WeakRef<engine::Text> musicValue, soundValue;  // the volumes in percent

    void Init(DataManager* data, RouteController* router, UIManager* ui);
    void Awake() override;
    void Start() override;
    void _OnShowStart() override;

private:
    void ShowTopBar();
    void OnMusicVolume(float value);
    void OnSoundVolume(float value);
    void ShowVolumes();
};
