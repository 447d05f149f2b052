#pragma once

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/ui/sprite.h"
#include "platform/ui/vertex_helper.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Fill origins by method (the int stored in Image::fillOrigin).
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

struct ImageGeometry {
    Rect rect;  // the graphic's local rectangle
    Vector2 pivot{0.5f, 0.5f};
    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    Color color = Color::white();
};

// The rectangle a sprite of aspect `spriteSize` takes inside `rect` when its aspect is kept:
// shrunk along one axis, the spare room split by the pivot.
Rect FitAspect(const Rect& rect, const Vector2& pivot, const Vector2& spriteSize);

// Builds the mesh of an image: one quad (simple), nine (sliced), or the filled part of the
// rectangle for a bar or a clock-like fill (a horizontal bar of a sprite with side borders is
// drawn sliced, so its ends keep their shape). Nothing for a fill amount of 0.
void BuildImageMesh(const ImageGeometry& geometry, VertexHelper& vh);

}  // namespace engine
