/*
 * Turns a track description and a lighting suffix into a race track under one root object, and
 * records its parts in the root's TrackScene, where the race picks them up. BuildTrackScene
 * directs the work: the lighting is settled first, since both scenery and lamps depend on it, then
 * the track is built, whose centre line places grid, finish and pick-ups. Placing the scenery also
 * collects the lamp positions, which BuildLights uses near the end, so those two steps cannot be
 * swapped. Finish and pick-ups are bare trigger volumes here; RaceScene::Build adds the components
 * that make them act.
 */
#include "game/race/scene/track_scene.h"

#include <cstdio>

#include "game/bike/skidmarks.h"
#include "game/bike/skidmarks_view.h"
#include "game/race/route/route_builder.h"
#include "game/race/route/way_point_controller.h"
#include "game/race/track/pickup_spot.h"
#include "game/race/track/track.h"
#include "game/race/track/track_builder.h"
#include "game/race/track/track_lighting.h"
#include "game/race/track/track_model.h"
#include "game/race/track/track_render_mesh.h"
#include "game/race/track/track_scenery.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"
#include "platform/scene/game_object.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Given to the finish and the pick-ups alike.
constexpr int kTriggerLayer = 0;  // the race's triggers; the wheels' rays never look at it

// The mesh is held through a shared pointer, so many objects can draw the same one, as all coins
// do with the mesh from PickupMesh.
void Draw(GameObject& object, engine::MeshPtr mesh, const std::string& material) {
    object.AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
        engine::Materials::Load(material));
}

// Makes one object per material, however many pieces of scenery were gathered under it.
void AddBatches(const SceneryBatches& batches, engine::Transform& parent) {
    for (const auto& [material, mesh] : batches.batches()) {
        // An empty batch would only leave an object with nothing to draw.
        if (mesh.triangles.empty()) continue;
        // The batches are read-only here, so the bounds are computed on a copy.
        MeshData data = mesh;
        data.RecalculateBounds();
        Draw(GameObject::Create(material, &parent), ToRenderMesh(data, material), material);
    }
}

// The pick-ups' looks, made once: a gold coin standing across the road, a green note, a
// blue canister.
engine::MeshPtr PickupMesh(int itemType) {
    // Being static, the array is filled on the first call and shared by all later pick-ups. Its
    // order must match kPickupNames and kPickupMaterials, since one item type, 0 to 2, indexes all
    // three.
    static const engine::MeshPtr meshes[3] = {
        [] {
            SceneryBatches b;
            // Each shape adds all its pieces under the single key "m", so the first batch is the
            // whole shape. The quarter turn about x stands the coin on its edge.
            b.Add("m", *engine::PrimitiveMeshes::Cylinder(0.5f, 0.12f, 20), Vector3::zero(),
                  Quaternion::Euler(90, 0, 0), Vector3::one());
            return ToRenderMesh(b.batches().begin()->second, "Coin");
        }(),
        [] {
            SceneryBatches b;
            const engine::MeshPtr note = engine::PrimitiveMeshes::Box({1.2f, 0.6f, 0.05f});
            // With k - 1 running through -1, 0 and 1, the three notes are fanned by -8, 0 and 8
            // degrees. Placed 0.07 apart with a thickness of 0.05, they do not touch.
            for (int k = 0; k < 3; ++k)
                b.Add("m", *note, Vector3(0, 0, 0.07f * static_cast<float>(k - 1)),
                      Quaternion::Euler(0, 0, 8.0f * static_cast<float>(k - 1)), Vector3::one());
            return ToRenderMesh(b.batches().begin()->second, "Cash");
        }(),
        [] {
            SceneryBatches b;
            b.Add("m", *engine::PrimitiveMeshes::Cylinder(0.3f, 0.9f, 16), Vector3::zero(),
                  Quaternion::identity(), Vector3::one());
            // A narrower neck above the body, joined to the same batch so that the canister
            // remains one mesh.
            b.Add("m", *engine::PrimitiveMeshes::Cylinder(0.14f, 0.3f, 12), Vector3(0, 0.55f, 0),
                  Quaternion::identity(), Vector3::one());
            return ToRenderMesh(b.batches().begin()->second, "Nitro");
        }(),
    };
    return meshes[itemType];
}

