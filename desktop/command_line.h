#pragma once

#include <cstdint>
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
    bool testDrive = false;      // the test drive instead of a race
    std::string race = "map1";   // the race's map
    std::string suffix = "day";  // its light: day, dusk, fog or night
    std::optional<uint32_t> seed;
};

// Parses the arguments; an unknown flag or a bad value gives an error text.
struct CommandLineResult {
    CommandLine options;
    std::optional<std::string> error;
};
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

extern const char* const kUsage;
