/*
 * Turns pointer positions into enter, exit, press, click and drag callbacks on UI objects. State
 * is kept per pointer id: each input call updates position and delta, ray-casts for the top hit,
 * then runs the hover, press, drag or release step on that state. Handlers can change the scene,
 * so hits are looked up again between steps and objects are held by weak references across
 * callbacks. Process refreshes hover for pointers that have not moved.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/graphic_raycaster.h"

namespace engine {

namespace {

std::vector<EventSystem*>& LiveSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

std::vector<GameObject*> SelfAndParents(GameObject* object) {
    std::vector<GameObject*> chain;
    for (GameObject* go = object; go;) {
        chain.push_back(go);
        Transform* parent = go->transform().parent();
        go = parent ? &parent->gameObject() : nullptr;
    }
    return chain;
}

}  // namespace

EventSystem::EventSystem() {
    LiveSystems().push_back(this);
}

EventSystem::~EventSystem() {
    std::erase(LiveSystems(), this);
}

// The most recently created system still alive is current; destroying it hands the role back to
// the one before.
EventSystem* EventSystem::current() {
    return LiveSystems().empty() ? nullptr : LiveSystems().back();
}

// Creates the pointer's state on first use, so a move or release for an unknown id starts from
// defaults.
PointerEventData& EventSystem::Data(int pointerId) {
    auto [it, inserted] = pointers_.try_emplace(pointerId);
    if (inserted) it->second.pointerId = pointerId;
    return it->second;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) const {
    // Cleared once here; the raycasters of each canvas then add to the same list, front canvas
    // first, which lets TopHit take the first entry.
    results.clear();
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    // Later canvases draw on top, so they are asked first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        for (const GraphicRaycaster* raycaster : (*it)->GetComponents<GraphicRaycaster>())
            if (raycaster->enabled()) raycaster->Raycast(eventData.position, results);
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    PointerEventData data;
    data.position = screenPoint;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = pointer(pointerId);
    return data && data->pointerEnter.get() != nullptr;
}

RaycastResult EventSystem::TopHit(const Vector2& position) const {
    const std::vector<RaycastResult> hits = RaycastAll(position);
    return hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::PointerDown(int pointerId, const Vector2& position) {
    PointerEventData& data = Data(pointerId);
    // A second press with no release between them ends the first one without a click.
    if (data.pressed) Release(data, false);
    data.delta = Vector2::zero();
    data.position = position;
    data.pointerCurrentRaycast = TopHit(position);
    HandleEnterAndExit(data, data.pointerCurrentRaycast.gameObject);
    // An enter handler may have changed the scene: press what is there now.
    data.pointerCurrentRaycast = TopHit(position);
    Press(data);
}

void EventSystem::PointerMove(int pointerId, const Vector2& position) {
    PointerEventData& data = Data(pointerId);
    // The delta must be taken before the position is overwritten.
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = TopHit(position);
    HandleEnterAndExit(data, data.pointerCurrentRaycast.gameObject);
    Drag(data);
}

void EventSystem::PointerUp(int pointerId, const Vector2& position) {
    PointerEventData& data = Data(pointerId);
    data.delta = position - data.position;
    data.position = position;
    // The last movement goes to the drag before the release ends it. The ray-cast is repeated
    // afterwards because the drag handler may have moved what lies under the pointer, and again
    // after the release for the same reason.
    Drag(data);
    data.pointerCurrentRaycast = TopHit(position);
    if (data.pressed) Release(data, true);
    data.pointerCurrentRaycast = TopHit(position);
    HandleEnterAndExit(data, data.pointerCurrentRaycast.gameObject);
}

void EventSystem::PointerRemoved(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    PointerEventData& data = it->second;
    if (data.pressed) Release(data, false);
    // A null hit gives an empty chain, so whatever was still hovered hears exit before the state
    // is dropped.
    HandleEnterAndExit(data, nullptr);
    pointers_.erase(pointerId);
}

void EventSystem::Process() {
    // Handlers may add or remove pointers, which would upset a loop over the map itself; the ids
    // are copied first and each is looked up again.
    std::vector<int> ids;
    for (const auto& [id, data] : pointers_) ids.push_back(id);
    for (int id : ids) {
        auto it = pointers_.find(id);
        if (it == pointers_.end()) continue;
        PointerEventData& data = it->second;
        // The pointer is standing still here, so the delta of the last move must not linger. No
        // drag is sent; only hover changes as objects move beneath it.
        data.delta = Vector2::zero();
        data.pointerCurrentRaycast = TopHit(data.position);
        HandleEnterAndExit(data, data.pointerCurrentRaycast.gameObject);
    }
}

void EventSystem::HandleEnterAndExit(PointerEventData& data, GameObject* newEnter) {
    std::erase_if(data.hovered, [](const WeakRef<GameObject>& h) { return !h; });
    // A null hit does not return early: if the old hit was destroyed its reference also reads
    // null, yet its parents may still be waiting for their exit.
    if (newEnter && data.pointerEnter.get() == newEnter) return;
    // Handlers may destroy objects, so everything past this point is held weakly.
    std::vector<WeakRef<GameObject>> chain;
    for (GameObject* go : SelfAndParents(newEnter)) chain.emplace_back(go);
    const auto inChain = [&chain](const GameObject* go) {
        return std::any_of(chain.begin(), chain.end(),
                           [go](const WeakRef<GameObject>& c) { return c.get() == go; });
    };
    // The old list is copied and the new state stored before callbacks run, so handlers see the
    // new hover. Going from button A to button B in the same panel, the lists are {A, panel} and
    // {B, panel}: A hears exit, B hears enter, the panel hears nothing.
    const std::vector<WeakRef<GameObject>> before = data.hovered;
    const auto wasHovered = [&before](const GameObject* go) {
        return std::any_of(before.begin(), before.end(),
                           [go](const WeakRef<GameObject>& h) { return h.get() == go; });
    };
    data.pointerEnter = newEnter;
    data.hovered.clear();
    for (const WeakRef<GameObject>& c : chain) data.hovered.push_back(c);
    // Objects no longer under the pointer hear exit (the old hit first, then upwards), then
    // the new hit and its parents that were not hovered hear enter.
    for (const WeakRef<GameObject>& h : before)
        if (GameObject* go = h.get(); go && !inChain(go))
            ExecuteEvents::Execute<IPointerExitHandler>(go, data,
                                                        &IPointerExitHandler::OnPointerExit);
    for (const WeakRef<GameObject>& c : chain)
        if (GameObject* go = c.get(); go && !wasHovered(go))
            ExecuteEvents::Execute<IPointerEnterHandler>(go, data,
                                                         &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::Press(PointerEventData& data) {
    data.pressed = true;
    data.eligibleForClick = true;
    data.dragging = false;
    // Set before the potential-drag call below, whose handler can switch the threshold off for
    // this press.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Held weakly because the down handler may destroy the object that was hit.
    const WeakRef<GameObject> hit(data.pointerCurrentRaycast.gameObject);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit.get(), data, &IPointerDownHandler::OnPointerDown);
    // Something that only clicks still counts as pressed.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.get());
    data.pointerPress = pressed;
    // The object actually hit, such as a label, while pointerPress is the parent or self that
    // handles the press.
    data.rawPointerPress = hit.get();
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit.get());
    if (GameObject* drag = data.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// Sends up, then click, then end of drag. The press and drag fields are cleared only afterwards,
// so these handlers can still read them. `press` is read again for the click because the up
// handler may have destroyed it.
void EventSystem::Release(PointerEventData& data, bool allowClick) {
    const WeakRef<GameObject> press = data.pointerPress;
    const WeakRef<GameObject> hit(data.pointerCurrentRaycast.gameObject);
    ExecuteEvents::Execute<IPointerUpHandler>(press.get(), data, &IPointerUpHandler::OnPointerUp);
    // A click needs the release over the object that took the press.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.get());
    // Both ends are compared by handler, not by raw hit: pressing a button's label and releasing
    // on its background still clicks when both lead to the button.
    if (allowClick && data.eligibleForClick && press.get() && press.get() == clickHandler)
        ExecuteEvents::Execute<IPointerClickHandler>(press.get(), data,
                                                     &IPointerClickHandler::OnPointerClick);
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
    data.pressed = false;
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress.reset();
    data.rawPointerPress.reset();
    data.pointerDrag.reset();
}

void EventSystem::Drag(PointerEventData& data) {
    const WeakRef<GameObject> drag = data.pointerDrag;
    // Nothing happens unless the pointer is down and the object chosen at the press still exists.
    if (!data.pressed || !drag) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 100 >= 100
        // and starts the drag.
        const bool far =
            (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (data.useDragThreshold && !far) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag.get(), data,
                                                  &IBeginDragHandler::OnBeginDrag);
        // Set after the begin callback, so that handler still reads `dragging` as false.
        data.dragging = true;
    }
    // Once something else drags, the pressed object lets go and will not be clicked.
    if (GameObject* press = data.pointerPress.get(); press && press != drag.get()) {
        // With pointerPress cleared, the later Release has no press to click. An object that takes
        // both the press and the drag skips this block and stays eligible for a click.
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
    }
    // Checked again because the handlers above may have destroyed the dragged object; a pointer
    // that did not move sends no drag.
    if (drag && data.IsPointerMoving())
        ExecuteEvents::Execute<IDragHandler>(drag.get(), data, &IDragHandler::OnDrag);
}

}  // namespace engine
