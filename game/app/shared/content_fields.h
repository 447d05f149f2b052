#pragma once

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/animation_curve.h"
#include "platform/math/vector3.h"

// Reading authored content files field by field. Every field is optional; a field of the
// wrong kind, out of range or unknown is reported as "<file>: <path>: <what is wrong>" and
// leaves the value as it was.

enum class ContentRange { Any, NotNegative, Positive, Fraction, Inclination };

struct ContentErrors {
    std::string fileName;
    std::vector<std::string>& errors;

    void Fail(const std::string& field, const std::string& what);
};

// Logs each error of a content file under `logPrefix` ("[Track]") and keeps it in
// engine::ContentFaults, so the run saves no progress.
void ReportContentErrors(const std::string& logPrefix, const std::vector<std::string>& errors);

// The fields of one JSON object; reports the fields it was not asked for when it goes.
class ContentFields {
public:
    ContentFields(const nlohmann::json* object, std::string path, ContentErrors& errors)
        : object_(object), path_(std::move(path)), errors_(errors) {}
    ContentFields(const ContentFields&) = delete;
    ContentFields& operator=(const ContentFields&) = delete;
    ~ContentFields();

    // No authored number is larger than `most` either way; the default bounds every field so
    // a stray exponent cannot pass as a size or a force.
    static constexpr float kMostNumber = 1.0e6f;
    void Float(const char* key, float& out, ContentRange range = ContentRange::Any,
               float most = kMostNumber);
    void Bool(const char* key, bool& out);
    void Int(const char* key, int& out);
    void String(const char* key, std::string& out);
    void Vector(const char* key, engine::Vector3& out);
    // Hermite keys: {"time", "value", "inTangent", "outTangent"}, tangents 0 when left out.
    void Curve(const char* key, engine::AnimationCurve& out);
    // A nested object; a missing one reads as empty, a wrong one is reported.
    ContentFields Section(const char* key);
    // The array's items, or none (reported when the field is not an array).
    const nlohmann::json* Array(const char* key);

    // The path of a field of this object, as errors name it.
    std::string Name(const std::string& key) const;
    ContentErrors& errors() { return errors_; }

private:
    const nlohmann::json* Find(const char* key);

    const nlohmann::json* object_;
    std::string path_;
    ContentErrors& errors_;
    std::set<std::string> asked_;
};
