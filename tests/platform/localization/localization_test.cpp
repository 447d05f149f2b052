/*
 * Checks how Localization chooses a language, falls back for missing words and raises change
 * events, then checks the translation resources themselves. The fixture supplies the sources: a
 * map of JSON texts behind a reader callback, plus preferences kept in a temporary folder. Its
 * tests build a Localization from Sources(), switch language, and look at words, log lines or the
 * kept preference. The LocalizationContentTest cases load the localization resources instead and
 * compare the languages with English.
 */
#include "platform/localization/localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "tests/platform/storage/temp_folder.h"

using namespace engine;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationSources Sources() {
        // The lambda captures the fixture and looks into files at call time, so a test that erases
        // an entry changes what a later Localization can read.
        return {[this](std::string_view code) -> std::optional<std::string> {
                    const auto it = files.find(std::string(code));
                    if (it == files.end()) return std::nullopt;
                    return it->second;
                },
                &prefs};
    }

    // The gaps are used by the tests: fr has a number where the text of "shop" belongs, es lacks
    // "shop", and ja is cut off, so it does not parse.
    std::map<std::string, std::string> files = {
        {"en", R"({"language": "English", "words": {"home": "Home", "shop": "Shop"}})"},
        {"fr", R"({"language": "Français", "words": {"home": "Accueil", "shop": 7}})"},
        {"es", R"({"language": "Español", "words": {"home": "Inicio"}})"},
        {"ja", R"({"language": "日本語", "words": [)"},
    };
    // Comes before prefs, whose initialiser uses this folder's path.
    testing_support::TempFolder folder;
    Preferences prefs{folder / "preferences.json"};
};

