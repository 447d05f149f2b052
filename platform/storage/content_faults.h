#pragma once

#include <string>
#include <vector>

namespace engine {

// Every fault found in the authored content this run, each "<file>: <field>: <what>", in the
// order found. Whoever writes the player's progress asks here first: a run on damaged content
// must not save over progress made on sound content. Safe from any thread.
class ContentFaults {
public:
    // Adds a fault unless the same text is already kept.
    static void Report(const std::string& fault);
    static std::vector<std::string> All();
    static bool Any();
    // For tests, which damage content on purpose. Folders already checked stay checked.
    static void Clear();

    // Reads every JSON file under the content folder once per folder and run, so a damaged
    // file is known before anything is saved, not only when it is first used.
    static void CheckAllJsonOnce();
};

}  // namespace engine
