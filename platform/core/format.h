#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/date_time.h"

namespace engine {

// Text formatting with the rules of the game's original runtime, invariant culture
// ("." decimal point, "," group separator). Never throws: a malformed pattern or format
// string gives the text read so far, with one warning per distinct pattern.

// One argument of a composite format.
class FormatArg {
public:
    using Value = std::variant<int32_t, int64_t, float, double, std::string_view, DateTime>;

    FormatArg(int value) : value_(int32_t{value}) {}
    FormatArg(long value) : value_(int64_t{value}) {}
    FormatArg(long long value) : value_(int64_t{value}) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(std::string_view value) : value_(value) {}
    FormatArg(const std::string& value) : value_(std::string_view(value)) {}
    FormatArg(const char* value) : value_(std::string_view(value ? value : "")) {}
    FormatArg(const DateTime& value) : value_(value) {}
    FormatArg(bool) = delete;

    const Value& value() const { return value_; }

private:
    Value value_;  // strings are borrowed for the duration of the call
};

// Composite format: "{index[,alignment][:formatString]}", "{{" and "}}" for braces.
// A missing argument index is malformed.
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatArgs(pattern, list);
}

// Standard formats (G, F, N, D, E, P, X, R with an optional precision) and custom formats
// ("0", "#", ".", ",", "%", "E+0", sections with ";", quoted literals, "\" escapes).
// An empty format is the general format: shortest round-trip text for floating point.
std::string ToString(int32_t value, std::string_view format = {});
std::string ToString(int64_t value, std::string_view format = {});
std::string ToString(long long value, std::string_view format = {});
std::string ToString(float value, std::string_view format = {});
std::string ToString(double value, std::string_view format = {});
// Standard date formats (d, D, t, T, g, G, s, u, o) and custom ones (yyyy, MM, dd, HH, mm, ss,
// fff, tt, MMM, ddd...). An empty format is "G": "MM/dd/yyyy HH:mm:ss".
std::string ToString(const DateTime& value, std::string_view format);

}  // namespace engine
