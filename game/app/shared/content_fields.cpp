/*
 * Reads and checks authored JSON fields, collecting every problem instead of stopping at the
 * first. Each getter goes through Find, which notes the key as asked for, and writes its output
 * only after all checks pass, so a bad field leaves the caller's default in place. When a
 * ContentFields is destroyed it reports the keys nobody asked for. Nested sections and curve keys
 * share the same error list and extend the path, so messages name the exact field.
 */
#include "game/app/shared/content_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "platform/core/log.h"
#include "platform/storage/content_faults.h"

using nlohmann::json;

// The log line carries the prefix, while ContentFaults gets the bare error text.
void ReportContentErrors(const std::string& logPrefix, const std::vector<std::string>& errors) {
    for (const std::string& error : errors) {
        engine::Log::Error(logPrefix + " " + error);
        engine::ContentFaults::Report(error);
    }
}

void ContentErrors::Fail(const std::string& field, const std::string& what) {
    errors.push_back(fileName + ": " + field + ": " + what);
}

namespace {

// Returns null when the number is acceptable. Fraction includes both 0 and 1, while Inclination
// leaves out -90 and 90 themselves.
const char* RangeProblem(float number, ContentRange range) {
    switch (range) {
        case ContentRange::Any:
            return nullptr;
        case ContentRange::NotNegative:
            return number < 0.0f ? "must not be negative" : nullptr;
        case ContentRange::Positive:
            return number <= 0.0f ? "must be above 0" : nullptr;
        case ContentRange::Fraction:
            return number < 0.0f || number > 1.0f ? "must be within 0 and 1" : nullptr;
        case ContentRange::Inclination:
            return !(number > -90.0f && number < 90.0f) ? "must be within -90 and 90 degrees"
                                                        : nullptr;
    }
    return nullptr;
}

// 1000000, 9.5: as an author writes them.
std::string ShortNumber(float number) {
    // Whole numbers are printed as integers because a stream's default six digits would turn
    // 1000000 into 1e+06. The 1e15 limit keeps the cast within the range of long long.
    if (number == std::floor(number) && std::fabs(number) < 1.0e15f)
        return std::to_string(static_cast<long long>(number));
    std::ostringstream text;
    text << number;
    return text.str();
}

}  // namespace

ContentFields::~ContentFields() {
    // A missing or wrongly typed section has no object and so no unknown fields. Otherwise every
    // supported key must have been asked for by now, even an optional one, or it is reported.
    if (!object_) return;
    for (const auto& [key, value] : object_->items())
        if (!asked_.count(key)) errors_.Fail(Name(key), "unknown field");
}

void ContentFields::Float(const char* key, float& out, ContentRange range, float most) {
    const json* value = Find(key);
    if (!value) return;
    if (!value->is_number()) return errors_.Fail(Name(key), "expected a number");
    const float number = value->get<float>();
    // Comes before the range checks because comparisons with NaN are false, so NaN would pass all
    // of them.
    if (!std::isfinite(number)) return errors_.Fail(Name(key), "out of range");
    if (const char* problem = RangeProblem(number, range)) return errors_.Fail(Name(key), problem);
    // The lower limit is named only for ranges that allow negative numbers. With `most` at
    // 1000000, Any says "must be within -1000000 and 1000000" and Positive says "must be at most
    // 1000000".
    if (std::fabs(number) > most)
        return errors_.Fail(Name(key),
                            (range == ContentRange::Any || range == ContentRange::Inclination
                                 ? "must be within -" + ShortNumber(most) + " and "
                                 : std::string("must be at most ")) +
                                ShortNumber(most));
    out = number;
}

void ContentFields::Bool(const char* key, bool& out) {
    const json* value = Find(key);
    if (!value) return;
    if (!value->is_boolean()) return errors_.Fail(Name(key), "expected true or false");
    out = value->get<bool>();
}

