/*
 * Runs a number count-up on a text and follows it with a short scale pulse. The shorter overload
 * forwards to the longer one, which settles earlier tweens on the text, starts the count and
 * builds the pulse only when the count completes. The done action therefore runs last, after count
 * and pulse.
 */
#include "game/app/shared/text_extension.h"

#include "platform/core/format.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"
#include "platform/tween/virtual_tweens.h"
#include "platform/ui/text.h"

namespace {
constexpr float kPulseScale = 1.1f;
constexpr float kPulseUpSeconds = 0.125f;
constexpr float kPulseDownSeconds = 0.25f;
}  // namespace

void TextExtension::DONumber(engine::Text* target, float duration, float startValue, float endValue,
                             std::function<void()> actionOnDone) {
    // The two overloads order their numbers differently: (text, 0.5, 0, 100, done) is passed on as
    // (text, 0, 100, 0.5, "#0", done).
    DONumber(target, startValue, endValue, duration, "#0", std::move(actionOnDone));
}

void TextExtension::DONumber(engine::Text* target, float startValue, float endValue, float duration,
                             const std::string& format, std::function<void()> actionOnDone) {
    if (!target) return;
    if (!target->gameObject().activeInHierarchy()) {
        target->SetText(engine::ToString(endValue, format));
        return;
    }
    const int id = target->GetInstanceID();
    engine::Tweens::Complete(engine::TweenId(id), false);
    engine::Tweens::Complete(*target, false);
    // The pulse is targeted at the transform, not the text, so it needs its own call; otherwise a
    // new count could start with the scale stuck between 1 and 1.1.
    engine::Tweens::Complete(target->transform(), false);

    // The callbacks run later, when the text may be gone; they then do nothing, and the done
    // action is dropped too.
    engine::WeakRef<engine::Text> text(target);
    engine::DOVirtual::Float(startValue, endValue, duration,
                             [text, format](float value) {
                                 if (text) text->SetText(engine::ToString(value, format));
                             })
        .SetId(engine::TweenId(id))
        .SetTarget(target)
        .OnComplete([text, done = std::move(actionOnDone)] {
            if (!text) return;
            engine::Transform& transform = text->transform();
            // One sequence, so completing it leaves the scale at 1.
            engine::Tweens::CreateSequence()
                .Append(engine::DOScale(transform, kPulseScale, kPulseUpSeconds)
                            .SetEase(engine::Ease::InCubic))
                .Append(engine::DOScale(transform, 1.0f, kPulseDownSeconds)
                            .SetEase(engine::Ease::OutCubic))
                .AppendCallback([done] {
                    if (done) done();
                })
                .SetTarget(&transform);
        });
}
