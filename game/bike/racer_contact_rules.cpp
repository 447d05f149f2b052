/*
 * Splits a contact's velocity change into a part along the bike's travel and a part across it,
 * limits each on its own and adds them together again.
 */
#include "game/bike/racer_contact_rules.h"

#include "platform/math/mathf.h"

using engine::Vector3;

namespace {
// Below this speed the heading tells the travel direction.
constexpr float kMovingSpeed = 1.0f;
}  // namespace

Vector3 RacerContactRules::KeptChange(const Vector3& before, const Vector3& change,
                                      const Vector3& heading, const RacerShoveLimits& limits) {
    const float speed = before.magnitude();
    Vector3 travel = speed >= kMovingSpeed ? before / speed : Vector3::Normalize(heading);
    // Without a usable heading the push itself sets the direction; if that is zero too, there is
    // nothing to limit.
    if (travel.sqrMagnitude() == 0.0f) travel = Vector3::Normalize(change);
    if (travel.sqrMagnitude() == 0.0f) return change;
    const float along = Vector3::Dot(change, travel);
    const Vector3 across = Vector3::ClampMagnitude(change - travel * along, limits.aside);
    const float signedSpeed = Vector3::Dot(before, travel);
    // At speed 10 with `ahead` 1.5 the range is -11.5 to 1.5: a hit of -10 is kept whole and stops
    // the bike, while a push of 6 is cut to 1.5.
    const float keptAlong =
        engine::Mathf::Clamp(along, -(signedSpeed + limits.ahead), limits.ahead);
    return travel * keptAlong + across;
}
