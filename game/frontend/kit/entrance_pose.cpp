/*
 * Computes an entrance's position and scale from one eased value, without touching a scene object.
 */
#include "game/frontend/kit/entrance_pose.h"

#include "platform/math/mathf.h"

EntrancePose EntrancePoseAt(float t, const engine::Vector2& from, const engine::Vector2& rest,
                            EntranceScale scale, float startScale) {
    const float clamped = engine::Mathf::Clamp01(t);
    EntrancePose pose;
    pose.position = from + (rest - from) * clamped;
    switch (scale) {
        case EntranceScale::FollowT:
            // Uses the raw t, so an ease that reaches 1.1 gives scale 1.1 while the position
            // already stays at rest.
            pose.scale = t;
            break;
        case EntranceScale::FromStartScale:
            // With startScale 0.4, t = 0.5 gives 0.4 + 0.6 * 0.5 = 0.7.
            pose.scale = startScale + (1.0f - startScale) * clamped;
            break;
        case EntranceScale::HiddenUntilEnd:
            pose.scale = 0.0f;
            break;
    }
    return pose;
}
