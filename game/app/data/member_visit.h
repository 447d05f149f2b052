#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

// Shared vocabulary of the member lists of records and tables: each record type names itself
// through RecordName and lists its members, in the order the save files hold them, through an
// overload `VisitMembers(visitor, record)` that calls `visitor(name, member)` per member and
// `visitor.Inherited(base)` for the members of its base record. The same lists drive the save
// files, the JSON content loader and the save tool, const or not.

template <class T>
struct RecordName;

template <class T>
concept NamedRecord = requires {
    RecordName<std::remove_const_t<T>>::value;
};

// R is T, const or not.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// The base part of a record with the record's constness.
template <class Base, class R>
auto& AsBase(R& record) {
    if constexpr (std::is_const_v<R>)
        return static_cast<const Base&>(record);
    else
        return static_cast<Base&>(record);
}

#define MC_RECORD_NAME(TYPE)                             \
    template <>                                          \
    struct RecordName<TYPE> {                            \
        static constexpr std::string_view value = #TYPE; \
    };
