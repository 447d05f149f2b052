/*
 * Checks the hierarchy arithmetic of Transform and, above all, that the world values it keeps
 * between reads never go stale. Small fixed cases compare poses within a tolerance. The kept-value
 * tests instead recompute each value from the local poses with the Fresh functions and compare bit
 * for bit, first in chosen read and change orders on a six-node Tree, then in a long seeded mix.
 * The Fresh functions read only local values and parent links, so computing an expectation does
 * not refresh the kept values under test.
 */
#include "platform/scene/transform.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/loop/runtime.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    // Declared first because members are initialised in order: the runtime exists before the
    // objects are created, and `parent` before `child`, which needs it.
    Runtime runtime;
    Transform& parent = GameObject::Create("parent").transform();
    Transform& child = GameObject::Create("child", &parent).transform();
};

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    parent.SetPosition(Vector3(1, 2, 3));
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale(Vector3(2, 2, 2));
    child.SetLocalPosition(Vector3(0, 0, 1));
    ExpectNear(child.position(), Vector3(3, 2, 3));  // forward of a 90° yaw is +x, scaled by 2
    ExpectNear(child.forward(), Vector3(1, 0, 0));
    ExpectNear(child.InverseTransformPoint(child.position()), Vector3(0, 0, 0));
    ExpectNear(parent.InverseTransformPoint(Vector3(3, 2, 3)), Vector3(0, 0, 1));
    // A direction is only turned, so it keeps its length; TransformVector also applies the scale
    // of 2 and gives (2, 0, 0).
    ExpectNear(parent.TransformDirection(Vector3(0, 0, 1)), Vector3(1, 0, 0));
    ExpectNear(parent.InverseTransformDirection(Vector3(1, 0, 0)), Vector3(0, 0, 1));
    ExpectNear(parent.TransformVector(Vector3(0, 0, 1)), Vector3(2, 0, 0));
}

// The world rotation, the matrix and the inverse are kept between changes and follow every
// change of this transform or a parent, whichever is read first.
TEST_F(TransformTest, KeptWorldValuesFollowChangesInAnyReadingOrder) {
    Transform& grandchild = GameObject::Create("grandchild", &child).transform();
    grandchild.SetLocalPosition(Vector3(0, 0, 1));
    ExpectNear(grandchild.forward(), Vector3(0, 0, 1));  // rotation read alone first
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(grandchild.forward(), Vector3(1, 0, 0));
    ExpectNear(grandchild.position(), Vector3(1, 0, 0));
    const uint64_t pose = grandchild.poseVersion();  // moves on once the pose was read
    child.SetLocalPosition(Vector3(0, 1, 0));        // the rotation stays, the position moves
    EXPECT_NE(pose, grandchild.poseVersion());
    ExpectNear(grandchild.position(), Vector3(1, 1, 0));
    ExpectNear(grandchild.InverseTransformPoint(Vector3(1, 1, 0)), Vector3(0, 0, 0));
    // Only the inverse is read after this move, so it has to notice the change without a position
    // read before it.
    parent.SetPosition(Vector3(0, 0, 5));
    ExpectNear(grandchild.InverseTransformPoint(Vector3(1, 1, 5)), Vector3(0, 0, 0));
    ExpectNear(grandchild.forward(), Vector3(1, 0, 0));
    parent.SetRotation(Quaternion::identity());
    // With no rotation the offsets simply add up: (0, 0, 5) + (0, 1, 0) + (0, 0, 1) = (0, 1, 6).
    ExpectNear(grandchild.position(), Vector3(0, 1, 6));
    ExpectNear(grandchild.forward(), Vector3(0, 0, 1));
}

// World values worked out afresh from the local poses, the way the transform works them out.
Matrix4x4 FreshMatrix(const Transform& t) {
    const Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    // The parent goes on the left, so the local matrix applies first. The recursion walks to the
    // root on each call and keeps nothing.
    return t.parent() ? FreshMatrix(*t.parent()) * local : local;
}

// Takes the local position through the parent's matrix rather than from the transform's own
// matrix. Both are the same point on paper, but a different order of float operations can round
// differently, and the comparison is bitwise.
Vector3 FreshPosition(const Transform& t) {
    return t.parent() ? FreshMatrix(*t.parent()).MultiplyPoint3x4(t.localPosition())
                      : t.localPosition();
}

