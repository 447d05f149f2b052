#pragma once

#include "game/app/data/enums.h"
#include "game/race/core/race_hud.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/tween.h"

class DataManager;
namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The in-race tutorial overlay: dims the screen, runs the game at a tenth of its speed with a
// ten times finer physics step, points at a button and waits for a tap or a time-out of real
// time. Then the speed comes back, the race rewards the action and the tutorial is recorded as
// done, so each runs once.
class IngameTutorial : public engine::Component {
public:
    static constexpr float kSlowScale = 0.1f;
    static constexpr float kNitroTimeout = 30.0f;
    static constexpr float kTouchDriveTimeout = 2.0f;
    static constexpr const char* kNitroText =
        "<color=#00ccff>TAP</color> ON THE NITRO ICON TO <color=#00ccff>ACTIVATE A NITRO SPEED "
        "BOOST</color>";
    static constexpr const char* kNitroButtonText = "<color=#00ccff>TAP</color> TO USE NITRO";
    static constexpr const char* kTouchDriveText =
        "<color=#00ccff>TOUCH DRIVE CONTROL TUTORIAL:</color>\nMOTO ACCELERATION AND TURNING ARE "
        "<color=#00ccff>AUTOMATIC</color>";

    engine::WeakRef<engine::GameObject> groupUI;
    engine::WeakRef<RaceHud> uiGameplay;
    engine::WeakRef<engine::Button> handFocus;
    engine::WeakRef<engine::Image> backGround;
    engine::WeakRef<engine::RectTransform> targetAnim;
    engine::WeakRef<engine::Text> txtDescription;
    engine::WeakRef<engine::Text> buttonText;
    engine::WeakRef<engine::GameObject> tiltIcon;
    float _fixedTimeCale = 0.02f;
    engine::WeakRef<engine::Text> Description;
    engine::WeakRef<engine::Transform> LeftDescription;
    engine::WeakRef<engine::Transform> RightDescription;
    DataManager* dataManager = nullptr;
    TutorialID tutorialID = TutorialID::None;
    bool isLeft = true;
    engine::Tween _tween;

    void Start() override;
    void OnDisable() override;

    void SetActiceUI(bool _isActive);
    void TutorialUseNitro(engine::RectTransform* _nitroButton);
    void TutorialTouchDrive(engine::RectTransform* _touchBtn);
    void OnClick();
    bool IsLeftOfScreen(const engine::RectTransform* rect) const;

    // Whether this tutorial has the game slowed down now.
    bool slowedDown() const { return slowed_; }

private:
    void Point(engine::RectTransform* target, engine::Transform* marker);
    void SetDescription(const char* text);
    void Activate(float timeout);
    void RestoreTime();
    bool slowed_ = false;
};
