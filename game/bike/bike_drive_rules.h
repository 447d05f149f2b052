#pragma once

#include "game/bike/bike_records.h"
#include "platform/math/vector3.h"

// What the driver asks for in this step.
struct DriveControls {
    bool isAccelerating = false;
    bool isReversing = false;
    bool isHandBrake = false;
    float steerInput = 0.0f;
};

// Flags the drive and burnout steps keep from step to step.
struct DriveFlags {
    bool isApplyingBrake = false;
    bool isApplyingHandBrake = false;
    bool isDoingBurnout = false;
    bool isBournoutRotating = false;  // spelling kept (GLOSSARY)
    float burnoutLerp = 0.0f;
};

enum class DrivePush { None, Drive, RollingResistance };

struct DriveDecision {
    DrivePush push = DrivePush::None;
    float acceleration = 0.0f;  // along the ground-projected forward, when push is Drive
};

struct BurnoutDecision {
    bool brakes = false;      // brake to standstill at `deceleration`
    bool spins = false;       // spin in place: turn and slide as below
    float yawDegrees = 0.0f;  // the heading's turn about world up this step
    float sideSpeed = 0.0f;   // the body's velocity along the heading's right
};

// The physics step the grip's share per step is tuned for.
inline constexpr float kGripTuningStep = 0.02f;

class BikeDriveRules {
public:
    // Drive, brake and reverse for forward speed `vz`. Nothing happens (flags kept) unless
    // `canDrive`: grounded, drive allowed and no burnout. Throttle wins over brake.
    static DriveDecision DecideDrive(const DriveControls& controls, float vz, bool canDrive,
                                     const BikeSettings& settings, float step, DriveFlags& flags);

    // Throttle and brake held together; runs every step, grounded or not. `localSpeed` is the
    // magnitude of the velocity, `frontWheelDistance` the heading frame's distance to the front
    // wheel.
    static BurnoutDecision DecideBurnout(const DriveControls& controls, float localSpeed,
                                         float frontWheelDistance, const BikeSettings& settings,
                                         float step, DriveFlags& flags);

    // Lateral grip for the sideways velocity `lateral` in the heading frame: takes
    // `frictionCoefficient` of it away per 0.02 s step, less as the slide grows
    // (FrictionCurve) and less under the handbrake; other step lengths take away as much per
    // second.
    static float GripAcceleration(float lateral, bool isHandBrake, const BikeSettings& settings,
                                  const BikeCurves& curves, float step);

    // An acceleration against the forward roll at `rate`, clamped to rate x |vz| so it fades out
    // at standstill instead of pushing the other way.
    static engine::Vector3 BrakeTowardsStandstill(float vz, const engine::Vector3& forwardOnGround,
                                                  float rate);
};
