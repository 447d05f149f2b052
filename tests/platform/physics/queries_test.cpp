// Ray casts, sphere casts and overlaps: masks, triggers, own-body exclusion, meshes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "tests/platform/physics/physics_test_support.h"

using namespace engine;
using namespace engine::physics_test;

namespace {

// Casts rays and spheres and overlaps spheres in small scenes, and checks which colliders come
// back under each layer mask, trigger mode and ignored body. The shared fixture stacks a floor, a
// crate and a trigger zone on one vertical line, so a single ray from above can meet all three and
// the filters decide which is reported. One parameterized test changes a fuller scene step by step
// and compares queries that see triggers with queries that skip them. The tests without the
// fixture set up their own runtime, because there the world is missing, comes late or needs a huge
// mesh.
constexpr int kCrateLayer = 8;
constexpr int kGroundLayer = 9;

// A floor on the ground layer, a crate above it on its own layer, a trigger above that.
class PhysicsQueries : public PhysicsTest {
protected:
    void SetUp() override {
        floor = &Floor();
        floor->SetLayer(kGroundLayer);
        // Spans y from 1.5 to 2.5, with the floor's top at 0 below it.
        crate = &Box("crate", {0, 2, 0}, {1, 1, 1});
        crate->SetLayer(kCrateLayer);
        // Spans y from 4 to 6 and stays on the default layer, so only the trigger mode keeps
        // default casts from reporting it.
        zone = &Box("zone", {0, 5, 0}, {2, 2, 2});
        zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    }
    // Gives a miss the name "none", so hits and misses can be compared in one table.
    std::string FirstHit(const Vector3& origin, const Vector3& direction, int mask,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                         const Rigidbody* ignore = nullptr) {
        RaycastHit hit;
        if (!Physics::Raycast(origin, direction, hit, 100.0f, mask, triggers, ignore))
            return "none";
        return hit.collider->gameObject().name();
    }
    GameObject* floor = nullptr;
    GameObject* crate = nullptr;
    GameObject* zone = nullptr;
};

TEST_F(PhysicsQueries, RaycastReportsTheNearestHit) {
    RaycastHit hit;
    // The ray starts off the crate's centre so that the hit point shows the right x and z. It goes
    // through the zone first, yet the crate is the hit: 10 - 2.5 = 7.5.
    ASSERT_TRUE(Physics::Raycast({0.2f, 10, 0.1f}, Vector3::down(), hit));
    EXPECT_EQ(crate->GetComponent<Collider>(), hit.collider);
    EXPECT_TRUE(Near({0.2f, 2.5f, 0.1f}, hit.point, 1e-4f));
    EXPECT_TRUE(Near(Vector3::up(), hit.normal, 1e-4f));
    EXPECT_NEAR(7.5f, hit.distance, 1e-4f);
    EXPECT_EQ(nullptr, hit.rigidbody);
    EXPECT_EQ(&crate->transform(), hit.transform);
    // Ends 0.1 short of the crate's top, so the length really limits the cast.
    EXPECT_FALSE(Physics::Raycast({0.2f, 10, 0.1f}, Vector3::down(), 7.4f));
    // A zero direction gives a plain miss, not an error.
    EXPECT_FALSE(Physics::Raycast({0.2f, 10, 0.1f}, Vector3::zero(), hit));
}

TEST_F(PhysicsQueries, LayerMasksAndTriggersChooseWhatIsHit) {
    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        const char* expected;
    };
    using Q = QueryTriggerInteraction;
    // The same downward ray each time; only the mask and the trigger mode differ. Under UseGlobal
    // the zone is skipped here, since the global switch is still off.
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, Q::UseGlobal, "crate"},
        {1 << kGroundLayer, Q::UseGlobal, "floor"},
        {(1 << kGroundLayer) | (1 << kCrateLayer), Q::UseGlobal, "crate"},
        {1 << 3, Q::UseGlobal, "none"},
        {Physics::AllLayers, Q::Collide, "zone"},
        {Physics::AllLayers, Q::Ignore, "crate"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, FirstHit({0, 10, 0}, Vector3::down(), c.mask, c.triggers)) << c.mask;

    Physics::SetQueriesHitTriggers(true);
    // With the switch on, UseGlobal meets the zone, while the explicit Ignore in the next check
    // still wins over it.
    EXPECT_EQ("zone", FirstHit({0, 10, 0}, Vector3::down(), Physics::AllLayers));
    EXPECT_EQ("crate", FirstHit({0, 10, 0}, Vector3::down(), Physics::AllLayers,
                                QueryTriggerInteraction::Ignore));
    // Needed for the check below: the zone is on a default layer and would otherwise be hit before
    // the floor.
    Physics::SetQueriesHitTriggers(false);

    // DefaultRaycastLayers leaves this layer out, so the ray passes the crate and reaches the
    // floor.
    crate->SetLayer(2);  // "Ignore Raycast"
    EXPECT_EQ("floor", FirstHit({0, 10, 0}, Vector3::down(), Physics::DefaultRaycastLayers));
}

