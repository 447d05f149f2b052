/*
 * Collects fault texts in one process-wide list and fills it by loading the content folder's JSON
 * files one after another. CheckAllJsonOnce discards the parsed values: it calls
 * Resources::LoadJson only because that passes a bad file back to Report. Both the list and the
 * set of checked folders sit behind one mutex.
 */
#include "platform/storage/content_faults.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

#include "platform/storage/resources.h"

namespace engine {
namespace {

// Not recursive: Report locks it, so CheckAllJsonOnce must let go of it before calling Report or
// LoadJson.
std::mutex faultsMutex;
std::vector<std::string> faults;                 // guarded by faultsMutex
std::set<std::filesystem::path> checkedFolders;  // guarded by faultsMutex

}  // namespace

void ContentFaults::Report(const std::string& fault) {
    std::lock_guard lock(faultsMutex);
    if (std::find(faults.begin(), faults.end(), fault) == faults.end()) faults.push_back(fault);
}

std::vector<std::string> ContentFaults::All() {
    std::lock_guard lock(faultsMutex);
    return faults;
}

bool ContentFaults::Any() {
    std::lock_guard lock(faultsMutex);
    return !faults.empty();
}

void ContentFaults::Clear() {
    std::lock_guard lock(faultsMutex);
    faults.clear();
}

void ContentFaults::CheckAllJsonOnce() {
    namespace fs = std::filesystem;
    const fs::path folder = Resources::ContentFolder();
    {
        std::lock_guard lock(faultsMutex);
        // The folder is marked before the sweep begins, so a later caller returns at once without
        // waiting for it.
        if (!checkedFolders.insert(folder).second) return;
    }
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        Report(folder.string() + ": the content folder is missing");
        return;
    }
    std::vector<std::string> paths;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code kind;
        if (entry->path().extension() != ".json" || !entry->is_regular_file(kind)) continue;
        fs::path relative = entry->path().lexically_relative(folder);
        // LoadJson appends the extension itself: "Tracks/a.json" is passed as "Tracks/a".
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    // LoadJson reports what it cannot parse.
    std::sort(paths.begin(), paths.end());
    // Sorted, so faults are listed in the same order whatever order the directory yields.
    for (const std::string& path : paths) Resources::LoadJson(path);
}

}  // namespace engine
