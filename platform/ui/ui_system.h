#pragma once

#include "platform/loop/runtime_system.h"
#include "platform/math/vector2.h"
#include "platform/ui/event_system.h"

namespace engine {

// The UI in the frame, once added to the runtime: the input layer's fingers and mouse become
// pointer events and hover re-checks, then after LateUpdate the canvas pass (screen fit,
// layout, rectangles) so the frame draws what the game set. Its event system is the current
// one while it lives.
class UISystem final : public RuntimeSystem {
public:
    EventSystem& events() { return events_; }

    void OnFrameInput() override;
    void OnLateUpdate() override;

    // Where canvases are drawn every frame, every one is laid out every frame; otherwise only
    // those that changed.
    void SetLayOutEveryFrame(bool every) { layOutEveryFrame_ = every; }

private:
    void ForwardInput();

    EventSystem events_;
    Vector2 lastMouse_;
    bool layOutEveryFrame_ = false;
};

}  // namespace engine
