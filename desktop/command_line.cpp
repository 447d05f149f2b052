#include "desktop/command_line.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

const char* const kUsage =
    "Usage: motocircuit [--headless] [--seconds N] [--autopilot] [--data-dir PATH]\n"
    "                   [--screenshot FILE]\n"
    "  --headless        run without a window or sound device and print figures\n"
    "  --seconds N       stop after N seconds, at most a day (headless: of game time, 10 when\n"
    "                    not given)\n"
    "  --autopilot       let the autopilot drive\n"
    "  --data-dir PATH   keep saves and preferences in PATH (made when missing)\n"
    "  --screenshot FILE save the last frame of a --seconds run in the window as a PNG\n"
    "In the window, F3 prints the frame time since the last F3; it is printed at the end too.\n";

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    CommandLine& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* {
            return i + 1 < args.size() ? &args[++i] : nullptr;
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--autopilot") {
            o.autopilot = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--seconds") {
            const std::string* v = value();
            char* end = nullptr;
            const float seconds = v ? std::strtof(v->c_str(), &end) : 0.0f;
            if (!v || end == v->c_str() || *end != '\0' || !std::isfinite(seconds) ||
                seconds < 0.0f || seconds > CommandLine::kMaxSeconds) {
                result.error = "--seconds needs a number of seconds from 0 to 86400 (a day)";
                return result;
            }
            o.seconds = seconds;
        } else if (arg == "--data-dir") {
            const std::string* v = value();
            if (!v || v->empty()) {
                result.error = "--data-dir needs a folder";
                return result;
            }
            o.dataDir = *v;
        } else if (arg == "--screenshot") {
            const std::string* v = value();
            if (!v || v->empty()) {
                result.error = "--screenshot needs a file name";
                return result;
            }
            o.screenshot = *v;
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    return result;
}

std::optional<std::string> PrepareDataDir(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const std::string name = "'" + folder.string() + "'";
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) return "the data folder " + name + " is not a folder";
    } else if (fs::create_directories(folder, error); error) {
        return "cannot create the data folder " + name + ": " + error.message();
    }
    // A folder the game can read but not write would lose every save.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return "the data folder " + name + " cannot be written to: " + std::strerror(errno);
    return std::nullopt;
}
