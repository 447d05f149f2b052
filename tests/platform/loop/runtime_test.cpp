/*
 * Checks when a Runtime calls component hooks, when objects are created, activated and destroyed,
 * and what component lookups find. GameObject::Create puts objects into the current runtime, so
 * most tests use the one from the fixture, change some objects, call Step and compare results.
 * Recorder notes its hooks as "label.Hook" in a shared journal, which the fixture points at its
 * own log for the length of one test. Other tests count calls, ask lookups or check hook masks at
 * compile time.
 */
#include "platform/loop/runtime.h"
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/component.h"

using namespace engine;

namespace {

// Recorders reach the log through this pointer because they are owned by the runtime, not by the
// test. It is null outside a RuntimeTest, and Note then drops the entry.
std::vector<std::string>* journal = nullptr;

// Writes every hook it receives to the journal.
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        if (journal) journal->push_back(label_ + "." + hook);
    }
    std::string label_;
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    // TearDown runs before the members of the fixture are destroyed, so hooks that fire while the
    // runtime goes away find a null journal and do not write to the log.
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> log;
    Runtime runtime;
};

TEST_F(RuntimeTest, FirstFrameRunsHooksInOrder) {
    GameObject::Create("a").AddComponent<Recorder>("a");
    runtime.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate",
                                             "a.Update", "a.LateUpdate"}));
}

// Seeker is added before the Partner it looks for. If Awake ran inside AddComponent, as it does
// outside a BuildScope, the lookup would come too early and found would stay null. Leaving the
// inner block ends the scope and runs the delayed Awake, when both components are there.
TEST_F(RuntimeTest, BuildBatchDefersAwakeUntilTheTemplateIsComplete) {
    struct Partner : Component {};
    struct Seeker : Component {
        Partner* found = nullptr;
        void Awake() override { found = GetComponent<Partner>(); }
    };
    Seeker* seeker = nullptr;
    {
        BuildScope build;
        GameObject& go = GameObject::Create("bike");
        seeker = &go.AddComponent<Seeker>();
        go.AddComponent<Partner>();
        EXPECT_EQ(seeker->found, nullptr);
    }
    EXPECT_NE(seeker->found, nullptr);
}

TEST_F(RuntimeTest, InactiveObjectAwakesOnFirstActivation) {
    GameObject& go = GameObject::Create("a");
    // The object has to be inactive before the component is added, otherwise AddComponent would
    // run Awake and OnEnable straight away.
    go.SetActive(false);
    go.AddComponent<Recorder>("a");
    runtime.Step(0.016f);
    EXPECT_TRUE(log.empty());
    // No Step lies between these two calls, so SetActive itself runs the hooks. Start is absent
    // from the log because it waits for a frame.
    go.SetActive(true);
    go.SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
}

TEST_F(RuntimeTest, ChildThatIsInactiveItselfStaysQuietWhenParentActivates) {
    GameObject& parent = GameObject::Create("p");
    GameObject& child = GameObject::Create("c", &parent.transform());
    child.AddComponent<Recorder>("c");
    // An object has its own flag besides the state it gets from its parents. Turning the parent
    // back on leaves the child's own flag off, so the child gets no OnEnable.
    child.SetActive(false);
    parent.SetActive(false);
    log.clear();
    parent.SetActive(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.activeInHierarchy());
}

