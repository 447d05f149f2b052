/*
 * Builds in-memory records for objects, enums and generic lists, and reads enum numbers and list
 * items back out of them. Everything ends in MakeObject, with members in the order given;
 * MakeListFilledByAdd works out a capacity and version and passes them to MakeList. The one state
 * shared between calls is the table of empty arrays, which a mutex guards.
 */
#include "platform/nrbf/builders.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace engine::nrbf {

StringPtr MakeString(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
}

Member MakeMember(std::string name, Value value) {
    // The type has to be inferred before value is moved into the member.
    MemberType type = InferMemberType(value);
    return Member{std::move(name), std::move(type), std::move(value)};
}

Member MakeMember(std::string name, MemberType type, Value value) {
    return Member{std::move(name), std::move(type), std::move(value)};
}

ObjectPtr MakeObject(std::string className, std::string libraryName, std::vector<Member> members) {
    auto object = std::make_shared<ClassObject>();
    object->className = std::move(className);
    object->libraryName = std::move(libraryName);
    object->members = std::move(members);
    return object;
}

ObjectPtr MakeEnum(std::string enumName, std::string libraryName, int32_t value) {
    ObjectPtr object =
        MakeObject(std::move(enumName), std::move(libraryName), {MakeMember("value__", value)});
    // Marks the record as held by value, so SameGraph compares it by content and not by which node
    // it is.
    object->isValueType = true;
    return object;
}

// Goes by shape alone: a non-null object whose single member is an int32 named value__. The class
// name and isValueType aren't looked at.
std::optional<int32_t> EnumValue(const Value& value) {
    const auto* object = std::get_if<ObjectPtr>(&value);
    if (!object || !*object || (*object)->members.size() != 1) return std::nullopt;
    const Member& member = (*object)->members.front();
    const auto* number = std::get_if<int32_t>(&member.value);
    if (member.name != "value__" || !number) return std::nullopt;
    return *number;
}

std::string ListClassName(std::string_view elementClass, std::string_view libraryName) {
    std::string name = "System.Collections.Generic.List`1[[";
    name += elementClass;
    name += ", ";
    name += libraryName;
    name += "]]";
    return name;
}

// Examples: 0 gives 0, 1 to 4 give 4, 5 gives 8 and 9 gives 16.
int32_t ListCapacityAfterAdds(int32_t count) {
    int32_t capacity = 0;
    while (capacity < count) capacity = capacity == 0 ? 4 : capacity * 2;
    return capacity;
}

ArrayPtr SharedEmptyArray(const std::string& elementClass, const std::string& libraryName) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, ArrayPtr> arrays;
    std::lock_guard lock(mutex);
    // A first request for a pair inserts a null pointer here, which is then filled in under the
    // same lock. Later requests get the same node, which lets lists share it.
    ArrayPtr& array = arrays[{elementClass, libraryName}];
    if (!array) {
        array = std::make_shared<ArrayObject>();
        array->elementType = MemberType::Class(elementClass, libraryName);
    }
    return array;
}

ObjectPtr MakeList(const std::string& elementClass, const std::string& libraryName,
                   std::vector<Value> items, int32_t capacity, int32_t version) {
    // The sign is tested first because a negative capacity would turn into a huge size_t.
    if (capacity < 0 || static_cast<size_t>(capacity) < items.size()) {
        throw std::invalid_argument("list capacity below its size");
    }
    const auto size = static_cast<int32_t>(items.size());
    ArrayPtr array;
    // The check above already guarantees that items is empty here.
    if (capacity == 0) {
        array = SharedEmptyArray(elementClass, libraryName);
    } else {
        array = std::make_shared<ArrayObject>();
        array->elementType = MemberType::Class(elementClass, libraryName);
        array->elements = std::move(items);
        // Pads the unused slots: 3 items with capacity 4 give four elements, the last one Null,
        // and a _size of 3.
        array->elements.resize(static_cast<size_t>(capacity), Null{});
    }
    std::vector<Member> members;
    members.push_back(MakeMember("_items", array));
    members.push_back(MakeMember("_size", size));
    members.push_back(MakeMember("_version", version));
    return MakeObject(ListClassName(elementClass, libraryName), std::string(kSystemLibrary),
                      std::move(members));
}

ObjectPtr MakeListFilledByAdd(const std::string& elementClass, const std::string& libraryName,
                              std::vector<Value> items) {
    // Counted before items is moved away. Five items give capacity 8, _size 5 and _version 5, one
    // version step per Add.
    const auto count = static_cast<int32_t>(items.size());
    return MakeList(elementClass, libraryName, std::move(items), ListCapacityAfterAdds(count),
                    count);
}

std::optional<std::vector<Value>> ListItems(const ClassObject& list) {
    const Member* items = list.Find("_items");
    const Member* size = list.Find("_size");
    if (!items || !size) return std::nullopt;
    const auto* array = std::get_if<ArrayPtr>(&items->value);
    const auto* count = std::get_if<int32_t>(&size->value);
    // The negative test must come before the cast, and the size test keeps the copy below inside
    // the array.
    if (!array || !*array || !count || *count < 0 ||
        static_cast<size_t>(*count) > (*array)->elements.size()) {
        return std::nullopt;
    }
    const auto& elements = (*array)->elements;
    return std::vector<Value>(elements.begin(), elements.begin() + *count);
}

}  // namespace engine::nrbf