TEST_F(PhysicsQueries, CastsPassThroughTheCastersOwnBody) {
    // A bike-like body: capsule on the root, a box on a child, rays cast from inside.
    GameObject& bike = GameObject::Create("bike");
    bike.transform().SetPosition({5, 1.5f, 0});
    Rigidbody& body = bike.AddComponent<Rigidbody>();
    // Keeps the body from falling during the step below, so the heights in this test hold.
    body.SetIsKinematic(true);
    bike.AddComponent<CapsuleCollider>().SetDirection(2);
    GameObject& fairing = GameObject::Create("fairing", &bike.transform());
    // The box lies between y = 0.75 and 1.05, under the point the rays start from.
    fairing.transform().SetLocalPosition({0, -0.6f, 0});
    fairing.AddComponent<BoxCollider>().SetSize({0.5f, 0.3f, 1});
    Steps(1);

    const int all = Physics::AllLayers;
    // A ray that starts inside a collider does not report it, so the next surface below is found:
    // the fairing's top, 0.45 m down.
    EXPECT_EQ("fairing", FirstHit({5, 1.5f, 0}, Vector3::down(), all)) << "inside the capsule";
    // Ignoring the body leaves out the colliders of its children too, so the fairing no longer
    // stops the ray.
    EXPECT_EQ("floor", FirstHit({5, 1.5f, 0}, Vector3::down(), all,
                                QueryTriggerInteraction::UseGlobal, &body));
    EXPECT_EQ("bike", FirstHit({5, 5, 0}, Vector3::down(), all));
    EXPECT_EQ("floor",
              FirstHit({5, 5, 0}, Vector3::down(), all, QueryTriggerInteraction::UseGlobal, &body));

    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({5, 5, 0}, 0.2f, Vector3::down(), hit));
    EXPECT_EQ(&body, hit.rigidbody);
    // The hit names the bike's transform, which carries both the body and the capsule.
    EXPECT_EQ(&bike.transform(), hit.transform);
    ASSERT_TRUE(Physics::SphereCast({5, 5, 0}, 0.2f, Vector3::down(), hit, 100.0f, all,
                                    QueryTriggerInteraction::UseGlobal, &body));
    EXPECT_EQ(floor->GetComponent<Collider>(), hit.collider);
}

TEST_F(PhysicsQueries, RaycastAllListsEachColliderOnceNearestFirst) {
    std::vector<std::string> names;
    for (const RaycastHit& hit :
         Physics::RaycastAll({0, 10, 0}, Vector3::down(), 100.0f, Physics::AllLayers,
                             QueryTriggerInteraction::Collide))
        names.push_back(hit.collider->gameObject().name());
    // The distances are 4, 7.5 and 10. Creation order would be the reverse, so this also proves
    // the sorting.
    EXPECT_EQ((std::vector<std::string>{"zone", "crate", "floor"}), names);
}

