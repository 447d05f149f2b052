#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/loop/runtime_system.h"
#include "platform/tween/tween_core.h"

namespace engine {

class Runtime;

// Runs every tween of one runtime: frame tweens after Update (game time, or real time for
// unscaled ones), fixed tweens after each physics step. Create it after the runtime it joins
// and let it go first; while it lives it is the current manager that new tweens join (the
// newest one when several live). Tweens created inside an update first move on the next one.
class TweenManager final : public RuntimeSystem {
public:
    TweenManager();  // joins Runtime::Current()
    explicit TweenManager(Runtime& runtime);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager new tweens join; null when none lives.
    static TweenManager* Current();

    void OnUpdate() override;
    void OnFixedStep(float fixedDeltaTime) override;
    // Moves the root tweens of `type` on by the given game and real time.
    void Advance(UpdateType type, float scaledDelta, float unscaledDelta);

    using Match = std::function<bool(const detail::TweenCore&)>;
    // Over the live root tweens that match, as they were when the call began; each returns
    // how many it touched.
    int Kill(const Match& match, bool complete);
    int Complete(const Match& match, bool withCallbacks);
    bool Any(const Match& match) const;

    // Internal: adopts a new tween.
    void Add(std::shared_ptr<detail::TweenCore> core);

    // Internal: held around anything that may run tween code; dead tweens are dropped (and
    // their lambdas released) only once the outermost scope closes.
    class Scope {
    public:
        explicit Scope(TweenManager& manager) : manager_(manager) { ++manager_.depth_; }
        ~Scope() {
            if (--manager_.depth_ == 0) manager_.Compact();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TweenManager& manager_;
    };

private:
    void Compact();
    // Runs `action` on every live root tween `match` accepts; returns how many.
    int ForEachMatching(const Match& match, const std::function<void(detail::TweenCore&)>& action);

    Runtime* runtime_ = nullptr;
    TweenManager* previous_ = nullptr;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;  // creation order
    int depth_ = 0;
};

}  // namespace engine
