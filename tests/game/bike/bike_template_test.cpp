/*
 * Builds one bike from the template in an otherwise empty world and checks what its controller
 * relies on: the references, the transform paths, the layers, the rigidbody set-up and the lengths
 * derived from the geometry. The spawn is off the origin and turned by 90 degrees, so a swapped
 * axis or an ignored heading shows up in the positions.
 */
#include <gtest/gtest.h>

#include "game/app/shared/game_layers.h"
#include "game/bike/bike_template.h"
#include "game/bike/tressik.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics_world.h"

namespace {

TEST(BikeTemplate, BuildsTheHierarchyTheControllerExpects) {
    engine::Runtime runtime;
    // The world is built from the runtime, so the runtime has to be declared first; it is then
    // also destroyed last.
    engine::PhysicsWorld world(runtime);
    BikeSpawn spawn;
    spawn.position = {5.0f, 2.0f, -3.0f};
    spawn.heading = 90.0f;
    Tressik& bike = BikeTemplate::Build(3, spawn);
    runtime.Step(0.02f);

    const BikeReferences& refs = bike.bikeReferences;
    EXPECT_TRUE(refs.FirstMissing().empty());
    engine::Transform& root = bike.transform();
    EXPECT_EQ(root.gameObject().name(), "Falcon");
    // The path starts below the root, so the root's own name is not part of it. Comparing with the
    // reference proves that the controller holds this very wheel and not another object of the
    // same name.
    EXPECT_EQ(root.Find("Rotator/WheelieTransform/LeanTransform/BikeSteering/FrontWheelParent/"
                        "FrontWheel"),
              refs.FrontWheel.get());
    EXPECT_EQ(root.Find("Rotator/WheelieTransform/LeanTransform/RearWheelParent/RearWheel"),
              refs.RearWheel.get());
    for (const engine::Transform* t : {&root, refs.Rotator.get(), refs.FrontWheel.get()})
        EXPECT_EQ(t->gameObject().layer(), GameLayers::Bike);
    EXPECT_EQ(bike.layerMask.value, GameLayers::DrivableMask());

    EXPECT_EQ(refs.collider->direction(), 1);
    EXPECT_EQ(refs.BikeRb->constraints(), engine::RigidbodyConstraints::FreezeRotation);
    EXPECT_FALSE(refs.BikeRb->useGravity());  // the controller's own gravity acts instead
    EXPECT_NEAR(bike.wheelbase(), 1.37f, 1e-5f);
    // The same figure as for a wheel of radius 0.5 at 15 degrees: 0.5 + 0.5 / cos 15 = 1.01764.
    // The rear's 1.0 is that of an upright ray.
    EXPECT_NEAR(bike.maxFrontRaycastDistance(), 1.01764f, 1e-5f);
    EXPECT_FLOAT_EQ(bike.maxRearRaycastDistance(), 1.0f);
    EXPECT_NEAR(bike.projectedForwardOffsetAngle, 0.0f, 1e-3f);
    // Facing +x, standing on the spawn point at its resting height.
    EXPECT_NEAR(refs.Rotator->forward().x, 1.0f, 1e-5f);
    EXPECT_NEAR(refs.RearWheelParent->position().z, -3.0f, 1e-5f);
    // The spawn point lies midway between the wheels, so the rear parent sits half a wheelbase
    // behind it along x: 5 - 0.685 = 4.315.
    EXPECT_NEAR(refs.RearWheelParent->position().x, 5.0f - 1.37f / 2.0f, 1e-5f);
    // The resting height comes from the default tuning although bike 3 was built, so this holds
    // only while that bike's resting height stays within 0.02 of the default one.
    const BikeTuning defaults;
    EXPECT_NEAR(root.position().y, 2.0f + BikeTemplate::RestParentHeight(defaults), 0.02f);
}

}  // namespace
