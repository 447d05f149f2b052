#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/random.h"
#include "platform/loop/routine.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace engine {
class Camera;
class RectTransform;
class ScrollRect;
}  // namespace engine

// Name table of an enum for ParseEnum: specialise `EnumNames<T>::entries` as an array of
// {value, name} pairs.
template <class T>
struct EnumNames;

template <class T>
struct EnumEntry {
    T value;
    std::string_view name;
};

// Static helpers shared by the screens and the race: time and distance formats, random
// picks, waits.
class Helpers {
public:
    // "mm:ss.cc" of elapsed seconds; minutes are not wrapped into hours. Negative time shows 0.
    static std::string FormatSeconds(float elapsed);
    // "mm:ss" of the same centisecond count.
    static std::string FormatSecondsUI(float elapsed);
    // "hh:mm:ss" with the days counted into the hours.
    static std::string FormatTimeSpanToHour(const engine::TimeSpan& span);
    // "hh:mm:ss" of the hours component (days dropped).
    static std::string FormatTimeSpanToMinute(const engine::TimeSpan& span);
    // "00.00km" of the distance.
    static std::string FormatDistance(float distance);
    // The digit value of a character.
    static int ToInt(char c) { return c - 48; }

    // One shared wait per duration.
    static const engine::detail::WaitAwaiter& GetWait(float time);

    // Calls `action` in its first step, then yields once and ends on the following step.
    static engine::Routine ActionWrapper(std::function<void()> action);

    // The value of T whose name equals `value` ignoring case; throws std::invalid_argument.
    template <class T>
    static T ParseEnum(std::string_view value);

    // One order of the elements drawn from `random`.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& source, engine::Random& random);
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& source) {
        return Shuffle(source, engine::GlobalRandom());
    }
    // The first `count` elements of a shuffle.
    template <class T>
    static std::vector<T> PickRandom(const std::vector<T>& source, int count,
                                     engine::Random& random);
    template <class T>
    static std::vector<T> PickRandom(const std::vector<T>& source, int count) {
        return PickRandom(source, count, engine::GlobalRandom());
    }
    // One element; an empty source throws std::invalid_argument.
    template <class T>
    static T PickRandom(const std::vector<T>& source, engine::Random& random);
    template <class T>
    static T PickRandom(const std::vector<T>& source) {
        return PickRandom(source, engine::GlobalRandom());
    }

    // The main camera, looked up again whenever the cached one is missing or gone.
    static engine::Camera* Camera();
    // True when the pointer (the mouse, touch 0) is over a UI ray-cast target.
    static bool isOverUI();
    // World position of a UI element: its position as a screen point (seen through `uiCamera`,
    // or the main camera when null, unless the canvas is a screen-space overlay) put back onto
    // the element's rectangle.
    static engine::Vector3 GetWoldPositionOfCanvasElement(const engine::RectTransform& element,
                                                          engine::Camera* uiCamera = nullptr);
    // Canvas-local position of a world point seen through `camera` (the main camera when
    // null); (0, 0) without a camera.
    static engine::Vector2 WorldToCanvas(const engine::RectTransform& canvas,
                                         const engine::Vector3& worldPosition,
                                         engine::Camera* camera = nullptr);
    // Scrolls `contentPanel` so that `child` sits at the viewport's origin, keeping the scroll
    // view's normalised position within 0..1; animated over `duration` seconds unless
    // `immediately` or the content is inactive.
    static void BringChildIntoView(engine::RectTransform* child,
                                   engine::RectTransform* contentPanel,
                                   engine::RectTransform* viewport, engine::ScrollRect* scrollRect,
                                   bool immediately, float duration);

    // ASCII letters compared without case, as enum and key names are.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

template <class T>
T Helpers::ParseEnum(std::string_view value) {
    for (const auto& entry : EnumNames<T>::entries)
        if (EqualsIgnoreCase(entry.name, value)) return entry.value;
    throw std::invalid_argument("Requested value '" + std::string(value) + "' was not found.");
}

template <class T>
std::vector<T> Helpers::Shuffle(const std::vector<T>& source, engine::Random& random) {
    std::vector<T> order(source);
    for (int i = static_cast<int>(order.size()) - 1; i > 0; --i)
        std::swap(order[static_cast<size_t>(i)],
                  order[static_cast<size_t>(random.Range(0, i + 1))]);
    return order;
}

template <class T>
std::vector<T> Helpers::PickRandom(const std::vector<T>& source, int count,
                                   engine::Random& random) {
    std::vector<T> order = Shuffle(source, random);
    // Only ever shrinks; erase rather than resize, which -O3 mistakes for a growth.
    const size_t kept = std::min(order.size(), static_cast<size_t>(std::max(count, 0)));
    order.erase(order.begin() + static_cast<std::ptrdiff_t>(kept), order.end());
    return order;
}

template <class T>
T Helpers::PickRandom(const std::vector<T>& source, engine::Random& random) {
    std::vector<T> picked = PickRandom(source, 1, random);
    if (picked.empty()) throw std::invalid_argument("Sequence contains no elements");
    return picked.front();
}
