#pragma once

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear };

// Loudness by distance. Within minDistance: 1. Logarithmic: minDistance / distance, no
// quieter than at maxDistance. Linear: falls from 1 at minDistance to 0 at maxDistance.
// A maxDistance below minDistance counts as minDistance; negative distances as 0.
float RolloffGain(AudioRolloffMode mode, float distance, float minDistance, float maxDistance);

// What the mixer needs to know about a source's place in the world.
struct SpatialSource {
    Vector3 position;
    Vector3 velocity;           // world units per second
    float spatialBlend = 0.0f;  // 0 = 2D (distance and direction ignored) .. 1 = 3D
    float dopplerLevel = 1.0f;  // 0 = no pitch shift from motion
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
};

struct SpatialListener {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 velocity;
};

// Gains of the left and right output and the pitch factor of one source as heard.
struct SpatialMix {
    float left = 1.0f;
    float right = 1.0f;
    float pitch = 1.0f;
};

inline constexpr float kSpeedOfSound = 343.0f;

// Velocity from the change of position between frames: zero on the first frame, and while
// time stands still.
class MotionTracker {
public:
    Vector3 Track(const Vector3& position, float deltaTime) {
        Vector3 velocity;
        if (tracking_ && deltaTime > 0.0f) velocity = (position - last_) / deltaTime;
        last_ = position;
        tracking_ = true;
        return velocity;
    }
    void Reset() { tracking_ = false; }

private:
    Vector3 last_;
    bool tracking_ = false;
};

// The 3D part, weighted by spatialBlend: roll-off, a pan by the side the source lies on
// (straight ahead, behind, above or below: both sides full; fully to one side: that side
// only) and the Doppler factor of the motion along the line between the two.
SpatialMix Spatialize(const SpatialSource& source, const SpatialListener& listener);

// (c + listener speed towards the source) / (c + source speed away from the listener), with
// the speeds scaled by dopplerLevel and bounded to half the speed of sound.
float DopplerFactor(const Vector3& sourcePosition, const Vector3& sourceVelocity,
                    const Vector3& listenerPosition, const Vector3& listenerVelocity,
                    float dopplerLevel);

}  // namespace engine
