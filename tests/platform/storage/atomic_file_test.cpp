/*
 * Replaces files by way of a temporary in the same folder and checks that the target ends up with
 * either the old content or all of the new. Counting the files in a fresh folder shows whether a
 * temporary was left behind, and a captured log shows whether a failure was reported. Reading is
 * covered too, with the kinds and sizes of file that are refused.
 */
#include "platform/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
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
    // A missing file reads as nullopt and an existing empty one as "", so a caller can tell them
    // apart.
    EXPECT_EQ(ReadFileText(folder / "fresh.txt"), std::nullopt);
    ASSERT_TRUE(ReplaceFileAtomically(folder / "fresh.txt", std::string_view("")));
    EXPECT_EQ(ReadFileText(folder / "fresh.txt"), "");
}

// What a killed run leaves behind never blocks a save, and goes at the next start.
TEST(AtomicFileTest, StaleTemporariesNeitherBlockASaveNorStay) {
    TempFolder folder;
    const auto file = folder / "save.dat";
    // Names as a killed run with this very pid leaves them, in the old and the new form.
    for (int n = 0; n < 200; ++n)
        WriteText(folder / ("save.dat.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n)),
                  "stale");
    // The newer form ends in a hexadecimal part; with the 200 above it makes the 201 files to be
    // removed.
    WriteText(folder / "save.dat.tmp-12-3-00ff00ff", "stale");
    // Has the .tmp- marker but no numbers after it, so the cleanup must leave it. Together with
    // save.dat it makes the two files that remain.
    WriteText(folder / "notes.tmp-later", "not ours");
    ASSERT_TRUE(ReplaceFileAtomically(file, std::string_view("saved")));
    EXPECT_EQ(ReadText(file), "saved");
    LogCapture log;
    EXPECT_EQ(RemoveStaleTemporaries(folder.Path()), 201);
    EXPECT_EQ(FileCount(folder.Path()), 2);
    EXPECT_EQ(ReadText(folder / "notes.tmp-later"), "not ours");
}

// A FIFO would hang the read, a device link would never end, a huge file would fill memory.
TEST(AtomicFileTest, OnlyRegularFilesWithinTheCapAreRead) {
    TempFolder folder;
    const auto fifo = folder / "fifo.gd";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto device = folder / "zero.gd";
    std::filesystem::create_symlink("/dev/zero", device);
    const auto big = folder / "big.gd";
    WriteText(big, "");
    // One byte over the cap, set by resizing so that no data has to be written.
    std::filesystem::resize_file(big, kMaxSaveFileBytes + 1);
    for (const auto& path : {fifo, device, big, folder.Path()}) {
        SCOPED_TRACE(path.string());
        LogCapture log;
        EXPECT_EQ(ReadFileBytes(path, kMaxSaveFileBytes), std::nullopt);
        EXPECT_TRUE(log.Contains(LogLevel::Error, path.string()));
    }
    // Exactly at the cap, which is still allowed.
    std::filesystem::resize_file(big, kMaxSaveFileBytes);
    EXPECT_EQ(ReadFileBytes(big, kMaxSaveFileBytes)->size(), kMaxSaveFileBytes);
}

TEST(AtomicFileTest, AFailedStepKeepsTheOldFileAndReportsFailure) {
    for (const std::string_view failing : {"open", "write", "sync", "rename"}) {
        SCOPED_TRACE(failing);
        TempFolder folder;
        const auto file = folder / "save.dat";
        WriteText(file, "old");
        // The hook is asked about each step by name, and its false makes that one step fail. Each
        // round thus breaks the replacement at a different point.
        SetAtomicWriteFaultHook([failing](std::string_view step) { return step != failing; });
        LogCapture log;
        EXPECT_FALSE(ReplaceFileAtomically(file, std::string_view("new")));
        // The hook is set through a free function and would outlast this round, so it is removed
        // before the next file is written.
        SetAtomicWriteFaultHook({});
        EXPECT_EQ(ReadText(file), "old");
        // Only the old file is left, even when the failure comes at the rename, after the
        // temporary was written.
        EXPECT_EQ(FileCount(folder.Path()), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "save.dat"));
    }
}

TEST(AtomicFileTest, AMissingFolderFailsWithoutThrowing) {
    TempFolder folder;
    LogCapture log;
    // The missing folders are not created on the way; the call returns false.
    EXPECT_FALSE(ReplaceFileAtomically(folder / "no/such/folder/x", std::string_view("x")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot replace"));
}

TEST(AtomicFileTest, AReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TempFolder folder;
    const auto file = folder / "save.dat";
    WriteText(file, "old");
    // Without write permission on the folder no temporary can be created in it. Read and execute
    // stay, so the old content can still be checked.
    std::filesystem::permissions(
        folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    LogCapture log;
    EXPECT_FALSE(ReplaceFileAtomically(file, std::string_view("new")));
    EXPECT_EQ(ReadText(file), "old");
}

}  // namespace
}  // namespace engine