TEST_F(RuntimeTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject& parent = GameObject::Create("p");
    GameObject& child = GameObject::Create("c", &parent.transform());
    child.AddComponent<Recorder>("c");
    // A WeakRef turns false once its object is gone, so the test can ask about it without touching
    // freed memory.
    WeakRef<GameObject> parentRef(&parent);
    WeakRef<GameObject> childRef(&child);
    runtime.Step(0.016f);
    log.clear();

    Object::Destroy(&parent);
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    runtime.Step(0.016f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // The child goes with its parent, and although already doomed it still gets the hooks of a
    // full frame before OnDisable and OnDestroy. The parent has no recorder, so it leaves no
    // entries.
    EXPECT_EQ(log, (std::vector<std::string>{"c.FixedUpdate", "c.Update", "c.LateUpdate",
                                             "c.OnDisable", "c.OnDestroy"}));
    EXPECT_TRUE(runtime.objects().empty());
}

TEST_F(RuntimeTest, DestroyImmediateAndDelayedDestroy) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    WeakRef<GameObject> aRef(&a), bRef(&b);
    Object::DestroyImmediate(&a);
    EXPECT_FALSE(aRef);
    // The delay counts game time. After 0.45 s the object must still exist, and after 0.55 s it
    // must be gone; the 0.05 s on each side keep float rounding from deciding the result.
    Object::Destroy(&b, 0.5f);
    runtime.Run(0.45f, 0.05f);
    EXPECT_TRUE(bRef);
    runtime.Run(0.1f, 0.05f);
    EXPECT_FALSE(bRef);
}

TEST_F(RuntimeTest, FixedStepsFollowGameTime) {
    struct Counter : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto& counter = GameObject::Create().AddComponent<Counter>();
    struct Case {
        float timeScale;
        float fixedDelta;
        int expected;
    };
    // One second of frames at 60 fps.
    for (const Case& c : {Case{1.0f, 0.02f, 50}, Case{0.2f, 0.02f, 10}, Case{0.0f, 0.02f, 0},
                          Case{1.0f, 0.004f, 250}}) {
        // Frames add up to one second of real time, so the expected count is timeScale /
        // fixedDelta: 0.2 / 0.02 = 10, 1 / 0.004 = 250, and 0 when time stands still.
        Time::SetTimeScale(c.timeScale);
        Time::SetFixedDeltaTime(c.fixedDelta);
        // Brings the fixed clock level with game time, so that a remainder left by the previous
        // case is not paid out in this one.
        runtime.time().fixedTime = runtime.time().time;
        counter.fixed = 0;
        for (int i = 0; i < 60; ++i) runtime.Step(1.0f / 60.0f);
        // A tolerance of one step, because sixty additions of 1/60 in float may end just short of
        // or past the last step.
        EXPECT_NEAR(counter.fixed, c.expected, 1) << c.timeScale << " " << c.fixedDelta;
    }
}

TEST_F(RuntimeTest, SlowFrameCatchUpIsBounded) {
    struct Counter : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto& counter = GameObject::Create().AddComponent<Counter>();
    // With a fixed step of 0.02 s, the 1/3 s that remains holds 16 steps (0.32 s), as a 17th would
    // need 0.34 s. The uncut 5 s would ask for 250.
    runtime.Step(5.0f);  // a stall: the delta is cut to maximumDeltaTime
    EXPECT_EQ(counter.fixed, 16);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
}

TEST_F(RuntimeTest, ComponentsAddedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        void Update() override {
            // The check on spawned keeps this to one recorder, though Update runs each frame.
            if (!spawned) spawned = &gameObject().AddComponent<Recorder>("late");
        }
        Recorder* spawned = nullptr;
    };
    GameObject::Create().AddComponent<Spawner>();
    runtime.Step(0.016f);
    // Awake and OnEnable run inside AddComponent, in the middle of the frame. LateUpdate of that
    // same frame is already skipped for the new component, because its Start has not run yet.
    EXPECT_EQ(log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    runtime.Step(0.016f);
    EXPECT_EQ(log[2], "late.Start");
}