TEST_F(PhysicsQueries, SphereCastTravelsToTheFirstContact) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 10, 0}, 0.5f, Vector3::down(), hit));
    EXPECT_EQ("crate", hit.collider->gameObject().name());
    // The distance is how far the centre travels: it stops at y = 3, half a metre above the
    // crate's top, while the contact point is on the top itself.
    EXPECT_NEAR(7.0f, hit.distance, 1e-3f);
    EXPECT_NEAR(2.5f, hit.point.y, 1e-3f);
    EXPECT_TRUE(Near(Vector3::up(), hit.normal, 1e-3f));
    // Sideways past the crate: the sphere grazes nothing until the far wall.
    Box("wall", {10, 2, 0}, {1, 4, 4});
    // The sphere covers z from 0.7 to 1.7 and the crate ends at 0.5. The wall's face is at x =
    // 9.5, so the centre stops at 9, which is 14 from -5.
    ASSERT_TRUE(Physics::SphereCast({-5, 2, 1.2f}, 0.5f, Vector3::right(), hit, 50.0f));
    EXPECT_EQ("wall", hit.collider->gameObject().name());
    EXPECT_NEAR(14.0f, hit.distance, 1e-3f);
    // A sphere that starts touching the crate does not report it.
    ASSERT_TRUE(Physics::SphereCast({0, 2.9f, 0}, 0.5f, Vector3::down(), hit));
    // The sphere starts with its underside at 2.4, inside the crate, so the cast goes on to the
    // floor.
    EXPECT_EQ("floor", hit.collider->gameObject().name());
    EXPECT_FALSE(Physics::SphereCast({0, 10, 0}, 0.5f, Vector3::down(), hit, 6.9f));
}

// Queries that pass through triggers walk the broadphase without them: whatever the world
// went through, they must meet the solid colliders exactly as a query that sees triggers
// does once its trigger hits are left out. With studs, the still objects are too many for
// a plain scan of their boxes and their tree is walked.
class PhysicsQueriesPassingTriggers : public PhysicsQueries,
                                      public ::testing::WithParamInterface<int> {};

