#pragma once

#include "platform/math/vector2.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/ui_event.h"

namespace engine {

class RectTransform;

// A view of a content rectangle larger than its viewport, moved by dragging. The normalised
// position is 0..1 per axis over the part of the content that is hidden (0 = left / bottom).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // spring-back time when dragged past an end
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second

    // Raised with normalizedPosition after a frame in which the content or the view moved.
    UIEvent<Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The visible area; this object's rectangle when not set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    Vector2 normalizedPosition() const;
    // Moves the content at once; values outside 0..1 scroll past the ends.
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(const Vector2& velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::zero(); }
    bool dragging() const { return dragging_; }

    void OnDisable() override;
    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    struct Bounds2 {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
    };
    void UpdateBounds() const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    bool ViewPointFromScreen(const Vector2& screen, Vector2& local) const;

    WeakRef<RectTransform> content_;
    WeakRef<RectTransform> viewport_;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    mutable Bounds2 viewBounds_;
    mutable Bounds2 contentBounds_;
    Vector2 previousPosition_;
    Bounds2 previousViewBounds_;
    Bounds2 previousContentBounds_;
};

}  // namespace engine
