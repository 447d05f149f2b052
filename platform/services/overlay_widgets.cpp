/*
 * Builds UI objects by adding and setting up components in code. MakeCanvas gives the root; the
 * other builders hang a child under the Transform they are given, and MakeButton is put together
 * from Box and Label. No handle is kept here, so the caller needs the returned reference to change
 * or remove what was built.
 */
#include "platform/services/overlay_widgets.h"

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine::OverlayWidgets {

GameObject& MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject& object = CreateUIObject(name);
    object.AddComponent<Canvas>().sortingOrder = sortingOrder;
    CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 0.5f;
    object.AddComponent<GraphicRaycaster>();
    // A scene change does not remove the canvas, so its user has to.
    Object::DontDestroyOnLoad(&object);
    return object;
}

GameObject& Box(const std::string& name, Transform& parent, const Color& color, Vector2 anchor,
                Vector2 position, Vector2 size) {
    GameObject& object = CreateUIObject(name, &parent);
    // Only zero on both axes stretches: the anchors become the parent's corners and `anchor` is
    // ignored, while `position` still shifts the box. A size of {0, 40} keeps its anchor and has
    // no width.
    const bool stretch = size.x == 0.0f && size.y == 0.0f;
    RectTransformOf(object).SetLayout({stretch ? Vector2(0, 0) : anchor,
                                       stretch ? Vector2(1, 1) : anchor,
                                       {0.5f, 0.5f},
                                       position,
                                       size});
    object.AddComponent<Image>().SetColor(color);
    return object;
}

Text& Label(const std::string& name, Transform& parent, const std::string& text, int fontSize,
            const Color& color, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& object = CreateUIObject(name, &parent);
    RectTransformOf(object).SetLayout({anchor, anchor, {0.5f, 0.5f}, position, size});
    Text& label = object.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(TextAnchor::MiddleCenter);
    // Lets a press on the text reach the box underneath.
    label.SetRaycastTarget(false);
    return label;
}

Button& MakeButton(const std::string& name, Transform& parent, const std::string& caption,
                   const Color& color, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& object = Box(name, parent, color, anchor, position, size);
    Button& button = object.AddComponent<Button>();
    // Label does not stretch as Box does, so a button needs a real size for its caption to have
    // one.
    Label("Caption", object.transform(), caption, 26, Color::white(), {0.5f, 0.5f}, {0, 0}, size);
    return button;
}

}  // namespace engine::OverlayWidgets
