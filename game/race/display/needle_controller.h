#pragma once

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

// Turns the speedometer's needle with the fill of the gear bar on the same object: `minAngle`
// at an empty bar, `maxAngle` at a full one, about the view axis.
class NeedleController : public engine::Component {
public:
    engine::WeakRef<engine::Transform> needleTransform;
    float minAngle = 40.0f;
    float maxAngle = -165.0f;

    void Awake() override;
    void Update() override;

private:
    engine::WeakRef<engine::Image> bar_;
};
