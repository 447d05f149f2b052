#pragma once

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The turn arrow and the wrong-way picture. Each stays at least 0.5 s once shown, and the
// wrong-way warning wins over the arrow. The wrong-way flag starts set, so no arrow shows in
// the first 0.5 s after the display wakes.
class WarningControl : public engine::Component {
public:
    static constexpr float kMinimumShown = 0.5f;

    engine::WeakRef<engine::GameObject> directionGroup;
    engine::WeakRef<engine::Transform> directionImage;
    engine::WeakRef<engine::GameObject> warningWayImage;
    bool isShowDirection = true;
    float timeCountShowDirection = 0.0f;
    bool isShowWrongWay = true;
    float timeCountShowWrongWay = 0.0f;

    void OnEnable() override;
    void Update() override;

    void ShowDirection(bool isLeft);
    void HideDirection();
    void WarningWrongWay();
    void HideWarningWrongWay();
};
