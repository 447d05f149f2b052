/*
 * Builds one input record from the on-screen controls, adding held steering during a drift and
 * automatic throttle; the caller keeps the remembered steering between calls.
 */
#include "game/race/drivers/mobile_input.h"

#include "platform/math/mathf.h"

using engine::Mathf::Abs;

namespace Ferrowin {

MobileInputStruct MobileInputMerge::Merge(const MobileInputStruct& pending,
                                          const MobileInputTuning& tuning, float& lastMobileSteer) {
    MobileInputStruct merged;
    merged.brakeInput = pending.brakeInput;
    merged.steerInput = pending.steerInput;
    if (merged.steerInput != 0.0f) lastMobileSteer = merged.steerInput;
    merged.driftButton = pending.driftButton;
    // A non-zero steering was just stored above, so the hold applies only at zero steering: a last
    // turn of 0.8 with tuning 0.5 gives 0.4.
    if (merged.driftButton && tuning.mobileDriftHoldSteer > 0.0f &&
        Abs(lastMobileSteer) > Abs(merged.steerInput))
        merged.steerInput = tuning.mobileDriftHoldSteer * lastMobileSteer;
    merged.boostButton = pending.boostButton;
    merged.itemButtonDown = pending.itemButtonDown;

    const float brake = merged.brakeInput;
    // The brake reduces only the automatic parts: automatic 1 with brake 0.3 gives 0.7.
    merged.accelInput = engine::Mathf::Max({
        pending.accelInput,
        tuning.mobileAutoAccel - brake,
        Abs(merged.steerInput) * tuning.mobileSteerAccel - brake,
        (merged.driftButton ? tuning.mobileDriftAccel : 0.0f) - brake,
        (merged.boostButton ? tuning.mobileBoostAccel : 0.0f) - brake,
    });
    return merged;
}

}  // namespace Ferrowin
