/*
 * Decides the grid before anything is spawned. Having no bike or no slot ends planning with 0
 * racers; other shortages shrink the race or set a flag, and each adds a warning.
 */
#include "game/race/rules/race_spawn_plan.h"

#include <algorithm>

SpawnPlan SpawnPlan::Make(const SpawnInputs& in, engine::Random& random) {
    SpawnPlan plan;
    if (in.bikeCount < 1) {
        plan.warnings.push_back("the bike table has no bike: no race");
        return plan;
    }
    if (in.gridSlots < 1) {
        plan.warnings.push_back("the grid has no start slot: no race");
        return plan;
    }
    // A negative opponent count is taken as 0; the added 1 is the player.
    int racers = std::max(in.aiCount, 0) + 1;
    if (racers > in.gridSlots) {
        plan.warnings.push_back("the grid holds " + std::to_string(in.gridSlots) + " slots for " +
                                std::to_string(racers) + " racers: the race is cut to " +
                                std::to_string(in.gridSlots));
        racers = in.gridSlots;
    }
    plan.racers = racers;
    // Slot 4 or 5, both equally likely; on a short grid the last two slots.
    const int low = std::clamp(4, 0, std::max(racers - 2, 0));
    // With 8 racers the range is slots 4 to 5, with 3 it is 1 to 2, and alone both ends are 0.
    const int high = std::min(5, racers - 1);
    // The upper end of the integer range is exclusive, hence the + 1.
    plan.playerSlot = random.Range(low, high + 1);
    for (int t = 0; t < racers; ++t)
        if (t != plan.playerSlot) plan.opponentSlots.push_back(t);
    // Here and below, a player racing alone needs no opponents' data, so nothing is flagged.
    if (in.bikeCount < 2 && racers > 1) {
        plan.opponentsShareThePlayersBike = true;
        plan.warnings.push_back("the bike table has one bike: opponents ride the player's");
    }
    if (in.nameCount < 1 && racers > 1) {
        plan.namesMissing = true;
        plan.warnings.push_back("no opponent names: opponents are numbered");
    }
    if (in.flagCount < 1 && racers > 1) {
        plan.flagsMissing = true;
        plan.warnings.push_back("no opponent flags: opponents race without one");
    }
    return plan;
}
