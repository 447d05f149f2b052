// savetool: a save file as JSON and back.
//   savetool dump <file.gd>               prints the record as JSON
//   savetool write <file.json> <file.gd>  writes the record in the JSON as a save file
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "game/app/data/save_json.h"
#include "platform/storage/atomic_file.h"

namespace {

int Usage() {
    std::cerr << "usage: savetool dump <file.gd>\n"
                 "       savetool write <file.json> <file.gd>\n";
    return 2;
}

// Standard output gets only the JSON; faults go to the error stream with status 1, so a redirected
// dump holds no messages.
int Dump(const std::string& saveFile) {
    const auto bytes = engine::ReadFileBytes(saveFile, engine::kMaxSaveFileBytes);
    if (!bytes) {
        std::cerr << "savetool: cannot read " << saveFile << "\n";
        return 1;
    }
    std::string error;
    const auto text = SaveFileToJsonText(*bytes, &error);
    if (!text) {
        std::cerr << "savetool: " << saveFile << ": " << error << "\n";
        return 1;
    }
    std::cout << *text << "\n";
    return 0;
}

int Write(const std::string& jsonFile, const std::string& saveFile) {
    const auto text = engine::ReadFileText(jsonFile);
    if (!text) {
        std::cerr << "savetool: cannot read " << jsonFile << "\n";
        return 1;
    }
    // With no callback and exceptions off, bad JSON comes back as a discarded value, which must be
    // tested before anything uses it.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        std::cerr << "savetool: " << jsonFile << ": not valid JSON\n";
        return 1;
    }
    std::string error;
    // The whole save is built in memory before the target is touched, so JSON refused here leaves
    // an existing save file as it was.
    const auto bytes = SaveFileFromJson(json, &error);
    if (!bytes) {
        std::cerr << "savetool: " << jsonFile << ": " << error << "\n";
        return 1;
    }
    if (!engine::ReplaceFileAtomically(saveFile, *bytes)) {
        std::cerr << "savetool: cannot write " << saveFile << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    // argc counts the program's own name: dump with one file makes 3, write with two makes 4. Any
    // other count falls through to the usage text.
    if (command == "dump" && argc == 3) return Dump(argv[2]);
    if (command == "write" && argc == 4) return Write(argv[2], argv[3]);
    return Usage();
}
