/*
 * Plays a rectangle's entrance in two steps: PlaceAtEntranceStart puts it in its starting pose,
 * then PlayEntrance tweens it to rest. The order matters, since PlayEntrance reads its start from
 * the transform. On each update EntrancePoseAt supplies the pose and Place writes it.
 */
#include "game/frontend/kit/entrance_tween.h"

#include "platform/scene/transform.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/tween.h"
#include "platform/tween/ui_tweens.h"
#include "platform/tween/virtual_tweens.h"
#include "platform/ui/rect_transform.h"

namespace {

// Writes the whole local position, so any z the transform had becomes 0.
void Place(engine::Transform& transform, const engine::Vector2& position, float scale) {
    transform.SetLocalPosition(engine::Vector3(position.x, position.y, 0.0f));
    transform.SetLocalScale(engine::Vector3(scale, scale, scale));
}

}  // namespace

void PlaceAtEntranceStart(engine::RectTransform& rect, const engine::Vector2& rest,
                          const engine::Vector2& offset, float scale) {
    // Must come before Place: completing an earlier entrance writes that entrance's final pose,
    // which would otherwise replace the starting one.
    engine::DOKill(rect, true);
    Place(rect.transform(), rest + offset, scale);
}

void PlayEntrance(engine::RectTransform& rect, const engine::Vector2& rest,
                  const EntranceSettings& settings, std::function<void()> onDone) {
    engine::Transform& transform = rect.transform();
    const engine::Vector3 local = transform.localPosition();
    const engine::Vector2 from(local.x, local.y);
    // The callbacks hold a weak reference, so a destroyed transform is skipped; onDone still runs
    // in that case.
    engine::WeakRef<engine::Transform> target(&transform);
    engine::DOVirtual::Float(0.0f, 1.0f, settings.time,
                             [target, from, rest, settings](float t) {
                                 if (!target) return;
                                 const EntrancePose pose = EntrancePoseAt(
                                     t, from, rest, settings.scale, settings.startScale);
                                 Place(*target, pose.position, pose.scale);
                             })
        .SetDelay(settings.delay)
        .SetEase(settings.ease)
        .SetUpdate(true)
        .SetTarget(&transform)
        .OnComplete([target, rest, done = std::move(onDone)] {
            // Sets the exact end pose whatever the ease produced last. HiddenUntilEnd becomes
            // visible only here.
            if (target) Place(*target, rest, 1.0f);
            if (done) done();
        });
}
