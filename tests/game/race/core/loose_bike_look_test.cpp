#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/app/data/car_data.h"
#include "game/bike/bike_tuning_loader.h"
#include "game/bike/car_gara_manager.h"
#include "game/bike/tressik.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/racer_template.h"
#include "game/race/core/ragdoll_activator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "tests/game/race/core/race_fixture.h"

namespace {

RaceSceneSettings Autopilot() {
    RaceSceneSettings settings;
    settings.map = "map1";
    settings.autopilot = true;
    return settings;
}

bool UnderRider(const engine::Transform* t) {
    for (; t; t = t->parent())
        if (t->gameObject().name() == "Rider") return true;
    return false;
}

// What a player sees of a bike: each shown part by name with its material and colour.
std::vector<std::string> Look(const engine::GameObject& top) {
    std::vector<std::string> parts;
    for (engine::MeshRenderer* part : top.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (UnderRider(&part->transform())) continue;
        const engine::MaterialPtr m = part->sharedMaterial();
        char colour[64];
        std::snprintf(colour, sizeof colour, " %.3f %.3f %.3f", m ? m->color.r : -1.0f,
                      m ? m->color.g : -1.0f, m ? m->color.b : -1.0f);
        parts.push_back(part->gameObject().name() + " " + (m ? m->name : "none") + colour);
    }
    std::sort(parts.begin(), parts.end());
    return parts;
}

// The loose bike a crash throws is the crashed bike as it was seen: the same parts of its
// style, its own frame, trim and seat colours, its body colour and wheels; on one body that
// is the same for every bike, so crashes play out alike.
void ExpectTheLooseBikeLooksLikeTheBike(CarPropManager& racer, const std::string& what) {
    RagdollActivator& ragdoll = *racer.GetComponent<RagdollActivator>();
    const engine::GameObject& live =
        racer.GetComponent<Tressik>()->bikeReferences.LeanTransform->gameObject();
    const std::vector<std::string> seen = Look(live);
    ragdoll.ActivateRagdoll();
    const engine::GameObject* loose = ragdoll.bikeRagdollInstance();
    ASSERT_NE(nullptr, loose) << what;
    EXPECT_EQ(seen, Look(*loose)) << what;
    EXPECT_EQ(1u, loose->GetComponentsInChildren<engine::Collider>(true).size()) << what;
    const auto bodies = loose->GetComponentsInChildren<engine::Rigidbody>(true);
    ASSERT_EQ(1u, bodies.size()) << what;
    EXPECT_EQ(150.0f, bodies.front()->mass()) << what;
}

TEST(LooseBikeLookTest, ACrashedBikeOfEveryStyleThrowsALooseBikeInItsOwnLook) {
    RaceFixture fixture(Autopilot());
    ASSERT_TRUE(fixture.RunToStart());
    // The player, in his equipped colour and wheels.
    ExpectTheLooseBikeLooksLikeTheBike(*fixture.race().player, "the player");

    // Opponents on a bike of each style, in their drawn colours.
    const struct {
        int bikeId;
        BikeStyle style;
        const char* what;
    } cases[] = {{1, BikeStyle::Naked, "naked"},
                 {2, BikeStyle::Supermoto, "supermoto"},
                 {3, BikeStyle::Sport, "sport"},
                 {5, BikeStyle::Tourer, "tourer"}};
    const CarDatas& bikes = fixture.data->carDatas;
    float x = 40.0f;
    for (const auto& c : cases) {
        ASSERT_EQ(c.style, BikeTuningLoader::Load(c.bikeId).tuning.look.style) << c.what;
        const auto found = std::find_if(bikes.listCar.begin(), bikes.listCar.end(),
                                        [&](const CarData& bike) { return bike.id == c.bikeId; });
        ASSERT_NE(found, bikes.listCar.end()) << c.what;
        engine::GameObject& racer = RacerTemplate::Build(*found, true, {x, 0.0f, 0.0f},
                                                         engine::Quaternion::identity(), true);
        x += 10.0f;
        racer.GetComponent<CarGaraManager>()->LoadFakeData();
        ExpectTheLooseBikeLooksLikeTheBike(*racer.GetComponent<CarPropManager>(), c.what);
    }
}

}  // namespace
