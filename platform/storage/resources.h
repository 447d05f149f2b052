#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Read-only game content by path relative to the content folder, written with "/" and no
// extension ("TextsFake/NamesList"). The folder is, first found: SetContentFolder,
// $MOTOCIRCUIT_CONTENT_DIR, the build's content folder.
class Resources {
public:
    // Tries the path with ".json", ".txt" and no extension. Paths that are absolute or climb
    // out with ".." are refused with a log line.
    static std::optional<std::string> LoadText(std::string_view path);
    // LoadText parsed as JSON. A file that exists but cannot be read or parsed (a syntax
    // error, a number too large for a double, a NUL byte) is logged with the file and kept in
    // ContentFaults.
    static std::optional<nlohmann::json> LoadJson(std::string_view path);

    // A plain relative path that stays inside the content folder: not absolute, no "..", no
    // backslashes or NULs.
    static bool IsSafePath(std::string_view path);

    static std::filesystem::path ContentFolder();
    // An empty path clears the override.
    static void SetContentFolder(const std::filesystem::path& folder);
};

}  // namespace engine
