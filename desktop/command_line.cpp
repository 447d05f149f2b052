#include "desktop/command_line.h"

#include <cmath>
#include <cstdlib>

const char* const kUsage =
    "Usage: motocircuit [--headless] [--seconds N] [--autopilot] [--data-dir PATH]\n"
    "  --headless      run without a window or sound device and print figures\n"
    "  --seconds N     stop after N seconds (headless: of game time, 10 when not given)\n"
    "  --autopilot     let the autopilot drive\n"
    "  --data-dir PATH keep saves and preferences in PATH\n";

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
                seconds < 0.0f) {
                result.error = "--seconds needs a number of seconds, 0 or more";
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
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    return result;
}
