/*
 * Builds a timeline of tweens and callbacks, then drives it from a single clock. The building
 * methods keep the items sorted by start time and stretch the duration to cover them, and they
 * work only until startup is done. Apply then walks the list from the front on each update,
 * passing local time to nested tweens and marking finished items so they are skipped later.
 * Killing or releasing the sequence does the same to its tweens.
 */
#include "platform/tween/sequence_core.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine::detail {

bool SequenceCore::CanChange() const {
    if (!active) return false;
    if (startupDone) {
        Log::Warning("Tweens: a sequence cannot change once it has started");
        return false;
    }
    return true;
}

// Claims the tween by marking it nested, which also stops it from being placed a second time here
// or in another sequence.
bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange()) return false;
    if (!tween || tween.get() == this || !tween->active || tween->nested || tween->startupDone) {
        Log::Warning("Tweens: only a fresh tween can be placed in a sequence");
        return false;
    }
    tween->nested = true;
    return true;
}

void SequenceCore::Place(float at, const std::shared_ptr<TweenCore>& tween) {
    Item item;
    item.at = at;
    item.tween = tween;
    // upper_bound lands after items with an equal time, which keeps ties in the order placed.
    const auto where = std::upper_bound(items_.begin(), items_.end(), at,
                                        [](float t, const Item& i) { return t < i.at; });
    items_.insert(where, std::move(item));
    lastPlacedAt_ = at;
    // A tween at 1 with delay 0.5 and duration 2 needs the sequence to last at least 3.5.
    duration = std::max(duration, at + tween->delay + tween->duration);
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    if (Adopt(tween)) Place(duration, tween);
}

void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    // Starts with the last placed tween; callbacks do not move that mark.
    if (Adopt(tween)) Place(lastPlacedAt_, tween);
}

void SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& tween) {
    if (Adopt(tween)) Place(std::max(at, 0.0f), tween);
}

void SequenceCore::AppendInterval(float seconds) {
    // Adds no item: the longer duration alone pushes back the next Append.
    if (CanChange()) duration += std::max(seconds, 0.0f);
}

void SequenceCore::PrependInterval(float seconds) {
    if (!CanChange()) return;
    seconds = std::max(seconds, 0.0f);
    // An equal shift for all items leaves the sort order intact.
    for (Item& item : items_) item.at += seconds;
    lastPlacedAt_ += seconds;
    duration += seconds;
}

void SequenceCore::InsertCallback(float at, TweenCallback callback) {
    if (!CanChange()) return;
    Item item;
    item.at = std::max(at, 0.0f);
    item.callback = std::move(callback);
    const auto where = std::upper_bound(items_.begin(), items_.end(), item.at,
                                        [](float t, const Item& i) { return t < i.at; });
    items_.insert(where, std::move(item));
    duration = std::max(duration, at);
}

void SequenceCore::Apply(float at, bool callbacks) {
    // The sequence's own ease reshapes its clock.
    float local = at;
    // The clamp keeps an ease that overshoots, such as Back, inside the timeline.
    if (duration > 0.0f && (ease.curve || ease.ease != Ease::Linear))
        local = std::clamp(EvaluateEase(ease, at / duration) * duration, 0.0f, duration);
    for (Item& item : items_) {
        if (item.at > local) break;
        if (item.done) continue;
        if (!item.tween) {
            // Set before the call, so the callback is already spent if it leads back here.
            item.done = true;
            if (callbacks) Invoke(item.callback);
        } else {
            TweenCore& tween = *item.tween;
            if (!tween.active) {
                item.done = true;
                continue;
            }
            if (tween.TargetDied()) {
                tween.KillSilently();
                item.done = true;
                continue;
            }
            const float inTween = local - item.at;
            // At the end of the timeline the delay no longer holds the tween back, even if
            // rounding leaves inTween just short.
            if (inTween < tween.delay && local < duration) continue;
            // The delay is counted here on the sequence's clock, so the tween's own is marked as
            // used up.
            tween.elapsedDelay = tween.delay;
            tween.GoTo(inTween - tween.delay, callbacks);
            if (tween.complete) item.done = true;
        }
        // A callback or nested tween may have ended this sequence, and later items must not run
        // then.
        if (!active) return;
    }
}

void SequenceCore::KillSilently() {
    TweenCore::KillSilently();
    for (Item& item : items_)
        if (item.tween) item.tween->KillSilently();
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (Item& item : items_) {
        // Dropping the callback frees whatever it captured, even if the sequence object lives on.
        item.callback = nullptr;
        if (!item.tween) continue;
        item.tween->Release();
        item.tween->manager = nullptr;
    }
}

}  // namespace engine::detail
