/*
 * Casts rays and spheres through a broadphase by handing it a callback object that tests each
 * proxy the walk offers. The two entry functions build a WorldRay or a WorldSweep, whose
 * constructor sets the fields the walk reads, then call the broadphase's rayTest, which comes back
 * through process. The caller's result is the shared state: its filter decides which objects are
 * tested, and its closest hit fraction limits what is still worth testing. Rays against a
 * MeshShape go through that shape's own triangle search, with MeshRayHits passing the hits on,
 * while other shapes use Bullet's single-object test.
 */
#include "platform/physics/world_casts.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/mesh_shape.h"

namespace engine {

namespace {
// What the broadphase walk reads of a ray or sweep, set up as Bullet's own casts do.
void Aim(btBroadphaseRayCallback& cast, const btVector3& direction, const btVector3& travel) {
    // A zero component, negative zero included, gets a large positive inverse instead of a
    // division by zero. Direction (0, 0.6, -0.8) gives about (large, 1.67, -1.25) and signs 0, 0,
    // 1.
    for (int axis = 0; axis < 3; ++axis)
        cast.m_rayDirectionInverse[axis] = direction[axis] == btScalar(0.0)
                                               ? btScalar(BT_LARGE_FLOAT)
                                               : btScalar(1.0) / direction[axis];
    for (int axis = 0; axis < 3; ++axis)
        cast.m_signs[axis] = cast.m_rayDirectionInverse[axis] < 0.0;
    // With a unit direction this is the length of the travel: a travel of (3, 0, 4) gives 5.
    cast.m_lambda_max = direction.dot(travel);
}

// Hands a mesh's triangle hits to the world's result, as Bullet's own bridge does.
class MeshRayHits final : public btTriangleRaycastCallback {
public:
    // Both ends are in the object's local space, while the result keeps working in world space.
    MeshRayHits(const btVector3& from, const btVector3& to,
                btCollisionWorld::RayResultCallback& result, const btCollisionObject& object)
        : btTriangleRaycastCallback(from, to, result.m_flags),
          result_(result),
          object_(object),
          objectTransform_(object.getWorldTransform()) {}

    btScalar reportHit(const btVector3& hitNormalLocal, btScalar hitFraction, int partId,
                       int triangleIndex) override {
        btCollisionWorld::LocalShapeInfo shapeInfo;
        // The ray result only points at this local, so it is valid just for the duration of the
        // addSingleResult call.
        shapeInfo.m_shapePart = partId;
        shapeInfo.m_triangleIndex = triangleIndex;
        const btVector3 hitNormalWorld = objectTransform_.getBasis() * hitNormalLocal;
        btCollisionWorld::LocalRayResult rayResult(&object_, &shapeInfo, hitNormalWorld,
                                                   hitFraction);
        // The true says the normal is already in world space. The returned fraction becomes the
        // limit for the triangles that follow.
        return result_.addSingleResult(rayResult, true);
    }

private:
    btCollisionWorld::RayResultCallback& result_;
    const btCollisionObject& object_;
    btTransform objectTransform_;
};

class WorldRay final : public btBroadphaseRayCallback {
public:
    WorldRay(const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result)
        : result_(result) {
        fromTransform_.setIdentity();
        fromTransform_.setOrigin(from);
        toTransform_.setIdentity();
        toTransform_.setOrigin(to);
        btVector3 direction = to - from;
        direction.normalize();
        Aim(*this, direction, to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than a hit at the very start, so no further object is tested.
        if (result_.m_closestHitFraction == btScalar(0.f)) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
        btCollisionShape* shape = object->getCollisionShape();
        // The cheap type check comes first, and a triangle mesh of another class gives null and
        // takes the general path below.
        auto* mesh = shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE
                         ? dynamic_cast<MeshShape*>(shape)
                         : nullptr;
        if (!mesh) {
            btCollisionWorld::rayTestSingle(fromTransform_, toTransform_, object, shape,
                                            object->getWorldTransform(), result_);
            return true;
        }
        // Moving the ray into the object's space keeps hit fractions unchanged. With an unturned
        // object at x = 10, a ray from 8 to 12 becomes -2 to 2, and its middle is 0.5 either way.
        const btTransform toObject = object->getWorldTransform().inverse();
        const btVector3 fromLocal = toObject * fromTransform_.getOrigin();
        const btVector3 toLocal = toObject * toTransform_.getOrigin();
        MeshRayHits hits(fromLocal, toLocal, result_, *object);
        // Starts from the best hit on earlier objects: after one at 0.4, a triangle at 0.6 is not
        // reported.
        hits.m_hitFraction = result_.m_closestHitFraction;
        mesh->RayTriangles(&hits, fromLocal, toLocal);
        return true;
    }

private:
    btCollisionWorld::RayResultCallback& result_;
    btTransform fromTransform_;
    btTransform toTransform_;
};

class WorldSweep final : public btBroadphaseRayCallback {
public:
    WorldSweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
               btCollisionWorld::ConvexResultCallback& result)
        : shape_(shape), from_(from), to_(to), result_(result) {
        const btVector3 unnormalized = to_.getOrigin() - from_.getOrigin();
        // A sweep that goes nowhere has no direction to normalize, so it gets zero, and with it a
        // zero m_lambda_max.
        Aim(*this, unnormalized.fuzzyZero() ? btVector3(0, 0, 0) : unnormalized.normalized(),
            unnormalized);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result_.m_closestHitFraction == btScalar(0.f)) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (result_.needsCollision(object->getBroadphaseHandle()))
            btCollisionWorld::objectQuerySingle(&shape_, from_, to_, object,
                                                object->getCollisionShape(),
                                                object->getWorldTransform(), result_, 0);
        return true;
    }

private:
    const btConvexShape& shape_;
    btTransform from_;
    btTransform to_;
    btCollisionWorld::ConvexResultCallback& result_;
};
}  // namespace

void RayTest(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& callback) {
    WorldRay ray(from, to, callback);
    broadphase.rayTest(from, to, ray, btVector3(0, 0, 0), btVector3(0, 0, 0));
}

void SphereSweepTest(btBroadphaseInterface& broadphase, const btSphereShape& sphere,
                     const btVector3& from, const btVector3& to,
                     btCollisionWorld::ConvexResultCallback& callback) {
    // For a Bullet sphere the margin is the radius.
    const btScalar reach = sphere.getMargin();
    WorldSweep sweep(sphere, btTransform(btQuaternion::getIdentity(), from),
                     btTransform(btQuaternion::getIdentity(), to), callback);
    // The walk follows the centre's line, so boxes are widened by the radius: with 0.5, a box from
    // 2 to 3 is met as 1.5 to 3.5.
    broadphase.rayTest(from, to, sweep, btVector3(-reach, -reach, -reach),
                       btVector3(reach, reach, reach));
}

}  // namespace engine
