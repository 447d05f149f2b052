/*
 * Assembles complete racers: a bike object plus the driver, crash handling, pause, name tag and
 * night light the race works with. AddParts does the wiring and is reached in two ways: through
 * the callback handed to BikeTemplates, or directly from Build when no template is registered for
 * the bike. Build therefore adds no parts after instantiating a template, which would double them.
 * Driver settings come from a single tuning, loaded on first use and shared by player, autopilot
 * and opponents.
 */
#include "game/race/core/racer_template.h"

#include "game/app/data/car_data.h"
#include "game/app/shared/game_layers.h"
#include "game/bike/bike_model.h"
#include "game/bike/bike_template.h"
#include "game/bike/bike_templates.h"
#include "game/bike/bike_tuning_loader.h"
#include "game/bike/effects/bike_voice.h"
#include "game/bike/tressik.h"
#include "game/race/core/ai_collision_detect.h"
#include "game/race/core/ai_controller.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/crash_ragdolls.h"
#include "game/race/core/game_controller.h"
#include "game/race/core/health_manager.h"
#include "game/race/core/ragdoll_activator.h"
#include "game/race/core/rigidbody_pause.h"
#include "game/race/core/ui_fake_player.h"
#include "game/race/drivers/autopilot_driver.h"
#include "game/race/drivers/driver_tuning.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/loop/runtime.h"
#include "platform/math/mathf.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The road under a pose, so the grid may stand at any height over it.
Vector3 GroundUnder(const Vector3& position) {
    engine::RaycastHit hit;
    // The ray starts 3 above the pose and is 20 long, so it finds road down to 17 below the pose;
    // with no hit the pose itself serves as ground.
    if (engine::Physics::Raycast(position + Vector3::up() * 3.0f, Vector3::down(), hit, 20.0f,
                                 GameLayers::DrivableMask(),
                                 engine::QueryTriggerInteraction::Ignore))
        return hit.point;
    return position;
}

const DriverTuning& Tuning() {
    static const DriverTuning tuning = DriverTuningLoader::Load(DriverTuningLoader::kPlayer).tuning;
    return tuning;
}

}  // namespace

void RacerTemplate::RegisterBikeTemplates(const CarDatas& bikes, bool autopilot) {
    BikeTemplates::Register(bikes,
                            [autopilot](GameObject& root, BikeRole role, const BikeTuning& tuning) {
                                // The flag is true for the garage bike as well as the player's,
                                // while the racer parts below are left off the garage bike.
                                BikeVoice::Attach(root, tuning.id, role != BikeRole::Opponent);
                                if (role != BikeRole::Garage)
                                    AddParts(root, tuning, role == BikeRole::Opponent, autopilot);
                            });
}

GameObject& RacerTemplate::Build(const CarData& data, bool isAI, const Vector3& position,
                                 const engine::Quaternion& rotation, bool autopilot) {
    // Only the yaw is kept, so a tilted grid pose still puts the bike down upright.
    const engine::Quaternion heading =
        engine::Quaternion::Euler(0.0f, rotation.eulerAngles().y, 0.0f);
    const Vector3 ground = GroundUnder(position) + Vector3::up() * GameController::kSpawnDrop;
    const engine::Template& registered =
        engine::Templates::Find(isAI ? data.prefabAI : data.prefabRace);
    GameObject* root = nullptr;
    if (registered) {
        // Instantiate places the root itself, so the bike's rest height is added here; the other
        // branch hands the bare ground point to BikeTemplate::Build.
        root = &engine::Instantiate(
            registered, ground + Vector3::up() * BikeTemplates::RestHeight(data.id), heading);
    } else {
        // Lives to the end of this branch, so it spans the bike and all the parts added to it.
        engine::BuildScope batch;
        const BikeTuning tuning = BikeTuningLoader::Load(data.id).tuning;
        BikeSpawn spawn;
        spawn.position = ground;
        spawn.heading = rotation.eulerAngles().y;
        Tressik& bike = BikeTemplate::Build(tuning, spawn);
        BikeModel::Dress(bike, tuning);
        BikeVoice::Attach(bike.gameObject(), data.id, !isAI);
        AddParts(bike.gameObject(), tuning, isAI, autopilot);
        root = &bike.gameObject();
    }
    root->SetName(isAI ? "AI " + data.name : "Player");
    return *root;
}

