#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/image_geometry.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/sprite.h"

namespace engine {

// A sprite (or a plain colour without one) drawn over the rectangle.
class Image : public Graphic, public ILayoutElement {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    ImageType type() const { return type_; }
    void SetType(ImageType type);

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    // One of the Origin* enums of the fill method, as an int.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { fillCenter_ = fill; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool keep);

    // Gives the rectangle the sprite's own size (anchors joined at anchorMin).
    void SetNativeSize();

    std::string textureKey() const override;

    // Layout sizes: the sprite's size (simple and filled) or its borders (sliced).
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    SpritePtr sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
