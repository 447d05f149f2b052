#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/race/drivers/mobile_input.h"
#include "platform/loop/routine.h"
#include "platform/math/vector2.h"
#include "platform/scene/component.h"

namespace Ferrowin {

// The race scene's sampler: once per frame it reads the named axes and buttons and merges
// the on-screen controls into the one global record the player's driver reads.
class InputManager : public engine::Component {
public:
    bool enableStandardInput = true;
    std::string accelAxisName = "Accel";
    std::string brakeAxisName = "Brake";
    std::string steerAxisName = "Horizontal";
    std::string driftButtonName = "Drift";
    std::string boostButtonName = "Boost";
    std::string itemButtonName = "Item";
    std::string cameraXAxisName = "Camera X";
    std::string cameraYAxisName = "Camera Y";
    std::string lookBackButtonName = "Look Back";
    std::string restartButtonName = "Restart";  // not read
    bool enableMobileInput = true;
    float mobileAutoAccel = 0.0f;
    float mobileSteerAccel = 0.0f;
    float mobileDriftAccel = 0.0f;
    float mobileBoostAccel = 0.0f;
    float mobileDriftHoldSteer = 0.0f;
    MobileInputStruct MobileInputTarget;  // pending on-screen values
    float lastMobileSteer = 0.0f;

    // Global state, one per process.
    static inline float accelInput = 0.0f;
    static inline float brakeInput = 0.0f;
    static inline float steerInput = 0.0f;
    static inline bool driftButton = false;
    static inline bool boostButton = false;
    static inline bool boostButtonDown = false;
    static inline bool itemButtonDown = false;
    static inline engine::Vector2 camRotInput;
    static inline bool lookBackButton = false;
    static inline MobileInputStruct MobileInput;

    // Back to the start-up state (a new run, or a test).
    static void ClearGlobalState();

    void Update() override;

    void SetAccelMobile(float value) { MobileInputTarget.accelInput = value; }
    void SetBrakeMobile(float value) { MobileInputTarget.brakeInput = value; }
    void SetSteerMobile(float value) { MobileInputTarget.steerInput = value; }
    void SetDriftMobile(bool value) { MobileInputTarget.driftButton = value; }
    void SetBoostMobile(bool value) { MobileInputTarget.boostButton = value; }
    // The pending item press lasts until after the next frame.
    void PressItemMobile();
    // Clears the pending throttle, brake, steering, drift and boost; not an item press.
    void ClearCached();

private:
    // The standard controls as this component last wrote them.
    struct StandardInput {
        float accel = 0.0f;
        float brake = 0.0f;
        float steer = 0.0f;
        bool drift = false;
        bool boost = false;
        bool boostDown = false;
        bool itemDown = false;
        engine::Vector2 cameraRotation;
        bool lookBack = false;
    };
    static StandardInput Globals();
    // The names of the standard controls, in reading order.
    std::array<const std::string*, 9> Names() const;
    // Whether the same names were read from the same system, unmoved since, into globals
    // nobody has written since: reading again would give the same again.
    bool StandardInputKept() const;
    void ReadStandardInput();
    engine::Routine PressItemSequence();

    const void* readFrom_ = nullptr;
    uint64_t readingsSeen_ = 0;
    std::array<std::string, 9> namesRead_;
    StandardInput written_;
};

}  // namespace Ferrowin
