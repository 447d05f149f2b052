/*
 * Converts single values between JSON and the game's types and raises the errors that name a
 * faulty field. Readers check the JSON type before they take the value, and each reports through
 * one failing function with the path built up by its caller. Writers produce forms that the
 * matching readers accept. Records and lists are put together from these functions by the
 * templates in the header.
 */
#include "game/app/data/json_members.h"

#include <charconv>
#include <limits>

namespace json_members {

// The root has an empty path, so a top-level field is reported as `listCar` without a leading dot.
// With `IndexPath` the path grows to `listCar[3]` and then `listCar[3].unlockPrice`.
std::string JoinPath(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

std::string IndexPath(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

void Fail(const std::string& path, std::string_view message) {
    throw JsonFieldError(path.empty() ? std::string(message) : path + ": " + std::string(message));
}

namespace {

int64_t ReadInteger(const nlohmann::json& json, const std::string& path, int64_t min, int64_t max) {
    // A number written with a fraction, even 1.0, is stored as a float by the JSON library and is
    // refused here.
    if (!json.is_number_integer()) Fail(path, "expected integer");
    // Large unsigned values are tested before the signed conversion, which would wrap them:
    // 18446744073709551615 would turn into -1 and pass the range check below. The cast of `max`
    // relies on it not being negative.
    if (json.is_number_unsigned() && json.get<uint64_t>() > static_cast<uint64_t>(max))
        Fail(path, "integer out of range");
    const auto value = json.get<int64_t>();
    if (value < min || value > max) Fail(path, "integer out of range");
    return value;
}

}  // namespace

void ReadValue(const nlohmann::json& json, const std::string& path, int32_t& out) {
    out = static_cast<int32_t>(ReadInteger(json, path, std::numeric_limits<int32_t>::min(),
                                           std::numeric_limits<int32_t>::max()));
}

void ReadValue(const nlohmann::json& json, const std::string& path, bool& out) {
    if (!json.is_boolean()) Fail(path, "expected true or false");
    out = json.get<bool>();
}

void ReadValue(const nlohmann::json& json, const std::string& path, float& out) {
    // JSON has no literals for non-finite numbers, so these three strings stand for them. Any
    // other string falls through to the number check and fails.
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") {
            out = std::numeric_limits<float>::quiet_NaN();
            return;
        }
        if (text == "Infinity" || text == "-Infinity") {
            const float infinity = std::numeric_limits<float>::infinity();
            out = text == "Infinity" ? infinity : -infinity;
            return;
        }
    }
    if (!json.is_number()) Fail(path, "expected number");
    const auto value = json.get<double>();
    out = static_cast<float>(value);
    // A finite double can be too large for a float: 1e39 becomes infinity in the cast and is
    // refused. Infinity therefore comes only from the strings above.
    if (std::isinf(out)) Fail(path, "number out of range");
}

void ReadValue(const nlohmann::json& json, const std::string& path, std::string& out) {
    if (!json.is_string()) Fail(path, "expected string");
    out = json.get<std::string>();
}

void ReadValue(const nlohmann::json& json, const std::string& path, NullableString& out) {
    if (json.is_null()) {
        out.reset();
        return;
    }
    if (!json.is_string()) Fail(path, "expected string or null");
    out = json.get<std::string>();
}

void ReadValue(const nlohmann::json& json, const std::string& path, engine::DateTime& out) {
    if (!json.is_object()) Fail(path, "expected {\"ticks\": integer, \"kind\": name}");
    // Unknown keys are rejected by hand, because a date-time is not read through the record
    // visitor that does this for records.
    for (const auto& [key, value] : json.items())
        if (key != "ticks" && key != "kind") Fail(JoinPath(path, key), "unknown field");
    const auto ticks = json.find("ticks");
    if (ticks == json.end()) Fail(JoinPath(path, "ticks"), "missing");
    const int64_t count =
        ReadInteger(*ticks, JoinPath(path, "ticks"), 0, engine::DateTime::MaxTicks);
    // A missing `kind` is accepted and means unspecified, whereas missing `ticks` are an error.
    // The output is assigned only at the end, so a failed read leaves it as it was.
    auto kind = engine::DateTimeKind::Unspecified;
    const auto kindField = json.find("kind");
    if (kindField != json.end()) {
        const std::string kindPath = JoinPath(path, "kind");
        const std::string name = kindField->is_string() ? kindField->get<std::string>() : "";
        if (name == "Utc")
            kind = engine::DateTimeKind::Utc;
        else if (name == "Local")
            kind = engine::DateTimeKind::Local;
        else if (name != "Unspecified")
            Fail(kindPath, "expected one of Unspecified, Utc, Local");
    }
    out = engine::DateTime(count, kind);
}

void ReadValue(const nlohmann::json& json, const std::string& path, engine::Color& out) {
    if (!json.is_array() || json.size() < 3 || json.size() > 4)
        Fail(path, "expected [r, g, b] or [r, g, b, a]");
    // The preset alpha of 1 remains when only three parts are given. The size check above also
    // keeps the loop within these four slots.
    float parts[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; i < json.size(); ++i) ReadValue(json[i], IndexPath(path, i), parts[i]);
    out = engine::Color(parts[0], parts[1], parts[2], parts[3]);
}

int32_t ReadEnumNumber(const nlohmann::json& json, const std::string& path,
                       const std::vector<std::pair<int32_t, std::string_view>>& names,
                       const std::string& nameList) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        // Names must match exactly, including case. A number is returned without looking it up in
        // the list, which lets a value that was written as a number for want of a name be read
        // back.
        for (const auto& [value, name] : names)
            if (name == text) return value;
    } else if (json.is_number_integer()) {
        int32_t value = 0;
        ReadValue(json, path, value);
        return value;
    }
    Fail(path, "expected one of " + nameList);
}

nlohmann::ordered_json WriteValue(int32_t value) {
    return value;
}
nlohmann::ordered_json WriteValue(bool value) {
    return value;
}

nlohmann::ordered_json WriteValue(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest text that reads back as this float, so 0.1f is written as 0.1.
    char text[32];
    // Widening 0.1f directly would give the double 0.10000000149011612. Going through the shortest
    // float text `0.1` and parsing that as a double keeps the written file short, and narrowing it
    // again yields the same float.
    const auto result = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    std::from_chars(text, result.ptr, shortest);
    return shortest;
}

nlohmann::ordered_json WriteValue(const std::string& value) {
    return value;
}

nlohmann::ordered_json WriteValue(const NullableString& value) {
    if (!value) return nullptr;
    return *value;
}

nlohmann::ordered_json WriteValue(const engine::Color& value) {
    // All four parts are written, so the alpha is explicit even when it equals the reader's
    // default.
    return nlohmann::ordered_json::array({value.r, value.g, value.b, value.a});
}

nlohmann::ordered_json WriteValue(const engine::DateTime& value) {
    const char* kind = "Unspecified";
    if (value.Kind() == engine::DateTimeKind::Utc) kind = "Utc";
    if (value.Kind() == engine::DateTimeKind::Local) kind = "Local";
    nlohmann::ordered_json object;
    object["ticks"] = value.Ticks();
    object["kind"] = kind;
    return object;
}

}  // namespace json_members