Quaternion FreshRotation(const Transform& t) {
    // The product is left unnormalised, since normalising could change the last bits.
    return t.parent() ? FreshRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

Vector3 FreshLossyScale(const Transform& t) {
    // Multiplies component by component from the transform up to its root, ignoring rotations. The
    // order of the factors matters for the rounding.
    Vector3 scale = t.localScale();
    for (const Transform* p = t.parent(); p; p = p->parent())
        scale = Vector3::Scale(scale, p->localScale());
    return scale;
}

template <typename T>
bool SameBits(const T& a, const T& b) {
    // Stricter than ==, as it tells 0.0 from -0.0. It compares raw storage, so T must be trivially
    // copyable and have no padding bytes.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Names one kept value at a time, so that a test decides which is read first and which stay
// unread.
enum class Value { Position, Rotation, Matrix, Inverse, Scale };

// Reads one kept world value and holds it to the fresh one, bit for bit.
void ExpectFresh(const Transform& t, Value value) {
    const std::string name = t.gameObject().name();
    switch (value) {
        case Value::Position:
            EXPECT_TRUE(SameBits(t.position(), FreshPosition(t))) << name << " position";
            break;
        case Value::Rotation:
            EXPECT_TRUE(SameBits(t.rotation(), FreshRotation(t))) << name << " rotation";
            break;
        case Value::Matrix:
            EXPECT_TRUE(SameBits(t.localToWorldMatrix(), FreshMatrix(t))) << name << " matrix";
            break;
        case Value::Inverse:
            // The expected value inverts the whole world matrix; multiplying the inverses of each
            // link could round differently.
            EXPECT_TRUE(SameBits(t.worldToLocalMatrix(), FreshMatrix(t).inverse()))
                << name << " inverse";
            break;
        case Value::Scale:
            EXPECT_TRUE(SameBits(t.lossyScale(), FreshLossyScale(t))) << name << " scale";
            break;
    }
}

// Has to list every Value: the final sweeps go through this array, and the seeded test picks from
// it with a fixed count of 5.
constexpr Value kValues[] = {Value::Position, Value::Rotation, Value::Matrix, Value::Inverse,
                             Value::Scale};

// root - a - b - c, a - d, and a second root e.
struct Tree {
    Runtime runtime;
    Transform& root = GameObject::Create("root").transform();
    Transform& a = GameObject::Create("a", &root).transform();
    Transform& b = GameObject::Create("b", &a).transform();
    Transform& c = GameObject::Create("c", &b).transform();
    Transform& d = GameObject::Create("d", &a).transform();
    Transform& e = GameObject::Create("e").transform();
    // The seeded test uses positions in this list as indexes and picks new parents with a fixed
    // count of 6.
    std::vector<Transform*> all{&root, &a, &b, &c, &d, &e};

    Tree() {
        float k = 1.0f;
        for (Transform* t : all) {
            // Each node gets its own pose, so a mixed-up parent shows in the numbers: the root (k
            // = 1) sits at (1, -0.5, 1.25) and `e` (k = 6) at (6, -3, 6.25).
            t->SetLocalPosition(Vector3(k, -0.5f * k, 0.25f + k));
            t->SetLocalRotation(Quaternion::Euler(10.0f * k, 33.0f * k, -7.0f * k));
            k += 1.0f;
        }
        // An uneven scale in the middle of the chain, so that c's world matrix holds more than a
        // rotation and a translation.
        b.SetLocalScale(Vector3(2.0f, 0.5f, 1.5f));
    }
};

// Each case reads some values, changes something, then reads in another order; every read and
// every value at the end must be what a fresh computation gives.
TEST(TransformKeptValuesTest, EveryReadAfterAChangeIsFresh) {
    struct Case {
        const char* name;
        std::function<void(Tree&)> run;
    };
    const Case cases[] = {
        {"rotation read alone, then position after the parent moved",
         [](Tree& t) {
             ExpectFresh(t.c, Value::Rotation);
             // At this point only c's rotation has been read. Bringing that up to date must not
             // make its position count as fresh as well.
             t.a.SetLocalPosition(Vector3(3, 1, -2));
             ExpectFresh(t.c, Value::Position);
             ExpectFresh(t.c, Value::Rotation);
         }},
        {"position read alone, then rotation after the grandparent turned",
         [](Tree& t) {
             ExpectFresh(t.c, Value::Position);
             t.a.SetLocalRotation(Quaternion::Euler(0, 90, 0));
             ExpectFresh(t.c, Value::Rotation);
             ExpectFresh(t.c, Value::Position);
         }},
        {"a leaf's position read, then its own matrix after the parent moved",
         [](Tree& t) {
             ExpectFresh(t.c, Value::Position);
             t.b.SetLocalPosition(Vector3(0, 4, 0));
             ExpectFresh(t.c, Value::Matrix);
             ExpectFresh(t.c, Value::Position);
         }},
        {"parent read for position only, then the child's position after the root moved",
         [](Tree& t) {
             ExpectFresh(t.b, Value::Position);
             // c has not been read so far; its first read must take in the root's move although b,
             // between them, was read before it.
             t.root.SetPosition(Vector3(-5, 0, 5));
             ExpectFresh(t.c, Value::Position);
             ExpectFresh(t.b, Value::Position);
         }},
        {"rotations read down a chain, then a middle link turned",
         [](Tree& t) {
             ExpectFresh(t.c, Value::Rotation);
             ExpectFresh(t.d, Value::Position);
             // Turns c but not d, which hangs from `a` beside b.
             t.b.SetRotation(Quaternion::Euler(45, 0, 0));
             ExpectFresh(t.c, Value::Rotation);
             ExpectFresh(t.d, Value::Rotation);
             ExpectFresh(t.c, Value::Inverse);
         }},
        {"inverse kept, then the parent moved",
         [](Tree& t) {
             ExpectFresh(t.b, Value::Inverse);
             t.a.SetLocalPosition(Vector3(1, 1, 1));
             ExpectFresh(t.b, Value::Inverse);
         }},
        {"scale of the grandparent after the leaf was read",
         [](Tree& t) {
             for (Value v : kValues) ExpectFresh(t.c, v);
             // With b's (2, 0.5, 1.5) this makes c's world scale (6, 1.5, 0.75), from a change two
             // levels up.
             t.a.SetLocalScale(Vector3(3, 3, 0.5f));
             ExpectFresh(t.c, Value::Scale);
             ExpectFresh(t.c, Value::Position);
             ExpectFresh(t.c, Value::Matrix);
         }},
        {"reparented keeping the world pose, then the new parent moved",
         [](Tree& t) {
             // Reads everything first, so that each of the five values is there to go stale when
             // the parent changes.
             for (Value v : kValues) ExpectFresh(t.c, v);
             t.c.SetParent(&t.e, true);
             ExpectFresh(t.c, Value::Rotation);
             ExpectFresh(t.c, Value::Scale);
             t.e.SetLocalRotation(Quaternion::Euler(0, -30, 0));
             ExpectFresh(t.c, Value::Position);
             t.b.SetLocalPosition(Vector3(9, 9, 9));  // the old parent no longer moves it
             ExpectFresh(t.c, Value::Matrix);
         }},
        {"a read subtree reparented with its local values",
         [](Tree& t) {
             ExpectFresh(t.c, Value::Matrix);
             // c's own parent stays the same; what changes is the chain above b, and c has to
             // follow it.
             t.b.SetParent(&t.e, false);
             ExpectFresh(t.c, Value::Position);
             ExpectFresh(t.c, Value::Rotation);
             ExpectFresh(t.c, Value::Scale);
             t.b.SetParent(nullptr, false);
             ExpectFresh(t.c, Value::Inverse);
         }},
        {"a read child destroyed, then its parent moved",
         [](Tree& t) {
             ExpectFresh(t.c, Value::Position);
             ExpectFresh(t.d, Value::Rotation);
             Object::DestroyImmediate(&t.c.gameObject());
             // The sweep after each case reads every transform in `all`, so the destroyed one must
             // leave the list. Nor may `t.c` be used from here on.
             std::erase(t.all, &t.c);
             t.b.SetLocalPosition(Vector3(2, 0, 2));
             t.a.SetLocalRotation(Quaternion::Euler(5, 5, 5));
             EXPECT_EQ(t.b.childCount(), 0);
         }},
        {"position and rotation set together under a turned, scaled parent",
         [](Tree& t) {
             ExpectFresh(t.c, Value::Position);
             t.c.SetPositionAndRotation(Vector3(1, 2, 3), Quaternion::Euler(20, 40, 60));
             ExpectFresh(t.c, Value::Rotation);
             ExpectFresh(t.c, Value::Position);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case, so no kept value carries over from the one before.
        Tree tree;
        c.run(tree);
        // Also catches stale values in transforms the case itself did not read after its change.
        for (Transform* t : tree.all)
            for (Value v : kValues) ExpectFresh(*t, v);
    }
}

// A long seeded mix of changes and reads in every order. Setting world values must give the
// locals a fresh computation gives, SetPositionAndRotation the same as its two halves, and the
// pose version must move on exactly when a change reaches a transform whose pose was read.
TEST(TransformKeptValuesTest, SeededChangesAndReadsStayFresh) {
    Tree tree;
    // The fixed seed repeats the run, so the step number in a failure's trace leads back to the
    // same change.
    std::mt19937 random(7);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Gives -4 to 4 in halves, for example pick 3 gives (3 - 8) * 0.5 = -2.5. Such numbers are
    // exact in a float.
    auto some = [&] { return static_cast<float>(pick(17) - 8) * 0.5f; };
    auto someRotation = [&] {
        return Quaternion::Euler(15.0f * pick(24), 15.0f * pick(24), 15.0f * pick(24));
    };
    // What the test remembers of a transform's last pose read: the version then, and whether a
    // change has reached the transform since.
    struct Seen {
        bool read = false;
        uint64_t version = 0;
        bool reached = false;
    };
    std::vector<Seen> seen(tree.all.size());
    auto index = [&](const Transform* t) {
        return static_cast<size_t>(std::find(tree.all.begin(), tree.all.end(), t) -
                                   tree.all.begin());
    };
    // Marks the changed transform and everything below it. IsChildOf has to hold for the transform
    // itself too, since its own version must move on with the others.
    auto reach = [&](Transform& changed) {
        for (Transform* t : tree.all)
            if (t->IsChildOf(changed)) seen[index(t)].reached = true;
    };
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        Transform& t = *tree.all[static_cast<size_t>(pick(static_cast<int>(tree.all.size())))];
        const Transform* parent = t.parent();
        // Values 0 to 5 change something and 6 to 9 fall to the default, so about four steps in
        // ten are reads.
        switch (pick(10)) {
            case 0:
                reach(t);
                t.SetLocalPosition(Vector3(some(), some(), some()));
                break;
            case 1:
                reach(t);
                t.SetLocalRotation(someRotation());
                break;
            case 2:
                if (pick(4) == 0) {
                    // Marked even if the scale drawn equals the present one, so the version is
                    // expected to move on for an unchanged value as well.
                    reach(t);
                    // The factors are 2, 1 and 0.5, never zero, so the parents' matrices stay
                    // invertible for the world setters.
                    t.SetLocalScale(Vector3(pick(2) ? 1.0f : 2.0f, pick(2) ? 1.0f : 0.5f, 1.0f));
                }
                break;
            case 3: {
                const Vector3 p(some(), some(), some());
                const Vector3 expected =
                    parent ? FreshMatrix(*parent).inverse().MultiplyPoint3x4(p) : p;
                reach(t);
                t.SetPosition(p);
                EXPECT_TRUE(SameBits(t.localPosition(), expected));
                break;
            }
            case 4: {
                const Vector3 p(some(), some(), some());
                const Quaternion q = someRotation();
                const Vector3 expectedPosition =
                    parent ? FreshMatrix(*parent).inverse().MultiplyPoint3x4(p) : p;
                // Unlike FreshRotation, the expected local rotation is normalised, with or without
                // a parent.
                const Quaternion expectedRotation = Quaternion::Normalize(
                    parent ? Quaternion::Inverse(FreshRotation(*parent)) * q : q);
                reach(t);
                // Both routes are held to the same expected bits, which is how the combined setter
                // is shown to equal its two halves.
                if (pick(2)) {
                    t.SetPositionAndRotation(p, q);
                } else {
                    t.SetPosition(p);
                    t.SetRotation(q);
                }
                EXPECT_TRUE(SameBits(t.localPosition(), expectedPosition));
                EXPECT_TRUE(SameBits(t.localRotation(), expectedRotation));
                break;
            }
            case 5: {
                if (pick(5) != 0) break;
                Transform* next = pick(4) == 0 ? nullptr : tree.all[static_cast<size_t>(pick(6))];
                // Leaves out the transform itself and its descendants, which would close a loop,
                // and the present parent, where no change should be expected.
                if (next == &t || (next && next->IsChildOf(t)) || next == parent) break;
                const bool stays = pick(2) == 0;
                // Taken before the move, while the old parent chain still stands.
                const Vector3 worldPosition = FreshPosition(t);
                reach(t);
                t.SetParent(next, stays);
                // Only near, not bitwise: the position goes into the new parent's space and back,
                // and rounds on the way. When the local values are kept, the world position may
                // move freely.
                if (stays) ExpectNear(t.position(), worldPosition);
                break;
            }
            default: {
                const Value value = kValues[pick(5)];
                Seen& s = seen[index(&t)];
                // Rotation and scale reads are left out: they do not count as reading the pose, so
                // they neither check nor renew the record.
                if (value == Value::Position || value == Value::Matrix || value == Value::Inverse) {
                    if (s.read) {
                        // Holds both ways: a reached transform must show a new version, and an
                        // untouched one must still show the old.
                        EXPECT_EQ(s.reached, s.version != t.poseVersion()) << t.gameObject().name();
                    }
                    // The version is noted before ExpectFresh reads the value, so a read that
                    // moved the version by itself would fail at the next pose read.
                    s = {true, t.poseVersion(), false};
                }
                ExpectFresh(t, value);
                break;
            }
        }
    }
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    parent.SetPosition(Vector3(10, 0, 0));
    Transform& other = GameObject::Create("other").transform();
    other.SetPosition(Vector3(1, 1, 1));
    other.SetParent(&parent, true);
    ExpectNear(other.position(), Vector3(1, 1, 1));
    // Under a parent at x = 10, world x = 1 becomes local x = 1 - 10 = -9. Detaching with the
    // local values kept then turns that -9 into the world x.
    ExpectNear(other.localPosition(), Vector3(-9, 1, 1));
    other.SetParent(nullptr, false);
    ExpectNear(other.position(), Vector3(-9, 1, 1));
}

TEST_F(TransformTest, SiblingOrder) {
    Transform& second = GameObject::Create("second", &parent).transform();
    Transform& third = GameObject::Create("third", &parent).transform();
    EXPECT_EQ(third.GetSiblingIndex(), 2);
    // The order goes from child, second, third to third, child, second; moving second to index 0
    // then gives second, third, child.
    third.SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0), &third);
    EXPECT_EQ(child.GetSiblingIndex(), 1);
    second.SetSiblingIndex(0);
    EXPECT_EQ(parent.GetChild(0), &second);
    EXPECT_EQ(parent.childCount(), 3);
}

TEST_F(TransformTest, RotateAroundAndLookAt) {
    parent.SetPosition(Vector3(1, 0, 0));
    parent.RotateAround(Vector3::zero(), Vector3::up(), 90);
    // A quarter turn about the up axis takes +x to -z and the forward direction from +z to +x, so
    // the transform both moves and turns.
    ExpectNear(parent.position(), Vector3(0, 0, -1));
    ExpectNear(parent.forward(), Vector3(1, 0, 0));
    parent.LookAt(Vector3(0, 0, 5));
    ExpectNear(parent.forward(), Vector3(0, 0, 1));
    parent.Rotate(Vector3(0, 90, 0));
    ExpectNear(parent.forward(), Vector3(1, 0, 0));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    struct Probe : Component {
        int disables = 0;
        void OnDisable() override { ++disables; }
    };
    Transform& loose = GameObject::Create("loose").transform();
    Probe& probe = loose.gameObject().AddComponent<Probe>();
    parent.gameObject().SetActive(false);
    // `loose` is not switched off itself; it becomes inactive through its new parent, and its
    // component must hear of that exactly once.
    loose.SetParent(&parent);
    EXPECT_FALSE(loose.gameObject().activeInHierarchy());
    EXPECT_EQ(probe.disables, 1);
}

}  // namespace