const char* const kPickupNames[] = {"Coin", "Cash", "Nitro"};
const char* const kPickupMaterials[] = {"pickup_coin", "pickup_cash", "pickup_nitro"};

// Two slots make a row, even ones to the left and odd ones to the right, with the odd ones further
// back by the stagger. Slot 3 is in row 1, so it lies lead + rowSpacing + stagger behind the start
// line.
void BuildGrid(TrackScene& scene, const Track& track, engine::Transform& root) {
    const TrackGrid& g = track.description.grid;
    GameObject& grid = GameObject::Create("Grid", &root);
    scene.grid = &grid.transform();
    for (int i = 0; i < g.slots; ++i) {
        const int row = i / 2;
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float back =
            g.lead + g.rowSpacing * static_cast<float>(row) + (i % 2 == 1 ? g.stagger : 0.0f);
        // Negative because it is measured backwards from distance 0, where BuildFinish puts the
        // line.
        const TrackSample at = track.centreLine().SampleAt(-back);
        GameObject& slot = GameObject::Create("Slot" + std::to_string(i), &grid.transform());
        // Offset and lift follow the road's own right and up directions, so a slot on tilted road
        // still sits square to the surface.
        slot.transform().SetPositionAndRotation(
            at.position + at.right * (side * g.lateral) + at.up * TrackScene::kSlotLift,
            Quaternion::LookRotation(at.forward, at.up));
        scene.slots.emplace_back(&slot.transform());
    }
}

void BuildFinish(TrackScene& scene, const Track& track, engine::Transform& root) {
    const TrackSample at = track.centreLine().SampleAt(0.0f);
    GameObject& finish = GameObject::Create("Finish", &root);
    finish.SetLayer(kTriggerLayer);
    finish.transform().SetPositionAndRotation(at.position,
                                              Quaternion::LookRotation(at.forward, at.up));
    auto& box = finish.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    // Raised by half its height, so the box stands on the road instead of sinking halfway into it.
    box.SetCenter({0.0f, TrackScene::kFinishHeight / 2.0f, 0.0f});
    // The road's width plus one fence thickness at either side, so the trigger spans the road from
    // edge to edge.
    box.SetSize({at.width + 2.0f * track.description.fenceThickness, TrackScene::kFinishHeight,
                 TrackScene::kFinishDepth});
    scene.finish = &box;
}

void BuildPickups(TrackScene& scene, const Track& track, engine::Transform& root) {
    GameObject& pickups = GameObject::Create("Pickups", &root);
    scene.pickups = &pickups.transform();
    // Counted per type across all rows, so numbers in the names do not start again: after a row of
    // five coins the next coin is "Coin 006".
    int counts[3] = {0, 0, 0};
    for (const TrackPickupRow& row : track.description.pickups) {
        for (int k = 0; k < row.count; ++k) {
            const TrackSample at =
                track.centreLine().SampleAt(row.distance + row.spacing * static_cast<float>(k));
            // Kept on the road, a bike's half-width inside the edge.
            const float most = at.width / 2.0f - 1.0f;
            // On a road 10 wide the limit is 4, so an offset of 6 becomes 4 and one of -6 becomes
            // -4.
            const float offset = engine::Mathf::Clamp(row.offset, -most, most);
            // Must be 0, 1 or 2, as it indexes the counters, names, meshes and materials below.
            const int type = row.itemType;
            char name[32];
            std::snprintf(name, sizeof name, "%s %03d", kPickupNames[type], ++counts[type]);
            GameObject& pickup = GameObject::Create(name, &pickups.transform());
            pickup.SetLayer(kTriggerLayer);
            pickup.transform().SetPositionAndRotation(
                at.position + at.right * offset + at.up * TrackScene::kPickupHeight,
                Quaternion::LookRotation(at.forward, at.up));
            auto& sphere = pickup.AddComponent<engine::SphereCollider>();
            sphere.SetIsTrigger(true);
            sphere.SetRadius(TrackScene::kPickupRadius);
            Draw(pickup, PickupMesh(type), kPickupMaterials[type]);
            auto& spot = pickup.AddComponent<PickupSpot>();
            spot.itemType = type;
            spot.value = row.value;
            scene.pickupSpots.emplace_back(&spot);
        }
    }
}

