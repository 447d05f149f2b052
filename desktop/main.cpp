#include <cstdio>
#include <string>
#include <vector>

#include "desktop/command_line.h"
#include "platform/core/format.h"
#include "platform/loop/runtime.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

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
    if (!options.dataDir.empty()) engine::SetDataFolderOverride(options.dataDir);

    engine::Runtime runtime;
    // Fixed 60 Hz frames until the windowed front end drives the loop from the display.
    const float seconds = options.seconds > 0.0f ? options.seconds : 1.0f;
    runtime.Run(seconds);
    runtime.Quit();
    engine::PlayerPrefs::Save();
    std::printf("%s\n",
                engine::Format("Moto Circuit: ran {0} frames, {1:0.00} s simulated; data in {2}",
                               engine::Time::frameCount(), engine::Time::time(),
                               engine::PersistentDataPath())
                    .c_str());
    return 0;
}
