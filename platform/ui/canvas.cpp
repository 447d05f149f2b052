/*
 * Keeps the list of live canvases, decides which root canvases need laying out and runs their
 * layout pass. A change climbs from the object to its outermost canvas and sets passesOwed_ there;
 * UpdateCanvases spends that count one pass per call, while ForceUpdateCanvases lays out every
 * listed root and clears it. The layingOut flag is shared by the pass and the marking functions,
 * so the pass's own writes do not ask for another one. Both updates work from
 * RootCanvasesInDrawOrder, which filters and sorts the live list.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/loop/runtime.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"

namespace engine {

namespace {

const GameObject* ParentObject(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

}  // namespace

namespace {

// Every canvas alive, in the order they were made: the draw order's ties, found each frame
// without looking through every object of the scene.
std::vector<Canvas*>& LiveCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

namespace {

// Set while a pass runs: what the pass writes is its result, not a change.
bool layingOut = false;

void MarkTreeOf(const GameObject& object) {
    Canvas::MarkChanged(object);
}

}  // namespace

Canvas::Canvas() {
    LiveCanvases().push_back(this);
    // Every canvas installs the same function, so repeating this for later canvases changes
    // nothing.
    GameObject::SetTreeChangeListener(&MarkTreeOf);
}

void Canvas::MarkChanged(const GameObject& object) {
    if (layingOut) return;
    Canvas* outermost = nullptr;
    // Keeps climbing past the first canvas found, because passes run on root canvases only and a
    // count left on a nested one would never be spent.
    for (const GameObject* go = &object; go; go = ParentObject(*go))
        if (Canvas* canvas = go->GetComponent<Canvas>()) outermost = canvas;
    // Set rather than added to: any number of changes before the next pass still owe two, counted
    // down 2, 1, 0.
    if (outermost) outermost->passesOwed_ = 2;
}

namespace {

bool LaysOut(const GameObject* go) {
    // A null object, the parent of a top-level one, lays nothing out.
    return go && (go->GetComponent<LayoutGroup>() || go->GetComponent<ContentSizeFitter>());
}

}  // namespace

void Canvas::MarkLayoutInput(const GameObject& object) {
    if (layingOut) return;
    if (LaysOut(&object) || LaysOut(ParentObject(object))) MarkChanged(object);
}

void Canvas::MarkLayoutInput(const GameObject& object, LayoutInputMemo& memo) {
    if (layingOut) return;
    // The memo starts at UINT64_MAX, so the first call normally looks; later calls reuse the
    // answer until the tree counter differs.
    if (const uint64_t tree = GameObject::treeChanges(); tree != memo.tree) {
        memo.laysOut = LaysOut(&object) || LaysOut(ParentObject(object));
        memo.tree = tree;
    }
    if (memo.laysOut) MarkChanged(object);
}

Canvas::~Canvas() {
    std::vector<Canvas*>& canvases = LiveCanvases();
    // Removal keeps the others in creation order, which ties in sortingOrder rely on.
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

void Canvas::Awake() {
    RectTransformOf(gameObject());
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
}

RectTransform& Canvas::rectTransform() const {
    return RectTransformOf(gameObject());
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* go = ParentObject(gameObject()); go; go = ParentObject(*go))
        if (go->GetComponent<Canvas>()) return false;
    return true;
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const GameObject* go = ParentObject(gameObject()); go; go = ParentObject(*go))
        if (const Canvas* canvas = go->GetComponent<Canvas>()) root = canvas;
    return *root;
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    if (!root.isScreenSpace()) return 1.0f;
    const CanvasScaler* scaler = root.GetComponent<CanvasScaler>();
    // A disabled scaler counts as none.
    return scaler && scaler->enabled() ? scaler->ScaleFactorFor(Screen::size()) : 1.0f;
}

// With a 1920x1080 screen and a scale of 2, the rectangle becomes 960x540 units, the local scale 2
// and the position (960, 540), so the canvas covers the screen exactly.
void Canvas::FitToScreen() {
    if (!isRootCanvas() || !isScreenSpace()) return;
    const float scale = scaleFactor();
    const Vector2 screen = Screen::size();
    RectTransform& rect = rectTransform();
    const RectLayout current = rect.layout();
    RectLayout layout = current;
    layout.anchorMin = Vector2::zero();
    layout.anchorMax = Vector2::zero();
    layout.pivot = {0.5f, 0.5f};
    layout.sizeDelta = screen / scale;
    // Written only on a difference, so a canvas that already fits is left untouched.
    if (layout.anchorMin != current.anchorMin || layout.anchorMax != current.anchorMax ||
        layout.pivot != current.pivot || layout.sizeDelta != current.sizeDelta)
        rect.SetLayout(layout);
    // Screen-space world units are pixels: the canvas centre sits at the screen centre.
    Transform& t = transform();
    const Vector3 scale3{scale, scale, scale};
    if (t.localScale() != scale3) t.SetLocalScale(scale3);
    if (t.rotation() != Quaternion::identity()) t.SetRotation(Quaternion::identity());
    const Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    if (t.position() != centre) t.SetPosition(centre);
}

void Canvas::LayOut() {
    // Raised before the fit, whose writes would otherwise mark the canvas again on each pass. The
    // fit comes first because the rectangles below depend on the root's size.
    layingOut = true;
    FitToScreen();
    RectTransform& root = rectTransform();
    root.Apply();
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    layingOut = false;
}

void Canvas::ForceUpdateCanvases() {
    if (!Runtime::HasCurrent()) return;
    for (Canvas* canvas : RootCanvasesInDrawOrder()) {
        canvas->LayOut();
        // Nothing is owed after a forced layout, so the next UpdateCanvases skips this canvas
        // unless it is marked again, the screen resizes or every canvas is asked for.
        canvas->passesOwed_ = 0;
    }
}

void Canvas::UpdateCanvases(bool everyCanvas) {
    if (!Runtime::HasCurrent()) return;
    static Vector2 lastScreen;
    const Vector2 screen = Screen::size();
    const bool resized = screen != lastScreen;
    lastScreen = screen;
    // Every frame lists the canvases: the list's storage is kept (a pass that updates the
    // canvases again meanwhile finds it taken and makes its own).
    static std::vector<Canvas*> kept;
    std::vector<Canvas*> roots = std::move(kept);
    RootCanvasesInDrawOrder(roots);
    for (Canvas* canvas : roots) {
        if (!everyCanvas && !resized && canvas->passesOwed_ <= 0) continue;
        canvas->LayOut();
        // Clamped because a resize or everyCanvas can lay out a canvas that owes nothing.
        canvas->passesOwed_ = std::max(canvas->passesOwed_ - 1, 0);
    }
    kept = std::move(roots);
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    RootCanvasesInDrawOrder(roots);
    return roots;
}

void Canvas::RootCanvasesInDrawOrder(std::vector<Canvas*>& roots) {
    roots.clear();
    if (!Runtime::HasCurrent()) return;
    const Runtime& runtime = Runtime::Current();
    for (Canvas* canvas : LiveCanvases()) {
        const GameObject& object = canvas->gameObject();
        // The live list spans all runtimes, so canvases of other ones are dropped here.
        if (&object.runtime() != &runtime || !object.activeInHierarchy()) continue;
        if (canvas->enabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    }
    // Stable by insertion: a handful of canvases, and no buffer to ask for.
    for (size_t i = 1; i < roots.size(); ++i) {
        Canvas* canvas = roots[i];
        size_t j = i;
        // The strict comparison never moves a canvas past an equal one: orders 1, 0, 1 become 0,
        // 1, 1 with the two 1s still in creation order.
        for (; j > 0 && canvas->sortingOrder < roots[j - 1]->sortingOrder; --j)
            roots[j] = roots[j - 1];
        roots[j] = canvas;
    }
}

Canvas* CanvasOf(const GameObject& object) {
    // Stops at the nearest canvas, even a nested one, unlike MarkChanged, and gives null when
    // there is none.
    for (const GameObject* go = &object; go; go = ParentObject(*go))
        if (Canvas* canvas = go->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

}  // namespace engine