void BuildLights(TrackScene& scene, const TrackLighting& lighting,
                 const std::vector<Vector3>& lampPositions, engine::Transform& root) {
    GameObject& sun = GameObject::Create("Sun", &root);
    sun.transform().SetRotation(Quaternion::Euler(lighting.sunAngles));
    auto& light = sun.AddComponent<engine::Light>();
    light.color = lighting.sunColor;
    light.intensity = lighting.sunIntensity;
    scene.sun = &light;
    // Created before the test, so the object exists, without children, in variants whose lamps are
    // off; lamp positions passed in are then ignored.
    GameObject& lamps = GameObject::Create("Lamps", &root);
    if (!lighting.lampsOn) return;
    for (size_t i = 0; i < lampPositions.size(); ++i) {
        GameObject& lamp = GameObject::Create("Lamp " + std::to_string(i + 1), &lamps.transform());
        lamp.transform().SetPosition(lampPositions[i]);
        auto& point = lamp.AddComponent<engine::Light>();
        point.type = engine::LightType::Point;
        point.color = lighting.lampColor;
        point.intensity = lighting.lampIntensity;
        point.range = lighting.lampRange;
        scene.lamps.emplace_back(&point);
    }
}

}  // namespace

// The reference leads to a component on the new root, which belongs to the scene and not to the
// caller. The description needs a usable centre line: both places that call this turn back one
// with too few points beforehand.
TrackScene& BuildTrackScene(const TrackDescription& description, std::string_view suffix) {
    const TrackLighting* lighting = TrackLighting::Find(suffix);
    if (!lighting) {
        engine::Log::Warning("[Track] unknown variant \"" + std::string(suffix) + "\", lit as " +
                             TrackLighting::Variants()[0].suffix);
        lighting = &TrackLighting::Variants()[0];
    }
    lighting->ApplyToRenderSettings();

    engine::BuildScope batch;
    GameObject& root = GameObject::Create(description.name + "_" + std::string(suffix));
    TrackScene& scene = root.AddComponent<TrackScene>();
    // Keeps the suffix that was asked for, even where the first variant's lighting was used in its
    // place.
    scene.suffix = std::string(suffix);
    // Taken from the lighting and not from the suffix, so it is the lamps that make a scene count
    // as night.
    scene.night = lighting->lampsOn;
    engine::Transform& top = root.transform();

    Track& track = TrackBuilder::Build(description, &top);
    TrackModel::Dress(track);
    scene.track = &track;

    std::vector<Vector3> lampPositions;
    {
        // The inner block frees the gathered scenery once its render meshes are made, before the
        // start line is put together.
        SceneryBatches scenery;
        TrackScenery::Place(track, scene.night, scenery, lampPositions);
        AddBatches(scenery, GameObject::Create("Scenery", &top).transform());
    }
    {
        SceneryBatches startLine;
        MeshData chequers;
        TrackScenery::PlaceStartLine(track, startLine, chequers);
        GameObject& line = GameObject::Create("FinishLine", &top);
        AddBatches(startLine, line.transform());
        // The chequers come back apart from the batches, so the bounds and drawing that AddBatches
        // does for those are done here by hand.
        chequers.RecalculateBounds();
        Draw(GameObject::Create("Chequers", &line.transform()), ToRenderMesh(chequers, "Chequers"),
             "chequers");
    }
    BuildGrid(scene, track, top);
    BuildFinish(scene, track, top);
    BuildPickups(scene, track, top);

    // Waypoints given in the description take precedence; without them the route is derived from
    // the centre line, so a description may leave them out.
    WayPointController& route = RouteBuilder::Build(
        description.waypoints.empty() ? RouteBuilder::FromCentreLine(track.centreLine())
                                      : RouteBuilder::FromDescription(description),
        &top);
    route.gameObject().SetName("Route");
    scene.route = &route;

    BuildLights(scene, *lighting, lampPositions, top);

    GameObject& marks = GameObject::Create("Skidmarks", &top);
    // RaceScene::Build later finds this component by its type and passes it to the race
    // controller.
    scene.skidmarks = &marks.AddComponent<Quendal::Skidmarks>();
    marks.AddComponent<SkidmarksView>();
    return scene;
}
