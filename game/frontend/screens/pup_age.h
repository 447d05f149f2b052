#pragma once

#include "game/frontend/kit/popup_base.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The first start's age popup: steps an age between its bounds, a done button shown a moment
// after the first step, and a countdown that closes it.
class PupAge : public PopupBase {
public:
    engine::WeakRef<engine::Text> txtAge, txtAutoClose;
    engine::WeakRef<engine::GameObject> btnDone;
    engine::WeakRef<engine::Button> btnNext, btnPre;
    float TimeAutoClose = 15.0f;
    bool ForceAutoClose = false;
    int defaultAge = 18;
    int currentAge = 0;
    int minAge = 13;
    int maxAge = 35;
    bool isSelected = false;
    float currentTime = 0.0f;
    float TimeDelayDone = 2.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void _OnShowCompleted() override;
    void _OnHideStart() override;

    void SetAge(int offset);
    void OnChooseAge();
};