TEST_P(PhysicsQueriesPassingTriggers, MeetTheSameSolidsAsQueriesSeeingThem) {
    // With 30 studs the row runs from x = -12 to 11.2 at z = 6, under the second line of downward
    // rays. With 0 no stud is made.
    for (int i = 0; i < GetParam(); ++i)
        Box("stud", {-12.0f + 0.8f * static_cast<float>(i), 0.1f, 6.0f}, {0.2f, 0.2f, 0.2f});
    std::vector<GameObject*> pickups;
    for (int i = 0; i < 12; ++i) {
        GameObject& pickup = GameObject::Create("pickup");
        // Twelve spheres from x = -11 to 11 along z = 3, the line most of the casts below follow.
        pickup.transform().SetPosition({-11.0f + 2.0f * static_cast<float>(i), 1.5f, 3.0f});
        auto& sphere = pickup.AddComponent<SphereCollider>();
        sphere.SetRadius(0.7f);
        sphere.SetIsTrigger(true);
        pickups.push_back(&pickup);
    }
    GameObject& post = Box("post", {-6, 1, 3.3f}, {0.6f, 2, 0.6f});
    Rigidbody& ball = DynamicBox("ball", {4, 6, 3}, 1.0f, {0.8f, 0.8f, 0.8f});
    Rigidbody& slider = DynamicBox("slider", {-3, 3, 2.6f}, 1.0f, {1.5f, 0.5f, 0.5f});
    slider.SetIsKinematic(true);

    // Two decks in one place: a ray meets both at the same distance, and the first one
    // offered to it wins, so the walks must offer them in the same order.
    auto deck = std::make_shared<CollisionMesh>();
    deck->vertices = {{7, 0.4f, 1}, {7, 0.4f, 5}, {12, 0.4f, 5}, {12, 0.4f, 1}};
    // Wound to face up, because mesh colliders are hit on their front faces only and the rays come
    // from above.
    deck->triangles = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 2; ++i)
        GameObject::Create("deck").AddComponent<MeshCollider>().SetSharedMesh(deck);

    using Q = QueryTriggerInteraction;
    const int all = Physics::AllLayers;
    // Runs one ray and one sphere both ways, checks that they agree, and returns the names of the
    // solids met, for the exact checks at the end.
    auto solidHits = [&](const Vector3& origin,
                         const Vector3& direction) -> std::vector<std::string> {
        const std::string from = std::to_string(origin.x) + " " + std::to_string(origin.y) + " " +
                                 std::to_string(origin.z);
        std::vector<std::string> seen, passing;
        for (const RaycastHit& hit : Physics::RaycastAll(origin, direction, 40.0f, all, Q::Collide))
            if (!hit.collider->isTrigger()) seen.push_back(hit.collider->gameObject().name());
        for (const RaycastHit& hit : Physics::RaycastAll(origin, direction, 40.0f, all, Q::Ignore))
            passing.push_back(hit.collider->gameObject().name());
        // Compares names in order of distance, so a missing, extra or misplaced solid shows up.
        EXPECT_EQ(seen, passing) << "all hits from " << from;
        RaycastHit first;
        const bool hit = Physics::Raycast(origin, direction, first, 40.0f, all, Q::Ignore);
        EXPECT_EQ(seen.empty() ? "none" : seen.front(),
                  hit ? first.collider->gameObject().name() : "none")
            << "first hit from " << from;
        RaycastHit seeingFirst;
        // The two nearest hits can only be compared when the nearest one seen is solid. If a
        // trigger lies in front, the query that skips triggers rightly reports something farther
        // on.
        if (Physics::Raycast(origin, direction, seeingFirst, 40.0f, all, Q::Collide) &&
            !seeingFirst.collider->isTrigger()) {
            // Compares the colliders themselves. Both decks are called "deck", so names could not
            // tell which of the two won the tie.
            EXPECT_EQ(seeingFirst.collider, first.collider) << "first hit from " << from;
        }
        RaycastHit seeing, through;
        if (Physics::SphereCast(origin, 0.3f, direction, seeing, 40.0f, all, Q::Collide) &&
            !seeing.collider->isTrigger()) {
            EXPECT_TRUE(
                Physics::SphereCast(origin, 0.3f, direction, through, 40.0f, all, Q::Ignore));
            EXPECT_EQ(seeing.collider, through.collider) << "sphere from " << from;
            // Exact equality is meant: both casts must reach the same result, not just a close
            // one.
            EXPECT_EQ(seeing.distance, through.distance) << "sphere from " << from;
        }
        return passing;
    };
    auto sweep = [&] {
        // 0.75 has no rounding error in a float, so the loop hits x = 12 exactly and makes 33
        // positions.
        for (float x = -12.0f; x <= 12.0f; x += 0.75f) {
            solidHits({x, 12, 3}, Vector3::down());
            solidHits({x, 12, 6}, Vector3::down());
            solidHits({x, 1.2f, -8}, Vector3::forward());
        }
        // Runs lengthwise through the row of pickups, so the ray has many triggers to pass at
        // once.
        solidHits({-14, 1.5f, 3}, Vector3::right());
    };
    // The changes run in this order and are never undone, so each sweep sees the sum of those
    // before it. The checks after the loop depend on the end state.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"first step", [&] { Steps(1); }},
        {"a body teleported between steps",
         [&] {
             // No step follows, so the queries must already see the new position.
             ball.SetPosition({0, 1.5f, 3});
         }},
        {"a collider added between steps",
         [&] {
             Box("crate2", {8, 1, 3}, {1, 1, 1});
         }},
        {"a trigger made solid",
         [&] { pickups[3]->GetComponent<Collider>()->SetIsTrigger(false); }},
        {"a solid made a trigger", [&] { post.GetComponent<Collider>()->SetIsTrigger(true); }},
        {"a trigger moved by code",
         [&] {
             pickups[5]->transform().SetPosition({2, 1.5f, 3});
             Steps(1);
         }},
        {"a kinematic body moved",
         [&] {
             // The target is reached through a step, unlike the teleport above.
             slider.MovePosition({5, 3, 2.6f});
             Steps(1);
         }},
        {"a solid taken out", [&] { crate->SetActive(false); }},
        {"still objects settle into the fixed tree", [&] { Steps(30); }},
        {"a trigger taken out and back",
         [&] {
             // Taken out for a whole step, then put back with no step after it, so the sweep meets
             // a trigger that has only just returned.
             pickups[7]->SetActive(false);
             Steps(1);
             pickups[7]->SetActive(true);
         }},
    };
    for (const auto& [what, change] : changes) {
        // Adds the name of the change to each failure, since the same casts run after all of them.
        SCOPED_TRACE(what);
        change();
        sweep();
    }
    // The switches took effect for the queries that pass through triggers.
    EXPECT_EQ((std::vector<std::string>{"pickup", "floor"}),
              solidHits({-5, 12, 3}, Vector3::down()));
    // The post stands here but was turned into a trigger, and the nearest pickups are 1 m away
    // with a radius of 0.7, so only the floor is left.
    EXPECT_EQ((std::vector<std::string>{"floor"}), solidHits({-6, 12, 3.3f}, Vector3::down()));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutStuds, PhysicsQueriesPassingTriggers,
                         ::testing::Values(0, 30));

