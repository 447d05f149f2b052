/*
 * Translates the settings record to and from the remote settings service. Defaults turns the
 * fields into text values to register, and Copy reads fetched values back through a KeyReader that
 * checks each one against the kind its field needs. A value that is missing or of the wrong kind
 * leaves its field alone and adds a line to the caller's problem list, so one bad key does not
 * stop the rest. The two key lists are written out separately and have to be kept in step by hand.
 */
#include "game/services/remote_config_keys.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace Tolvane {

namespace {

using engine::RemoteValue;

std::string Text(bool value) {
    return value ? "true" : "false";
}
std::string Text(int32_t value) {
    return std::to_string(value);
}
std::string Text(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
// A null string still yields a text, so its key is registered either way.
std::string Text(const NullableString& value) {
    return value.value_or("");
}

// Holds references to the service and the problem list, so both must outlive the reader. Value
// reports a missing key and Take or the method itself reports a wrong kind, which is why the
// methods stop as soon as Value returns nothing: one missing key gives one line.
class KeyReader {
public:
    KeyReader(const engine::RemoteSettingsService& settings, std::vector<std::string>& problems)
        : settings_(settings), problems_(problems) {}

    void Bool(const char* key, bool& out) {
        if (const auto value = Value(key)) Take(key, value->AsBool(), out, "a boolean");
    }
    // The limit is inclusive and counts bytes: a text of 1024 bytes is taken, one of 1025 is
    // refused whole rather than cut.
    void Text(const char* key, NullableString& out) {
        const auto value = Value(key);
        if (!value) return;
        if (value->structured()) {
            problems_.push_back(std::string(key) + ": not a text, kept the current one");
        } else if (value->AsString().size() > RemoteConfigKeys::kMaxTextBytes) {
            // Copied into the player record, it would make a save too large to load again.
            problems_.push_back(std::string(key) + ": longer than " +
                                std::to_string(RemoteConfigKeys::kMaxTextBytes) +
                                " bytes, kept the current one");
        } else {
            out = value->AsString();
        }
    }
    void Fraction(const char* key, float& out) {
        const auto value = Value(key);
        if (!value) return;
        std::optional<float> fraction;
        if (const auto number = value->AsDouble();
            number && std::abs(*number) <= std::numeric_limits<float>::max())
            fraction = static_cast<float>(*number);
        Take(key, fraction, out, "a number");
    }
    // Tries the value as a 64-bit integer first and as a real number second. An out-of-range whole
    // number is still used, at the nearest limit: 3000000000 becomes 2147483647 and adds a line.
    void Integer(const char* key, int32_t& out) {
        const auto value = Value(key);
        if (!value) return;
        std::optional<int32_t> integer;
        constexpr double kMin = std::numeric_limits<int32_t>::min();
        constexpr double kMax = std::numeric_limits<int32_t>::max();
        bool clamped = false;
        if (const auto number = value->AsLong()) {
            integer = static_cast<int32_t>(std::clamp<int64_t>(*number, INT32_MIN, INT32_MAX));
            // The comparison is made in 64 bits, so it differs exactly when the clamp changed the
            // number.
            clamped = *integer != *number;
        } else if (const auto real = value->AsDouble(); real && std::trunc(*real) == *real) {
            // Both 32-bit limits are exact in a double, so the cast after the clamp cannot
            // overflow.
            integer = static_cast<int32_t>(std::clamp(*real, kMin, kMax));  // beyond 64 bits
            clamped = true;
        }
        Take(key, integer, out, "a whole number");
        // clamped is set only where integer was given a value, so reading it in the message is
        // valid.
        if (clamped)
            problems_.push_back(std::string(key) + ": beyond 32 bits, taken as " +
                                std::to_string(*integer));
    }
    // A key the service may well not define: without a value it keeps the current one
    // quietly.
    void OptionalFraction(const char* key, float& out) {
        // Only absence is quiet. A value that is present but not a number still goes through
        // Fraction and is reported.
        if (settings_.GetValue(key)) Fraction(key, out);
    }

private:
    std::optional<RemoteValue> Value(const char* key) {
        std::optional<RemoteValue> value = settings_.GetValue(key);
        if (!value) problems_.push_back(std::string(key) + ": no value, kept the current one");
        return value;
    }
    // Leaves out untouched when the conversion failed. kind completes the message, as in
    // "BannerSize: not a whole number, kept the current one".
    template <class T>
    void Take(const char* key, const std::optional<T>& value, T& out, const char* kind) {
        if (value)
            out = *value;
        else
            problems_.push_back(std::string(key) + ": not " + kind + ", kept the current one");
    }

    const engine::RemoteSettingsService& settings_;
    std::vector<std::string>& problems_;
};

}  // namespace

std::vector<std::pair<std::string, RemoteValue>> RemoteConfigKeys::Defaults(const RemoteConfig& r) {
    std::vector<std::pair<std::string, RemoteValue>> defaults;
    // The overload of Text is picked by the field's type, so a new field must be a bool, int32_t,
    // float or NullableString. A double would be ambiguous and not compile.
    auto add = [&](const char* key, const auto& value) {
        defaults.emplace_back(key, RemoteValue(Text(value)));
    };
    add("Version", r.Version);
    add("ShowUMP", r.ShowUMP);
    add("ShowRemoveAds", r.ShowRemoveAds);
    add("UseAdmobInter", r.UseAdmobInter);
    add("UseAdmobReward", r.UseAdmobReward);
    add("UseAdmobBanner", r.UseAdmobBanner);
    add("UseAdmobMrec", r.UseAdmobMrec);
    add("UseAdmobInterSplash", r.UseAdmobInterSplash);
    add("UseOpenAd", r.UseOpenAd);
    add("TimeLoadBanner", r.TimeLoadBanner);
    add("TimeLoadNative", r.TimeLoadNative);
    add("BannerSize", r.BannerSize);
    add("BannerSizeScale", r.BannerSizeScale);
    add("DecreaseNativeBanner", r.DecreaseNativeBanner);
    add("MoreGame", r.MoreGame);
    add("ShowInter", r.ShowInter);
    add("InterStartLevel", r.InterStartLevel);
    add("InterStartFromLevel", r.InterStartFromLevel);
    add("InterCompletedFromLevel", r.InterCompletedFromLevel);
    add("InterCrash", r.InterCrash);
    add("DurationBetweenAds", r.DurationBetweenAds);
    add("TimeFirstInter", r.TimeFirstInter);
    add("TimeLoadOpenAds", r.TimeLoadOpenAds);
    add("TimeAutoCloseAge", r.TimeAutoCloseAge);
    add("TimeShowCloseAge", r.TimeShowCloseAge);
    add("TimeLoadInter", r.TimeLoadInter);
    add("DecreaseSpeed", r.DecreaseSpeed);
    return defaults;
}

// Writes field by field, so after problems the record holds a mix of fetched and earlier values.
// Lines are appended to problems in the order of the calls below; the list is not cleared first.
void RemoteConfigKeys::Copy(const engine::RemoteSettingsService& settings, RemoteConfig& r,
                            std::vector<std::string>& problems) {
    KeyReader read(settings, problems);
    read.Bool("UseAdmobInter", r.UseAdmobInter);
    read.Bool("UseAdmobReward", r.UseAdmobReward);
    read.Bool("UseAdmobBanner", r.UseAdmobBanner);
    read.Bool("UseAdmobMrec", r.UseAdmobMrec);
    read.Bool("UseAdmobInterSplash", r.UseAdmobInterSplash);
    read.Bool("UseOpenAd", r.UseOpenAd);
    read.Bool("ShowInter", r.ShowInter);
    read.Fraction("TimeLoadNative", r.TimeLoadNative);
    read.Fraction("TimeLoadOpenAds", r.TimeLoadOpenAds);
    read.Fraction("TimeAutoCloseAge", r.TimeAutoCloseAge);
    read.Fraction("TimeShowCloseAge", r.TimeShowCloseAge);
    read.Fraction("TimeLoadInter", r.TimeLoadInter);
    read.Fraction("DurationBetweenAds", r.DurationBetweenAds);
    read.Fraction("TimeFirstInter", r.TimeFirstInter);
    read.Bool("InterStartLevel", r.InterStartLevel);
    read.Integer("InterStartFromLevel", r.InterStartFromLevel);
    read.Integer("InterCompletedFromLevel", r.InterCompletedFromLevel);
    read.Integer("InterCrash", r.InterCrash);
    // Registered as "DecreaseSpeed" but read back under this name, which has no default:
    // unless the service sets it, the record keeps its own value.
    read.OptionalFraction("decreaseSpeed", r.DecreaseSpeed);
    read.Fraction("BannerSizeScale", r.BannerSizeScale);
    read.Integer("BannerSize", r.BannerSize);
    read.Bool("DecreaseNativeBanner", r.DecreaseNativeBanner);
    read.Text("Version", r.Version);
    read.Bool("ShowUMP", r.ShowUMP);
    read.Bool("MoreGame", r.MoreGame);
    read.Integer("ShowRemoveAds", r.ShowRemoveAds);
}

}  // namespace Tolvane
