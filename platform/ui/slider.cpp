/*
 * Keeps a value inside a range and shows it through the anchors of the fill and handle rectangles.
 * Set is the one place that writes the value: it clamps, redraws and, if asked, notifies, but only
 * on a real change. Pointer input arrives through UpdateDrag, which turns a position into a
 * fraction of the track and passes it on to SetNormalizedValue.
 */
#include "platform/ui/slider.h"

#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace engine {

namespace {

RectTransform* ParentRect(RectTransform* rect) {
    return rect ? rect->parentRectTransform() : nullptr;
}

}  // namespace

void Slider::SetMinValue(float value) {
    if (minValue_ == value) return;
    minValue_ = value;
    Set(value_, true);
    // Needed besides Set, which returns early if the value still fits although its place in the
    // range has moved: 5 in 0..10 sits at 0.5, but at 0.75 once the minimum is -10.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (maxValue_ == value) return;
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (wholeNumbers_ == value) return;
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    // A range of no width would make the fraction a division by zero.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into the range without raising onValueChanged, as enabling is not a
    // user change.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base call comes first so that the pressed tint shows; the press itself then moves the
    // value, before any drag.
    Selectable::OnPointerDown(eventData);
    if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The value follows the pointer from the first pixel.
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

float Slider::ClampValue(float value) const {
    float clamped = Mathf::Clamp(value, minValue_, maxValue_);
    if (wholeNumbers_) clamped = Mathf::Round(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    // Besides saving work, this ends the loop when a listener sets the same value again.
    if (value_ == clamped) return;
    value_ = clamped;
    // Value and visuals are both up to date before listeners run.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

int Slider::axis() const {
    // 0 is x and 1 is y, used as an index into vectors.
    return (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        Image* image = fill->GetComponent<Image>();
        // A filled image shows the value by its fill amount, so its anchors keep spanning the
        // whole parent.
        if (image && image->type() == ImageType::Filled) {
            image->SetFillAmount(n);
        } else if (reversed()) {
            // Grows from the far end: at n = 0.25 the anchors span 0.75..1, where the normal
            // direction spans 0..0.25.
            anchorMin[axis()] = 1.0f - n;
        } else {
            anchorMax[axis()] = n;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        // Both anchors meet at one point along the axis, so the handle moves without stretching;
        // across the axis they still span the parent.
        anchorMin[axis()] = anchorMax[axis()] = reversed() ? 1.0f - n : n;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The track is the handle's parent or, failing that, the fill's parent. With neither, pointer
    // input changes nothing.
    RectTransform* area = ParentRect(handleRect_.get());
    if (!area) area = ParentRect(fillRect_.get());
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, local))
        return;
    const Rect r = area->rect();
    const float size = r.size()[axis()];
    if (size <= 0.0f) return;
    // With a track starting at -50 and 200 long, a local 0 gives 50 / 200 = 0.25, or 0.75 when
    // reversed. A pointer beyond the track holds the value at that end.
    const float t = Mathf::Clamp01((local[axis()] - r.min()[axis()]) / size);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

}  // namespace engine
