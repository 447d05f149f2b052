#pragma once

#include "platform/math/vector2.h"
#include "platform/scene/weak_ref.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, shown by stretching the fill rectangle and moving
// the handle rectangle, set by pressing or dragging over the slider.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UIEvent<float> onValueChanged;

    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);

    float value() const { return value_; }
    // Clamped to the range and, with wholeNumbers, rounded (halves to even); raises
    // onValueChanged when the stored value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 across the range; 0 when the range is empty.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int axis() const;
    bool reversed() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    WeakRef<RectTransform> fillRect_;
    WeakRef<RectTransform> handleRect_;
};

}  // namespace engine
