#pragma once

#include <memory>
#include <vector>

#include "platform/tween/tween_core.h"

namespace engine::detail {

// A timeline of nested tweens and callbacks, each placed at a time from the start.
class SequenceCore final : public TweenCore {
public:
    struct Item {
        float at = 0.0f;
        std::shared_ptr<TweenCore> tween;  // or a callback
        TweenCallback callback;
        bool done = false;
    };

    // Each refuses (with a log line) once the sequence has started or for an unusable tween.
    void Append(const std::shared_ptr<TweenCore>& tween);
    void Join(const std::shared_ptr<TweenCore>& tween);
    void Insert(float at, const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void InsertCallback(float at, TweenCallback callback);
    void AppendCallback(TweenCallback callback) { InsertCallback(duration, std::move(callback)); }

    void KillSilently() override;
    void Release() override;

protected:
    void Startup() override {}
    void Apply(float at, bool callbacks) override;

private:
    bool CanChange() const;
    bool Adopt(const std::shared_ptr<TweenCore>& tween);
    void Place(float at, const std::shared_ptr<TweenCore>& tween);

    std::vector<Item> items_;  // sorted by `at`, ties in the order placed
    float lastPlacedAt_ = 0.0f;
};

}  // namespace engine::detail