void ContentFields::Int(const char* key, int& out) {
    const json* value = Find(key);
    if (!value) return;
    // A number written as 3.0 is held as floating point and is refused, even though its value is
    // whole.
    if (!value->is_number_integer()) return errors_.Fail(Name(key), "expected a whole number");
    // Read wide first: a number past the int's range must not wrap round into a small one.
    const bool fits = value->is_number_unsigned()
                          ? value->get<std::uint64_t>() <=
                                static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : value->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                value->get<std::int64_t>() <= std::numeric_limits<int>::max();
    // With a 32-bit int, 4294967297 would otherwise be stored as 1.
    if (!fits) return errors_.Fail(Name(key), "out of range");
    out = value->get<int>();
}

void ContentFields::String(const char* key, std::string& out) {
    const json* value = Find(key);
    if (!value) return;
    if (!value->is_string()) return errors_.Fail(Name(key), "expected a text");
    out = value->get<std::string>();
}

void ContentFields::Vector(const char* key, engine::Vector3& out) {
    const json* value = Find(key);
    if (!value) return;
    const auto finiteNumber = [](const json& v) {
        return v.is_number() && std::isfinite(v.get<float>()) &&
               std::fabs(v.get<float>()) <= kMostNumber;
    };
    // The array test comes first, and the lambda tests for a number before converting, since get
    // throws on other kinds. One bad component leaves the whole vector unchanged.
    if (!value->is_array() || value->size() != 3 ||
        !std::all_of(value->begin(), value->end(), finiteNumber))
        return errors_.Fail(Name(key), "expected three numbers");
    out = {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
}

void ContentFields::Curve(const char* key, engine::AnimationCurve& out) {
    const json* value = Find(key);
    if (!value) return;
    if (!value->is_array() || value->empty())
        return errors_.Fail(Name(key), "expected a list of keys");
    std::vector<engine::Keyframe> keys;
    // The list may already hold errors from other fields, so only growth beyond this count means
    // that the curve is bad.
    const size_t before = errors_.errors.size();
    for (size_t i = 0; i < value->size(); ++i) {
        const std::string keyPath = Name(key) + "[" + std::to_string(i) + "]";
        const json& item = (*value)[i];
        if (!item.is_object()) {
            errors_.Fail(keyPath, "expected a key object");
            continue;
        }
        // Float accepts a missing field silently, so the two required ones are checked here.
        // Reading goes on to collect the key's other errors as well.
        if (!item.contains("time") || !item.contains("value"))
            errors_.Fail(keyPath, "a key needs a time and a value");
        engine::Keyframe frame;
        // Destroyed at the end of each pass, so a key's unknown fields are reported before the
        // count is compared below, and they reject the curve too.
        ContentFields fields(&item, keyPath, errors_);
        fields.Float("time", frame.time);
        fields.Float("value", frame.value);
        fields.Float("inTangent", frame.inTangent);
        fields.Float("outTangent", frame.outTangent);
        keys.push_back(frame);
    }
    if (errors_.errors.size() == before) out.SetKeys(std::move(keys));
}

ContentFields ContentFields::Section(const char* key) {
    const json* value = Find(key);
    if (value && !value->is_object()) {
        errors_.Fail(Name(key), "expected an object");
        value = nullptr;
    }
    // With a null object each getter keeps its default, so a wrong section gives one error rather
    // than one per field. The result is built in place, as the class cannot be copied.
    return ContentFields(value, Name(key), errors_);
}

// Null stands for both a missing and a wrong field; an empty array comes back as a valid pointer.
const json* ContentFields::Array(const char* key) {
    const json* value = Find(key);
    if (value && !value->is_array()) {
        errors_.Fail(Name(key), "expected a list");
        return nullptr;
    }
    return value;
}

std::string ContentFields::Name(const std::string& key) const {
    return path_.empty() ? key : path_ + "." + key;
}

const json* ContentFields::Find(const char* key) {
    // Noted before the lookup, so a field that is present but wrong is not reported a second time
    // as unknown. An explicit JSON null counts as present and fails the getter's type check.
    asked_.insert(key);
    if (!object_) return nullptr;
    const auto it = object_->find(key);
    return it == object_->end() ? nullptr : &*it;
}
