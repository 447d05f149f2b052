/*
 * Builds default player names by padding the drawn number with zeros, so that 42 ends the name as
 * 0042.
 */
#include "game/frontend/screens/home_rules.h"

#include <cstdint>

#include "platform/core/format.h"
#include "platform/core/random.h"

namespace HomeRules {

std::string PlayerNameFor(int draw) {
    return "Tolvane " + engine::ToString(static_cast<int32_t>(draw), "0000");
}

std::string GeneratedPlayerName(engine::Random& random) {
    return PlayerNameFor(random.Range(0, 9999));
}

}  // namespace HomeRules
