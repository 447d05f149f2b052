#include <gtest/gtest.h>

#include "game/app/shared/game_layers.h"
#include "game/bike/bike_template.h"
#include "game/bike/tressik.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics.h"

namespace {

using engine::Vector3;

// A wheel that finds no ground but a fence close under it pushes the bike off the fence,
// harder the faster it goes.
TEST(TressikFence, WheelOverAFenceIsPushedOff) {
    struct Case {
        float speed;
        float expectedRise;  // velocity along the fence's normal after the push
    };
    const BikeTuning tuning;
    const float push = 100.0f / tuning.body.mass;
    const Case cases[] = {{0.0f, 0.0f}, {5.0f, 5.0f * push}};
    for (const auto& c : cases) {
        engine::Runtime runtime;
        engine::PhysicsWorld world(runtime);
        const float height = BikeTemplate::RestParentHeight(tuning);
        const float rear = -tuning.layout.wheelbase / 2.0f;
        {
            engine::BuildScope batch;
            auto& fence = engine::GameObject::Create("Fence");
            fence.SetLayer(GameLayers::Fence);
            // Its top is 0.6 down the rear wheel's ray: inside 0.7 of the ray's length.
            fence.transform().SetPosition({0.0f, 10.0f + height - 0.1f - 0.5f, rear});
            fence.AddComponent<engine::BoxCollider>().SetSize({0.6f, 1.0f, 0.6f});
        }
        BikeSpawn spawn;
        spawn.position = {0.0f, 10.0f, 0.0f};
        Tressik& bike = BikeTemplate::Build(tuning, spawn);
        runtime.Step(0.02f);
        bike.bikeReferences.BikeRb->SetVelocity({0.0f, 0.0f, c.speed});
        runtime.Step(0.02f);  // the step reads the speed, the frame's sensing pushes
        const float before = bike.bikeReferences.BikeRb->velocity().y;
        runtime.Step(0.02f);  // the push and one step of gravity act
        EXPECT_FALSE(bike.bikeIsGrounded);
        EXPECT_NEAR(bike.bikeReferences.BikeRb->velocity().y - before,
                    c.expectedRise - tuning.settings.gravity * 0.02f, 0.05f)
            << c.speed;
    }
}

}  // namespace
