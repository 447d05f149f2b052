#pragma once

#include <map>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/ui/pointer_event_data.h"

namespace engine {

// Turns pointer input into UI events. The input layer calls PointerDown / PointerMove /
// PointerUp in screen coordinates (lower left origin, y up; the mouse is pointer 0, touches
// their own ids); each call ray-casts the canvases and delivers its events at once. Process
// re-checks hovering once per frame, for UI that moved under a still pointer.
class EventSystem {
public:
    static constexpr int kMousePointerId = 0;

    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The most recently created live event system, or null.
    static EventSystem* current();

    // Pixels a pressed pointer travels before a drag begins.
    int pixelDragThreshold = 10;

    void PointerDown(int pointerId, const Vector2& position);
    void PointerMove(int pointerId, const Vector2& position);
    void PointerUp(int pointerId, const Vector2& position);
    // The pointer is gone (touch lifted, mouse left the window): a press or drag in progress
    // ends without a click, and hovered objects get exit.
    void PointerRemoved(int pointerId);
    void Process();

    // Every hit at the event's position, nearest first: root canvases by descending sorting
    // order, graphics by descending draw order.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;

    // True while the pointer is over a UI ray-cast target.
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    // The pointer's state, or null for a pointer never seen.
    const PointerEventData* pointer(int pointerId) const;

private:
    PointerEventData& Data(int pointerId);
    RaycastResult TopHit(const Vector2& position) const;
    void HandleEnterAndExit(PointerEventData& data, GameObject* newEnter);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data, bool allowClick);
    void Drag(PointerEventData& data);

    std::map<int, PointerEventData> pointers_;
    EventSystem* previous_ = nullptr;
};

}  // namespace engine
