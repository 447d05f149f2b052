/*
 * Turns whole records into JSON and back by walking their member lists with a visitor. For each
 * member the visitor calls the overload that fits its type, and the list and record overloads call
 * back into the same set, so nested tables are handled by recursion. The path grows with each step
 * down, which lets an error deep inside name its exact place. Two functions at the end are the
 * entry points for callers.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/app/data/enums.h"
#include "game/app/data/member_visit.h"
#include "game/app/data/nullable_string.h"
#include "platform/core/date_time.h"
#include "platform/math/color.h"

// JSON form of records and tables, driven by their member lists. Reading is strict about
// shapes (a wrong type or an unknown field is an error naming the field's JSON path, e.g.
// "listCar[3].unlockPrice: expected integer") and lenient about absence (a missing field keeps
// the record's default). Enums are written by name and read by name or number; date-times as
// {"ticks": n, "kind": "Utc"}; non-finite floats as "NaN", "Infinity", "-Infinity".

class JsonFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace json_members {

std::string JoinPath(const std::string& path, std::string_view name);
std::string IndexPath(const std::string& path, size_t index);
// Marked as not returning so that value-returning readers such as `ReadEnumNumber` may end with a
// call to it.
[[noreturn]] void Fail(const std::string& path, std::string_view message);

void ReadValue(const nlohmann::json& json, const std::string& path, int32_t& out);
void ReadValue(const nlohmann::json& json, const std::string& path, bool& out);
void ReadValue(const nlohmann::json& json, const std::string& path, float& out);
void ReadValue(const nlohmann::json& json, const std::string& path, std::string& out);
void ReadValue(const nlohmann::json& json, const std::string& path, NullableString& out);
void ReadValue(const nlohmann::json& json, const std::string& path, engine::DateTime& out);
// [r, g, b] or [r, g, b, a], each 0..1.
void ReadValue(const nlohmann::json& json, const std::string& path, engine::Color& out);
int32_t ReadEnumNumber(const nlohmann::json& json, const std::string& path,
                       const std::vector<std::pair<int32_t, std::string_view>>& names,
                       const std::string& nameList);

nlohmann::ordered_json WriteValue(int32_t value);
nlohmann::ordered_json WriteValue(bool value);
nlohmann::ordered_json WriteValue(float value);
nlohmann::ordered_json WriteValue(const std::string& value);
nlohmann::ordered_json WriteValue(const NullableString& value);
nlohmann::ordered_json WriteValue(const engine::DateTime& value);
nlohmann::ordered_json WriteValue(const engine::Color& value);

template <KnownEnum E>
void ReadValue(const nlohmann::json& json, const std::string& path, E& out) {
    // The name list is built once per enum type, on the first read, and then reused. It turns the
    // typed table into plain numbers so that the lookup can live in one function that is not a
    // template.
    static const auto names = [] {
        std::vector<std::pair<int32_t, std::string_view>> list;
        for (const auto& [value, name] : EnumInfo<E>::values)
            list.emplace_back(EnumNumber(value), name);
        return list;
    }();
    out = static_cast<E>(ReadEnumNumber(json, path, names, EnumNameList<E>()));
}

template <KnownEnum E>
nlohmann::ordered_json WriteValue(E value) {
    for (const auto& [entry, name] : EnumInfo<E>::values)
        if (entry == value) return std::string(name);
    // A value without a name is still written, as its number, which the reader accepts.
    return EnumNumber(value);
}

// Declared ahead of the list overloads and visitors because their calls inside templates must
// already see the record versions. Argument-dependent lookup would not find them for record types
// that live outside this namespace.
template <NamedRecord R>
void ReadValue(const nlohmann::json& json, const std::string& path, R& out);
template <NamedRecord R>
nlohmann::ordered_json WriteValue(const R& record);

template <class T>
void ReadValue(const nlohmann::json& json, const std::string& path, std::vector<T>& out) {
    if (!json.is_array()) Fail(path, "expected array");
    // A list in the JSON replaces the defaults as a whole and is not merged with them. If an
    // element fails, the output holds the elements read before it.
    out.clear();
    out.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        T item{};
        ReadValue(json[i], IndexPath(path, i), item);
        out.push_back(std::move(item));
    }
}

template <class T>
nlohmann::ordered_json WriteValue(const std::vector<T>& list) {
    auto array = nlohmann::ordered_json::array();
    for (const auto& item : list) array.push_back(WriteValue(item));
    return array;
}

// Reads the members of one JSON object and remembers their names. It keeps references to the
// object and the path, so both must outlive it.
class ReadVisitor {
public:
    ReadVisitor(const nlohmann::json& object, const std::string& path)
        : object_(object), path_(path) {}

    template <class T>
    void operator()(std::string_view name, T& member) {
        // The name is noted even when the field is absent, since the set holds what the record
        // knows, not what the JSON contains.
        seen_.emplace(name);
        const auto found = object_.find(name);
        if (found != object_.end()) ReadValue(*found, JoinPath(path_, name), member);
    }
    template <NamedRecord R>
    void Inherited(R& base) {
        // The base's members are read by the same visitor, so they sit flat in the same object as
        // the derived ones, and their names count as known.
        VisitMembers(*this, base);
    }
    // Must run after all members have been visited; earlier, fields not yet visited would be
    // reported as unknown.
    void RejectUnknownFields() const {
        for (const auto& [key, value] : object_.items())
            if (!seen_.contains(key)) Fail(JoinPath(path_, key), "unknown field");
    }

private:
    const nlohmann::json& object_;
    const std::string& path_;
    std::set<std::string, std::less<>> seen_;
};

class WriteVisitor {
public:
    // The ordered type keeps insertion order, so fields appear in the order in which the member
    // list is visited.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();

    template <class T>
    void operator()(std::string_view name, const T& member) {
        object[std::string(name)] = WriteValue(member);
    }
    template <NamedRecord R>
    void Inherited(const R& base) {
        VisitMembers(*this, base);
    }
};

template <NamedRecord R>
void ReadValue(const nlohmann::json& json, const std::string& path, R& out) {
    if (!json.is_object()) Fail(path, "expected object");
    ReadVisitor visitor(json, path);
    VisitMembers(visitor, out);
    visitor.RejectUnknownFields();
}

template <NamedRecord R>
nlohmann::ordered_json WriteValue(const R& record) {
    WriteVisitor visitor;
    VisitMembers(visitor, record);
    // The object is a member of the visitor, so without the explicit move the return would copy
    // the whole tree.
    return std::move(visitor.object);
}

}  // namespace json_members

// A record or table from JSON; throws JsonFieldError naming the field.
template <NamedRecord R>
R RecordFromJson(const nlohmann::json& json) {
    // The record starts with its default values, and these are what remain for fields the JSON
    // leaves out.
    R record{};
    json_members::ReadValue(json, std::string(), record);
    return record;
}

template <NamedRecord R>
nlohmann::ordered_json RecordToJson(const R& record) {
    return json_members::WriteValue(record);
}
