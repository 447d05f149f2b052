#pragma once

#include <string_view>

namespace engine {

// The languages a device reports, by name.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};

// The language of a POSIX locale name ("el_GR.UTF-8", "pt_BR", "zh_TW"); Unknown for "C",
// "POSIX", an empty name or a language not listed.
SystemLanguage SystemLanguageOfLocale(std::string_view locale);
// The device's language from LC_ALL, LC_MESSAGES or LANG, the first that is set.
SystemLanguage CurrentSystemLanguage();
// For tests: the language CurrentSystemLanguage reports until cleared.
void SetSystemLanguageOverride(SystemLanguage language);
void ClearSystemLanguageOverride();

}  // namespace engine
