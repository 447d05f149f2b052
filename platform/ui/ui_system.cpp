#include "platform/ui/ui_system.h"

#include "platform/ui/canvas.h"

namespace engine {

void UISystem::OnFrameInput() {
    events_.Process();
}

void UISystem::OnLateUpdate() {
    Canvas::ForceUpdateCanvases();
}

}  // namespace engine
