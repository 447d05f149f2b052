#pragma once

#include <optional>
#include <string_view>

// The full screens by id; NONE is "no screen" and the id of every popup.
enum class UIGameState {
    NONE = 0,
    Garage = 1,
    Ingame = 2,
    Setting = 3,
    SelectLevel = 4,
    Complete = 5,
    Pause = 6,
    Home = 7,
    Shop = 8,
    Customize = 9,
    FlipImage = 10,
    EventE = 11,
    EventF = 12,
};

inline constexpr int kUIGameStateCount = 13;

// The id's name as declared ("Garage"); empty for a value outside the enum.
std::string_view UIGameStateName(UIGameState state);
// The id with that value, when the value is one of the enum's.
std::optional<UIGameState> UIGameStateFromValue(int value);
