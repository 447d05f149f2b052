/*
 * Checks a store of typed values kept in a JSON file, and the PlayerPrefs front that shares one
 * such store. The tests set values in memory, save them, then build a second Preferences on the
 * same path to see what really reached the disk. Damaged input is written by hand with WriteText,
 * and LogCapture shows what was reported about it. The write fault hook, the data folder override
 * and the PlayerPrefs file outlive a test's local objects, so the tests that set them also reset
 * them.
 */
#include "platform/storage/preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_folder.h"
#include "tests/platform/storage/temp_folder.h"

namespace engine {
namespace {

using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;

TEST(PreferencesTest, ValuesSurviveARestart) {
    TempFolder folder;
    const auto file = folder / "preferences.json";
    {
        // The inner scope ends this object's life before the file is read again, so nothing can be
        // answered from its memory.
        Preferences prefs(file);
        prefs.SetInt("Level_2_select", 3);
        prefs.SetInt("Upgrade", -1);
        prefs.SetFloat("MusicManager", 0.1f);
        prefs.SetFloat("SoundManager", 1.0f);
        // JSON has no number for infinity, so this value needs a form of its own in the file to
        // come back.
        prefs.SetFloat("Odd", std::numeric_limits<float>::infinity());
        prefs.SetString("Name", "Rider \"7\"");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences restarted(file);
    EXPECT_EQ(restarted.GetInt("Level_2_select", -1), 3);
    EXPECT_EQ(restarted.GetInt("Upgrade"), -1);
    // Compared exactly: the text in the file must hold enough digits to give back the same float,
    // though 0.1 has no exact binary form.
    EXPECT_EQ(restarted.GetFloat("MusicManager"), 0.1f);
    EXPECT_EQ(restarted.GetFloat("SoundManager", 0.5f), 1.0f);  // a whole float stays a float
    EXPECT_TRUE(std::isinf(restarted.GetFloat("Odd")));
    EXPECT_EQ(restarted.GetString("Name"), "Rider \"7\"");
    EXPECT_FALSE(restarted.HasKey("Nitro"));
    EXPECT_EQ(restarted.GetInt("Nitro", -1), -1);
}

// The getters do not convert. A stored 2.0 read as an integer gives the caller's default of -1,
// not 2.
TEST(PreferencesTest, ReadingAKeyAsAnotherTypeGivesTheDefault) {
    TempFolder folder;
    Preferences prefs(folder / "preferences.json");
    prefs.SetFloat("GraphicManager", 2.0f);
    EXPECT_EQ(prefs.GetInt("GraphicManager", -1), -1);
    EXPECT_EQ(prefs.GetString("GraphicManager", "none"), "none");
    prefs.SetInt("GraphicManager", 2);  // a key holds one value: the float is gone
    EXPECT_EQ(prefs.GetInt("GraphicManager", -1), 2);
    EXPECT_EQ(prefs.GetFloat("GraphicManager", -1.0f), -1.0f);
}

TEST(PreferencesTest, DeletingKeysReachesTheFileOnlyAtSave) {
    TempFolder folder;
    const auto file = folder / "preferences.json";
    Preferences prefs(file);
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    ASSERT_TRUE(prefs.Save());
    prefs.DeleteKey("a");
    EXPECT_FALSE(prefs.HasKey("a"));
    // A temporary Preferences reads the file afresh, so it still sees "a" while the store in
    // memory has already lost it.
    EXPECT_TRUE(Preferences(file).HasKey("a"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(Preferences(file).HasKey("a"));
    EXPECT_TRUE(Preferences(file).HasKey("b"));
    prefs.DeleteAll();
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(Preferences(file).HasKey("b"));
}

// Text that cannot be used as a whole is moved to a numbered name beside the original. The path is
// then free, so a later save writes a new file there without losing the damaged text.
TEST(PreferencesTest, ADamagedFileGivesDefaultsAndIsKeptAside) {
    const std::string damaged[] = {
        "{\"int\": {\"a\": 1",  // cut short
        "[1, 2, 3]",            // not an object
        "",
    };
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        TempFolder folder;
        const auto file = folder / "preferences.json";
        WriteText(file, text);
        // The capture is set up before the store exists, so it hears the report whether the file
        // is read on construction or at the first lookup.
        LogCapture log;
        Preferences prefs(file);
        EXPECT_EQ(prefs.GetInt("a", 7), 7);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
        EXPECT_EQ(ReadText(folder / "preferences.json.damaged-1"), text);
        EXPECT_FALSE(std::filesystem::exists(file));
        prefs.SetInt("a", 1);
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(file).GetInt("a"), 1);
    }
}

// One key that does not fit costs only itself: the other keys keep their values.
TEST(PreferencesTest, AKeyThatDoesNotFitItsSectionIsDroppedAlone) {
    // Each file keeps "b" = 2 beside the bad "a".
    const std::string files[] = {
        R"({"int": {"a": "one", "b": 2}})",            // text where an integer belongs
        R"({"int": {"a": 1.5, "b": 2}})",              // fraction in an integer
        R"({"int": {"a": 4294967296, "b": 2}})",       // beyond 32 bits
        R"({"int": {"b": 2}, "float": {"a": true}})",  // not a number
        R"({"int": {"b": 2}, "string": {"a": 3}})",    // not a text
        R"({"int": {"b": 2}, "float": [1]})",          // section of the wrong shape
        R"({"int": {"b": 2}, "float": {"b": 1.5}, "string": {"b": "x"}})",  // two types
    };
    for (const auto& text : files) {
        SCOPED_TRACE(text);
        TempFolder folder;
        const auto file = folder / "preferences.json";
        WriteText(file, text);
        LogCapture log;
        Preferences prefs(file);
        EXPECT_EQ(prefs.GetInt("a", 7), 7);
        EXPECT_EQ(prefs.GetInt("b"), 2);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "dropped"));
        // The file as a whole is still usable, so it must not be set aside as a damaged one.
        EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json.damaged-1"));
    }
}

// Sections the store does not know are carried through a save unchanged, even when their shape is
// not an object, such as the array in "audio". DeleteAll is the exception: after it, the next save
// leaves "bool" out too.
TEST(PreferencesTest, SectionsOfOtherBuildsAreKeptOnSave) {
    TempFolder folder;
    const auto file = folder / "preferences.json";
    WriteText(file, R"({"int": {"a": 1}, "bool": {"vibrate": true}, "audio": [1, 2]})");
    Preferences prefs(file);
    prefs.SetInt("a", 5);
    ASSERT_TRUE(prefs.Save());
    const auto saved = nlohmann::json::parse(ReadText(file));
    EXPECT_EQ(saved["bool"], nlohmann::json::parse(R"({"vibrate": true})"));
    EXPECT_EQ(saved["audio"], nlohmann::json::parse("[1, 2]"));
    EXPECT_EQ(saved["int"]["a"], 5);
    prefs.DeleteAll();
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(nlohmann::json::parse(ReadText(file)).contains("bool"));
}

TEST(PreferencesTest, ASecondDamagedFileDoesNotOverwriteTheFirst) {
    TempFolder folder;
    const auto file = folder / "preferences.json";
    LogCapture log;
    WriteText(file, "first");
    // The lookup makes sure the file has been read, and so moved aside, before the second text is
    // written to the same path.
    Preferences(file).HasKey("x");
    WriteText(file, "second");
    Preferences(file).HasKey("x");
    EXPECT_EQ(ReadText(folder / "preferences.json.damaged-1"), "first");
    EXPECT_EQ(ReadText(folder / "preferences.json.damaged-2"), "second");
}

TEST(PreferencesTest, AFailedSaveKeepsTheOldFileAndTheValuesInMemory) {
    TempFolder folder;
    const auto file = folder / "preferences.json";
    Preferences prefs(file);
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("a", 2);
    // The hook is asked at the steps of a write and answers false to make one fail. Here the step
    // named "write" fails and the others may go on.
    SetAtomicWriteFaultHook([](std::string_view step) { return step != "write"; });
    LogCapture log;
    EXPECT_FALSE(prefs.Save());
    // Cleared before the checks, since the hook would otherwise break the saves of later tests.
    SetAtomicWriteFaultHook({});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "save failed"));
    EXPECT_EQ(prefs.GetInt("a"), 2);
    EXPECT_EQ(Preferences(file).GetInt("a"), 1);
}

TEST(PreferencesTest, PlayerPrefsUsesTheDataFolderFile) {
    TempFolder folder;
    SetDataFolderOverride(folder.Path());
    // An empty path means the default file in the data folder, which the override has just pointed
    // at the temporary folder.
    PlayerPrefs::UseFile({});
    PlayerPrefs::SetInt("TouchDrive", 1);
    PlayerPrefs::SetString("lang", "en");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::Store().File(), folder / "preferences.json");
    EXPECT_EQ(Preferences(folder / "preferences.json").GetInt("TouchDrive"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("lang"), "en");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("lang"));
    PlayerPrefs::UseFile(folder / "other.json");
    EXPECT_EQ(PlayerPrefs::Store().File(), folder / "other.json");
    // Both are reset so that later tests do not use a file in a folder that is about to be
    // removed.
    PlayerPrefs::UseFile({});
    SetDataFolderOverride({});
}

}  // namespace
}  // namespace engine
