/*
 * Checks how SceneManager loads, activates, replaces and unloads scenes, and which scene takes a
 * new object. The fixture registers two scenes, each built with one Tracker object, whose static
 * counters show when a scene's content wakes and is destroyed. Asynchronous operations advance
 * only as the runtime steps, so tests run it before they look at the result.
 */
#include "platform/scene/scene_manager.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/component.h"

using namespace engine;

namespace {

struct Tracker : Component {
    static inline int awake = 0;
    static inline int destroyed = 0;
    void Awake() override { ++awake; }
    void OnDestroy() override { ++destroyed; }
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counters are static and outlive each test's fixture, so they start again from zero
        // here.
        Tracker::awake = Tracker::destroyed = 0;
        auto buildOneObject = [](Scene&) { GameObject::Create("thing").AddComponent<Tracker>(); };
        scenes().Register("garage", buildOneObject);
        scenes().Register("race", buildOneObject);
    }
    SceneManager& scenes() { return runtime.scenes(); }
    Runtime runtime;
};

TEST_F(SceneManagerTest, AsyncLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = scenes().LoadSceneAsync("garage", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    // Must be set before the runtime runs, or the load could finish within the 0.2 s.
    op->allowSceneActivation = false;
    int loadedEvents = 0;
    scenes().sceneLoaded.Subscribe(
        [&](Scene& s, LoadSceneMode) { loadedEvents += s.name() == "garage"; });
    runtime.Run(0.2f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    // No Awake yet: the scene's builder has not put its object into play while activation is held
    // back.
    EXPECT_EQ(Tracker::awake, 0);
    op->allowSceneActivation = true;
    runtime.Step(0.016f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(Tracker::awake, 1);
    EXPECT_EQ(loadedEvents, 1);
    ASSERT_NE(scenes().GetSceneByName("garage"), nullptr);
    EXPECT_EQ(scenes().GetSceneByName("garage")->rootCount(), 1);
}

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    GameObject& kept = GameObject::Create("router");
    Object::DontDestroyOnLoad(&kept);
    GameObject& dropped = GameObject::Create("temporary");
    // Weak references can be asked after the loads whether their objects still live, where a plain
    // reference would dangle.
    WeakRef<GameObject> keptRef(&kept), droppedRef(&dropped);

    scenes().LoadScene("garage");
    // The second load replaces the garage, so its Tracker is destroyed while the one in race lives
    // on.
    scenes().LoadScene("race");
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(droppedRef);
    EXPECT_EQ(Tracker::destroyed, 1);  // the garage's object
    EXPECT_EQ(scenes().sceneCount(), 1);
    EXPECT_EQ(scenes().GetActiveScene()->name(), "race");
}

TEST_F(SceneManagerTest, AdditiveScenesUnloadOnTheirOwn) {
    scenes().LoadScene("garage", LoadSceneMode::Additive);
    scenes().LoadScene("race", LoadSceneMode::Additive);
    int unloaded = 0;
    scenes().sceneUnloaded.Subscribe([&](Scene& s) { unloaded += s.name() == "garage"; });
    auto op = scenes().UnloadSceneAsync("garage");
    ASSERT_TRUE(op);
    // The unload finishes during a step, so the operation and the event are checked only after it.
    runtime.Step(0.016f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(unloaded, 1);
    EXPECT_EQ(scenes().GetSceneByName("garage"), nullptr);
    EXPECT_NE(scenes().GetSceneByName("race"), nullptr);
    EXPECT_EQ(Tracker::destroyed, 1);
}

// What a scene's component makes for its scene goes with it, whichever scene is active, and
// stays there when detached to the root; after the scope, the active scene takes new objects.
TEST_F(SceneManagerTest, ObjectsMadeForASceneGoWithItWhicheverSceneIsActive) {
    // The first load makes garage active, and the additive one leaves it so. Objects therefore
    // reach race only through the scope below.
    scenes().LoadScene("garage");
    Scene* race = scenes().LoadScene("race", LoadSceneMode::Additive);
    ASSERT_EQ(scenes().GetActiveScene()->name(), "garage");
    WeakRef<GameObject> racer;
    WeakRef<GameObject> detached;
    {
        SceneManager::NewObjectsGoInto into(race);
        racer = &GameObject::Create("racer");
        GameObject& part = GameObject::Create("part", &racer->transform());
        part.transform().SetParent(nullptr);
        detached = &part;
        {
            SceneManager::NewObjectsGoInto none(nullptr);
            // A null scope does not redirect to the active scene: the enclosing scope's target
            // stays in force.
            EXPECT_EQ(GameObject::Create("still race").scene(), race);
        }
    }
    EXPECT_EQ(racer->scene(), race);
    EXPECT_EQ(detached->scene(), race);
    EXPECT_EQ(GameObject::Create("menu").scene()->name(), "garage");

    // A scope whose scene goes while it lives leaves new objects to the active scene.
    SceneManager::NewObjectsGoInto outlived(race);
    scenes().UnloadSceneAsync("race");
    runtime.Step(0.016f);
    EXPECT_FALSE(racer);
    EXPECT_FALSE(detached);
    // `outlived` is still in scope here, yet its target is gone, so the object lands in garage.
    EXPECT_EQ(GameObject::Create("late").scene()->name(), "garage");
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedWithALogLine) {
    LogCapture capture;
    EXPECT_EQ(scenes().LoadSceneAsync("nowhere"), nullptr);
    EXPECT_EQ(scenes().UnloadSceneAsync("nowhere"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "nowhere"));
}

TEST_F(SceneManagerTest, RoutineCanAwaitALoad) {
    struct Loader : Component {};
    Loader& loader = GameObject::Create("loader").AddComponent<Loader>();
    // Keeps the coroutine's owner alive when the load replaces the scenes.
    Object::DontDestroyOnLoad(&loader);
    bool resumed = false;
    // The coroutine reaches its captures through the closure, not through copies in its own frame,
    // so `body` must stay alive until the run below has finished.
    auto body = [&]() -> Routine {
        auto op = runtime.scenes().LoadSceneAsync("garage");
        co_await *op;
        resumed = true;
    };
    loader.StartCoroutine(body());
    runtime.Run(0.1f);
    EXPECT_TRUE(resumed);
}

}  // namespace
