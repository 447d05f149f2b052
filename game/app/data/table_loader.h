#pragma once

#include <string>
#include <vector>

#include "game/app/data/table_assets.h"

struct TableLoadResult {
    TableAssets tables;               // tables that failed stay empty
    std::vector<std::string> errors;  // "content/tables/bikes.json: listCar[3].unlockPrice: ..."

    bool ok() const { return errors.empty(); }
};

// Reads every table from content/tables/ through the resource layer and checks what the game
// relies on (ids equal to positions, four upgrade items per bike, one mode per MODETYPE in
// order, a reward for every difficulty a mode uses, at least one bike and one wheel, four
// Easy levels and at least one level in every other mode). A file that fails leaves its table
// empty; each error names file and field.
TableLoadResult LoadTableAssets();

// The checks alone, for tables built in code.
std::vector<std::string> CheckTableAssets(const TableAssets& tables);
