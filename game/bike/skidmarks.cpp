/*
 * Collects the marks added during a frame and publishes them as MeshData in LateUpdate, after the
 * frame's Update calls. The AddSkidMark overloads only add the component's width and hand on to
 * the strips, whose returned slot the caller keeps for its next call.
 */
#include "game/bike/skidmarks.h"

#include "platform/scene/transform.h"

namespace Quendal {

using engine::Vector3;

// A transform away from the origin would shift vertices that already hold world positions.
void Skidmarks::Awake() {
    // Sections are stored in world coordinates.
    if (transform().position() != Vector3::zero())
        transform().SetPositionAndRotation(Vector3::zero(), engine::Quaternion::identity());
}

void Skidmarks::LateUpdate() {
    if (!strips_.meshUpdated) return;
    // This component is the one that clears the flag, so a later frame without a new quad copies
    // nothing.
    strips_.meshUpdated = false;
    // The whole ring is copied, 8192 vertices and 12288 indices, however few sections are new.
    marksMesh_.positions = strips_.vertices;
    marksMesh_.normals = strips_.normals;
    marksMesh_.tangents = strips_.tangents;
    marksMesh_.triangles = strips_.triangles;
    marksMesh_.colors = strips_.colors;
    marksMesh_.uvs = strips_.uvs;
    if (!haveSetBounds) {
        // Never culled: the marks may be anywhere on the track.
        marksMesh_.bounds = engine::Bounds(Vector3::zero(), Vector3(10000.0f, 10000.0f, 10000.0f));
        haveSetBounds = true;
    }
}

int Skidmarks::AddSkidMark(const Vector3& pos, const Vector3& normal, float opacity,
                           int lastIndex) {
    return strips_.AddSkidMark(pos, normal, opacity, lastIndex, SkidmarkWidth);
}

int Skidmarks::AddSkidMark(const Vector3& pos, const Vector3& normal, engine::Color32 colour,
                           int lastIndex) {
    return strips_.AddSkidMark(pos, normal, colour, lastIndex, SkidmarkWidth);
}

}  // namespace Quendal
