/*
 * Turns an extensionless content path into a file and returns its text or parsed JSON. Both
 * loaders go through FindResource, which checks the path with IsSafePath before joining it to the
 * content folder. LoadJson also records a file that is found but unusable in ContentFaults, while
 * a path that is refused or not found is only logged.
 */
#include "platform/storage/resources.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/content_faults.h"

#ifndef MC_CONTENT_DIR
// Used when the build defines no folder; being relative, it is looked up from the working
// directory.
#define MC_CONTENT_DIR "content"
#endif

namespace engine {
namespace {

std::mutex contentMutex;
std::filesystem::path contentOverride;  // guarded by contentMutex

}  // namespace

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos)
        return false;
    const std::filesystem::path relative(path);
    if (relative.is_absolute() || relative.has_root_name()) return false;
    // Compares whole path components: "a/../b" is refused, but "a..b" passes as an ordinary name.
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

namespace {

std::optional<std::filesystem::path> FindResource(std::string_view path) {
    if (!Resources::IsSafePath(path)) {
        Log::Error("[Resources] refused path outside the content folder: \"" + std::string(path) +
                   "\"");
        return std::nullopt;
    }
    const std::filesystem::path base = Resources::ContentFolder() / std::filesystem::path(path);
    // The order decides between files of the same name: with Names.json and Names.txt both
    // present, "Names" gives Names.json, for LoadText too.
    for (const char* extension : {".json", ".txt", ""}) {
        std::filesystem::path candidate = base;
        // Appends to the name instead of replacing an extension, so "v1.2" becomes "v1.2.json" and
        // not "v1.json".
        candidate += extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    Log::Warning("[Resources] not found: \"" + std::string(path) + "\"");
    return std::nullopt;
}

}  // namespace

std::filesystem::path Resources::ContentFolder() {
    {
        std::lock_guard lock(contentMutex);
        // Returns a copy made under the lock, so a later SetContentFolder cannot change the path a
        // caller already holds.
        if (!contentOverride.empty()) return contentOverride;
    }
    const char* fromEnvironment = std::getenv("MOTOCIRCUIT_CONTENT_DIR");
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
    return MC_CONTENT_DIR;
}

void Resources::SetContentFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(contentMutex);
    contentOverride = folder;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = FindResource(path);
    if (!file) return std::nullopt;
    // Uses the default limit of 64 << 20 = 67108864 bytes; a larger file gives nullopt, which
    // LoadJson reports as unreadable.
    return ReadFileText(*file);
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    const auto file = FindResource(path);
    if (!file) return std::nullopt;
    const auto text = ReadFileText(*file);
    if (!text) {
        ContentFaults::Report(file->string() + ": cannot be read");
        return std::nullopt;
    }
    // The one exit for bad content: the same text goes to the log and to ContentFaults, which
    // drops repeats, so loading a damaged file twice logs twice but keeps one fault.
    const auto refuse = [&](const std::string& why) -> std::optional<nlohmann::json> {
        const std::string fault = file->string() + ": not valid JSON: " + why;
        Log::Error("[Resources] " + fault);
        ContentFaults::Report(fault);
        return std::nullopt;
    };
    // The parser stops at a NUL, which would let a damaged tail pass unseen.
    if (const size_t nul = text->find('\0'); nul != std::string::npos)
        return refuse("a NUL byte at offset " + std::to_string(nul));
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        // Syntax errors carry their line and column; a number too large for a double has
        // its own kind of error.
        return refuse(error.what());
    }
}

}  // namespace engine
