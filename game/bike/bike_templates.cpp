/*
 * Turns the bike table into engine templates. Register makes one for every non-empty path, and
 * Make supplies the build closure that loads the tuning, assembles the bike, dresses it and lets
 * the caller add parts. Make itself loads nothing: the tuning is read when build runs, so its
 * errors surface then.
 */
#include "game/bike/bike_templates.h"

#include <string>

#include "game/app/data/car_data.h"
#include "game/bike/bike_model.h"
#include "game/bike/bike_template.h"
#include "game/bike/bike_tuning_loader.h"
#include "game/bike/tressik.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

engine::Template BikeTemplates::Make(int bikeId, BikeRole role, AddParts addParts) {
    const char* suffix = role == BikeRole::Garage ? "Garage"
                         : role == BikeRole::Race ? "Race"
                                                  : "AI";
    engine::Template made;
    made.name = "Bike" + std::to_string(bikeId) + "_" + suffix;
    // Everything is captured by value, so the closure does not depend on the bike table staying
    // alive; whatever addParts itself refers to must live as long as the template.
    made.build = [bikeId, role, addParts, name = made.name]() -> engine::GameObject& {
        const BikeTuning tuning = BikeTuningLoader::Load(bikeId).tuning;
        BikeSpawn spawn;
        spawn.name = name;
        Tressik& bike = BikeTemplate::Build(tuning, spawn);
        BikeModel::Dress(bike, tuning);
        if (role == BikeRole::Garage) {
            // A show bike stands where it is put.
            if (auto* body = bike.gameObject().GetComponent<engine::Rigidbody>())
                body->SetIsKinematic(true);
            bike.SetEnabled(false);
        }
        // The default addParts is an empty std::function, and calling one throws.
        if (addParts) addParts(bike.gameObject(), role, tuning);
        return bike.gameObject();
    };
    return made;
}

float BikeTemplates::RestHeight(int bikeId) {
    return BikeTemplate::RestParentHeight(BikeTuningLoader::Load(bikeId).tuning);
}

void BikeTemplates::Register(const CarDatas& bikes, AddParts addParts) {
    for (const CarData& bike : bikes.listCar) {
        const std::pair<const std::string*, BikeRole> roles[] = {
            {&bike.prefabGarage, BikeRole::Garage},
            {&bike.prefabRace, BikeRole::Race},
            {&bike.prefabAI, BikeRole::Opponent}};
        for (const auto& [path, role] : roles) {
            if (path->empty()) continue;
            engine::Template made = Make(bike.id, role, addParts);
            // Renames the template but not the spawned bike: build already holds its own copy of
            // the earlier name, such as Bike7_AI.
            made.name = *path;
            engine::Templates::Register(std::move(made));
        }
    }
}
