/*
 * Turns a sprite and its settings into layout sizes and a mesh. Layout reads the preferred sizes,
 * so setters here that mark layout input cause a new pass, while SetFillAmount only stores its
 * value for the next OnPopulateMesh. Without a sprite, the preferred sizes are zero.
 */
#include "platform/ui/image.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rect = rectTransform();
    // Joined anchors come first: with them apart, the size delta would add to the span between
    // them.
    rect.SetAnchorMax(rect.anchorMin());
    rect.SetSizeDelta(sprite_->size());
}

std::string Image::textureKey() const {
    return sprite_ ? sprite_->texturePath : std::string();
}

float Image::preferredWidth() const {
    if (!sprite_) return 0.0f;
    // Borders are scaled from sprite rectangle units to layout size: borders of 10 and 10 in a
    // rectangle 100 wide, shown at size 50, give 10. The floor of 1 prevents division by zero.
    if (type_ == ImageType::Sliced)
        return (sprite_->border.x + sprite_->border.z) * sprite_->size().x /
               Mathf::Max(sprite_->rect.width, 1.0f);
    return sprite_->size().x;
}

float Image::preferredHeight() const {
    if (!sprite_) return 0.0f;
    if (type_ == ImageType::Sliced)
        return (sprite_->border.y + sprite_->border.w) * sprite_->size().y /
               Mathf::Max(sprite_->rect.height, 1.0f);
    return sprite_->size().y;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform& rect = rectTransform();
    ImageGeometry geometry;
    geometry.rect = rect.rect();
    geometry.pivot = rect.pivot();
    // Borrowed only for this call; sprite_ keeps it alive.
    geometry.sprite = sprite_.get();
    geometry.type = type_;
    geometry.fillMethod = fillMethod_;
    geometry.fillAmount = fillAmount_;
    geometry.fillOrigin = fillOrigin_;
    geometry.fillClockwise = fillClockwise_;
    geometry.fillCenter = fillCenter_;
    geometry.preserveAspect = preserveAspect_;
    geometry.color = color();
    BuildImageMesh(geometry, vh);
}

// The preferred size follows the sprite: the canvas lays out again.
void Image::SetSprite(SpritePtr sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    Canvas::MarkLayoutInput(gameObject());
}

void Image::SetType(ImageType type) {
    type_ = type;
    Canvas::MarkLayoutInput(gameObject());
}

void Image::SetPreserveAspect(bool keep) {
    preserveAspect_ = keep;
    Canvas::MarkLayoutInput(gameObject());
}

}  // namespace engine
