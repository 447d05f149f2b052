/*
 * Reads a remote setting's stored text as a bool, a double or a 64-bit integer. The three readings
 * follow one pattern: a structured value gives nullopt at once, the text is trimmed, and the whole
 * of what remains has to match or nullopt comes back. Nothing is cached, so each call parses
 * again.
 */
#include "platform/services/remote_settings.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Only `text` is folded to lower case, so `word` must already be lower case to match.
bool IsWord(const std::string& text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
}

}  // namespace

std::optional<bool> RemoteValue::AsBool() const {
    if (structured_) return std::nullopt;
    const std::string text = Trimmed(text_);
    for (const char* yes : {"true", "1", "yes", "on"})
        if (IsWord(text, yes)) return true;
    // The empty word makes blank text such as "  " read as false, while the number readings give
    // nullopt for it.
    for (const char* no : {"false", "0", "no", "off", ""})
        if (IsWord(text, no)) return false;
    return std::nullopt;
}

std::optional<double> RemoteValue::AsDouble() const {
    if (structured_) return std::nullopt;
    const std::string text = Trimmed(text_);
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which isfinite turns away; "12abc" stops at the 'a'
    // and fails the end check.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int64_t> RemoteValue::AsLong() const {
    if (structured_) return std::nullopt;
    const std::string text = Trimmed(text_);
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12.0" stops at the point, so it is refused rather than rounded.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace engine
