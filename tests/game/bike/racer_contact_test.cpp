/*
 * Covers what happens to a bike's speed when it touches another racer, first as bare arithmetic
 * and then with two driven bikes on the test track. The rule takes the velocity before a contact
 * and the change the contact made, and returns the part of the change to keep. The track tests run
 * the physics frame by frame and check the outcome: the bikes did meet, neither gained much speed
 * in a single frame, and neither went far beyond its top speed.
 */
#include "game/bike/racer_contact_rules.h"

#include <algorithm>

#include "platform/physics/rigidbody.h"
#include "tests/game/bike/bike_track_fixture.h"

namespace {

using engine::Vector3;

struct ShoveCase {
    const char* what;
    Vector3 before;
    Vector3 change;
    Vector3 kept;
};

TEST(RacerContactRules, KeepsSlowingAndCutsTheShoveToItsLimits) {
    const RacerShoveLimits limits;  // 1.5 ahead, 3 aside
    const Vector3 heading = Vector3::forward();
    // Ahead and aside are limited separately, and losing speed is not limited until the bike
    // stands. Hit from the front at 0.2, the first 0.2 is slowing and is kept, then 1.5 of
    // backward push is allowed: -1.7 in all. With travel along x, the 6 counts as ahead and is cut
    // to 1.5; judged by the heading it would be aside and keep 3. At a standstill there is no
    // travel, so the heading decides.
    const ShoveCase cases[] = {
        {"rear-ended: the push is cut", {0, 0, 40}, {0.1f, 0, 14.5f}, {0.1f, 0, 1.5f}},
        {"running into one: slowing is kept", {0, 0, 65}, {-0.1f, 0, -10.6f}, {-0.1f, 0, -10.6f}},
        {"a light bump is kept", {0, 0, 40}, {1.0f, 0, 0.5f}, {1.0f, 0, 0.5f}},
        {"side swipe: the shove aside is cut", {0, 0, 40}, {8.0f, 0, 0}, {3.0f, 0, 0}},
        {"travel, not heading, tells ahead", {40, 0, 0}, {6.0f, 0, 0}, {1.5f, 0, 0}},
        {"hit from the front while standing", {0, 0, 0.2f}, {0, 0, -20.0f}, {0, 0, -1.7f}},
        {"hit from behind while standing", {0, 0, 0}, {0, 0, 20.0f}, {0, 0, 1.5f}},
    };
    for (const ShoveCase& c : cases) {
        const Vector3 kept = RacerContactRules::KeptChange(c.before, c.change, heading, limits);
        EXPECT_NEAR(kept.x, c.kept.x, 1e-4f) << c.what;
        EXPECT_NEAR(kept.y, c.kept.y, 1e-4f) << c.what;
        EXPECT_NEAR(kept.z, c.kept.z, 1e-4f) << c.what;
    }
}

// Two bikes on the long straight; `each` steers them. Records the largest speed one of them
// gains in a frame and whether their bodies met.
class RacersRubbing : public BikeOnTestTrack {
protected:
    // Moves the spawn point sideways from the centre line: positive is to the right, negative to
    // the left. The bike still faces along the track.
    Tressik& SpawnAt(float distance, float side, int bikeId) {
        const TrackSample at = track->centreLine().SampleAt(distance);
        BikeSpawn spawn;
        spawn.position = at.position + at.right * side;
        spawn.heading = engine::Mathf::Atan2(at.forward.x, at.forward.z) * engine::Mathf::Rad2Deg;
        return BikeTemplate::Build(BikeTuningLoader::Load(bikeId).tuning, spawn);
    }

    static float Speed(const Tressik& bike) {
        return bike.bikeReferences.BikeRb->velocity().magnitude();
    }

    // Full throttle for both. The callback runs after each frame's step with a count from 1, so an
    // input it sets acts from the next frame on. The maxima and the met flag are added to and not
    // reset here, so a test that races twice has to clear them itself.
    void Race(Tressik& a, Tressik& b, float seconds, const std::function<void(int)>& each) {
        a.SetAccel(1.0f);
        b.SetAccel(1.0f);
        float lastA = Speed(a), lastB = Speed(b);
        int frame = 0;
        Run(seconds, [&] {
            each(++frame);
            const float va = Speed(a), vb = Speed(b);
            gained = std::max({gained, va - lastA, vb - lastB});
            topA = std::max(topA, va);
            topB = std::max(topB, vb);
            lastA = va;
            lastB = vb;
            // Height is left out so that a bike bobbing on its suspension still counts as
            // touching. Two radii make 0.9; the extra 0.02 allows for contacts seen only at the
            // end of a frame.
            Vector3 apart = b.transform().position() - a.transform().position();
            apart.y = 0.0f;
            met = met || apart.magnitude() < 0.92f;  // the capsules' radii are 0.45
        });
    }

    float gained = 0.0f;
    float topA = 0.0f;
    float topB = 0.0f;
    bool met = false;
};

TEST_F(RacersRubbing, AFasterBikeRunningIntoAnotherOnlyNudgesIt) {
    // Once square from behind and once half a unit aside, which still overlaps the 0.9 of both
    // bodies.
    for (const float offset : {0.0f, 0.5f}) {
        SCOPED_TRACE(offset);
        gained = topA = topB = 0.0f;
        met = false;
        Tressik& slow = SpawnAt(250.0f, 0.0f, 1);    // tops out at 40
        Tressik& fast = SpawnAt(215.0f, offset, 6);  // tops out at 65
        // Lets both settle on their suspension first, so that the drop after spawning is not
        // counted as gained speed.
        Run(0.3f);
        float fastAfter = 0.0f;
        Race(slow, fast, 7.0f, [&](int) { fastAfter = Speed(fast); });
        // Without a contact the speed limits below would hold for no reason.
        EXPECT_TRUE(met);
        EXPECT_LT(gained, 2.0f);  // was 14.5 in one frame
        EXPECT_LT(topA, slow.bikeSettings.maxSpeed + 2.0f);
        // Square behind, it could not drive through: it was held to about the other's pace;
        // a glancing one gets by.
        if (offset == 0.0f) {
            EXPECT_LT(fastAfter, 50.0f);
        }
        // The track and its world live for the whole test, so this pair has to go before the next
        // one is spawned in the same places.
        engine::Object::DestroyImmediate(&slow.gameObject());
        engine::Object::DestroyImmediate(&fast.gameObject());
    }
}

TEST_F(RacersRubbing, BikesSideBySideRubWithoutLaunchingEachOther) {
    // Centres 1.6 apart leave a gap between the bodies, so contact comes from the steering and not
    // from the spawn.
    Tressik& left = SpawnAt(200.0f, -0.8f, 1);
    Tressik& right = SpawnAt(200.0f, 0.8f, 1);
    Run(0.3f);
    // Up to speed side by side, then the right one leans into the left for a second.
    Race(left, right, 6.0f,
         [&](int frame) { right.SetSteer(frame > 240 && frame < 300 ? -0.3f : 0.0f); });
    EXPECT_TRUE(met);
    EXPECT_LT(gained, 2.0f);
    EXPECT_LT(std::max(topA, topB), left.bikeSettings.maxSpeed + 2.0f);
    EXPECT_TRUE(left.bikeIsGrounded);
    EXPECT_TRUE(right.bikeIsGrounded);
}

}  // namespace
