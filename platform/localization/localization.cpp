/*
 * Looks up texts by word id in the current language, then in English. The constructor loads
 * English first and then the kept language, so a bad preference still leaves English in use.
 * SetLanguage loads the new texts before it touches any state, then saves the choice and raises
 * languageChanged.
 */
#include "platform/localization/localization.h"

#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"

namespace engine {

namespace {

// Not owned: whoever sets it keeps it alive until it is replaced.
Localization* overrideInstance = nullptr;

// Codes such as "en", "pt" or "zh-Hans"; anything else could name a file outside the folder.
bool IsLanguageCode(std::string_view code) {
    if (code.empty() || code.size() > 16) return false;
    for (const char c : code) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // No dots, slashes or digits pass, so "../x" and "es-419" are refused while "zh-Hans" is
        // accepted.
        if (!letter && c != '-' && c != '_') return false;
    }
    return true;
}

std::optional<std::string> ReadFromContent(std::string_view code) {
    return Resources::LoadText("localization/" + std::string(code));
}

}  // namespace

Localization::Localization() : Localization(LocalizationSources{ReadFromContent, nullptr}) {}

Localization::Localization(LocalizationSources sources) : sources_(std::move(sources)) {
    current_ = std::string(kFallbackLanguage);
    if (auto english = Load(kFallbackLanguage)) fallbackTexts_ = std::move(*english);
    // Start as English, so that each early return below leaves current_ and its texts in
    // agreement.
    currentTexts_ = fallbackTexts_;

    const std::string kept =
        preferences().GetString(kLanguagePreference, std::string(kFallbackLanguage));
    if (kept == kFallbackLanguage) return;
    if (!IsLanguageCode(kept)) {
        Log::Warning("[Localization] ignoring the kept language \"" + kept + "\"");
        return;
    }
    if (auto texts = Load(kept)) {
        current_ = kept;
        currentTexts_ = std::move(*texts);
    } else {
        // The preference itself is left as it was, so the language is tried again on the next
        // start.
        Log::Warning("[Localization] the kept language \"" + kept + "\" is not available; using " +
                     std::string(kFallbackLanguage));
    }
}

Localization& Localization::Instance() {
    // Checked first, so the default service is not built just because a replacement is in use.
    if (overrideInstance) return *overrideInstance;
    static Localization instance;
    return instance;
}

void Localization::SetInstance(Localization* instance) {
    overrideInstance = instance;
}

Preferences& Localization::preferences() const {
    return sources_.preferences ? *sources_.preferences : PlayerPrefs::Store();
}

std::optional<LanguageTexts> Localization::Load(std::string_view code) const {
    // Calling an empty std::function would throw, so no reader counts as no file.
    if (!sources_.readLanguageFile) return std::nullopt;
    const auto text = sources_.readLanguageFile(code);
    if (!text) {
        Log::Warning("[Localization] no language file for \"" + std::string(code) + "\"");
        return std::nullopt;
    }
    return ParseLanguageFile(*text, "localization/" + std::string(code) + ".json");
}

bool Localization::SetLanguage(std::string_view code) {
    if (!IsLanguageCode(code)) {
        Log::Warning("[Localization] not a language code: \"" + std::string(code) + "\"");
        return false;
    }
    // Picking the current language again succeeds without a reload, a save or an event.
    if (code == current_) return true;
    auto texts = Load(code);
    if (!texts) return false;
    current_ = std::string(code);
    currentTexts_ = std::move(*texts);
    Preferences& prefs = preferences();
    prefs.SetString(kLanguagePreference, current_);
    prefs.Save();
    // Listeners run last, when the texts are switched and the choice is saved.
    languageChanged.Invoke(current_);
    return true;
}

std::string Localization::Text(std::string_view wordId) const {
    if (const auto it = currentTexts_.words.find(wordId); it != currentTexts_.words.end())
        return it->second;
    const auto english = fallbackTexts_.words.find(wordId);
    // The language is part of the key, so a word missing from two languages is logged once for
    // each.
    const std::string missKey = current_ + "/" + std::string(wordId);
    if (!reportedMisses_.contains(missKey)) {
        reportedMisses_.insert(missKey);
        if (english != fallbackTexts_.words.end())
            Log::Warning("[Localization] \"" + std::string(wordId) + "\" has no text in " +
                         current_ + "; using " + std::string(kFallbackLanguage));
        else
            Log::Warning("[Localization] \"" + std::string(wordId) + "\" has no text");
    }
    return english != fallbackTexts_.words.end() ? english->second : std::string(wordId);
}

bool Localization::HasText(std::string_view wordId) const {
    return currentTexts_.words.contains(wordId) || fallbackTexts_.words.contains(wordId);
}

}  // namespace engine
