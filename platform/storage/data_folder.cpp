/*
 * Works out where the player's data lives. ResolveDataFolder applies the precedence rule,
 * DataFolderPath adds the relative fallback, and DataFolder alone creates the folder and logs. No
 * result is cached, so each call sees the current override and environment.
 */
#include "platform/storage/data_folder.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "platform/core/log.h"

namespace engine {
namespace {

std::mutex folderMutex;
std::filesystem::path folderOverride;  // guarded by folderMutex

// A variable set to an empty string counts as unset: with XDG_DATA_HOME="" the search goes on to
// HOME.
std::optional<std::filesystem::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

}  // namespace

void SetDataFolderOverride(const std::filesystem::path& path) {
    std::lock_guard lock(folderMutex);
    folderOverride = path;
}

std::optional<std::filesystem::path> ResolveDataFolder() {
    {
        std::lock_guard lock(folderMutex);
        if (!folderOverride.empty()) return folderOverride;
    }
    if (auto folder = FromEnvironment("MOTOCIRCUIT_DATA_DIR")) return folder;
    // XDG_DATA_HOME=/data gives /data/motocircuit, whereas MOTOCIRCUIT_DATA_DIR is taken as the
    // whole path.
    if (auto xdg = FromEnvironment("XDG_DATA_HOME")) return *xdg / "motocircuit";
    if (auto home = FromEnvironment("HOME")) return *home / ".local" / "share" / "motocircuit";
    return std::nullopt;
}

std::filesystem::path DataFolderPath() {
    // No home at all (a bare service account): keep the data beside the working folder.
    return ResolveDataFolder().value_or(std::filesystem::path("motocircuit-data"));
}

std::filesystem::path DataFolder() {
    // Asks the rule directly, because DataFolderPath would hide that nothing was set and the
    // warning is due.
    std::optional<std::filesystem::path> folder = ResolveDataFolder();
    if (!folder) {
        Log::Warning("[DataFolder] no HOME or data folder set, using ./motocircuit-data");
        folder = DataFolderPath();
    }
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    // A folder that already exists is no error, so repeated calls are fine.
    if (error) {
        Log::Error("[DataFolder] cannot create " + folder->string() + ": " + error.message());
    }
    return *folder;
}

std::string PersistentDataPath() {
    return DataFolder().string();
}

}  // namespace engine
