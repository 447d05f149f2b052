#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// What a save load had to make up. A load with any defaulted member only half-holds the
// player's progress: the file is kept aside before the next save replaces it.
struct SaveLoadNotes {
    // "PlayerModel.coinCurrency: missing", "PlayerModel.coinCurency: unknown member", ...
    std::vector<std::string> defaulted;
    // Nested records that were null or of another kind ("PlayerModel.carDatas"): there was no
    // record to read, so their merges are skipped.
    std::vector<std::string> nullRecords;

    bool clean() const { return defaulted.empty(); }
    bool IsNull(std::string_view path) const {
        return std::find(nullRecords.begin(), nullRecords.end(), path) != nullRecords.end();
    }
};
