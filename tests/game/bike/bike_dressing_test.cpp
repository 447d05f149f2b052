/*
 * Checks how a bike gets its look, from choosing material paths to painting the built model. The
 * rules tests call BikeDressingRules directly on the item tables and compare paths. The fixture
 * tests build a bike from its tuning, dress it through CarGaraManager and look at the materials
 * its renderers wear. Race and garage are two sets of parts on the same bike, so much of the
 * checking is about which set is shown and painted. The last tests deal with the registered
 * templates and a garage slot.
 */
#include "game/bike/bike_dressing_rules.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "game/app/shared/game_layers.h"
#include "game/bike/bike_model.h"
#include "game/bike/bike_template.h"
#include "game/bike/bike_templates.h"
#include "game/bike/bike_tuning_loader.h"
#include "game/bike/car_gara_manager.h"
#include "game/bike/cargarage_item.h"
#include "game/bike/tressik.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"
#include "tests/game/bike/dressing_tables.h"

namespace {

using engine::MaterialPtr;
using engine::MeshRenderer;

// Writes the channels as decimals with three places, such as "1.000,0.500,0.000;", and leaves out
// the alpha. The closing semicolon lets two colours be joined into one key without running
// together.
std::string ToHex(const engine::Color& c) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f,%.3f,%.3f;", c.r, c.g, c.b);
    return text;
}

// One row of the table below: whether the bike is owned and racing, and the four paths that should
// come out.
struct EquippedCase {
    const char* what;
    bool owned;
    bool onRace;
    BikeDressing expected;
};

TEST(BikeDressingRules, EquippedItemsGiveTheirMaterials) {
    DressingTables tables;
    CarDatas& bikes = tables.data.carDatas;
    // Four different ids, so a part that looked up another part's index would show up in the path.
    bikes.currentWheelIndex = 3;
    bikes.currentCothesIndex = 4;
    bikes.currentHelmetIndex = 5;
    bikes.currentColorIndex = 6;
    // A bike that is not owned ignores both the equipped ids and the race flag: it gets entry 01
    // of each table in the garage version. For an owned bike the race flag switches suit, helmet
    // and colour to their race folders, while the wheels use one folder for both.
    const EquippedCase cases[] = {
        {"owned, in a race",
         true,
         true,
         {"Materials/Wheels/Wheel03", "Materials/ClothesRace/Clothes04",
          "Materials/HelmetsRace/Helmet05", "Materials/ColorsRace/Color06"}},
        {"owned, in the garage",
         true,
         false,
         {"Materials/Wheels/Wheel03", "Materials/Clothes/Clothes04", "Materials/Helmets/Helmet05",
          "Materials/Colors/Color06"}},
        {"not bought: the first items, garage materials everywhere",
         false,
         true,
         {"Materials/Wheels/Wheel01", "Materials/Clothes/Clothes01", "Materials/Helmets/Helmet01",
          "Materials/Colors/Color01"}},
    };
    for (const EquippedCase& c : cases) {
        // A copy is changed, so the table's own entry keeps its ownership flag for the next row.
        CarData bike = bikes.listCar.at(1);
        bike.isOwner = c.owned;
        std::vector<std::string> faults;
        const BikeDressing got = BikeDressingRules::Equipped(tables.data, bike, c.onRace, faults);
        EXPECT_EQ(std::tie(got.wheel, got.suit, got.helmet, got.color),
                  std::tie(c.expected.wheel, c.expected.suit, c.expected.helmet, c.expected.color))
            << c.what;
        // These ids all exist in the tables, so no fault may be reported, not even for the bike
        // that is not owned.
        EXPECT_TRUE(faults.empty()) << c.what;
    }

    // An id no entry has is named, and that part wears its table's first entry.
    bikes.currentHelmetIndex = 42;
    // The bike must be owned here, because an unowned one never looks at the equipped helmet id.
    CarData owned = bikes.listCar.at(0);
    owned.isOwner = true;
    std::vector<std::string> faults;
    const BikeDressing got = BikeDressingRules::Equipped(tables.data, owned, true, faults);
    EXPECT_EQ(got.helmet, tables.data.helmetDatas.listHelmet.front().materialRace);
    // Guards the check above, which would also pass if both paths were empty.
    EXPECT_FALSE(got.helmet.empty());
    // One bad id affects only its own part; colour 6 is still found.
    EXPECT_EQ(got.color, "Materials/ColorsRace/Color06");
    EXPECT_EQ(faults,
              std::vector<std::string>{
                  "the equipped helmet id 42 is not in its table, wearing its first entry"});
}

