#pragma once

#include <limits>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

// Where a camera is, where it looks and how wide it sees.
struct CameraPose {
    Vector3 position = Vector3::zero();
    Quaternion rotation = Quaternion::identity();
    float fieldOfView = 60.0f;

    // `t` of the way from `from` to `to` (0 gives `from`, 1 gives `to`).
    static CameraPose Lerp(const CameraPose& from, const CameraPose& to, float t);
};

// How one virtual camera hands over to the next.
enum class CameraBlendStyle { Cut, EaseInOut, Linear };

struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 0.5f;  // seconds of game time

    bool IsCut() const { return style == CameraBlendStyle::Cut || !(time > 0.0f); }
    // The share of the new camera `elapsed` seconds into the blend, 0 to 1.
    float Weight(float elapsed) const;
};

// The share of the gap a damped value closes over `deltaTime` when `damping` seconds close
// almost all of it (99%); 1 without damping.
float DampShare(float damping, float deltaTime);

// DampShare kept while its damping and step stay the same, as they do over most frames.
class KeptDampShare {
public:
    float operator()(float damping, float deltaTime) {
        if (!(damping == damping_ && deltaTime == deltaTime_)) {
            damping_ = damping;
            deltaTime_ = deltaTime;
            share_ = DampShare(damping, deltaTime);
        }
        return share_;
    }

private:
    // NaN keys match nothing, so the first call works the share out.
    float damping_ = std::numeric_limits<float>::quiet_NaN();
    float deltaTime_ = std::numeric_limits<float>::quiet_NaN();
    float share_ = 1.0f;
};

}  // namespace engine
