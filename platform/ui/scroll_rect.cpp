/*
 * Moves a content rectangle under a viewport, measuring both in the viewport's local space.
 * UpdateBounds caches the two boxes, and CalculateOffset reads that cache to tell how far the
 * content is from covering the view, so the bounds must be refreshed before it is called. While a
 * drag lasts, OnDrag places the content and LateUpdate estimates its velocity; afterwards
 * LateUpdate springs it back or lets it coast. LateUpdate ends by comparing position and bounds
 * with the last reported ones and raises onValueChanged if they differ.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/loop/time.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace engine {

namespace {

// How far content dragged `overStretching` past an end actually moves: less and less.
float RubberDelta(float overStretching, float viewSize) {
    // An empty view would divide by zero below. The result grows towards viewSize without reaching
    // it: with a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5. The sign of
    // the pull is kept.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (Mathf::Abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* view = viewport_.get()) return view;
    return GetComponent<RectTransform>();
}

// Const because the getters need fresh bounds too; the two boxes it writes are mutable. Without a
// view both keep their earlier values.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewport();
    RectTransform* contentRect = content_.get();
    if (!view) return;
    const Rect viewRect = view->rect();
    viewBounds_ = {viewRect.min(), viewRect.max()};
    if (!contentRect) {
        // With no content the boxes are equal, so nothing is hidden and the normalised position
        // reads 0.
        contentBounds_ = viewBounds_;
        return;
    }
    // Taking the corners through world space brings in the content's own scale and rotation; the
    // result is the axis-aligned box around them.
    const Matrix4x4 toView = view->transform().worldToLocalMatrix();
    // Inverted infinities let the first corner set both ends.
    Vector2 min{Mathf::Infinity, Mathf::Infinity};
    Vector2 max{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    for (const Vector3& corner : contentRect->GetWorldCorners()) {
        const Vector2 p = ToVector2(toView.MultiplyPoint3x4(corner));
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    const Vector2 pivot = contentRect->pivot();
    Vector2 size = max - min;
    Vector2 centre = (min + max) * 0.5f;
    const Vector2 excess = viewBounds_.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            // Example: a view of 0..100 and content at 60..100 with pivot 1 leave an excess of 60.
            // The centre moves from 80 to 50 and the box becomes 0..100, so the padding goes below
            // and the top edge stays. A pivot of 0.5 pads both sides equally.
            centre[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = viewBounds_.size()[axis];
        }
    }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    UpdateBounds();
    const float contentSize = contentBounds_.size()[axis];
    const float viewSize = viewBounds_.size()[axis];
    // With nothing hidden the division below has no usable divisor, so the answer is one of the
    // two ends: 1 when the content starts below or left of the view, otherwise 0.
    if (contentSize <= viewSize + 0.0001f)
        return viewBounds_.min[axis] > contentBounds_.min[axis] + 0.0001f ? 1.0f : 0.0f;
    // A view of 0..100 over content of -50..250 gives 50 / 200 = 0.25.
    return (viewBounds_.min[axis] - contentBounds_.min[axis]) / (contentSize - viewSize);
}

// Inverts NormalizedOnAxis and moves the content by the difference. It does not look at
// `horizontal` or `vertical`, so code can scroll an axis that dragging cannot.
void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* contentRect = content_.get();
    if (!contentRect) return;
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // With 200 hidden and a view starting at 0, a value of 0.25 wants the content to start at -50.
    const float wantedMin = viewBounds_.min[axis] - value * hidden;
    Vector3 local = contentRect->transform().localPosition();
    // The shift is measured in view space but added to a position in the parent's space, so the
    // content's parent is expected to share the view's scale and orientation.
    const float moved = local[axis] + wantedMin - contentBounds_.min[axis];
    if (Mathf::Abs(local[axis] - moved) > 0.01f) {
        local[axis] = moved;
        contentRect->transform().SetLocalPosition(local);
        // Stops this axis so that earlier momentum does not carry the content off the position
        // just set.
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedOnAxis(value.x, 0);
    SetNormalizedOnAxis(value.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedOnAxis(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedOnAxis(value, 0);
}
float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedOnAxis(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedOnAxis(value, 1);
}

// Returns the correction that would make the content cover the view again if it were first moved
// by `delta`; zero when it already would, or on an axis that is switched off. The content itself
// is not moved.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Vector2 min = contentBounds_.min + delta;
    const Vector2 max = contentBounds_.max + delta;
    if (horizontal) {
        // A negative minOffset is a gap at the left, a positive maxOffset one at the right. With a
        // view of 0..100 and content at 20..320, minOffset is -20 and the content has to go back
        // by 20. The left edge is tested first and wins.
        const float minOffset = viewBounds_.min.x - min.x;
        const float maxOffset = viewBounds_.max.x - max.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        // The top edge wins, so short lists rest at their top.
        const float minOffset = viewBounds_.min.y - min.y;
        const float maxOffset = viewBounds_.max.y - max.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* contentRect = content_.get();
    if (!contentRect) return;
    const Vector2 current = contentRect->anchoredPosition();
    // An axis that is switched off keeps its current place whatever the caller asks for.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        contentRect->SetAnchoredPosition(position);
        // Keeps the cached bounds in step with the move for the callers that read them next.
        UpdateBounds();
    }
}

bool ScrollRect::ViewPointFromScreen(const Vector2& screen, Vector2& local) const {
    const RectTransform* view = viewport();
    return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, screen, local);
}

void ScrollRect::OnDisable() {
    // Ends the drag as well, so OnDrag does nothing until a new OnBeginDrag has recorded its start
    // points.
    dragging_ = false;
    velocity_ = Vector2::zero();
}

void ScrollRect::LateUpdate() {
    RectTransform* contentRect = content_.get();
    if (!contentRect) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    // While dragging, the pointer alone places the content, so spring and inertia wait until it
    // ends.
    if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
        const Vector2 current = contentRect->anchoredPosition();
        Vector2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                // SmoothDamp reads and updates `speed`, so a fling that runs past the end flows
                // into the spring without a jump. The target is the resting place, current plus
                // offset.
                position[axis] = Mathf::SmoothDamp(current[axis], current[axis] + offset[axis],
                                                   speed, elasticity, Mathf::Infinity, dt);
                // Speeds under one unit per second are cut to zero, since damping alone would
                // hardly ever bring them there.
                if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135
                // and 1/60 s the factor is about 0.967 a frame, and 60 such frames leave 0.135 of
                // the speed.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (Mathf::Abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        // The cached bounds still belong to `current`, so the planned move is passed as the delta
        // and the overshoot is removed before anything is placed.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - current);
        SetContentAnchoredPosition(position);
    }
    // Estimates the speed that inertia will carry on with after release. previousPosition_ still
    // holds the last recorded position here, so it must not be updated earlier. The blend, about
    // 0.17 at 1/60 s, smooths out uneven pointer steps, and dt > 0 guards the division.
    if (dragging_ && inertia && dt > 0.0f) {
        const Vector2 moved = (contentRect->anchoredPosition() - previousPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, moved, dt * 10.0f);
    }
    const Vector2 position = contentRect->anchoredPosition();
    // The bounds are compared as well, so resizing the view or the content raises the event even
    // when the anchored position stays the same.
    if (position != previousPosition_ || viewBounds_.min != previousViewBounds_.min ||
        viewBounds_.max != previousViewBounds_.max ||
        contentBounds_.min != previousContentBounds_.min ||
        contentBounds_.max != previousContentBounds_.max) {
        onValueChanged.Invoke(normalizedPosition());
        // Read again after the call, because a listener may have moved the content; a move it
        // makes through SetNormalizedPosition is thus not reported again next frame.
        previousPosition_ = contentRect->anchoredPosition();
        previousViewBounds_ = viewBounds_;
        previousContentBounds_ = contentBounds_;
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Stops coasting content at this point, before any drag has begun.
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* contentRect = content_.get();
    if (!contentRect || !isActiveAndEnabled()) return;
    UpdateBounds();
    // If the pointer cannot be projected onto the view, no drag starts and later OnDrag calls are
    // ignored.
    if (!ViewPointFromScreen(eventData.position, pointerStartLocal_)) return;
    contentStartPosition_ = contentRect->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* contentRect = content_.get();
    if (!dragging_ || !contentRect || !isActiveAndEnabled()) return;
    Vector2 local;
    if (!ViewPointFromScreen(eventData.position, local)) return;
    UpdateBounds();
    // Counted from the start of the drag rather than from the last event, so rounding and edge
    // corrections do not build up.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(position - contentRect->anchoredPosition());
    // This puts the content exactly at the edge it has passed, which is where Clamped leaves it.
    // Elastic then gives part of the pull back: in a view of 100, a drag 100 past the end shows
    // about 35.5. Unrestricted has a zero offset and follows the pointer freely.
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f)
                position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // velocity_ is left alone so that LateUpdate can go on from it.
    dragging_ = false;
}

}  // namespace engine
