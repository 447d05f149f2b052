#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

namespace detail {

// A number for each component class, given when its first component is added (0: none yet).
uint32_t NextComponentClassNumber();
template <class T>
uint32_t ComponentClassNumber() {
    static const uint32_t number = NextComponentClassNumber();
    return number;
}

inline constexpr int32_t kCastUnknown = std::numeric_limits<int32_t>::min();
inline constexpr int32_t kCastNone = kCastUnknown + 1;

// Per wanted type: for each component class, whether its components are one and at what
// offset from the Component base. A class's layout is fixed, so one dynamic_cast per pair
// answers every later lookup.
template <class T>
std::vector<int32_t>& CastTable() {
    thread_local std::vector<int32_t> table;
    return table;
}

// Defined beside Component.
inline uint32_t ClassNumberOf(const Component* component);

}  // namespace detail

// `component` as a T, or null: the dynamic_cast the lookups make, answered from a table.
template <class T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, Component>) {
        return component;
    } else {
        if (!component) return nullptr;
        const uint32_t number = detail::ClassNumberOf(component);
        if (number == 0) return dynamic_cast<T*>(component);
        std::vector<int32_t>& table = detail::CastTable<std::remove_const_t<T>>();
        if (number >= table.size()) table.resize(number + 1, detail::kCastUnknown);
        int32_t& entry = table[number];
        char* base = reinterpret_cast<char*>(component);
        if (entry == detail::kCastUnknown) {
            T* cast = dynamic_cast<T*>(component);
            entry =
                cast
                    ? static_cast<int32_t>(
                          reinterpret_cast<char*>(const_cast<std::remove_const_t<T>*>(cast)) - base)
                    : detail::kCastNone;
            return cast;
        }
        if (entry == detail::kCastNone) return nullptr;
        return reinterpret_cast<T*>(base + entry);
    }
}

template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace engine