TEST_F(PhysicsQueries, OverlapSphereFindsTouchingColliders) {
    auto names = [](const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (Collider* c : colliders) out.push_back(c->gameObject().name());
        return out;
    };
    using Names = std::vector<std::string>;
    // The sphere reaches from y = -0.2 to 2.2 and so touches both. The floor comes first though
    // the crate is nearer, so the list is not sorted by distance.
    EXPECT_EQ((Names{"floor", "crate"}), names(Physics::OverlapSphere({0, 1, 0}, 1.2f)));
    EXPECT_EQ((Names{"crate"}), names(Physics::OverlapSphere({0, 1, 0}, 1.2f, 1 << kCrateLayer)));
    // The sphere is wholly inside the zone but finds nothing, because triggers are left out unless
    // asked for.
    EXPECT_EQ((Names{}), names(Physics::OverlapSphere({0, 5, 0}, 0.5f)));
    EXPECT_EQ((Names{"zone"}), names(Physics::OverlapSphere({0, 5, 0}, 0.5f, Physics::AllLayers,
                                                            QueryTriggerInteraction::Collide)));
}

TEST_F(PhysicsQueries, MeshCollidersAreHitOnTheirFrontFacesOnly) {
    // One quad at y = 10, facing up (clockwise seen from above).
    auto mesh = std::make_shared<CollisionMesh>();
    // The ray at (1, 2) and the sphere at (-2, -1) have z greater than x, which puts both over
    // triangle 0 (corners 0, 1, 2).
    mesh->vertices = {{-5, 10, -5}, {-5, 10, 5}, {5, 10, 5}, {5, 10, -5}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    GameObject& road = GameObject::Create("road");
    road.SetLayer(kGroundLayer);
    road.AddComponent<MeshCollider>().SetSharedMesh(mesh);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 20, 2}, Vector3::down(), hit));
    EXPECT_EQ(&road.transform(), hit.transform);
    EXPECT_NEAR(10.0f, hit.distance, 1e-4f);
    EXPECT_TRUE(Near(Vector3::up(), hit.normal, 1e-4f));
    EXPECT_EQ(0, hit.triangleIndex);
    // Starts 1 m below the quad and could reach it easily; only the side it comes from makes it
    // miss.
    EXPECT_FALSE(Physics::Raycast({2, 9, 1}, Vector3::up(), hit, 5.0f)) << "back face";
    ASSERT_TRUE(Physics::SphereCast({-2, 20, -1}, 0.5f, Vector3::down(), hit));
    EXPECT_EQ(&road.transform(), hit.transform);
    EXPECT_NEAR(9.5f, hit.distance, 1e-3f);
    EXPECT_FALSE(Physics::SphereCast({-2, 8, -1}, 0.5f, Vector3::up(), hit, 5.0f)) << "back face";
}

