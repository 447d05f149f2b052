// Contact and trigger callbacks: phases, order, content, and what a callback may do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/physics/physics_test_support.h"

using namespace engine;
using namespace engine::physics_test;

namespace {

// Steps a physics world by hand and checks which contact and trigger hooks its objects receive, in
// what order and with what data. Listeners add one text line per hook to the vector that journal
// points at, which is the running test's own log. A test builds a scene, runs Steps and compares
// the lines from Take, which also empties the log, so the next comparison sees later steps only.
// Where the content of a collision matters, a listener keeps a copy of it to be read after the
// step.
std::vector<std::string>* journal = nullptr;

// Writes "<object> <hook> <other>" for every contact hook.
class Listener : public Component {
public:
    // The empty text picks the string overload of Note and adds no third word, giving "ball
    // fixed".
    void FixedUpdate() override { Note("fixed", ""); }
    void OnCollisionEnter(const Collision& c) override { Note("enter", c.collider); }
    void OnCollisionStay(const Collision& c) override { Note("stay", c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("exit", c.collider); }
    void OnTriggerEnter(Collider& other) override { Note("trigger-enter", &other); }
    void OnTriggerStay(Collider& other) override { Note("trigger-stay", &other); }
    void OnTriggerExit(Collider& other) override { Note("trigger-exit", &other); }

    Collision lastEnter;

private:
    // The name is copied into the line at once, so the log stays readable after the collider is
    // destroyed.
    void Note(const char* hook, const Collider* other) { Note(hook, other->gameObject().name()); }
    void Note(const char* hook, const std::string& other) {
        // The log dies before the world and runtime of the base fixture do. TearDown has set the
        // pointer to null by then, so a hook that runs during their destruction writes nothing.
        if (journal)
            journal->push_back(gameObject().name() + " " + hook +
                               (other.empty() ? "" : " " + other));
    }
};

class RememberingListener : public Listener {
public:
    void OnCollisionEnter(const Collision& c) override {
        // Keeps the log line, which the wait loop in ACollisionDescribesTheOtherSide watches for.
        Listener::OnCollisionEnter(c);
        lastEnter = c;
    }
};

class PhysicsContacts : public PhysicsTest {
protected:
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }

