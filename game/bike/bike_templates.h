#pragma once

#include <functional>

#include "platform/scene/template.h"

struct BikeTuning;
struct CarDatas;
namespace engine {
class GameObject;
}

// Which of a bike's three templates is being built.
enum class BikeRole { Garage, Race, Opponent };

// The object templates the bike table names: for every bike its garage template
// (`prefabGarage`, a show bike: still, no controller running), the player's race template
// (`prefabRace`) and the opponents' (`prefabAI`). Each is the bike of content/bikes/<id>
// dressed by BikeModel, so each carries both sets and a CarGaraManager.
class BikeTemplates {
public:
    // Called inside each template's build batch with the root and the bike's tuning, so the
    // race can add its drivers and hub before any Awake runs.
    using AddParts =
        std::function<void(engine::GameObject& root, BikeRole role, const BikeTuning& tuning)>;

    // Registers the three templates of every bike under the names the table gives them;
    // a bike with an empty name for one gets none for it.
    static void Register(const CarDatas& bikes, AddParts addParts = {});
    // How far over the ground a bike's root rests: instantiating a template at a ground point
    // raised by this puts the bike on its wheels at rest (the templates' roots sit at the
    // height of the wheel parents).
    static float RestHeight(int bikeId);
    // One template, for a bike id and role.
    static engine::Template Make(int bikeId, BikeRole role, AddParts addParts = {});
};
