#pragma once

// Inside of PhysicsWorld; the only header that sees Bullet.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/collider_geometry.h"
#include "platform/physics/collision.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/query_broadphase.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/weak_ref.h"

namespace engine {

class CharacterJoint;
class Collider;
class PrimitiveCollider;
class Component;
class Rigidbody;
class PhysicsWorld;
class Transform;
struct BodyEntry;
struct ColliderEntry;

// Bullet's triangle-mesh tree keeps 21 bits for a triangle within a part and 10 for the part.
constexpr int kTrianglesPerMeshPart = (1 << 21) - 1;
constexpr int kMostMeshParts = 1 << 10;

enum class MotionKind { Static, Kinematic, Dynamic };

// What a Bullet collision object stands for; its user pointer.
struct WorldObject {
    BodyEntry* body = nullptr;          // the body's compound, or the body a follower rides on
    ColliderEntry* collider = nullptr;  // set for an object of its own (static, trigger, mesh)
    MotionKind kind = MotionKind::Static;
    bool trigger = false;
    int layer = 0;
};

struct Pose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
};

struct ColliderEntry {
    Collider* collider = nullptr;
    const Transform* transform = nullptr;          // the collider's, for good
    const PrimitiveCollider* primitive = nullptr;  // the collider as a primitive, if it is one
    int id = 0;
    bool trigger = false;
    bool isMesh = false;
    bool shapeDirty = true;
    std::unique_ptr<btCollisionShape> shape;  // null when the collider has no usable shape
    WorldShape dims;                          // sizes of a primitive as built
    Vector3 builtScale;
    uint64_t scaleVersion = 0;  // the transform's pose version when its scale was last compared
    // Mesh data Bullet reads in place.
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<int> meshPartStarts;  // the first triangle of each part handed to Bullet

    // The mesh's own number of a triangle that Bullet names by part and index in the part.
    int MeshTriangle(int part, int triangle) const {
        if (part < 0 || static_cast<size_t>(part) >= meshPartStarts.size() || triangle < 0)
            return -1;
        return meshPartStarts[static_cast<size_t>(part)] + triangle;
    }

    BodyEntry* body = nullptr;    // the body it moves with
    bool compoundMember = false;  // part of the body's compound (else an object of its own)
    int childIndex = -1;          // in the body's compound, or -1
    Pose childPose;               // shape pose relative to the body's object, as built
    std::unique_ptr<btCollisionObject> object;  // an object of its own, when not in a compound
    WorldObject owner;
    Pose objectPose;  // the pose last given to `object`
    // The transform's pose version and centre `objectPose` was taken at: unchanged, it still holds.
    uint64_t objectPoseVersion = 0;
    Vector3 objectCenter;
};

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    int id = 0;
    int depth = 0;
    bool compoundDirty = true;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> children;  // by compound child index
    // The body collides through its one collider's shape: the compound would only place it
    // where it already is.
    bool directShape = false;
    WorldObject owner;
    Vector3 centerOfMass;    // in use, local to the object
    Vector3 computedCenter;  // from the colliders
    Quaternion principal = Quaternion::identity();
    Pose frameToObject;  // Inverse({centerOfMass, principal}), kept with them
    Vector3 inertiaPerMass = Vector3::one();
    Pose written;                    // the transform pose last written or seen
    std::optional<Pose> moveTarget;  // a MovePosition/MoveRotation to write after the step
    Vector3 velocityBeforeStep;
};

// The contact of two colliders in one step, from the lower id's side.
struct PairContact {
    ColliderEntry* a = nullptr;
    ColliderEntry* b = nullptr;
    bool trigger = false;
    std::vector<ContactPoint> points;  // as seen by a
    Vector3 impulseOnA;
};

struct PhysicsWorldImpl {
    explicit PhysicsWorldImpl(PhysicsWorld& owner);
    ~PhysicsWorldImpl();

    // Structure: make the Bullet side match the registered components.
    void Sync();
    void BuildShape(ColliderEntry& entry);
    void Attach(ColliderEntry& entry, BodyEntry* body);
    void Detach(ColliderEntry& entry);
    void MakeOwnObject(ColliderEntry& entry);
    void RebuildCompound(BodyEntry& body);
    void ApplyBodyProperties(BodyEntry& body);
    void Readd(btCollisionObject& object);
    BodyEntry* FindBodyFor(const Collider& collider) const;
    void DestroyColliderEntry(Collider& collider);
    void DestroyBodyEntry(Rigidbody& body);
    // Joints: a constraint for each joint whose two bodies are in the world.
    void ConnectJoints();
    void DisconnectJoint(const CharacterJoint& joint);
    void DisconnectJointsOf(const BodyEntry& body);