    // The contact lines of the log, which is cleared.
    std::vector<std::string> Take() {
        std::vector<std::string> lines;
        // Matches the hook word with its leading space, so an object in these tests must not have
        // " fixed" in its name.
        for (const std::string& line : log)
            if (line.find(" fixed") == std::string::npos) lines.push_back(line);
        log.clear();
        return lines;
    }
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(PhysicsContacts, CollisionsEnterStayAndExitOnBothSidesInIdOrder) {
    GameObject& floor = Floor();
    floor.AddComponent<Listener>();
    // The unit box reaches down to y = -0.01, 1 cm into the floor, so the very first step finds a
    // contact.
    Rigidbody& ball = DynamicBox("ball", {0, 0.49f, 0});
    ball.gameObject().AddComponent<Listener>();
    Steps(1);
    // The floor was created before the ball, so its line comes first.
    EXPECT_EQ((Lines{"floor enter ball", "ball enter floor"}), Take());
    Steps(1);
    EXPECT_EQ((Lines{"floor stay ball", "ball stay floor"}), Take());
    ball.transform().SetPosition({0, 5, 0});
    Steps(1);
    EXPECT_EQ((Lines{"floor exit ball", "ball exit floor"}), Take());
    // An exit is reported once; a pair that stays apart adds no more lines.
    Steps(1);
    EXPECT_EQ((Lines{}), Take());
}

TEST_F(PhysicsContacts, ACollisionDescribesTheOtherSide) {
    GameObject& floor = Floor();
    auto& floorListener = floor.AddComponent<RememberingListener>();
    // The underside starts at y = 2.5, so the ball falls 2.5 m and lands at about 7 m/s.
    Rigidbody& ball = DynamicBox("ball", {0, 3, 0}, 2.0f);
    auto& ballListener = ball.gameObject().AddComponent<RememberingListener>();
    // Any line ends the wait, so Steps must not produce "fixed" lines here. The limit of 100 steps
    // is two seconds, well over the fall time.
    for (int i = 0; i < 100 && log.empty(); ++i) Steps(1);
    ASSERT_FALSE(log.empty());

    const Collision& seenByBall = ballListener.lastEnter;
    EXPECT_EQ(floor.GetComponent<Collider>(), seenByBall.collider);
    // The floor has a collider but no Rigidbody, so only the collider and the object are filled
    // in.
    EXPECT_EQ(nullptr, seenByBall.rigidbody);
    EXPECT_EQ(&floor, seenByBall.gameObject);
    ASSERT_GT(seenByBall.contactCount(), 0);
    EXPECT_TRUE(Near(Vector3::up(), seenByBall.GetContact(0).normal, 1e-3f));
    EXPECT_NEAR(0.0f, seenByBall.GetContact(0).point.y, 0.1f);
    EXPECT_EQ(ball.gameObject().GetComponent<Collider>(), seenByBall.GetContact(0).thisCollider);
    EXPECT_GT(seenByBall.relativeVelocity.y, 5.0f);  // the floor rises towards the ball
    EXPECT_GT(seenByBall.impulse.y, 0.0f);

    const Collision& seenByFloor = floorListener.lastEnter;
    EXPECT_EQ(&ball, seenByFloor.rigidbody);
    EXPECT_TRUE(Near(Vector3::down(), seenByFloor.GetContact(0).normal, 1e-3f));
    // Both sides describe one contact, so their impulses are equal and opposite, like their
    // normals.
    EXPECT_TRUE(Near(-seenByBall.impulse, seenByFloor.impulse));
    // About the momentum the floor took: 2 kg at some 7 m/s.
    EXPECT_NEAR(2.0f * seenByBall.relativeVelocity.y, -seenByFloor.impulse.y, 2.0f);
}

// The impulse is the whole change of momentum the contact made: push and friction.
TEST_F(PhysicsContacts, TheImpulseHoldsTheFrictionToo) {
    Floor();
    Rigidbody& box = DynamicBox("box", {0, 0.5f, 0}, 2.0f);
    Steps(5);  // settled on the floor
    box.SetVelocity({4, 0, 0});
    struct StayRecorder : Component {
        Collision stay;
        void OnCollisionStay(const Collision& c) override { stay = c; }
    };
    // Added after the box has settled and read after one more step, so it holds the sliding step's
    // collision.
    auto& recorder = box.gameObject().AddComponent<StayRecorder>();
    Steps(1);
    // Only x is compared, which keeps gravity and the floor's upward push out of the sum. A speed
    // of 3.9 after the step would mean 2 * 0.1 = 0.2 lost.
    const float lost = 2.0f * (4.0f - box.velocity().x);
    EXPECT_GT(lost, 0.1f);  // the floor's friction slowed it
    EXPECT_NEAR(-lost, recorder.stay.impulse.x, 1e-3f);
}

TEST_F(PhysicsContacts, TriggersReportEntryAndExitWithoutCollisions) {
    GameObject& zone = Box("zone", {0, 5, 0}, {4, 1, 4});
    zone.GetComponent<Collider>()->SetIsTrigger(true);
    zone.AddComponent<Listener>();
    // The zone's top is at y = 5.5 and the ball's underside at 5.65. At 0.1 m a step the underside
    // is at 5.55 after one step and 5.45 after two.
    Rigidbody& ball = DynamicBox("ball", {0, 5.9f, 0}, 1.0f, {0.5f, 0.5f, 0.5f});
    ball.gameObject().AddComponent<Listener>();
    ball.SetVelocity({0, -5, 0});
    // Without gravity the speed stays at exactly 5 m/s, which the step counts and the velocity
    // check below rely on.
    ball.SetUseGravity(false);
    Steps(2);  // inside after this step; contacts are found at the start of the next
    EXPECT_EQ((Lines{}), Take());
    Steps(1);
    EXPECT_EQ((Lines{"zone trigger-enter ball", "ball trigger-enter zone"}), Take());
    Steps(1);
    EXPECT_EQ((Lines{"zone trigger-stay ball", "ball trigger-stay zone"}), Take());
    EXPECT_TRUE(Near({0, -5, 0}, ball.velocity())) << "triggers do not push";
    // The ball leaves once its centre is below 4.25, 17 steps after the start. This makes 24, so
    // stay lines come first and the exit pair is last.
    Steps(20);
    const Lines rest = Take();
    ASSERT_FALSE(rest.empty());
    EXPECT_EQ((Lines{"zone trigger-exit ball", "ball trigger-exit zone"}),
              Lines(rest.end() - 2, rest.end()));
}

TEST_F(PhysicsContacts, TriggersOnBodiesMeetStaticColliders) {
    Box("post", {3, 0, 0}, {1, 1, 1}).AddComponent<Listener>();
    GameObject& sensor = Box("sensor", {0, 0, 0}, {1, 1, 1});
    sensor.GetComponent<Collider>()->SetIsTrigger(true);
    sensor.AddComponent<Rigidbody>().SetIsKinematic(true);
    sensor.AddComponent<Listener>();
    GameObject& plain = Box("plain", {0, 0, 5}, {1, 1, 1});
    plain.AddComponent<Rigidbody>().SetIsKinematic(true);
    plain.AddComponent<Listener>();
    // A falling body whose trigger sits on a child object.
    GameObject& faller = GameObject::Create("faller");
    faller.transform().SetPosition({-3, 1.2f, 0});
    faller.AddComponent<Rigidbody>().SetUseGravity(false);
    faller.AddComponent<Listener>();
    GameObject& probe = Box("probe", {-3, 1.2f, 0}, {1, 1, 1});
    probe.transform().SetParent(&faller.transform());
    probe.GetComponent<Collider>()->SetIsTrigger(true);
    // The listeners on the probe and on the faller show that a child's trigger reports to its own
    // object and to the body above it.
    probe.AddComponent<Listener>();
    Box("stone", {-3, 0, 0}, {1, 1, 1});
    Steps(1);
    EXPECT_EQ((Lines{}), Take());

    // The sensor now spans x from 2 to 3 and the post from 2.5 to 3.5. Having been moved before
    // the step, the overlap is found in that same step.
    sensor.transform().SetPosition({2.5f, 0, 0});
    plain.transform().SetPosition({3.6f, 0, 0});  // kinematic into static: no contact
    // The probe's underside is at 0.7 and the stone's top at 0.5. One step moves it 0.4 m down to
    // 0.3, so the overlap is only found at the start of the step after.
    faller.GetComponent<Rigidbody>()->SetVelocity({0, -20, 0});
    Steps(1);
    EXPECT_EQ((Lines{"post trigger-enter sensor", "sensor trigger-enter post"}), Take());
    Steps(1);
    EXPECT_EQ((Lines{"post trigger-stay sensor", "sensor trigger-stay post",
                     "probe trigger-enter stone", "faller trigger-enter stone"}),
              Take());
}

TEST_F(PhysicsContacts, IgnoredLayersPassThroughEachOther) {
    Floor().SetLayer(9);
    Rigidbody& ball = DynamicBox("ball", {0, 0.6f, 0});
    ball.gameObject().SetLayer(8);
    ball.gameObject().AddComponent<Listener>();
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, since the setting belongs to the pair and not to an order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    // In 0.6 s of free fall the ball drops well over a metre, past the floor's top.
    Steps(30);
    EXPECT_LT(ball.transform().position().y, -0.5f);
    EXPECT_EQ((Lines{}), Take());

    // A layer changed once the bodies are in the world: the floor and a resting box.
    Rigidbody& box = DynamicBox("box", {3, 0.6f, 0});
    Steps(30);
    EXPECT_GT(box.transform().position().y, 0.4f);  // rests on the floor
    box.gameObject().SetLayer(8);
    Steps(30);
    EXPECT_LT(box.transform().position().y, -0.5f);
}

// Takes the other body out of the world the moment it touches.
class Destroyer : public Component {
public:
    // The object is gone when this returns, so neither the collider nor its object may be used
    // afterwards.
    void OnTriggerEnter(Collider& other) override { Object::DestroyImmediate(&other.gameObject()); }
};

TEST_F(PhysicsContacts, CallbacksMayDestroyWhatTheyTouch) {
    GameObject& zone = Box("zone", {0, 0, 0}, {2, 2, 2});
    zone.GetComponent<Collider>()->SetIsTrigger(true);
    // Must be added before the Listener: hooks run in the order the components were added, and the
    // pickup has to be gone when the Listener's turn comes.
    zone.AddComponent<Destroyer>();
    zone.AddComponent<Listener>();
    for (int i = 0; i < 3; ++i) {
        // The boxes stand 0.1 apart and overlap one another too, so collision lines between them
        // would appear if they outlived the zone's callbacks.
        Rigidbody& pickup = DynamicBox("pickup", {static_cast<float>(i) * 0.1f, 0, 0});
        pickup.gameObject().AddComponent<Listener>();
    }
    Steps(1);
    EXPECT_TRUE(Take().empty()) << "the destroyer runs first on the zone, nothing else hears";
    Steps(2);
    EXPECT_EQ((Lines{}), Take()) << "no exits for colliders that are gone";
    // The one collider left is the zone, itself a trigger, so the query has to ask for triggers.
    EXPECT_EQ(1u, Physics::OverlapSphere({0, 0, 0}, 3.0f, Physics::AllLayers,
                                         QueryTriggerInteraction::Collide)
                      .size());
}

TEST_F(PhysicsContacts, ChildCollidersReportToTheirObjectAndToTheBody) {
    Floor();
    GameObject& bike = GameObject::Create("bike");
    bike.transform().SetPosition({0, 1.0f, 0});
    bike.AddComponent<Rigidbody>();
    bike.AddComponent<Listener>();
    GameObject& wheel = GameObject::Create("wheel", &bike.transform());
    // The wheel's centre is at y = 0.4 and its radius is 0.45, so it starts 5 cm inside the floor.
    wheel.transform().SetLocalPosition({0, -0.6f, 0});
    wheel.AddComponent<SphereCollider>().SetRadius(0.45f);
    wheel.AddComponent<Listener>();
    Steps(1);
    // The collider's own object hears first and then the body's, although the bike was created
    // before the wheel.
    EXPECT_EQ((Lines{"wheel enter floor", "bike enter floor"}), Take());
}

TEST_F(PhysicsContacts, CallbacksFollowTheFixedUpdateOfTheirStep) {
    Floor();
    Rigidbody& ball = DynamicBox("ball", {0, 0.49f, 0});
    ball.gameObject().AddComponent<Listener>();
    // Goes through the runtime's loop instead of Steps, so that FixedUpdate runs as well.
    runtime.Step(kStep);
    // Reads the log itself, because Take would drop the "fixed" line whose place is being checked.
    EXPECT_EQ((Lines{"ball fixed", "ball enter floor"}), log);
}

}  // namespace