TEST_F(RuntimeTest, FindObjectsAndComponentQueries) {
    struct Marker : Component {};
    GameObject& root = GameObject::Create("root");
    GameObject& child = GameObject::Create("child", &root.transform());
    GameObject& hidden = GameObject::Create("hidden", &child.transform());
    auto& m1 = child.AddComponent<Marker>();
    auto& m2 = hidden.AddComponent<Marker>();
    // Only the deepest object of root, child, hidden is switched off. Queries without an argument
    // then see one marker, and those given true see both.
    hidden.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &m1);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
    // The search upwards starts at the object itself, so it finds m2 on hidden before m1 on its
    // parent.
    EXPECT_EQ(hidden.GetComponentInParent<Marker>(true), &m2);
    EXPECT_EQ(runtime.FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(runtime.FindObjectsOfType<Marker>(true).size(), 2u);
    // The path is relative to root and leaves out root's own name. Find also reaches an inactive
    // object.
    EXPECT_EQ(root.transform().Find("child/hidden"), &hidden.transform());
}

TEST_F(RuntimeTest, QuitSendsQuitHookThenDestroysEverything) {
    struct Quitter : Component {
        void OnApplicationQuit() override { journal->push_back("quit"); }
        void OnDestroy() override { journal->push_back("destroy"); }
    };
    GameObject& kept = GameObject::Create("kept");
    kept.AddComponent<Quitter>();
    // DontDestroyOnLoad does not spare an object from Quit. The quit hook comes first, while the
    // object still exists.
    Object::DontDestroyOnLoad(&kept);
    runtime.Quit();
    EXPECT_EQ(log, (std::vector<std::string>{"quit", "destroy"}));
    EXPECT_TRUE(runtime.objects().empty());
}

TEST_F(RuntimeTest, FailingHookIsLoggedAndTheLoopGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create().AddComponent<Thrower>();
    GameObject::Create("b").AddComponent<Recorder>("b");
    LogCapture capture;
    // The exception is caught inside Step and logged, so it neither reaches the test nor costs the
    // other object its Update in this frame.
    runtime.Step(0.016f);
    EXPECT_NE(std::find(log.begin(), log.end(), "b.Update"), log.end());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Exception: boom"));
}

}  // namespace

namespace {

class NoHooks : public Component {};
class UpdateOnly : public Component {
public:
    void Update() override {}
};
class InheritsUpdate : public UpdateOnly {};
// LateUpdate is private here, so code outside the class cannot name it to see whether it is
// overridden.
class HiddenLateUpdate : public Component {
    void LateUpdate() override {}
};

}  // namespace

TEST(ComponentHooksTest, OverridesAreFoundAtCompileTime) {
    static_assert(OverriddenHooks<NoHooks>() == 0);
    static_assert(OverriddenHooks<UpdateOnly>() == kUpdateHook);
    static_assert(OverriddenHooks<InheritsUpdate>() == kUpdateHook);
    // A hook out of view counts as overridden, so it is never missed.
    static_assert((OverriddenHooks<HiddenLateUpdate>() & kLateUpdateHook) != 0);
    // Recorder also overrides Awake, Start and others, but the mask holds just the three hooks
    // that repeat while the loop runs.
    static_assert(OverriddenHooks<Recorder>() ==
                  (kFixedUpdateHook | kUpdateHook | kLateUpdateHook));
}

// Reparenting and activation keep the cached flag equal to the walk up the parents, and the
// loop follows it.
// Lookups by class, base or interface answer as a cast would, also where the interface sits
// at an offset in the object, from the first lookup and from the remembered answers after it.
struct Named {
    virtual ~Named() = default;
    virtual const char* label() const = 0;
};
// The doubles give this base a size of its own, which pushes the base that follows it further into
// the object.
struct Padding {
    virtual ~Padding() = default;
    double pad[3] = {1.0, 2.0, 3.0};
};
class Wheel : public Component {};
// The order of the bases matters: with Padding before Named, the Named part does not start where
// the component starts. A lookup that returned the component's address unchanged would give a
// broken Named pointer. Seat has no Padding, so its Named part lies at a different offset.
class FrontWheel final : public Wheel, public Padding, public Named {
public:
    const char* label() const override { return "front"; }
};
class Seat final : public Component, public Named {
public:
    const char* label() const override { return "seat"; }
};

