#pragma once

#include <vector>

#include "game/frontend/kit/popup_base.h"
#include "game/frontend/screens/settings_choosers.h"
#include "platform/scene/template.h"
#include "platform/ui/sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// The first start's language popup: one row per language with a tick, a done button shown a
// moment after the first choice, and a countdown that closes it when nothing was chosen.
class UILanguage : public PopupBase {
public:
    engine::WeakRef<engine::Transform> Languages;
    // One row: a button at its root; child 0 the flag, child 1 the name, child 2 the tick.
    engine::Template LanguagePrefab;
    LanguageData language;
    engine::WeakRef<engine::GameObject> btnDone;
    engine::WeakRef<engine::Text> txtAutoClose;
    engine::SpritePtr tickOn, tickOff;
    float timeAutoClose = 15.0f;
    float timeDelayDone = 2.0f;
    int currentLanguage = 0;
    float currentTime = 0.0f;
    bool isSelected = false;
    engine::WeakRef<engine::Text> titleText;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void _OnShowCompleted() override;
    void _OnHideStart() override;

    void OnSelectLanguage(int _lang);
    void OnSaveLanguage();

private:
    std::vector<engine::WeakRef<engine::Image>> ticks_;
};