TEST(BikeDressingRules, FakeDressingPicksWithinTheTables) {
    DressingTables tables;
    const GameData& data = tables.data;
    std::set<std::string> suits, helmets, colors;
    // The allowed sets show where a fake look comes from: suits and helmets use the garage
    // material, colours the race material.
    for (const auto& e : data.clothesDatas.listClothes) suits.insert(e.material);
    for (const auto& e : data.helmetDatas.listHelmet) helmets.insert(e.material);
    for (const auto& e : data.colorDatas.listColor) colors.insert(e.materialRace);
    std::set<std::string> seenColors;
    engine::Random random(3);
    // Sixty draws with a fixed seed give the same sequence on each run and enough variety for the
    // spread check below.
    for (int race = 0; race < 60; ++race) {
        const BikeDressing fake = BikeDressingRules::Fake(data, random);
        EXPECT_TRUE(suits.count(fake.suit)) << fake.suit;
        EXPECT_TRUE(helmets.count(fake.helmet)) << fake.helmet;
        EXPECT_TRUE(colors.count(fake.color)) << fake.color;
        EXPECT_EQ(fake.wheel, "");  // the template's wheels stay
        seenColors.insert(fake.color);
    }
    // Up to two colours may be missed in the sixty draws. The subtraction is unsigned, so the
    // table needs at least two colours for this bound to mean anything.
    EXPECT_GE(seenColors.size(), colors.size() - 2);  // it differs from race to race

    // Another name for the same tables, this time writable, so data sees the cleared list as well.
    GameData& empty = tables.data;
    empty.clothesDatas.listClothes.clear();
    const BikeDressing partial = BikeDressingRules::Fake(empty, random);
    // An empty table yields an empty path for that part alone; the helmet is still picked.
    EXPECT_EQ(partial.suit, "");
    EXPECT_NE(partial.helmet, "");
}

// Every item of the four tables has a material of its own look, and it loads.
TEST(BikeDressingRules, EveryTableItemHasADistinctMaterial) {
    engine::LogCapture log;
    DressingTables tables;
    const GameData& data = tables.data;
    // Describes a material by texture and colour, not by its path. Two entries with different
    // paths but the same appearance would give the same string and count once.
    auto look = [](const std::string& path) {
        const MaterialPtr material = BikeDressingRules::LoadMaterial(path);
        return material->texture + "|" + std::to_string(material->color.r) +
               std::to_string(material->color.g) + std::to_string(material->color.b);
    };
    // The field is passed as a pointer to member, so one check serves both the garage and the race
    // material of a table. The set is smaller than the list as soon as two looks match.
    auto distinct = [&](const auto& list, auto field, const char* table) {
        std::set<std::string> looks;
        for (const auto& entry : list) looks.insert(look(entry.*field));
        EXPECT_EQ(looks.size(), list.size()) << table;
    };
    distinct(data.wheelDatas.listWheel, &WheelData::material, "wheels");
    distinct(data.colorDatas.listColor, &ColorData::material, "colours");
    distinct(data.colorDatas.listColor, &ColorData::materialRace, "race colours");
    distinct(data.helmetDatas.listHelmet, &HelmetData::material, "helmets");
    distinct(data.helmetDatas.listHelmet, &HelmetData::materialRace, "race helmets");
    distinct(data.clothesDatas.listClothes, &ClothesData::material, "clothes");
    distinct(data.clothesDatas.listClothes, &ClothesData::materialRace, "race clothes");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[Materials]"));
    // An empty path means no material, which fits the empty paths a fake dressing can contain.
    EXPECT_EQ(BikeDressingRules::LoadMaterial(""), nullptr);
}

class BikeDressingTest : public ::testing::Test {
protected:
    // The layers are registered before any test builds a bike.
    void SetUp() override { GameLayers::Register(); }

