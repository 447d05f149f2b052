/*
 * Follows the player's controls from the input device to the driver's steering, throttle and brake
 * targets under each control scheme. Device values pass through InputSystem to the InputManager
 * component, on-screen values are handed to that component directly, and the driver combines them
 * as the scheme chosen in the player record demands. One driver serves the whole table, so each
 * case first restores the bike and clears the controls of the case before.
 */
#include <cmath>

#include "platform/input/input_system.h"
#include "tests/game/race/drivers/driver_track_fixture.h"

using engine::GamepadAxis;
using engine::KeyCode;

namespace {

// Both values lie outside the steering range of -1 to 1, so in the `steer` column they select a
// looser check instead of standing for an exact target.
constexpr float kAutopilot = 100.0f;  // the autopilot steers toward the road's centre
constexpr float kDamped = 200.0f;     // the autopilot steers, all but stopped

class CarInputSchemes : public DriverOnTestTrack {
protected:
    void SetUp() override {
        // The base clears InputManager's global state and loads the scene, so it has to run before
        // the manager is created.
        DriverOnTestTrack::SetUp();
        manager =
            &engine::GameObject::Create("InputManager").AddComponent<Ferrowin::InputManager>();
    }

    engine::InputSystem input{runtime};  // with the shipped bindings
    Ferrowin::InputManager* manager = nullptr;
};

}  // namespace

TEST_F(CarInputSchemes, EachSchemeTurnsTheControlsIntoTargets) {
    struct Case {
        const char* name;
        ControlType scheme;
        float autoGas;
        float stick, throttle, brake, tilt;  // pad stick, pad triggers, accelerometer x
        bool drift;
        float mobileSteer, mobileAccel, mobileBrake;
        float steer, accel, targetBrake;
    };
    using CT = ControlType;
    // On-screen values are added to the axes and the sum is held at 1: steering 0.5 + 0.8 gives 1,
    // throttle 0.6 + 0.3 gives 0.9. Tilt is doubled, so 0.2 steers 0.4 and 0.5 steers fully.
    const Case cases[] = {
        {"button: the axes", CT::Button, 0, 0.5f, 0.6f, 0, 0, false, 0, 0, 0, 0.5f, 0.6f, 0},
        {"button: axes plus on-screen", CT::Button, 0, 0.5f, 0.6f, 0, 0, false, 0.8f, 0.3f, 0, 1,
         0.9f, 0},
        {"button: brakes add up", CT::Button, 0, 0, 0, 0.7f, 0, false, 0, 0, 0.2f, 0, 0, 0.9f},
        {"button: drift hands over", CT::Button, 0, 0, 0, 0, 0, true, 0, 0, 0, kDamped, 1, 0},
        {"tilt: on-screen steering ignored", CT::Tilt, 0, 0, 0.6f, 0, 0.2f, false, 0.8f, 0, 0, 0.4f,
         0.6f, 0},
        {"tilt: half a g steers fully", CT::Tilt, 0, 0, 0, 0, 0.5f, false, 0, 0, 0, 1, 0, 0},
        {"tilt: drift gives no throttle", CT::Tilt, 0, 0, 0, 0, -0.2f, true, 0, 0, 0, -0.4f, 0, 0},
        {"auto gas: full throttle", CT::TiltAutoGas, 0, 0.5f, 0, 0, 0.5f, false, 0, 0, 0,
         kAutopilot, 1, 0},
        {"auto gas: braking cuts it", CT::TiltAutoGas, 0, 0, 0, 0.7f, 0, false, 0, 0, 0, kAutopilot,
         0, 0.7f},
        {"start: throttle and autopilot", CT::TiltAutoGas, 3, 0, 0, 0, 0, false, 0, 0, 0,
         kAutopilot, 1, 0},
        {"start: brake still reaches the bike", CT::Button, 3, 0, 0, 0.5f, 0, false, 0, 0, 0,
         kAutopilot, 1, 0.5f},
        {"start: the player's steering stays", CT::Button, 3, 0.4f, 0, 0, 0, false, 0, 0, 0, 0.4f,
         1, 0},
    };
    // Being 4 m to the right makes the autopilot steer left, which is why its target is expected
    // below -0.3.
    CarInput& driver = SpawnPlayer(40.0f, 4.0f);  // right of the centre line
    const engine::Vector3 start = bike->transform().position();
    const engine::Quaternion heading = rotator().rotation();
    for (const auto& c : cases) {
        body().SetPosition(start);
        body().SetVelocity(engine::Vector3::zero());
        rotator().SetRotation(heading);
        UseControlType(c.scheme);
        driver._timeAutoGas = c.autoGas;
        // Aims the autopilot at the centre line itself, not at a lane beside it.
        driver.aiRightTarget = 0.0f;

        engine::InputDevice& device = input.device();
        device.ReleaseAll();
        device.SetGamepadAxis(GamepadAxis::LeftStickX, c.stick);
        device.SetGamepadAxis(GamepadAxis::RightTrigger, c.throttle);
        device.SetGamepadAxis(GamepadAxis::LeftTrigger, c.brake);
        device.SetAcceleration({c.tilt, 0, -1});
        if (c.drift) device.KeyDown(KeyCode::Space);
        // Drops the previous case's on-screen values, so it must come before the three setters.
        manager->ClearCached();
        manager->SetSteerMobile(c.mobileSteer);
        manager->SetAccelMobile(c.mobileAccel);
        manager->SetBrakeMobile(c.mobileBrake);
        // Gives the values time to pass from device to manager to driver, yet ends long before a
        // start time of 3 s runs out.
        Run(3 * kFrame);

        if (c.steer == kAutopilot)
            EXPECT_LT(driver.targetSteer, -0.3f) << c.name;
        else if (c.steer == kDamped)
            EXPECT_LT(std::fabs(driver.targetSteer), 0.01f) << c.name;
        else
            EXPECT_NEAR(driver.targetSteer, c.steer, 1e-5f) << c.name;
        EXPECT_NEAR(driver.targetAccel, c.accel, 1e-5f) << c.name;
        EXPECT_NEAR(driver.targetBrake, c.targetBrake, 1e-5f) << c.name;
        EXPECT_EQ(driver.isDriftBtnPress, c.drift) << c.name;
    }
}
