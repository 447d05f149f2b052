/*
 * Checks how a resource name becomes a file in the content folder, and which names and files are
 * turned away. The fixture fills one temporary folder with content and a second with a file that
 * must stay out of reach, then points Resources at the first. That setting is static, so TearDown
 * clears it for the tests that follow. Failures come back as an empty optional and leave a log
 * entry, which LogCapture lets the tests read.
 */
#include "platform/storage/resources.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/core/log.h"
#include "tests/platform/storage/temp_folder.h"

namespace engine {
namespace {

using testing_support::TempFolder;
using testing_support::WriteText;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteText(content_ / "TextsFake/NamesList.json", "[\"Ann\", \"Bo\"]");
        // Shares its name with the JSON file above, so loading the name without an extension shows
        // which of the two wins.
        WriteText(content_ / "TextsFake/NamesList.txt", "not preferred");
        WriteText(content_ / "Notes.txt", "plain");
        WriteText(content_ / "Raw", "no extension");
        // The stray word stands on the third line of the text, which is the line number the error
        // must report.
        WriteText(content_ / "Broken.json", "{\n  \"a\": 1,\n  oops\n}");
        WriteText(outside_ / "secret.txt", "keep out");
        Resources::SetContentFolder(content_.Path());
    }
    void TearDown() override { Resources::SetContentFolder({}); }

    TempFolder content_;
    TempFolder outside_;
};

TEST_F(ResourcesTest, ExtensionsAreTriedJsonThenTxtThenNone) {
    EXPECT_EQ(Resources::LoadText("TextsFake/NamesList"), "[\"Ann\", \"Bo\"]");
    EXPECT_EQ(Resources::LoadText("Notes"), "plain");
    EXPECT_EQ(Resources::LoadText("Raw"), "no extension");
    const auto names = Resources::LoadJson("TextsFake/NamesList");
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ((*names)[1], "Bo");
}

TEST_F(ResourcesTest, MissingAndBrokenResourcesAreLogged) {
    LogCapture log;
    EXPECT_EQ(Resources::LoadText("Nope"), std::nullopt);
    EXPECT_TRUE(log.Contains("Nope"));
    EXPECT_EQ(Resources::LoadJson("Broken"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "line 3"));
}

// Content that is a FIFO or a device link is never opened for reading.
TEST_F(ResourcesTest, OnlyRegularFilesAreContent) {
    // Opening a FIFO for reading waits for a writer, and none ever comes here, so a loader that
    // opened it would hang the test. The link to /dev/zero would supply bytes without end.
    ASSERT_EQ(::mkfifo((content_ / "Pipe.json").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", content_ / "Zero.json");
    LogCapture log;
    EXPECT_EQ(Resources::LoadJson("Pipe"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Zero"), std::nullopt);
    EXPECT_TRUE(log.Contains("Pipe"));
    EXPECT_TRUE(log.Contains("Zero"));
}

TEST_F(ResourcesTest, PathsLeavingTheContentFolderAreRefused) {
    // Both temporary folders lie side by side, so one step up and the other folder's name reaches
    // a file that exists once ".txt" is added. A refusal therefore cannot be mistaken for a
    // missing file.
    const std::string relativeEscape = "../" + outside_.Path().filename().string() + "/secret";
    const std::string refused[] = {
        relativeEscape,
        "TextsFake/../../" + outside_.Path().filename().string() + "/secret",
        (outside_ / "secret").string(),
        "..",
        "",
        "TextsFake\\..\\..\\x",
    };
    for (const auto& path : refused) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused"));
    }
}

// Without an override the environment variable decides, and once that is gone too, the folder
// built in through MC_CONTENT_DIR.
TEST_F(ResourcesTest, ContentFolderComesFromTheEnvironmentWithoutAnOverride) {
    Resources::SetContentFolder({});
    ::setenv("MOTOCIRCUIT_CONTENT_DIR", content_.Path().c_str(), 1);
    EXPECT_EQ(Resources::ContentFolder(), content_.Path());
    EXPECT_EQ(Resources::LoadText("Notes"), "plain");
    ::unsetenv("MOTOCIRCUIT_CONTENT_DIR");
    EXPECT_EQ(Resources::ContentFolder(), std::filesystem::path(MC_CONTENT_DIR));
}

}  // namespace
}  // namespace engine