// Bullet numbers a part's triangles in 21 bits: a bigger mesh goes over in parts, and hits
// name the mesh's own triangle. A strip of 2^21 + 2048 one-metre squares' halves along x.
TEST(PhysicsLargeMesh, MoreTrianglesThanOnePartHoldsAreHitAndCarry) {
    Runtime runtime;
    PhysicsWorld world(runtime);
    // Makes 1,049,600 squares and so 2,099,200 triangles, 2048 more than 2^21. That is just enough
    // to need a second part.
    constexpr int kSquares = (1 << 20) + 1024;
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices.reserve(2 * (kSquares + 1));
    for (int i = 0; i <= kSquares; ++i) {
        // Worked out from i each time instead of adding up steps, so rounding errors do not grow
        // along the strip's 10 km.
        const float x = static_cast<float>(i) * 0.01f;
        mesh->vertices.push_back({x, 0, -5});
        mesh->vertices.push_back({x, 0, 5});
    }
    mesh->triangles.reserve(6 * static_cast<size_t>(kSquares));
    for (int i = 0; i < kSquares; ++i) {
        // Each x has two vertices, so square i starts at 2i and shares its far pair with the next
        // one. Square 1 is made of 2, 3, 5 and 2, 5, 4.
        const int a = 2 * i;
        mesh->triangles.insert(mesh->triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    // If this fails, the mesh fits in one part and the checks below no longer test the split.
    ASSERT_GT(mesh->triangleCount(), 1 << 21);
    GameObject& road = GameObject::Create("road");
    road.AddComponent<MeshCollider>().SetSharedMesh(mesh);

    RaycastHit hit;
    // Aims at the middle of a square, half a centimetre from its edges, so that rounding this far
    // out does not pick a neighbour.
    const float farX = (static_cast<float>(kSquares) - 10.5f) * 0.01f;  // square kSquares - 11
    ASSERT_TRUE(Physics::Raycast({farX, 5, 2}, Vector3::down(), hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    // Two triangles per square, so halving the index gives the square. The index is above 2^21,
    // which shows that the offset of the second part was added back.
    EXPECT_EQ(hit.triangleIndex / 2, kSquares - 11);
    ASSERT_TRUE(Physics::SphereCast({farX, 5, -2}, 0.2f, Vector3::down(), hit));
    // The centre stops one radius above the strip, 5 - 0.2.
    EXPECT_NEAR(hit.distance, 4.8f, 1e-2f);

    // A box dropped on the far end rests there instead of crashing the step.
    Rigidbody& crate = DynamicBox("crate", {farX - 0.5f, 1, 0}, 1.0f, {0.5f, 0.5f, 0.5f});
    for (int i = 0; i < 100; ++i) world.OnFixedStep(kStep);
    // Half the box's height of 0.5, so it lies on the strip at y = 0.
    EXPECT_NEAR(crate.transform().position().y, 0.25f, 0.05f);
}

TEST_F(PhysicsQueries, BrokenMeshesCollideWithNothingAndAreReported) {
    // Must exist before the mesh is set, or the error could be logged unheard.
    LogCapture capture;
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = {{-5, 10, -5}, {-5, 10, 5}, {5, 10, 5}};
    // Index 7 points past the three vertices.
    mesh->triangles = {0, 1, 7};
    GameObject& road = GameObject::Create("road");
    road.AddComponent<MeshCollider>().SetSharedMesh(mesh);
    RaycastHit hit;
    // Goes down over the area the three vertices span and still reaches the floor below.
    ASSERT_TRUE(Physics::Raycast({-4, 20, 3}, Vector3::down(), hit));
    EXPECT_EQ("floor", hit.collider->gameObject().name());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "outside the 3 vertices"));
}

TEST(PhysicsQueriesWithoutWorld, FindNothing) {
    Runtime runtime;
    LogCapture capture;
    // Colliders can be made without a world; they are just not found by any query.
    Floor();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.0f).empty());
    Physics::IgnoreLayerCollision(0, 0);
    // The capture covers all the calls above, so this only shows that at least one of them warned.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "without a physics world"));
}

TEST(PhysicsQueriesWithLateWorld, CollidersMadeBeforeTheWorldAreTakenIn) {
    Runtime runtime;
    Floor();
    // Has to come after the floor: the test is that a new world picks up colliders that already
    // exist, with no step in between.
    PhysicsWorld world(runtime);
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down()));
}

}  // namespace
