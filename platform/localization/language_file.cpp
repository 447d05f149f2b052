/*
 * Turns the JSON text of a language file into a word table, giving up on a wrong overall shape but
 * only skipping single bad words.
 */
#include "platform/localization/language_file.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace engine {

std::optional<LanguageTexts> ParseLanguageFile(std::string_view text, std::string_view source) {
    const std::string where(source);
    // With exceptions off, malformed text gives a discarded value instead of a throw, which the
    // next check catches.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("[Localization] " + where + " is not a JSON object");
        return std::nullopt;
    }
    const auto words = root.find("words");
    if (words == root.end() || !words->is_object()) {
        Log::Error("[Localization] " + where + " has no \"words\" object");
        return std::nullopt;
    }
    LanguageTexts texts;
    // The language name is optional; absent or not a string, it stays empty and nothing is logged.
    if (const auto name = root.find("language"); name != root.end() && name->is_string())
        texts.language = name->get<std::string>();
    for (const auto& [id, value] : words->items()) {
        if (!value.is_string()) {
            Log::Warning("[Localization] " + where + ": the text of \"" + id +
                         "\" is not a string");
            continue;
        }
        texts.words.emplace(id, value.get<std::string>());
    }
    return texts;
}

}  // namespace engine
