#pragma once

#include <functional>

#include "game/frontend/kit/ui_anim_base.h"
#include "platform/math/vector2.h"
#include "platform/ui/sprite.h"

namespace engine {
class Image;
}

// The lap banner: slides in with the new-lap or the final-lap picture, waits, slides off by
// `offsetOut` and hides, all on real time.
class InforControl : public UIAnimBase {
public:
    engine::WeakRef<engine::Image> lapImage;
    engine::SpritePtr newLap;
    engine::SpritePtr finishLap;
    engine::Vector2 offsetOut{1.0f, 1.0f};
    float delayOut = 0.0f;

    void ShowInfor(bool _isFinish);
    void _OnShowCompleted() override;
    void AnimOut(std::function<void()> onComplete);
};
