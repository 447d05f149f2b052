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

// Whole-file reads; nullopt (with a log line unless the file is simply absent) on failure.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path);
std::optional<std::string> ReadFileText(const std::filesystem::path& path);

// Writes a temporary file beside `path`, flushes and syncs it, renames it over `path` and syncs
// the folder. On any failure the temporary is removed, the old file is left as it was, the
// failure is logged and false returned.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text);

// Test seam: called before each step ("open", "write", "sync", "rename"); returning false
// makes that step fail. An empty function removes the seam.
using AtomicWriteFaultHook = std::function<bool(std::string_view step)>;
void SetAtomicWriteFaultHook(AtomicWriteFaultHook hook);

}  // namespace engine