void RacerTemplate::AddParts(GameObject& root, const BikeTuning& tuning, bool isAI,
                             bool autopilot) {
    // The root must already carry a Tressik whose Rotator is set: both are dereferenced without a
    // check.
    Tressik& bike = *root.GetComponent<Tressik>();
    root.SetTag(isAI ? "AICar" : "Player");
    engine::Transform& rotator = *bike.bikeReferences.Rotator;
    Ferrowin::KartInput* input = nullptr;
    if (isAI) {
        auto& ai = root.AddComponent<AIController>();
        GameObject& sensor = GameObject::Create("MidSensor", &rotator);
        sensor.transform().SetLocalPosition({0.0f, 0.6f, 1.6f});
        ai.midSensor = &sensor.transform();
        // The mask holds one bit per layer, so the layer's index is shifted into its bit.
        ai.layerMask = 1 << GameLayers::Bike;
        input = &ai;
    } else if (autopilot) {
        input = &root.AddComponent<AutopilotDriver>();
    } else {
        input = &PlayerDriverTemplate::Attach(bike, Tuning());
    }
    // All three drivers are reached through the KartInput base, so the common settings are written
    // once, after the choice of driver.
    input->steerAmount = Tuning().steerAmount;
    input->deltaFocusDistance = Tuning().deltaFocusDistance;
    input->minAccel = Tuning().minAccel;

    auto& hub = root.AddComponent<CarPropManager>();
    hub.isAI = isAI;
    // An opponent's pointer keeps its default; RagdollActivator tests it before reporting a wreck.
    if (!isAI) hub.m_healthManager = &root.AddComponent<HealthManager>();
    root.AddComponent<RigidbodyPause>();
    auto& detect = root.AddComponent<AICollisionDetect>();
    // The hub and its partners point at each other, so each link has to be set in both directions
    // where both sides use it.
    detect.carPropManager = &hub;
    hub.collisionDetect = &detect;
    auto& ragdoll = root.AddComponent<RagdollActivator>();
    ragdoll.bikeController = &bike;
    ragdoll.carPropManager = &hub;
    ragdoll.bikeRagdollPrefab = CrashRagdolls::LooseBike(tuning);
    ragdoll.characterRagdollPrefab = CrashRagdolls::Rider();
    ragdoll.characterAnimator = root.GetComponentInChildren<engine::Animator>(true);
    hub.animator = ragdoll.characterAnimator;
    if (engine::Transform* lean = bike.bikeReferences.LeanTransform.get())
        ragdoll.visualObj = &lean->gameObject();
    // One mount 0.9 to each side of the rotator; RagdollActivator::ReEnableBike picks the one on
    // the side where the rider lies.
    for (float side : {-1.0f, 1.0f}) {
        GameObject& mount = GameObject::Create(side < 0.0f ? "JumpLeft" : "JumpRight", &rotator);
        mount.transform().SetLocalPosition({0.9f * side, 0.0f, -0.1f});
        (side < 0.0f ? ragdoll.jumpLeft : ragdoll.jumpRight) = &mount.transform();
    }

    GameObject& tag = GameObject::Create("Tag", &root.transform());
    tag.transform().SetLocalPosition({0.0f, 2.3f, 0.0f});
    tag.AddComponent<UIFakePlayer>();

    GameObject& lamp = GameObject::Create("NightLight", &rotator);
    lamp.transform().SetLocalPosition({0.0f, 1.0f, 1.0f});
    lamp.transform().SetLocalRotation(engine::Quaternion::Euler(12.0f, 0.0f, 0.0f));
    auto& light = lamp.AddComponent<engine::Light>();
    light.type = engine::LightType::Spot;
    light.range = 40.0f;
    light.spotAngle = 50.0f;
    light.intensity = 1.6f;
    // Built switched off and handed to the hub; nothing in this function lights it.
    lamp.SetActive(false);
    hub.lightOnNight = &lamp;
}
