/*
 * Maps a POSIX locale name to a SystemLanguage, and finds the device's language by passing the
 * first non-empty locale variable through that mapping. An override, while set, is returned before
 * the environment is looked at.
 */
#include "platform/localization/system_language.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace engine {
namespace {

// Optional, so that overriding with Unknown differs from having no override.
std::optional<SystemLanguage> override_;

}  // namespace

SystemLanguage SystemLanguageOfLocale(std::string_view locale) {
    // For "pt_BR.UTF-8" end is 2, the language "pt" and the region "BR". Without a separator end
    // is npos and substr keeps the whole name.
    const size_t end = locale.find_first_of("_.@");
    const std::string_view language = locale.substr(0, end);
    std::string_view region;
    // Only an underscore as the first separator starts a region, so "zh.UTF-8" has an empty one.
    if (end != std::string_view::npos && locale[end] == '_') {
        region = locale.substr(end + 1);
        region = region.substr(0, region.find_first_of(".@"));
    }
    // Chinese is the one language where the region decides: "zh_TW" is traditional, while "zh"
    // alone or "zh_CN" is simplified. The plain Chinese value is never returned here.
    if (language == "zh")
        return (region == "TW" || region == "HK" || region == "MO")
                   ? SystemLanguage::ChineseTraditional
                   : SystemLanguage::ChineseSimplified;
    // Several codes may share a value, as nb, nn and no do. Matching is exact and case-sensitive.
    static constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
        {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
        {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
        {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
        {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
        {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
        {"he", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
        {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
        {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
        {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
        {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
        {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
        {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese},
    };
    for (const auto& [code, value] : kCodes)
        if (language == code) return value;
    return SystemLanguage::Unknown;
}

SystemLanguage CurrentSystemLanguage() {
    if (override_) return *override_;
    // An empty variable counts as unset, but the first non-empty one settles the answer even when
    // it maps to Unknown: LC_ALL=C hides LANG=de_DE.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return SystemLanguageOfLocale(value);
    return SystemLanguage::Unknown;
}

// Stays in force for the whole process until cleared, so a test that sets it should clear it
// afterwards.
void SetSystemLanguageOverride(SystemLanguage language) {
    override_ = language;
}
void ClearSystemLanguageOverride() {
    override_.reset();
}

}  // namespace engine