TEST_F(RuntimeTest, ComponentLookupsByClassBaseAndInterface) {
    GameObject& bike = GameObject::Create("bike");
    FrontWheel& front = bike.AddComponent<FrontWheel>();
    Seat& seat = bike.AddComponent<Seat>();
    // The same questions are asked twice, since the second round may be answered from what the
    // first one stored and has to give the same pointers.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(bike.GetComponent<Wheel>(), &front);
        EXPECT_EQ(bike.GetComponent<FrontWheel>(), &front);
        EXPECT_EQ(bike.GetComponent<Seat>(), &seat);
        const std::vector<Named*> named = bike.GetComponents<Named>();
        ASSERT_EQ(named.size(), 2u);
        EXPECT_STREQ(named[0]->label(), "front");
        EXPECT_STREQ(named[1]->label(), "seat");
        EXPECT_EQ(named[0], static_cast<Named*>(&front));
        EXPECT_EQ(bike.GetComponent<Padding>()->pad[2], 3.0);
        EXPECT_EQ(bike.GetComponent<Recorder>(), nullptr);
        EXPECT_EQ(bike.GetComponents<Component>().size(), 3u);  // the transform too
        const Component& asComponent = seat;
        EXPECT_EQ(ComponentCast<Named>(&asComponent), static_cast<const Named*>(&seat));
    }
    // Both rounds have found front by now, so this shows that a stored answer does not outlive its
    // component. Seat remains as the one Named.
    Object::DestroyImmediate(&front);
    EXPECT_EQ(bike.GetComponent<Wheel>(), nullptr);
    EXPECT_EQ(bike.GetComponents<Named>().size(), 1u);
}

TEST_F(RuntimeTest, ActiveInHierarchyFollowsReparentingAndActivation) {
    // This runtime hides the one in the fixture and is the current one while it lives, so the
    // objects below belong to it and its clock starts afresh.
    Runtime runtime;
    GameObject& off = GameObject::Create("off");
    off.SetActive(false);
    GameObject& on = GameObject::Create("on");
    GameObject& child = GameObject::Create("child", &on.transform());
    GameObject& grandchild = GameObject::Create("grandchild", &child.transform());
    grandchild.AddComponent<Recorder>("g");
    runtime.Step(0.01f);
    log.clear();

    // The change reaches two levels down: the grandchild is disabled during SetParent, without
    // waiting for a frame.
    child.transform().SetParent(&off.transform());
    EXPECT_FALSE(grandchild.activeInHierarchy());
    EXPECT_EQ((std::vector<std::string>{"g.OnDisable"}), log);
    runtime.Step(0.01f);
    EXPECT_EQ(1u, log.size());  // no Update while inactive

    off.SetActive(true);
    EXPECT_TRUE(grandchild.activeInHierarchy());
    // With the child's own flag off, moving it under an active parent does not wake the
    // grandchild; that happens when the child itself is switched on again.
    child.SetActive(false);
    child.transform().SetParent(&on.transform());
    EXPECT_FALSE(grandchild.activeInHierarchy());
    child.SetActive(true);
    EXPECT_TRUE(grandchild.activeInHierarchy());
    log.clear();
    runtime.Step(0.01f);
    // No FixedUpdate is due here: this third step goes from 0.02 to 0.03 s and reaches no new
    // multiple of the 0.02 s fixed step.
    EXPECT_EQ((std::vector<std::string>{"g.Update", "g.LateUpdate"}), log);
}

TEST(RuntimeCurrentTest, WithoutARuntimeTheFailureSaysWhy) {
    // A plain TEST has no fixture and so no runtime. If one were left over, Create would succeed
    // and the test would prove nothing.
    ASSERT_FALSE(Runtime::HasCurrent());
    try {
        GameObject::Create("orphan");
        FAIL() << "made a game object without a runtime";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("no engine::Runtime exists"), std::string::npos);
    }
}
