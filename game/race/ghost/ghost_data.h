#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

// One recorded physics step of a ghost: the recording clock in milliseconds and the pose.
struct GhostShot {
    float timeMark = 0.0f;
    engine::Vector3 posMark = engine::Vector3::zero();
    engine::Quaternion rotMark = engine::Quaternion::identity();
};

// A ghost file: {"ghostShots": [{"timeMark": .., "posMark": {x,y,z}, "rotMark": {x,y,z,w}}]}.
struct GhostData {
    std::vector<GhostShot> ghostShots;

    std::string ToJson() const;
    // Nullopt, with the reason in `error`, for text that is not a ghost: not JSON, no shot
    // list, a shot without its numbers or with numbers that are not finite.
    static std::optional<GhostData> FromJson(std::string_view text, std::string* error = nullptr);
};

// A ghost's file name reduced to a bare name: no folders, nothing that climbs out of the data
// folder; empty when nothing of it is left.
std::string GhostFileName(std::string_view name);

// Serialisable copies of a vector and a quaternion.
class WB_Vector3 {
public:
    WB_Vector3() = default;
    explicit WB_Vector3(const engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    engine::Vector3 ToVector3() const { return {x, y, z}; }

private:
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

class WB_Quaternion {
public:
    WB_Quaternion() = default;
    explicit WB_Quaternion(const engine::Quaternion& q) : w(q.w), x(q.x), y(q.y), z(q.z) {}
    engine::Quaternion ToQuaternion() const { return {x, y, z, w}; }

private:
    float w = 1.0f, x = 0.0f, y = 0.0f, z = 0.0f;
};
