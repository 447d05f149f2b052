/*
 * Takes the lap banner through one showing: ShowInfor picks the picture and starts the slide in,
 * _OnShowCompleted starts AnimOut, and the callback given to AnimOut hides the object.
 */
#include "game/race/display/infor_control.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "platform/tween/virtual_tweens.h"
#include "platform/ui/image.h"

void InforControl::ShowInfor(bool _isFinish) {
    if (engine::Image* image = lapImage.get()) image->SetSprite(_isFinish ? finishLap : newLap);
    // A banner still leaving makes room for the new one.
    engine::Tweens::Kill(transform());
    SetActveUI(true);
    PreAnimIn();
    AnimIn({});
}

void InforControl::_OnShowCompleted() {
    UIAnimBase::_OnShowCompleted();
    engine::WeakRef<InforControl> self(this);
    AnimOut([self] {
        if (self) self->SetActveUI(false);
    });
}

void InforControl::AnimOut(std::function<void()> onComplete) {
    const engine::Vector3 p = transform().localPosition();
    engine::WeakRef<InforControl> self(this);
    // The tween runs a plain 0 to 1 value and has the transform as its target, which is how the
    // Kill in ShowInfor reaches it. Leaving reuses `timeIn` and `easeIn`, and the offset counts
    // from where the banner rests.
    engine::DOVirtual::Float(
        0.0f, 1.0f, timeIn,
        [self, p](float value) {
            if (!self) return;
            const engine::Vector2 offset = self->offsetOut * value;
            self->transform().SetLocalPosition({p.x + offset.x, p.y + offset.y, 0.0f});
        })
        .SetEase(easeIn)
        .SetDelay(delayOut)
        .SetUpdate(true)
        .SetTarget(&transform())
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}
