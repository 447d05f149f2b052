// The helpers that work on the UI and the cameras.
#include <vector>

#include "game/app/shared/helpers.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/scroll_rect.h"

namespace {

// Empties itself when the camera is destroyed, for example with its scene, which makes Camera()
// look the main camera up again.
engine::WeakRef<engine::Camera> cachedCamera;
// The event and hits of the last isOverUI, kept between calls.
engine::PointerEventData lastPointerEvent;
std::vector<engine::RaycastResult> lastRaycastResults;

// Brings both scroll positions back into 0..1, so 1.3 becomes 1 and -0.2 becomes 0. Null is
// accepted because BringChildIntoView may have no scroll rect, or may lose it during the move.
void ClampNormalizedPosition(engine::ScrollRect* scroll) {
    if (!scroll) return;
    scroll->SetHorizontalNormalizedPosition(
        engine::Mathf::Clamp01(scroll->horizontalNormalizedPosition()));
    scroll->SetVerticalNormalizedPosition(
        engine::Mathf::Clamp01(scroll->verticalNormalizedPosition()));
}

}  // namespace

engine::Camera* Helpers::Camera() {
    // A failed lookup is not remembered: with no main camera this returns null and the next call
    // tries again. Callers must test for null.
    if (!cachedCamera) cachedCamera = engine::Camera::main();
    return cachedCamera.get();
}

bool Helpers::isOverUI() {
    // Cleared before the event system is looked up, so that hits of the previous call are not left
    // behind on the early return.
    lastRaycastResults.clear();
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    lastPointerEvent = engine::PointerEventData();
    lastPointerEvent.position = engine::Input::mousePosition();
    events->RaycastAll(lastPointerEvent, lastRaycastResults);
    return !lastRaycastResults.empty();
}

// Goes from world to screen and from there onto the element's own rectangle. Each step that can't
// be done, for lack of a camera or of a hit on the rectangle, gives back the plain world position.
engine::Vector3 Helpers::GetWoldPositionOfCanvasElement(const engine::RectTransform& element,
                                                        engine::Camera* uiCamera) {
    const engine::Vector3 world = element.transform().position();
    // Screen-space canvases draw as overlays, whose world space is the screen itself.
    const engine::Canvas* canvas = engine::CanvasOf(element.gameObject());
    engine::Vector2 screen(world.x, world.y);
    // An element without a canvas is treated like one in world space: its position has to be
    // projected by a camera, and the one passed in wins over the main camera.
    if (!canvas || !canvas->isScreenSpace()) {
        engine::Camera* camera = uiCamera ? uiCamera : Camera();
        if (!camera) return world;
        const engine::Vector3 seen = camera->WorldToScreenPoint(world);
        screen = engine::Vector2(seen.x, seen.y);
    }
    engine::Vector3 onRect = world;
    if (!engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(element, screen, onRect))
        return world;
    return onRect;
}

engine::Vector2 Helpers::WorldToCanvas(const engine::RectTransform& canvas,
                                       const engine::Vector3& worldPosition,
                                       engine::Camera* camera) {
    engine::Camera* view = camera ? camera : Camera();
    if (!view) return {};
    const engine::Vector3 v = view->WorldToViewportPoint(worldPosition);
    const engine::Vector2 size = canvas.rect().size();
    // Viewport coordinates run from 0 to 1 from a corner, while the result is measured from the
    // canvas centre. On a 1920 x 1080 canvas the viewport point (0.75, 0.5) gives (1440 - 960, 540
    // - 540) = (480, 0).
    return engine::Vector2(v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f);
}

void Helpers::BringChildIntoView(engine::RectTransform* child, engine::RectTransform* contentPanel,
                                 engine::RectTransform* viewport, engine::ScrollRect* scrollRect,
                                 bool immediately, float duration) {
    if (!child || !contentPanel || !viewport) return;
    // Pending layout has to be applied first, or the positions read below could be those from
    // before the last change.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 view = viewport->transform().localPosition();
    const engine::Vector3 cell = child->transform().localPosition();
    // The content moves opposite to the child's offset. With the viewport at (0, -50) and the
    // child at (200, -300) the target is (-200, 350).
    const engine::Vector3 target(-(view.x + cell.x), -(view.y + cell.y), 0.0f);
    engine::Transform& content = contentPanel->transform();
    if (contentPanel->gameObject().activeInHierarchy() && !immediately) {
        engine::DOKill(*contentPanel);
        engine::WeakRef<engine::ScrollRect> scroll(scrollRect);
        // Clamped on each update, as the target itself may lie beyond the end of the scroll range.
        // The weak reference covers a scroll rect destroyed while the move still runs.
        engine::DOLocalMove(content, target, duration).OnUpdate([scroll] {
            ClampNormalizedPosition(scroll.get());
        });
        return;
    }
    content.SetLocalPosition(target);
    ClampNormalizedPosition(scrollRect);
}
