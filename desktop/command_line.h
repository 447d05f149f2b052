#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the player or a script asked for on the command line.
struct CommandLine {
    // The longest run `--seconds` accepts: a day.
    static constexpr float kMaxSeconds = 86400.0f;

    bool headless = false;
    bool autopilot = false;
    float seconds = 0.0f;  // headless run length; 0 = until closed
    std::string dataDir;
    std::string screenshot;   // a PNG of the last frame of a windowed run
    std::string recordAudio;  // a 16-bit WAV of everything the mixer puts out
    bool help = false;
    bool testDrive = false;      // the test drive instead of the game
    bool loneRace = false;       // `--race` given: one race without the menus
    std::string race = "map1";   // the race's map
    std::string suffix = "day";  // its light: day, dusk, fog or night
    std::optional<uint32_t> seed;
    bool offline = false;  // the device has no network
    // The consent stand-in: the region's rule and answer from content when empty; "ask" (the
    // dialog), "accept" or "refuse" (answered without asking) make the region ask.
    std::string consent;
    int races = -1;               // with the autopilot: races before the run ends; -1 = no limit
    std::optional<float> adWait;  // the simulated adverts' load and headless show time
};

// Parses the arguments; an unknown flag or a bad value gives an error text.
struct CommandLineResult {
    CommandLine options;
    std::optional<std::string> error;
};
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

// Makes sure `folder` is a folder the game can keep its data in, creating it when missing;
// otherwise the reason, for the player.
std::optional<std::string> PrepareDataDir(const std::filesystem::path& folder);
// PrepareDataDir on the folder the run will use: `--data-dir`, else the environment's
// (MOTOCIRCUIT_DATA_DIR, XDG_DATA_HOME, HOME) as engine::DataFolderPath picks it.
std::optional<std::string> PrepareChosenDataDir(const CommandLine& options);

extern const char* const kUsage;
