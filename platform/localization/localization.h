#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/localization/language_file.h"

namespace engine {

class Preferences;

// Where the service reads language files and keeps the chosen language.
struct LocalizationSources {
    // The text of the file for a language code; nullopt when there is none.
    std::function<std::optional<std::string>(std::string_view code)> readLanguageFile;
    // Null: the process-wide PlayerPrefs.
    Preferences* preferences = nullptr;
};

// Texts by word id in the current language, one file per language code in
// content/localization/<code>.json. A word missing from the current language comes from
// English, and failing that is the id itself; each miss is logged once. The chosen language is
// kept in the preferences across runs. Main thread only.
class Localization {
public:
    static constexpr std::string_view kFallbackLanguage = "en";
    static constexpr std::string_view kLanguagePreference = "Language";

    // Reads the content folder and PlayerPrefs.
    Localization();
    explicit Localization(LocalizationSources sources);

    // The service the game uses, made on first use.
    static Localization& Instance();
    // Replaces it (tests); null goes back to the default one.
    static void SetInstance(Localization* instance);

    const std::string& CurrentLanguage() const { return current_; }
    // Switches to a language and keeps the choice. A code that is malformed or whose file is
    // missing or damaged is refused with a log line: false, nothing changes.
    bool SetLanguage(std::string_view code);

    std::string Text(std::string_view wordId) const;
    // True when the current language or English has the word.
    bool HasText(std::string_view wordId) const;

    // Asks every localised text to show itself again (also raised by a language change).
    void RefreshTexts() { languageChanged.Invoke(current_); }
    // Raised with the language code after it changed, and on RefreshTexts.
    Event<const std::string&> languageChanged;

private:
    std::optional<LanguageTexts> Load(std::string_view code) const;
    Preferences& preferences() const;

    LocalizationSources sources_;
    std::string current_;
    LanguageTexts currentTexts_;
    LanguageTexts fallbackTexts_;
    mutable std::set<std::string, std::less<>> reportedMisses_;
};

}  // namespace engine
