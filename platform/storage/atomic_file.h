#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Largest file read as a save or preferences, and as content.
inline constexpr size_t kMaxSaveFileBytes = size_t{4} << 20;
inline constexpr size_t kMaxContentFileBytes = size_t{64} << 20;

// Whole-file reads of regular files up to `maxBytes`; nullopt (with a log line unless the file
// is simply absent) on failure. A FIFO, a device or anything larger is refused without waiting
// on it or reading it.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                  size_t maxBytes = kMaxContentFileBytes);
std::optional<std::string> ReadFileText(const std::filesystem::path& path,
                                        size_t maxBytes = kMaxContentFileBytes);

// Writes a temporary file beside `path` ("<name>.tmp-<pid>-<n>-<random>", made exclusively,
// a fresh name on a clash), flushes and syncs it, renames it over `path` and syncs the folder.
// On any failure the temporary is removed, the old file is left as it was, the failure is
// logged and false returned.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text);

// Removes the temporaries that runs killed during a replace left in `folder`; returns how many.
// Only for a folder no other replace is writing to at the time (the data folder at start).
int RemoveStaleTemporaries(const std::filesystem::path& folder);

// Test seam: called before each step ("open", "write", "sync", "rename"); returning false
// makes that step fail. An empty function removes the seam.
using AtomicWriteFaultHook = std::function<bool(std::string_view step)>;
void SetAtomicWriteFaultHook(AtomicWriteFaultHook hook);

}  // namespace engine