    // Step.
    void Step(float dt);
    void PushPoses(float dt);
    void IntegrateForces(float dt);
    void PullPoses();
    void GatherContacts();
    void DeliverContacts();
    void DeliverPair(const ColliderPair& pair, const PairContact& contact, ContactPhase phase);

    // Poses.
    Pose BodyObjectPose(const BodyEntry& body) const;  // from the Bullet body
    void TeleportBody(BodyEntry& body, const Pose& objectPose, bool keepSweep);
    Pose ShapeWorldPose(const ColliderEntry& entry) const;  // from the collider's transform
    void FollowTransform(ColliderEntry& entry);  // moves an object of its own to its collider
    btTransform ObjectTransformOf(const ColliderEntry& entry) const;  // from Bullet

    // Queries.
    ColliderEntry* Resolve(const btCollisionObject* object, int childOrTriangle,
                           const btCollisionShape* leaf) const;
    bool Accepts(const ColliderEntry& entry, int layerMask, bool hitTriggers,
                 const BodyEntry* ignore) const;
    bool HitTriggers(QueryTriggerInteraction triggers) const;
    RaycastHit MakeHit(const ColliderEntry& entry, const Vector3& point, const Vector3& normal,
                       float distance, int triangleIndex) const;
    const BodyEntry* EntryOf(const Rigidbody* body) const;

    PhysicsWorld& owner;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<QueryBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btOverlapFilterCallback> filter;
    btEmptyShape emptyShape;  // for a body without colliders

    std::vector<Collider*> colliders;  // registration order
    std::vector<Rigidbody*> bodies;    // by depth, then registration order
    std::unordered_map<const Collider*, std::unique_ptr<ColliderEntry>> colliderEntries;
    std::unordered_map<const Rigidbody*, std::unique_ptr<BodyEntry>> bodyEntries;
    std::unordered_map<int, ColliderEntry*> colliderById;
    // The entries with an object of their own, in registration order; remade by Sync.
    std::vector<ColliderEntry*> ownObjects;
    std::vector<ColliderEntry*> ridingObjects;  // those of them on a body, in the same order
    bool dirty = true;
    std::vector<CharacterJoint*> joints;
    std::unordered_map<const CharacterJoint*, std::unique_ptr<btTypedConstraint>> jointConstraints;

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = false;
    std::array<uint32_t, 32> ignoredLayers{};  // bit j of row i: layers i and j ignore each other

    ContactTracker tracker;
    uint64_t colliderRemovals = 0;  // moves on whenever a collider leaves the world
    // The scale and layer change counts PushPoses last looked at.
    uint64_t seenScaleChanges = ~uint64_t{0};
    uint64_t seenLayerChanges = ~uint64_t{0};
    // This step's contacts and the last step's (for exit events), each indexed by pair.
    std::vector<PairContact> contacts;
    std::unordered_map<uint64_t, size_t> contactIndex;
    std::vector<PairContact> previousContacts;
    std::unordered_map<uint64_t, size_t> previousIndex;
    std::vector<ColliderPair> touching;
    std::vector<PairEvent> events;
    std::vector<WeakRef<Component>> receivers;
    std::vector<ContactPoint> pointStorage;  // lent to each collision delivered
};

// Conversions; Bullet and the engine use the same formulas on coordinates.
inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}
inline btTransform ToBullet(const Pose& p) {
    return btTransform(ToBullet(p.rotation), ToBullet(p.position));
}
inline Pose FromBullet(const btTransform& t) {
    return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())};
}
inline uint64_t PairKey(const ColliderPair& p) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(p.first)) << 32) |
           static_cast<uint32_t>(p.second);
}
inline Pose Compose(const Pose& a, const Pose& b) {
    return {a.position + a.rotation * b.position, a.rotation * b.rotation};
}
inline Pose Inverse(const Pose& p) {
    const Quaternion r = Quaternion::Inverse(p.rotation);
    return {r * -p.position, r};
}

}  // namespace engine
