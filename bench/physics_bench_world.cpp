/*
 * Builds a ring-shaped road with capsule bodies on it and drives them round at a steady speed.
 * RoadLoop makes the mesh from LoopPoint, which also places the bodies, and HeightAt gives the
 * surface height to both the mesh and the check in BodiesOnTheRoad. RideOneStep only casts and
 * sets velocities; the caller must advance the physics world after each call. Bodies and lane
 * radii are parallel lists matched by index.
 */
#include "bench/physics_bench_world.h"

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace bench {

using engine::Vector3;

namespace {
constexpr float kLoopRadius = 320.0f;
constexpr int kSegments = 1000;
constexpr int kLanes = 8;
constexpr float kRoadWidth = 14.0f;
constexpr int kRoadLayer = 9;
constexpr float kCruiseSpeed = 30.0f;
constexpr float kLaneReturnRate = 2.0f;  // per second, back towards the lane

// Five whole waves per lap, so the height meets itself at the seam and negative angles work too.
// It peaks at 6 where the angle is a tenth of pi.
float HeightAt(float angle) {
    return 6.0f * std::sin(angle * 5.0f);
}

Vector3 LoopPoint(float angle, float across) {
    const float r = kLoopRadius + across;
    return {r * std::cos(angle), HeightAt(angle), r * std::sin(angle)};
}

std::shared_ptr<engine::CollisionMesh> RoadLoop() {
    auto mesh = std::make_shared<engine::CollisionMesh>();
    for (int s = 0; s < kSegments; ++s) {
        const float angle = 2.0f * engine::Mathf::PI * static_cast<float>(s) / kSegments;
        for (int l = 0; l <= kLanes; ++l) {
            // Runs from -7 at the inner edge through 0 at l = 4 to 7 at the outer edge.
            const float across = kRoadWidth * (static_cast<float>(l) / kLanes - 0.5f);
            mesh->vertices.push_back(LoopPoint(angle, across));
        }
    }
    const int row = kLanes + 1;
    for (int s = 0; s < kSegments; ++s) {
        const int a = s * row;
        // The modulo closes the loop: segment 999 joins row 0 instead of a row past the last
        // vertex.
        const int b = ((s + 1) % kSegments) * row;
        for (int l = 0; l < kLanes; ++l) {
            // Clockwise seen from above, so the top faces up.
            mesh->triangles.insert(mesh->triangles.end(), {a + l, a + l + 1, b + l});
            mesh->triangles.insert(mesh->triangles.end(), {a + l + 1, b + l + 1, b + l});
        }
    }
    return mesh;
}
}  // namespace

std::unique_ptr<PhysicsBenchWorld> MakePhysicsBenchWorld(int bodyCount) {
    auto bench = std::make_unique<PhysicsBenchWorld>();
    // The physics world is built on the runtime, so the runtime comes first; the struct's member
    // order destroys them the other way round.
    bench->runtime = std::make_unique<engine::Runtime>();
    bench->world = std::make_unique<engine::PhysicsWorld>(*bench->runtime);
    bench->roadMask = 1 << kRoadLayer;

    engine::GameObject& road = engine::GameObject::Create("road");
    road.SetLayer(kRoadLayer);
    road.AddComponent<engine::MeshCollider>().SetSharedMesh(RoadLoop());

    for (int i = 0; i < bodyCount; ++i) {
        // A hundredth of a radian at radius 320 puts neighbours about 3.2 m apart along the road.
        const float angle = 0.01f * static_cast<float>(i);
        // Gives lanes -2.8, 0 and 2.8 in turn, so bodies 0 and 3 share a lane, about 9.5 m apart.
        const float lane = kRoadWidth * 0.4f * (static_cast<float>(i % 3) / 2.0f - 0.5f);
        engine::GameObject& bike = engine::GameObject::Create("bike");
        bike.transform().SetPosition(LoopPoint(angle, lane) + Vector3(0, 0.6f, 0));
        auto& body = bike.AddComponent<engine::Rigidbody>();
        body.SetMass(200.0f);
        body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        auto& capsule = bike.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.4f);
        capsule.SetHeight(1.8f);
        capsule.SetDirection(2);
        bench->bodies.push_back(&body);
        bench->laneRadii.push_back(kLoopRadius + lane);
    }
    return bench;
}

int RideOneStep(PhysicsBenchWorld& bench) {
    int hits = 0;
    engine::RaycastHit hit;
    for (size_t i = 0; i < bench.bodies.size(); ++i) {
        engine::Rigidbody* body = bench.bodies[i];
        const Vector3 p = body->position();
        // The outward direction turned a quarter: at (320, y, 0) it is (0, 0, 1), towards growing
        // angles.
        const Vector3 tangent = Vector3(-p.z, 0, p.x).normalized();
        const Vector3 outwards = Vector3(p.x, 0, p.z).normalized();
        const float offLane = Vector3(p.x, 0, p.z).magnitude() - bench.laneRadii[i];
        for (const float offset : {0.7f, -0.7f})
            hits += engine::Physics::Raycast(p + tangent * offset, Vector3::down(), hit, 1.5f,
                                             bench.roadMask,
                                             engine::QueryTriggerInteraction::Ignore, body);
        // Starts 1 m ahead and tests all layers, so other bodies can be hit as well as the road.
        hits += engine::Physics::SphereCast(p + tangent, 0.1f, tangent, hit, 20.0f,
                                            engine::Physics::AllLayers,
                                            engine::QueryTriggerInteraction::Ignore, body);
        const Vector3 v = body->velocity();
        // A body 0.5 m outside its lane gets 1 m/s inwards. The vertical speed is kept, so gravity
        // and the slopes still act.
        body->SetVelocity(tangent * kCruiseSpeed - outwards * (offLane * kLaneReturnRate) +
                          Vector3(0, v.y, 0));
    }
    return hits;
}

int BodiesOnTheRoad(const PhysicsBenchWorld& bench) {
    int riding = 0;
    for (const engine::Rigidbody* body : bench.bodies) {
        const Vector3 p = body->position();
        const float radius = Vector3(p.x, 0, p.z).magnitude();
        const float angle = std::atan2(p.z, p.x);
        const bool over = std::abs(radius - kLoopRadius) < kRoadWidth * 0.5f;
        // Measured from the body's position, not from the lowest point of its capsule.
        const float above = p.y - HeightAt(angle);
        if (over && above > 0.0f && above < 3.0f) ++riding;  // hops over crests count
    }
    return riding;
}

}  // namespace bench
