#pragma once

#include <optional>
#include <string>
#include <vector>

// What the player or a script asked for on the command line.
struct CommandLine {
    bool headless = false;
    bool autopilot = false;
    float seconds = 0.0f;  // headless run length; 0 = until closed
    std::string dataDir;
    bool help = false;
};

// Parses the arguments; an unknown flag or a bad value gives an error text.
struct CommandLineResult {
    CommandLine options;
    std::optional<std::string> error;
};
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

extern const char* const kUsage;
