/*
 * Checks the three singleton bases: who holds Instance(), what happens to a second object, and
 * what survives a scene load or a quit. Each test builds real objects in a fresh Runtime and steps
 * it wherever the outcome needs a frame to pass.
 */
#include "game/app/shared/singleton.h"

#include <gtest/gtest.h>

#include "platform/loop/runtime.h"
#include "platform/scene/scene_manager.h"

using namespace engine;

namespace {

class Registry : public Singleton<Registry> {};
class Router : public PersistentSingleton<Router> {};
class Plain : public StaticInstance<Plain> {};

class SingletonTest : public ::testing::Test {
protected:
    Runtime runtime;
};

TEST_F(SingletonTest, SecondObjectDestroysItselfAndTheFirstKeepsItsRoutines) {
    Registry& first = GameObject::Create("first").AddComponent<Registry>();
    int ticks = 0;
    // The coroutine reaches ticks through the lambda object itself, so the lambda stays in a named
    // local that lives as long as the frames run below.
    auto counting = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    first.StartCoroutine(counting());
    GameObject& second = GameObject::Create("second");
    second.AddComponent<Registry>();
    WeakRef<GameObject> secondRef(&second);
    runtime.Run(0.1f);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Registry::Instance(), &first);
    // Counting starts again after the duplicate is gone, so a higher value means the first
    // object's routine is still running.
    const int before = ticks;
    runtime.Step(0.016f);
    EXPECT_GT(ticks, before);
}

TEST_F(SingletonTest, OnlyTheRegisteredInstanceClearsTheRegistration) {
    Registry& first = GameObject::Create("first").AddComponent<Registry>();
    GameObject::Create("second").AddComponent<Registry>();
    runtime.Step(0.016f);
    // The duplicate's removal must not empty the slot held by the first object. Only destroying
    // the first one, below, does that, and the slot can then be taken again.
    EXPECT_EQ(Registry::Instance(), &first);
    Object::DestroyImmediate(&first.gameObject());
    EXPECT_EQ(Registry::Instance(), nullptr);
    Registry& next = GameObject::Create("next").AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), &next);
}

TEST_F(SingletonTest, PersistentSingletonSurvivesSceneLoads) {
    runtime.scenes().Register("main",
                              [](Scene&) { GameObject::Create("router").AddComponent<Router>(); });
    runtime.scenes().Register("garage", [](Scene&) {});
    runtime.scenes().LoadScene("main");
    Router* router = Router::Instance();
    ASSERT_NE(router, nullptr);
    runtime.scenes().LoadScene("garage");
    EXPECT_EQ(Router::Instance(), router);
    // Loading "garage" replaces "main", where the router was created. It survives because it now
    // belongs to the persistent scene.
    EXPECT_EQ(router->gameObject().scene(), &runtime.scenes().persistentScene());
}

TEST_F(SingletonTest, QuitStopsRoutinesAndClearsTheInstance) {
    Plain& plain = GameObject::Create("plain").AddComponent<Plain>();
    bool resumed = false;
    auto waiting = [&]() -> Routine {
        co_await NextFrame();
        resumed = true;
    };
    plain.StartCoroutine(waiting());
    EXPECT_EQ(Plain::Instance(), &plain);
    // No frame has run since the routine started, so it is still waiting. Quitting must drop it
    // rather than resume it one last time.
    runtime.Quit();
    EXPECT_EQ(Plain::Instance(), nullptr);
    EXPECT_FALSE(resumed);
}

}  // namespace
