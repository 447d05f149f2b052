// tabletool: the authoring steps of the table files in content/tables, rewritten in place.
//   tabletool force <table.json>...  ids, names and derived values (ForceData); for
//                                    flip_images.json it also clears the prizes' rewards
//   tabletool sort <bikes.json>      bikes by speed scale, renumbered (SortData)
// The table is named by the file's stem (bikes, colors, helmets, clothes, wheels, levels,
// event_e, event_f, flip_images).
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "game/app/data/table_preparation.h"
#include "platform/storage/atomic_file.h"

namespace {

int Usage() {
    std::cerr << "usage: tabletool force <table.json>...\n"
                 "       tabletool sort <bikes.json>\n";
    return 2;
}

bool Prepare(const std::string& file, TableStep step) {
    const auto text = engine::ReadFileText(file);
    if (!text) {
        std::cerr << "tabletool: cannot read " << file << "\n";
        return false;
    }
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        std::cerr << "tabletool: " << file << ": not valid JSON\n";
        return false;
    }
    std::string error;
    const std::string table = std::filesystem::path(file).stem().string();
    const auto prepared = PrepareTableJson(table, step, json, &error);
    if (!prepared) {
        std::cerr << "tabletool: " << file << ": " << error << "\n";
        return false;
    }
    const std::string out = prepared->dump(2) + "\n";
    if (!engine::ReplaceFileAtomically(file, std::string_view(out))) {
        std::cerr << "tabletool: cannot write " << file << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "sort" && argc == 3) return Prepare(argv[2], TableStep::Sort) ? 0 : 1;
    if (command != "force" || argc < 3) return Usage();
    bool ok = true;
    for (int i = 2; i < argc; ++i) ok = Prepare(argv[i], TableStep::Force) && ok;
    return ok ? 0 : 1;
}
