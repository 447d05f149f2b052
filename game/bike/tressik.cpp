/*
 * Drives the bike's life cycle, from start-up through the order of work in each frame and each
 * physics step. Update senses the ground first, then turns and poses the bike and works out tyre
 * slip. FixedUpdate reads the body's velocity once and then applies gravity, suspension, grip,
 * drive and burnout. The two loops feed each other: the step uses the contacts and axes the last
 * frame found, and the frame uses the velocity, compression and drive flags the last step left.
 * Both begin with Ready(), which refreshes the part pointers the rest relies on.
 */
#include "game/bike/tressik.h"

#include "game/bike/bike_ratio.h"
#include "platform/core/log.h"
#include "platform/loop/time.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/render_system.h"

using engine::Quaternion;
using engine::Vector3;
using engine::Mathf::Clamp;

void Tressik::SetSteer(float steer) {
    CurrentSteerInput_ = Clamp(steer, -1.0f, 1.0f);
}

// Only the part of the velocity along projectedBikeUp_ shrinks, upward or downward alike; motion
// across it is untouched. With a factor of 0.8, 5 along that axis becomes 1.
void Tressik::reduceSurfaceNormalDownVelocity(float factor) {
    auto& body = *bikeReferences.BikeRb;
    const Vector3 velocity = body.velocity();
    body.SetVelocity(velocity - factor * Vector3::Project(velocity, projectedBikeUp_));
}

Vector3 Tressik::RotateVector(const Vector3& v, const Vector3& axis, float degrees) {
    return Quaternion::AngleAxis(degrees, axis) * v;
}

// An object with "AI" anywhere in its name logs only when isDebugAI is set; for other objects the
// flag has no effect.
void Tressik::MessageLog(const std::string& _message, bool isDebugAI) const {
    if (gameObject().name().find("AI") != std::string::npos) {
        if (isDebugAI) engine::Log::Info("Debug for AI: \n" + _message);
        return;
    }
    engine::Log::Info("Debug for Player: \n" + _message);
}

Vector3 Tressik::GetSignedLocalEulerAngles(const engine::Transform& transform) {
    const Vector3 e = transform.localEulerAngles();
    return {NormalizeAngle(e.x), NormalizeAngle(e.y), NormalizeAngle(e.z)};
}

// Takes off one full turn at most, so the input must already lie in 0..360: 350 gives -10, 180
// stays 180.
float Tressik::NormalizeAngle(float angle) {
    return angle > 180.0f ? angle - 360.0f : angle;
}

bool Tressik::ReferencesComplete() {
    if (bikeReferences.Resolve(parts_)) return true;
    StopForMissingReference();
    return false;
}

void Tressik::StopForMissingReference() {
    engine::Log::Error("[Tressik] " + gameObject().name() + ": missing reference " +
                       std::string(bikeReferences.FirstMissing()) + ", bike disabled");
    // With this cleared, the next Ready() goes through StartUp again, so ray lengths, wheelbase
    // and heading offset are measured afresh.
    ready_ = false;
    SetEnabled(false);
}

bool Tressik::StartUp() {
    if (!ReferencesComplete()) return false;
    const BikeParts& refs = parts_;
    refs.BikeRb->SetUseGravity(false);  // the controller applies its own
    maxFrontRaycastDistance_ =
        BikeSuspensionRules::RayLength(bikeGeometry.FrontWheelRadius, bikeGeometry.FrontWheelAngle);
    maxRearRaycastDistance_ =
        BikeSuspensionRules::RayLength(bikeGeometry.RearWheelRadius, bikeGeometry.RearWheelAngle);
    wheelbase_ = Vector3::Distance(refs.FrontWheel->position(), refs.RearWheel->position());
    projectedBikeForward_ = refs.Rotator->forward();
    projectedBikeUp_ = refs.Rotator->up();
    const Vector3 wheelLine =
        Vector3::Normalize(refs.FrontWheelParent->position() - refs.RearWheelParent->position());
    // AlignRotator tilts its target by this angle, so the rotator keeps the offset to the wheel
    // line that it had at start.
    projectedForwardOffsetAngle = Vector3::Angle(refs.Rotator->forward(), wheelLine);
    // Change detection starts from the present flag, so CombineSurface raises an event only when
    // the sensing differs from it.
    wasGrounded_ = bikeIsGrounded;
    localBikeVelocity_ = Vector3::zero();
    localSpeed_ = 0.0f;
    ready_ = true;
    return true;
}

bool Tressik::Ready() {
    return ready_ ? ReferencesComplete() : StartUp();
}

void Tressik::Start() {
    StartUp();
}

void Tressik::Update() {
    if (!Ready()) return;
    const float dt = engine::Time::deltaTime();
    const BikeParts& refs = parts_;
    const WheelAngleCosines& angleCos = wheelAngleCos_(bikeGeometry);
    // Both wheels come before CombineSurface, which merges their flags and normals, and
    // AlignRotator needs the axes that gives. Steering turns the rotator after the alignment, so
    // its yaw adds to the aligned pose.
    SenseWheel({*refs.FrontWheelParent, *refs.FrontWheel, bikeGeometry.FrontWheelRadius,
                angleCos.front, maxFrontRaycastDistance_},
               frontWheelIsGrounded, frontWheelHit_, groundNormal_front_);
    SenseWheel({*refs.RearWheelParent, *refs.RearWheel, bikeGeometry.RearWheelRadius, angleCos.rear,
                maxRearRaycastDistance_},
               rearWheelIsGrounded, rearWheelHit_, groundNormal_rear_);
    CombineSurface();
    AlignRotator(dt);

    SteerAndTurn(dt);
    Lean(dt);
    Wheelie(dt);
    // The tyres' spin is only seen.
    if (!engine::RenderSystem::SceneDrawnNowhere()) SpinTyres(dt);
    ComputeSlips();
    FeedSkidmarks();
    skidIntensity = engine::Mathf::Max(TotalSlip_frontWheel_, TotalSlip_rearWheel_);
}

void Tressik::FixedUpdate() {
    if (!Ready()) return;
    const float step = engine::Time::fixedDeltaTime();
    auto& body = *parts_.BikeRb;
    // Read once, before any force. A ground snap in ApplySuspension can change the body's
    // velocity, yet grip and drive still work from these values.
    const Vector3 velocity = body.velocity();
    localBikeVelocity_ = parts_.Rotator->InverseTransformDirection(velocity);
    localSpeed_ = localBikeVelocity_.magnitude();
    velMag = velocity.magnitude();
    speedRatio = RatioOrZero(velMag, bikeSettings.maxSpeed);
    currentleanFactor = RatioOrZero(currentLeanAngle_, bikeSettings.maxLeanAngle);

    body.AddForce(Vector3::down() * bikeSettings.gravity, engine::ForceMode::Acceleration);
    // ApplyGrip and ApplyDrive look at the burnout flags before ApplyBurnout makes this step's
    // burnout decision, so ApplyBurnout has to stay last.
    ApplySuspension(step);
    ApplyGrip(step);
    ApplyDrive(step);
    ApplyBurnout(step);
}
