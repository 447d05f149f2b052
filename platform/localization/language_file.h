#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The texts of one language: {"language": "English", "words": {"home": "Home", ...}}.
// Other top-level fields (such as a translation status) are ignored.
struct LanguageTexts {
    std::string language;  // the language's own name for itself
    std::map<std::string, std::string, std::less<>> words;
};

// Parses a language file; `source` names it in log lines. A file that is not a JSON object
// with a "words" object is damaged: logged, nullopt. Words whose text is not a string are
// logged and left out.
std::optional<LanguageTexts> ParseLanguageFile(std::string_view text, std::string_view source);

}  // namespace engine
