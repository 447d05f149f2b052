#pragma once

#include <string>

#include "game/app/data/enums.h"

namespace engine {
class Random;
}

// The home screen's small decisions.
namespace HomeRules {

// The name of a player who has none: "Tolvane " and `draw` written with at least four digits.
std::string PlayerNameFor(int draw);
// A fresh name from a draw of 0 to 9998.
std::string GeneratedPlayerName(engine::Random& random);
// An event's button shows only while the event runs.
inline bool EventButtonShown(EventStatus status) {
    return status == EventStatus::Happenning;
}

}  // namespace HomeRules
