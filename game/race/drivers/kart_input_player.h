#pragma once

#include "game/race/drivers/kart_input.h"

namespace Ferrowin {

// A plain driver from the standard input's global state; tracks no waypoints.
class KartInputPlayer : public KartInput {
public:
    void FixedUpdate() override;
};

// The same from the merged on-screen controls.
class KartInputMobile : public KartInput {
public:
    void FixedUpdate() override;
};

}  // namespace Ferrowin
