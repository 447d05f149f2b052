// The world's broadphase pairs proxies exactly as Bullet's own: the same pairs, in the same
// order, through moves, teleports, objects settling into the fixed tree and leaving it again.

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "platform/physics/query_broadphase.h"

namespace {

// Handed to our broadphase as its predicate on collision objects. It answers false for each one,
// so nothing is left out on its account and the pairs can be held against Bullet's.
bool NeverSkipped(const btCollisionObject&) {
    return false;
}

// Copies the pairs out in array order, unsorted, so comparing two results checks order as well as
// content. Proxies are named by unique id because the two broadphases hold different proxy
// objects; Add creates them in step so that the ids can agree.
std::vector<std::pair<int, int>> PairsOf(btBroadphaseInterface& broadphase) {
    std::vector<std::pair<int, int>> pairs;
    const btBroadphasePairArray& array =
        broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < array.size(); ++i)
        pairs.emplace_back(array[i].m_pProxy0->m_uniqueId, array[i].m_pProxy1->m_uniqueId);
    return pairs;
}

// The same proxies, moved the same way, in Bullet's broadphase and in ours.
struct TwinBroadphases {
    btDbvtBroadphase bullets;
    engine::QueryBroadphase ours{NeverSkipped};
    std::vector<std::pair<btBroadphaseProxy*, btBroadphaseProxy*>> proxies;

    // Runs before the broadphases are destroyed. Bullet's destructor does not free proxies still
    // in it, so each is handed back here, the last first.
    ~TwinBroadphases() {
        while (!proxies.empty()) Remove(proxies.size() - 1);
    }

    // Group 1 with mask -1 passes the default filter against each other proxy, so pairs depend on
    // the boxes alone.
    void Add(const btVector3& min, const btVector3& max) {
        proxies.emplace_back(bullets.createProxy(min, max, 0, nullptr, 1, -1, nullptr),
                             ours.createProxy(min, max, 0, nullptr, 1, -1, nullptr));
    }
    void Move(size_t i, const btVector3& min, const btVector3& max) {
        bullets.setAabb(proxies[i].first, min, max, nullptr);
        ours.setAabb(proxies[i].second, min, max, nullptr);
    }
    // Later proxies move down one index, so a caller keeping a parallel list must erase the same
    // place from it.
    void Remove(size_t i) {
        bullets.destroyProxy(proxies[i].first, nullptr);
        ours.destroyProxy(proxies[i].second, nullptr);
        proxies.erase(proxies.begin() + static_cast<long>(i));
    }
    void Step() {
        bullets.calculateOverlappingPairs(nullptr);
        ours.calculateOverlappingPairs(nullptr);
    }
};

TEST(QueryBroadphasePairs, MatchBulletsOwnThroughMovesAndSettling) {
    TwinBroadphases twins;
    // A fixed seed repeats the same run. Each box is computed once and given to both twins, so
    // they see the same floats.
    std::mt19937 random(17);
    std::uniform_real_distribution<float> place(0.0f, 60.0f);
    std::uniform_real_distribution<float> size(0.2f, 6.0f);
    std::uniform_real_distribution<float> nudge(-0.6f, 0.6f);
    auto box = [&](btVector3 centre, float half) {
        return std::pair{centre - btVector3(half, half, half),
                         centre + btVector3(half, half, half)};
    };
    std::vector<std::pair<btVector3, float>> where;
    for (int i = 0; i < 60; ++i) {  // props and triggers that settle into the fixed tree
        where.emplace_back(btVector3(place(random), place(random) * 0.1f, place(random)),
                           size(random));
        const auto [min, max] = box(where.back().first, where.back().second);
        twins.Add(min, max);
    }
    for (int i = 0; i < 8; ++i) {  // the racers
        where.emplace_back(btVector3(place(random), 1.0f, place(random)), 1.0f);
        const auto [min, max] = box(where.back().first, where.back().second);
        twins.Add(min, max);
    }
    size_t seen = 0;
    for (int step = 0; step < 600; ++step) {
        // The racers are the last eight. Counting from the end still finds them after the removal
        // at step 300: places 60 to 67 become 59 to 66.
        for (size_t i = twins.proxies.size() - 8; i < twins.proxies.size(); ++i) {
            auto& [centre, half] = where[i];
            // Steps 0, 97, 194 and so on: the old x cancels out, leaving a fresh place, while y
            // and z stay.
            centre += step % 97 == 0 ? btVector3(place(random) - centre.x(), 0, 0)  // teleport
                                     : btVector3(nudge(random), 0, nudge(random));
            const auto [min, max] = box(centre, half);
            twins.Move(i, min, max);
        }
        // Steps 25, 75, 125 and 175 give props 25, 35, 5 and 15, and then the round repeats, so
        // this picks no racer and not prop 3, which goes at step 300.
        if (step % 50 == 25) {  // a settled prop is knocked, and leaves the fixed tree
            const size_t i = static_cast<size_t>(step) % 40;
            where[i].first += btVector3(0.5f, 0, 0);
            const auto [min, max] = box(where[i].first, where[i].second);
            twins.Move(i, min, max);
        }
        if (step == 300) {
            twins.Remove(3);
            where.erase(where.begin() + 3);
        }
        twins.Step();
        const auto pairs = PairsOf(twins.bullets);
        // Stops at the first difference, since the steps after it would mostly repeat it.
        ASSERT_EQ(PairsOf(twins.ours), pairs) << "step " << step;
        seen += pairs.size();
    }
    // Two empty lists would also match, so the run must have produced pairs.
    EXPECT_GT(seen, 1000u);
}

}  // namespace