    // Builds bike 1 and hands back its dressing component. The component keeps a pointer to this
    // fixture's tables rather than a copy, so a test can change the equipped ids after this call
    // and still see them used.
    CarGaraManager& DressedBike() {
        const BikeTuning tuning = BikeTuningLoader::Load(1).tuning;
        Tressik& bike = BikeTemplate::Build(tuning, BikeSpawn{});
        CarGaraManager& dressing = BikeModel::Dress(bike, tuning);
        dressing.tables = &tables.data;
        return dressing;
    }

    // Reads the shared material without making a copy for the renderer, which would no longer
    // equal the loaded one.
    static MaterialPtr Of(const engine::WeakRef<engine::MeshRenderer>& renderer) {
        return renderer->sharedMaterial();
    }
    // Results are compared with what a renderer wears, so these tests rely on the same path giving
    // an equal material each time it is loaded.
    static MaterialPtr Load(const std::string& path) {
        return BikeDressingRules::LoadMaterial(path);
    }
    // True only if the list has parts and each of them is active. False therefore means at least
    // one part is hidden or the list is empty, not that the whole set is hidden.
    static bool Shown(const std::vector<engine::WeakRef<engine::GameObject>>& parts) {
        bool all = !parts.empty();
        for (const auto& part : parts) all = all && part->activeSelf();
        return all;
    }

    engine::Runtime runtime;
    DressingTables tables;
};

TEST_F(BikeDressingTest, TheRaceSetWearsTheEquipmentAndTheGarageSetShowsWithoutTheRider) {
    CarGaraManager& dressing = DressedBike();
    tables.data.carDatas.currentColorIndex = 4;
    tables.data.carDatas.currentWheelIndex = 2;
    // The dressing gets this owned copy, while the equipped ids come from the tables.
    CarData bike = tables.data.carDatas.listCar.at(0);
    bike.isOwner = true;

    engine::LogCapture log;
    dressing.LoadCarDataItems(&bike, true);
    EXPECT_TRUE(log.Contains("isOnRace: True"));
    EXPECT_TRUE(Shown(dressing.raceModel));
    EXPECT_FALSE(Shown(dressing.garageModel));
    // Colour 4 and wheel 2 were equipped after the bike was built, and still they are what it
    // wears.
    EXPECT_EQ(dressing.bodyRendererRace.sharedMaterial(), Load("Materials/ColorsRace/Color04"));
    for (const auto& rim : dressing.listWheelsRace)
        EXPECT_EQ(Of(rim), Load("Materials/Wheels/Wheel02"));
    // Clothes and helmet ids were left as the tables set them, which leads to the first entries in
    // their race version.
    EXPECT_EQ(dressing.clothes.sharedMaterial(), Load("Materials/ClothesRace/Clothes01"));
    EXPECT_EQ(dressing.helmet.sharedMaterial(), Load("Materials/HelmetsRace/Helmet01"));
    // The rider is visible in a race. The garage pass below switches the same renderers off, so
    // the bike stands there alone.
    EXPECT_TRUE(dressing.helmet.painted.front()->enabled());
    EXPECT_TRUE(dressing.clothes.attached.front()->enabled());

    // The same bike is switched over without rebuilding, so the race parts have to be hidden
    // again, not merely left unpainted.
    dressing.LoadCarDataItems(&bike, false);
    EXPECT_TRUE(log.Contains("isOnRace: False"));
    EXPECT_TRUE(Shown(dressing.garageModel));
    EXPECT_FALSE(Shown(dressing.raceModel));
    EXPECT_EQ(dressing.bodyRenderer.sharedMaterial(), Load("Materials/Colors/Color04"));
    EXPECT_FALSE(dressing.helmet.painted.front()->enabled());
    EXPECT_FALSE(dressing.clothes.painted.front()->enabled());

    // Trying a wheel on in the garage changes the garage wheels only.
    dressing.OnWheelChange(Load("Materials/Wheels/Wheel07"));
    for (const auto& rim : dressing.listWheels)
        EXPECT_EQ(Of(rim), Load("Materials/Wheels/Wheel07"));
    // The race wheels still wear wheel 2 from the earlier race call.
    for (const auto& rim : dressing.listWheelsRace)
        EXPECT_EQ(Of(rim), Load("Materials/Wheels/Wheel02"));
    // A null material is ignored, and the wheel being tried on stays.
    dressing.OnWheelChange(nullptr);
    for (const auto& rim : dressing.listWheels)
        EXPECT_EQ(Of(rim), Load("Materials/Wheels/Wheel07"));

    // No bike: nothing happens.
    dressing.LoadCarDataItems(nullptr, true);
    // The call asked for a race, but the flag keeps the value of the earlier garage call, which
    // shows that a null bike is turned away before any state changes.
    EXPECT_FALSE(dressing.isOnRace);
}

