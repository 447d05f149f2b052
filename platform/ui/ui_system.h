#pragma once

#include "platform/loop/runtime_system.h"
#include "platform/ui/event_system.h"

namespace engine {

// The UI in the frame, once added to the runtime: hover re-checks with the input, then after
// LateUpdate the canvas pass (screen fit, layout, rectangles) so the frame draws what the game
// set. Its event system is the current one while it lives.
class UISystem final : public RuntimeSystem {
public:
    EventSystem& events() { return events_; }

    void OnFrameInput() override;
    void OnLateUpdate() override;

private:
    EventSystem events_;
};

}  // namespace engine
