#include "platform/ui/ui_system.h"

#include "platform/input/input_system.h"
#include "platform/ui/canvas.h"

namespace engine {

void UISystem::OnFrameInput() {
    ForwardInput();
    events_.Process();
}

void UISystem::OnLateUpdate() {
    Canvas::UpdateCanvases(layOutEveryFrame_);
}

// Reads the newest input sample; when the input system samples after this one in the frame,
// the events arrive a frame later, but each sample is still seen exactly once.
void UISystem::ForwardInput() {
    const InputSystem* input = InputSystem::Current();
    if (!input) return;
    const InputFrame& frame = input->frame();
    bool mouseHeld = false;
    for (const Touch& touch : frame.touches) {
        const int id = touch.fingerId;
        // The mouse stays over the window after its button goes up; a lifted finger is gone.
        const bool mouse = id == EventSystem::kMousePointerId;
        if (mouse) mouseHeld = true;
        switch (touch.phase) {
            case TouchPhase::Began:
                events_.PointerDown(id, touch.position);
                break;
            case TouchPhase::Moved:
                events_.PointerMove(id, touch.position);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                events_.PointerUp(id, touch.position);
                if (!mouse) events_.PointerRemoved(id);
                break;
            case TouchPhase::Canceled:
                events_.PointerRemoved(id);
                break;
        }
    }
    if (!mouseHeld && frame.mousePosition != lastMouse_)
        events_.PointerMove(EventSystem::kMousePointerId, frame.mousePosition);
    lastMouse_ = frame.mousePosition;
}

}  // namespace engine