// One body colour is equipped for every bike alike; each bike still shows its own frame and
// trim colours and its own shell, in the garage and in a race.
TEST_F(BikeDressingTest, EveryBikeKeepsItsOwnLookUnderTheSameEquipment) {
    tables.data.carDatas.currentColorIndex = 3;
    std::map<std::string, std::string> byColours;  // frame and trim colours -> bike
    std::set<std::string> shells;
    ASSERT_GE(tables.data.carDatas.listCar.size(), 9u);
    // The loop variable is a copy, so marking the bike as owned does not reach the table.
    for (CarData bike : tables.data.carDatas.listCar) {
        bike.isOwner = true;
        // Every bike is built anew for each mode, so nothing painted in the race pass can carry
        // over into the garage pass.
        for (bool onRace : {true, false}) {
            const BikeTuning tuning = BikeTuningLoader::Load(bike.id).tuning;
            Tressik& built = BikeTemplate::Build(tuning, BikeSpawn{});
            CarGaraManager& dressing = BikeModel::Dress(built, tuning);
            dressing.tables = &tables.data;
            dressing.LoadCarDataItems(&bike, onRace);
            const RendererGroup& body = onRace ? dressing.bodyRendererRace : dressing.bodyRenderer;
            const MaterialPtr equipped =
                Load(onRace ? "Materials/ColorsRace/Color03" : "Materials/Colors/Color03");
            // The painted panels take the equipped colour. Attached parts are left out of this
            // check and only count towards the shell below.
            for (const auto& panel : body.painted)
                EXPECT_EQ(Of(panel), equipped) << bike.name << " " << panel->gameObject().name();
            engine::Transform& frame = *built.bikeReferences.LeanTransform;
            // Each body set sits under its own node of the leaning frame, so the stripe's path
            // depends on the mode. The engine block is found under the same path in both.
            const std::string set = onRace ? "RaceBody/" : "GarageBody/";
            const engine::Transform* engineBlock = frame.Find("Engine");
            const engine::Transform* stripe = frame.Find(set + "TankStripe");
            // Both parts are followed as pointers below, so a renamed node must end the test here
            // with the bike's name.
            ASSERT_TRUE(engineBlock && stripe) << bike.name;
            const MaterialPtr own =
                stripe->gameObject().GetComponent<MeshRenderer>()->sharedMaterial();
            // The stripe is trim and has to keep the bike's own colour instead of the equipped
            // paint.
            EXPECT_NE(own, equipped) << bike.name;
            const std::string colours = ToHex(engineBlock->gameObject()
                                                  .GetComponent<MeshRenderer>()
                                                  ->sharedMaterial()
                                                  ->color) +
                                        ToHex(own->color);
            // The names of the body's parts, joined in order, serve as the signature of its shell.
            // Bikes built from the same parts give the same text.
            std::string shell;
            for (const auto* group : {&body.painted, &body.attached})
                for (const auto& part : *group) shell += part->gameObject().name() + " ";
            // Only the race pass is recorded. Entering the bike a second time from the garage pass
            // would find its own colours already taken and report a clash with itself.
            if (!onRace) continue;
            // Emplace leaves an existing entry alone and returns it with false, so the message can
            // name the bike that already has these colours.
            const auto [at, fresh] = byColours.emplace(colours, bike.name);
            EXPECT_TRUE(fresh) << bike.name << " has the colours of " << at->second;
            shells.insert(shell);
        }
    }
    EXPECT_EQ(shells.size(), 4u);  // naked, supermoto, sport and tourer shells
}

