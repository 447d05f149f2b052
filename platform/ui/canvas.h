#pragma once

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
    // then rectangles (the pass that also runs once per frame).
    static void ForceUpdateCanvases();
    // Active root canvases, in draw order.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

private:
    WeakRef<Camera> worldCamera_;
};

// The canvas an object draws on: the nearest one in its parents (itself included).
Canvas* CanvasOf(const GameObject& object);

}  // namespace engine
