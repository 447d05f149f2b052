/*
 * Gives storage tests a throwaway folder and small helpers to write, read and count files in it. A
 * test keeps a TempFolder as a local or a fixture member and builds paths from it; the files live
 * as long as that object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace engine::testing_support {

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X characters in place with a unique ending, so it needs a
        // writable string of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "mc-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    // Owner rights are added first, since a test may have taken them from the folder and removal
    // would then fail. The error code forms are used because an exception leaving a destructor
    // would end the program.
    ~TempFolder() {
        std::error_code error;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(path_, error);
    }
    // A copy would remove the same folder a second time, while the first object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Missing parent folders are made first, and an existing file is replaced. Binary mode keeps the
// text byte for byte.
inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Counts the direct entries, folders included, without going into subfolders.
inline int FileCount(const std::filesystem::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

}  // namespace engine::testing_support