TEST_F(BikeDressingTest, AnOpponentIsDressedAtRandomInTheRaceSet) {
    CarGaraManager& dressing = DressedBike();
    engine::Random random(5);
    // The dressing keeps a pointer to this generator, which must stay alive until the fake data is
    // loaded.
    dressing.random = &random;
    // Taken before dressing, to compare with afterwards: a fake look has an empty wheel path, so
    // the template's wheels must remain.
    const MaterialPtr wheels = Of(dressing.listWheelsRace.front());
    // Set to false first, so that finding it true afterwards proves LoadFakeData changed it.
    dressing.isOnRace = false;
    dressing.LoadFakeData();
    EXPECT_TRUE(dressing.isOnRace);
    EXPECT_TRUE(Shown(dressing.raceModel));
    EXPECT_FALSE(Shown(dressing.garageModel));
    EXPECT_EQ(Of(dressing.listWheelsRace.front()), wheels);
    const std::string color = dressing.bodyRendererRace.sharedMaterial()->name;
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the name begins with the folder.
    EXPECT_EQ(color.rfind("ColorsRace/", 0), 0u) << color;
    // The slash matters: "ClothesRace/" would not match. An opponent wears garage suits and
    // helmets on the race set, with only the colour from the race folder.
    EXPECT_EQ(dressing.clothes.sharedMaterial()->name.rfind("Clothes/", 0), 0u);
    EXPECT_EQ(dressing.helmet.sharedMaterial()->name.rfind("Helmets/", 0), 0u);
}

TEST_F(BikeDressingTest, TheTableNamesEveryBikesThreeTemplates) {
    int added = 0;
    // Registering only stores the builders. The callback counts bikes actually made, and ends at 2
    // for the two instances created below, however many templates the table names.
    BikeTemplates::Register(tables.data.carDatas,
                            [&](engine::GameObject&, BikeRole, const BikeTuning&) { ++added; });
    for (const CarData& bike : tables.data.carDatas.listCar) {
        for (const std::string* path : {&bike.prefabGarage, &bike.prefabRace, &bike.prefabAI}) {
            const engine::Template& made = engine::Templates::Find(*path);
            ASSERT_TRUE(made) << *path;
        }
    }
    const CarData& first = tables.data.carDatas.listCar.front();
    const float rest = BikeTemplates::RestHeight(first.id);
    EXPECT_GT(rest, 0.1f);
    // Placed at its own rest height, the AI bike comes with its dressing and a controller that is
    // switched on.
    engine::GameObject& race =
        engine::Instantiate(engine::Templates::Find(first.prefabAI), {5, rest, 5}, {});
    ASSERT_NE(race.GetComponent<CarGaraManager>(), nullptr);
    ASSERT_NE(race.GetComponent<Tressik>(), nullptr);
    EXPECT_TRUE(race.GetComponent<Tressik>()->enabled());
    engine::GameObject& show = engine::Instantiate(engine::Templates::Find(first.prefabGarage));
    // The garage version carries the same components but is only for show: its controller is off
    // and its body is kinematic, so physics does not move it.
    EXPECT_FALSE(show.GetComponent<Tressik>()->enabled());
    EXPECT_TRUE(show.GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(added, 2);
    // Templates are kept outside this test, and the registered callback refers to the local
    // counter. Clearing them stops a later test from reaching a variable that no longer exists.
    engine::Templates::Clear();
}

TEST_F(BikeDressingTest, AGarageSlotHoldsOneItemAtATime) {
    auto& slot = engine::GameObject::Create("Slot").AddComponent<CargarageItem>();
    int built = 0;
    // The builder numbers each object it makes, so the name tells which call a child came from.
    const engine::Template item{
        "Stand", [&]() -> engine::GameObject& {
            ++built;
            return engine::GameObject::Create("Stand " + std::to_string(built));
        }};
    slot.OnItemChanged(&item);
    slot.OnItemChanged(&item);
    // No frame has run between the two calls, so the first stand must leave the slot at once
    // rather than at the end of a frame. The child left is the second one built.
    ASSERT_EQ(slot.transform().childCount(), 1);
    EXPECT_EQ(slot.transform().GetChild(0)->gameObject().name(), "Stand 2");
    // A null item does not empty the slot; only ClearChild does that.
    slot.OnItemChanged(nullptr);
    EXPECT_EQ(slot.transform().childCount(), 1);
    slot.ClearChild();
    EXPECT_EQ(slot.transform().childCount(), 0);
    // Clearing a slot that is already empty has to be harmless.
    slot.ClearChild();
}

}  // namespace
