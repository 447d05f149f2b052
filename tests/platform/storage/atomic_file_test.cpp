#include "platform/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "tests/platform/storage/temp_folder.h"

namespace engine {
namespace {

using testing_support::FileCount;
using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;

TEST(AtomicFileTest, ReplaceWritesTheNewContentAndLeavesNoTemporary) {
    TempFolder folder;
    const auto file = folder / "save.dat";
    WriteText(file, "old");
    ASSERT_TRUE(ReplaceFileAtomically(file, std::string_view("new content")));
    EXPECT_EQ(ReadText(file), "new content");
    EXPECT_EQ(FileCount(folder.Path()), 1);

    const auto bytes = ReadFileBytes(file);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "new content");
    EXPECT_EQ(ReadFileText(folder / "fresh.txt"), std::nullopt);
    ASSERT_TRUE(ReplaceFileAtomically(folder / "fresh.txt", std::string_view("")));
    EXPECT_EQ(ReadFileText(folder / "fresh.txt"), "");
}

TEST(AtomicFileTest, AFailedStepKeepsTheOldFileAndReportsFailure) {
    for (const std::string_view failing : {"open", "write", "sync", "rename"}) {
        SCOPED_TRACE(failing);
        TempFolder folder;
        const auto file = folder / "save.dat";
        WriteText(file, "old");
        SetAtomicWriteFaultHook([failing](std::string_view step) { return step != failing; });
        LogCapture log;
        EXPECT_FALSE(ReplaceFileAtomically(file, std::string_view("new")));
        SetAtomicWriteFaultHook({});
        EXPECT_EQ(ReadText(file), "old");
        EXPECT_EQ(FileCount(folder.Path()), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "save.dat"));
    }
}

TEST(AtomicFileTest, AMissingFolderFailsWithoutThrowing) {
    TempFolder folder;
    LogCapture log;
    EXPECT_FALSE(ReplaceFileAtomically(folder / "no/such/folder/x", std::string_view("x")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot replace"));
}

TEST(AtomicFileTest, AReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TempFolder folder;
    const auto file = folder / "save.dat";
    WriteText(file, "old");
    std::filesystem::permissions(
        folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    LogCapture log;
    EXPECT_FALSE(ReplaceFileAtomically(file, std::string_view("new")));
    EXPECT_EQ(ReadText(file), "old");
}

}  // namespace
}  // namespace engine
