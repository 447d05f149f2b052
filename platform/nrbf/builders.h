#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/value.h"

// Shorthands for building graphs the way the framework's formatter lays them out.
namespace engine::nrbf {

StringPtr MakeString(std::string text);

// A member whose declared type follows from its value (see InferMemberType); use the explicit
// form for nulls and for members declared as a wider type (Object, a base class).
Member MakeMember(std::string name, Value value);
Member MakeMember(std::string name, MemberType type, Value value);

ObjectPtr MakeObject(std::string className, std::string libraryName, std::vector<Member> members);

// An enum value: a value-type class record named after the enum with one Int32 `value__`.
ObjectPtr MakeEnum(std::string enumName, std::string libraryName, int32_t value);
// The enum's number, or none when `value` is not such a record.
std::optional<int32_t> EnumValue(const Value& value);

// "System.Collections.Generic.List`1[[<element>, <library>]]".
std::string ListClassName(std::string_view elementClass, std::string_view libraryName);

// Capacity of a list constructed empty after `count` calls of Add: 0, then 4, doubling.
int32_t ListCapacityAfterAdds(int32_t count);

// The framework's generic list of a class: `_items` typed as the element array and as long as
// `capacity` (slots past the items are null), `_size`, `_version`. A capacity of 0 uses the one
// shared empty array of that element class, as every empty list of one element type does.
// Throws std::invalid_argument when capacity < items.size().
ObjectPtr MakeList(const std::string& elementClass, const std::string& libraryName,
                   std::vector<Value> items, int32_t capacity, int32_t version);

// A list constructed empty and filled by Add, one call per item.
ObjectPtr MakeListFilledByAdd(const std::string& elementClass, const std::string& libraryName,
                              std::vector<Value> items);

// The shared empty `_items` array of lists of that element class. Never modify it.
ArrayPtr SharedEmptyArray(const std::string& elementClass, const std::string& libraryName);

// The first `_size` items of a generic list record, or none when `list` is not a well-formed one
// (missing members, `_size` negative or beyond `_items`).
std::optional<std::vector<Value>> ListItems(const ClassObject& list);

}  // namespace engine::nrbf
