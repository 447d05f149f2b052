#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A root canvas in screen space covers the screen: its rectangle is
// the screen divided by the scale of its CanvasScaler, and its world space is screen pixels.
// A world-space canvas keeps the rectangle and pose it is given. A canvas below another
// canvas draws as part of it.
class Canvas final : public Component {
public:
    // Screen-space-camera canvases draw like overlays until cameras render UI.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Root canvases draw in ascending order, later ones on top; ties keep creation order.
    int sortingOrder = 0;

    Canvas();
    ~Canvas() override;
    void Awake() override;

    // The camera a world-space canvas is seen through (kept for the renderer and the game).
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera);

    RectTransform& rectTransform() const;
    bool isRootCanvas() const;
    // The outermost canvas of this one's tree.
    const Canvas& rootCanvas() const;
    // Pixels per canvas unit, from the root canvas's scaler (1 without one).
    float scaleFactor() const;
    bool isScreenSpace() const { return renderMode != RenderMode::WorldSpace; }

    // Fits a screen-space root canvas to the screen; other canvases are left alone.
    void FitToScreen();

    // Lays out and positions every canvas tree now: screen fit, layout groups and fitters,
    // then rectangles.
    static void ForceUpdateCanvases();
    // The pass once per frame: every canvas with `everyCanvas`, else only those that changed
    // since they were last laid out (and all of them when the screen size changed).
    static void UpdateCanvases(bool everyCanvas);
    // Marks the canvas tree `object` is in for the next pass. Rectangles, texts, images and the
    // shape of the tree mark it themselves; a layout group's, fitter's or layout element's
    // fields written later want this (or a forced update).
    static void MarkChanged(const GameObject& object);
    // The same for a change of `object`'s own size, place or content, which a pass can only
    // move where a layout group or a fitter reads it: on the object itself or on its parent.
    static void MarkLayoutInput(const GameObject& object);
    // What the look for a layout group or fitter found, kept by a caller that changes often
    // (a clock's text); good while the tree stays put.
    struct LayoutInputMemo {
        uint64_t tree = UINT64_MAX;
        bool laysOut = false;
    };
    static void MarkLayoutInput(const GameObject& object, LayoutInputMemo& memo);
    // Active root canvases, in draw order.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // The same into `roots`, which keeps its storage.
    static void RootCanvasesInDrawOrder(std::vector<Canvas*>& roots);

private:
    void LayOut();

    WeakRef<Camera> worldCamera_;
    // Passes still owed: a change is laid out in the next pass and checked once more in the
    // one after, so a layout that settles in two passes settles.
    int passesOwed_ = 2;
};

// The canvas an object draws on: the nearest one in its parents (itself included).
Canvas* CanvasOf(const GameObject& object);

}  // namespace engine
