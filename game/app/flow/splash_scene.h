#pragma once

#include <string>

#include "platform/loop/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/tween.h"

namespace engine {
class Image;
}  // namespace engine

// The first scene: fills its bar towards 0.9 while the main scene loads in the background,
// then lets the main scene in and makes it active. Without its fill image it loads nothing.
class SplashScene : public engine::Component {
public:
    engine::WeakRef<engine::Image> imgFill;
    std::string startScene = "1_MainScene";

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LoadMainScene();

    engine::TweenHandle fill_;
};