TEST_F(LocalizationTest, MissingWordsFallBackToEnglishThenToTheIdWithOneLogLine) {
    struct Case {
        const char* language;
        const char* id;
        const char* expected;
        const char* logged;  // empty: no line
    };
    const Case cases[] = {
        {"en", "home", "Home", ""},
        {"en", "garage", "garage", "\"garage\" has no text"},
        {"es", "home", "Inicio", ""},
        {"es", "shop", "Shop", "\"shop\" has no text in es; using en"},
        {"fr", "shop", "Shop", "\"shop\" has no text in fr"},  // its text was not a string
        {"fr", "garage", "garage", "\"garage\" has no text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "/" + c.id);
        LogCapture capture;
        // A new object for each case, so that each starts with no word reported yet.
        Localization localization(Sources());
        ASSERT_TRUE(localization.SetLanguage(c.language));
        // Drops what construction and SetLanguage logged, so that the count below covers the two
        // Text() calls only.
        capture.Clear();
        EXPECT_EQ(localization.Text(c.id), c.expected);
        EXPECT_EQ(localization.Text(c.id), c.expected);
        int lines = 0;
        for (const LogLine& line : capture.Lines())
            lines += line.text.find(c.id) != std::string::npos;
        EXPECT_EQ(lines, *c.logged ? 1 : 0);
        if (*c.logged) {
            EXPECT_TRUE(capture.Contains(c.logged));
        }
        // English text counts as well: "shop" has text in es, while "garage", which comes back as
        // its own id, has none.
        EXPECT_EQ(localization.HasText(c.id), std::string(c.expected) != c.id);
    }
}

TEST_F(LocalizationTest, UnusableLanguagesAreRefusedAndChangeNothing) {
    Localization localization(Sources());
    ASSERT_TRUE(localization.SetLanguage("es"));
    int changes = 0;
    // Subscribed after the switch to es, so the count covers the refused codes only.
    localization.languageChanged.Subscribe([&](const std::string&) { ++changes; });
    for (const char* code : {"de", "ja", "../en", "", "en/../es"}) {
        SCOPED_TRACE(code);
        LogCapture capture;
        EXPECT_FALSE(localization.SetLanguage(code));
        EXPECT_FALSE(capture.Lines().empty());
        EXPECT_EQ(localization.CurrentLanguage(), "es");
        EXPECT_EQ(localization.Text("home"), "Inicio");
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(prefs.GetString(Localization::kLanguagePreference), "es");
}

TEST_F(LocalizationTest, TheChosenLanguageIsKeptAcrossRuns) {
    {
        Localization first(Sources());
        EXPECT_EQ(first.CurrentLanguage(), "en");
        ASSERT_TRUE(first.SetLanguage("es"));
    }
    // The fixture's prefs is still alive here, so a second Preferences on the same path finds "es"
    // only if the choice has already been written to the file.
    Preferences restarted(folder / "preferences.json");
    LocalizationSources sources = Sources();
    sources.preferences = &restarted;
    EXPECT_EQ(Localization(sources).CurrentLanguage(), "es");

    // A kept language that can no longer be read starts in English.
    files.erase("es");
    LogCapture capture;
    EXPECT_EQ(Localization(sources).CurrentLanguage(), "en");
    EXPECT_TRUE(capture.Contains("\"es\" is not available"));
}

TEST_F(LocalizationTest, TextsAreAskedToRefreshOnAChangeAndOnRequest) {
    Localization localization(Sources());
    std::vector<std::string> heard;
    // The handler reads a word to show that the new language is in place when the event fires.
    // RefreshTexts raises the same event again with the unchanged code.
    localization.languageChanged.Subscribe(
        [&](const std::string& code) { heard.push_back(code + ":" + localization.Text("home")); });
    localization.SetLanguage("en");  // already current
    localization.SetLanguage("es");
    localization.RefreshTexts();
    EXPECT_EQ(heard, (std::vector<std::string>{"es:Inicio", "es:Inicio"}));
}

TEST(LocalizationContentTest, TheSixLanguagesCarryEveryEnglishWord) {
    const auto english = Resources::LoadJson("localization/en");
    ASSERT_TRUE(english);
    ASSERT_TRUE((*english)["words"].is_object());
    EXPECT_FALSE((*english)["words"].empty());
    for (const char* code : {"en", "fr", "es", "pt", "ja", "zh"}) {
        SCOPED_TRACE(code);
        const auto file = Resources::LoadJson(std::string("localization/") + code);
        ASSERT_TRUE(file);
        EXPECT_TRUE((*file)["language"].is_string());
        for (const auto& [id, text] : (*english)["words"].items()) {
            ASSERT_TRUE((*file)["words"].contains(id)) << id;
            EXPECT_TRUE((*file)["words"][id].is_string()) << id;
        }
        EXPECT_FALSE(file->contains("_status")) << "a translation status marker is left";
    }
}

// Every placeholder of the English text, "{0}" and the like, in the order English has them.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> found;
    // The search resumes one character after the opening brace, and a brace that is never closed
    // adds nothing. In "{0}/{1}" the first match has open 0 and close 2, so a length of 3 keeps
    // both braces.
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        if (const size_t close = text.find('}', open); close != std::string::npos)
            found.push_back(text.substr(open, close - open + 1));
    // Sorted because a translation may move its placeholders: "{1} of {0}" and "{0} of {1}" give
    // the same list. Repeats stay in, so their number has to match too.
    std::sort(found.begin(), found.end());
    return found;
}

TEST(LocalizationContentTest, TranslationsKeepThePlaceholdersAndAreNoEnglishCopies) {
    const auto english = Resources::LoadJson("localization/en");
    ASSERT_TRUE(english);
    const auto& englishWords = (*english)["words"];
    for (const char* code : {"fr", "es", "pt", "ja", "zh"}) {
        SCOPED_TRACE(code);
        const auto file = Resources::LoadJson(std::string("localization/") + code);
        ASSERT_TRUE(file);
        size_t sameAsEnglish = 0;
        for (const auto& [id, text] : englishWords.items()) {
            const std::string translated = (*file)["words"].value(id, std::string());
            EXPECT_EQ(Placeholders(translated), Placeholders(text.get<std::string>())) << id;
            if (translated == text.get<std::string>()) ++sameAsEnglish;
        }
        // Loan words ("Total", "Moto") may stay; a copied file may not.
        EXPECT_LT(sameAsEnglish * 10, englishWords.size());
    }
}

}  // namespace
