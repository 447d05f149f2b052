#include <cstdio>
#include <string>
#include <vector>

#include "desktop/command_line.h"
#include "desktop/game_flow_run.h"
#include "desktop/race_run.h"
#include "desktop/test_drive_run.h"
#include "platform/storage/data_folder.h"

int main(int argc, char** argv) {
    const CommandLineResult parsed =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.error) {
        std::fprintf(stderr, "motocircuit: %s\n%s", parsed.error->c_str(), kUsage);
        return 2;
    }
    const CommandLine& options = parsed.options;
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // However the folder is chosen (the flag, the environment, the home), a run that could
    // not save is refused before it starts.
    if (const auto why = PrepareChosenDataDir(options)) {
        std::fprintf(stderr, "motocircuit: %s\n", why->c_str());
        return 2;
    }
    if (!options.dataDir.empty()) engine::SetDataFolderOverride(options.dataDir);
    if (options.testDrive) return RunTestDrive(options);
    if (options.loneRace) return RunRace(options);
    return RunGame(options);
}
