/*
 * Turns a source's place and motion relative to the listener into a left gain, a right gain and a
 * pitch factor. Spatialize takes one distance gain from RolloffGain, splits it by direction, gets
 * the pitch from DopplerFactor and fades all three towards a neutral 1 as the blend falls. No
 * state is kept between calls.
 */
#include "platform/audio/spatial_audio.h"

#include "platform/math/mathf.h"

namespace engine {

float RolloffGain(AudioRolloffMode mode, float distance, float minDistance, float maxDistance) {
    const float nearEdge = Mathf::Max(minDistance, 0.0f);
    const float farEdge = Mathf::Max(maxDistance, nearEdge);
    const float d = Mathf::Max(distance, 0.0f);
    if (d <= nearEdge) return 1.0f;
    if (mode == AudioRolloffMode::Linear) {
        // With both edges equal the slope below would divide by zero, so the gain drops straight
        // to 0.
        if (farEdge <= nearEdge) return 0.0f;
        return Mathf::Clamp01((farEdge - d) / (farEdge - nearEdge));
    }
    // With edges 1 and 500, distance 4 gives 0.25, and from 500 on the gain stays at 0.002.
    return nearEdge / Mathf::Min(d, farEdge);
}

float DopplerFactor(const Vector3& sourcePosition, const Vector3& sourceVelocity,
                    const Vector3& listenerPosition, const Vector3& listenerVelocity,
                    float dopplerLevel) {
    const Vector3 toSource = Vector3::Normalize(sourcePosition - listenerPosition);
    if (dopplerLevel <= 0.0f || toSource.sqrMagnitude() == 0.0f) return 1.0f;
    // The bound is 171.5, so the divisor stays positive and the factor lies between 1/3 and 3.
    const float bound = 0.5f * kSpeedOfSound;
    const float listenerTowards =
        Mathf::Clamp(Vector3::Dot(listenerVelocity, toSource) * dopplerLevel, -bound, bound);
    const float sourceAway =
        Mathf::Clamp(Vector3::Dot(sourceVelocity, toSource) * dopplerLevel, -bound, bound);
    return (kSpeedOfSound + listenerTowards) / (kSpeedOfSound + sourceAway);
}

SpatialMix Spatialize(const SpatialSource& source, const SpatialListener& listener) {
    const float blend = Mathf::Clamp01(source.spatialBlend);
    if (blend == 0.0f) return {};
    const Vector3 offset = source.position - listener.position;
    const float distance = offset.magnitude();
    const float gain =
        RolloffGain(source.rolloffMode, distance, source.minDistance, source.maxDistance);
    float pan = 0.0f;
    // The inverse rotation puts the offset on the listener's own axes, where x / distance runs
    // from -1 (left) to 1 (right).
    if (distance > Vector3::kEpsilon)
        pan = Mathf::Clamp((Quaternion::Inverse(listener.rotation) * offset).x / distance, -1.0f,
                           1.0f);
    // A pan of 0.5 leaves the right side full and halves the left.
    const float left = gain * Mathf::Min(1.0f, 1.0f - pan);
    const float right = gain * Mathf::Min(1.0f, 1.0f + pan);
    const float doppler = DopplerFactor(source.position, source.velocity, listener.position,
                                        listener.velocity, source.dopplerLevel);
    return {Mathf::LerpUnclamped(1.0f, left, blend), Mathf::LerpUnclamped(1.0f, right, blend),
            Mathf::LerpUnclamped(1.0f, doppler, blend)};
}

}  // namespace engine
