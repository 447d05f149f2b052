#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/scene/component.h"
#include "platform/ui/vertex_helper.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn on a canvas. Subclasses describe their mesh in OnPopulateMesh, in the
// rectangle's local space; the canvas asks for it whenever it builds its draw list, so every
// change shows on the next draw.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // Whether pointer ray-casts hit this graphic (and so stop at it).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // A second colour multiplied in when drawn, used by widget transitions (pressed, disabled)
    // so that the graphic's own colour stays as the game set it.
    Color tintColor() const { return tintColor_; }
    void SetTintColor(const Color& color) { tintColor_ = color; }

    RectTransform& rectTransform() const;
    // The canvas this graphic draws on, or null.
    Canvas* canvas() const;

    // For callers that flag a rebuild; nothing to do, as the mesh is rebuilt for every draw.
    void SetVerticesDirty() {}
    void SetAllDirty() {}

    // Fills `vh` with this graphic's mesh.
    void PopulateMesh(VertexHelper& vh);
    // The texture the mesh samples: a content path, a font atlas key, or empty for plain colour.
    virtual std::string textureKey() const { return {}; }

    // True when the screen point lands inside the rectangle (overlay canvases).
    virtual bool Raycast(const Vector2& screenPoint) const;

protected:
    // Default: one quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);

private:
    Color color_ = Color::white();
    Color tintColor_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
