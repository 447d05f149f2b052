/*
 * Converts between screen ids, their numbers and their names, with a range check on each way in.
 */
#include "game/frontend/kit/ui_game_state.h"

#include <array>

namespace {
// Indexed by the enum's value, so the order must match UIGameState; with too few entries the last
// names would be empty.
constexpr std::array<std::string_view, kUIGameStateCount> kNames = {
    "NONE", "Garage", "Ingame",    "Setting",   "SelectLevel", "Complete", "Pause",
    "Home", "Shop",   "Customize", "FlipImage", "EventE",      "EventF",
};
}  // namespace

std::string_view UIGameStateName(UIGameState state) {
    const int value = static_cast<int>(state);
    if (value < 0 || value >= kUIGameStateCount) return {};
    return kNames[static_cast<size_t>(value)];
}

std::optional<UIGameState> UIGameStateFromValue(int value) {
    if (value < 0 || value >= kUIGameStateCount) return std::nullopt;
    return static_cast<UIGameState>(value);
}
