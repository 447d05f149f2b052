#include "desktop/result_rows.h"

#include <cstdio>

#include "game/app/shared/helpers.h"
#include "platform/core/format.h"

void PrintResultRows(const std::string& heading, const std::vector<FakePlayerData>& rows, int rank,
                     int coins, int cash) {
    std::printf("%s (%d racers):\n", heading.c_str(), static_cast<int>(rows.size()));
    // The place the result screen shows is the player's row; the race's last live place can
    // trail it by the step in which he crossed the line.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].isPlayer) rank = static_cast<int>(i) + 1;
    std::printf("  your place %d, coins %d, cash %d\n", rank, coins, cash);
    int place = 1;
    for (const FakePlayerData& row : rows)
        std::printf("%s\n", engine::Format("  {0}. {1,-14} {2}  {3,-8} laps {4}  lead laps {5}",
                                           place++, row.name, Helpers::FormatSeconds(row.time),
                                           row.carName, row.lapComplete, row.topCount)
                                .c_str());
    std::fflush(stdout);
}
