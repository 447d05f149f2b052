/*
 * Checks bike tunings both from the real resource files and from short JSON texts written in the
 * tests. Load finds a file by bike id, while Parse takes a parsed document together with the file
 * name and id to report. Both return a tuning that can be used even after errors, with the faults
 * listed beside it, so the tests look at the error texts and at the values that were kept.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/bike/bike_tuning_loader.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace {

using nlohmann::json;

TEST(BikeTuningLoader, EveryBikeOfTheTableHasAGoodTuningFile) {
    engine::LogCapture log;
    const auto table = engine::Resources::LoadJson("tables/bikes");
    // Stops the test here if the table is absent, since the loop below dereferences it.
    ASSERT_TRUE(table.has_value());
    for (const auto& car : (*table)["listCar"]) {
        const int id = car["id"].get<int>();
        const BikeTuningLoad load = BikeTuningLoader::Load(id);
        // ADD_FAILURE does not end the test, so one run reports the errors of every bike in the
        // table.
        for (const auto& error : load.errors) ADD_FAILURE() << error;
        EXPECT_EQ(load.tuning.id, id);
        EXPECT_EQ(load.tuning.name, car["name"].get<std::string>());
    }
    // These figures differ from the defaults, a top speed of 80 and an acceleration of 20, so they
    // show that the file's values really reach the tuning.
    const BikeTuningLoad first = BikeTuningLoader::Load(1);
    EXPECT_FLOAT_EQ(first.tuning.settings.maxSpeed, 40.0f);
    EXPECT_FLOAT_EQ(first.tuning.settings.acceleration, 12.5f);
    EXPECT_FLOAT_EQ(first.tuning.curves.SteeringCurve.Evaluate(0.7f), 0.4512f);
}

TEST(BikeTuningLoader, ErrorsNameTheFileAndFieldAndKeepTheDefault) {
    struct Case {
        const char* name;
        const char* document;
        const char* error;
    };
    // Each document has a single fault, and absent sections or an absent id are not faults.
    // 4294967299 is 2^32 + 3, which cut to 32 bits would become 3 and pass as this file's own
    // bike. 1e30 fits a float and is refused by the field's range, whereas 1e300 does not fit at
    // all.
    const Case cases[] = {
        {"wrong kind", R"({"settings": {"maxSpeed": "fast"}})",
         "bikes/3.json: settings.maxSpeed: expected a number"},
        {"unknown field", R"({"settings": {"maxSped": 30}})",
         "bikes/3.json: settings.maxSped: unknown field"},
        {"zero radius", R"({"geometry": {"FrontWheelRadius": 0}})",
         "bikes/3.json: geometry.FrontWheelRadius: must be above 0"},
        {"square wheel angle", R"({"geometry": {"RearWheelAngle": 90}})",
         "bikes/3.json: geometry.RearWheelAngle: must be within -90 and 90 degrees"},
        {"curve key without a value", R"({"curves": {"LeanCurve": [{"time": 0}]}})",
         "bikes/3.json: curves.LeanCurve[0]: a key needs a time and a value"},
        {"section of the wrong kind", R"({"suspension": 5})",
         "bikes/3.json: suspension: expected an object"},
        {"another bike's file", R"({"id": 4})", "bikes/3.json: id: 4 is not this file's bike 3"},
        {"not an object", R"([1, 2])", "bikes/3.json: (file): expected an object"},
        {"an id past the integers", R"({"id": 4294967299})", "bikes/3.json: id: out of range"},
        {"a negative id past the integers", R"({"id": -4294967296})",
         "bikes/3.json: id: out of range"},
        {"gravity of a neutron star", R"({"settings": {"gravity": 1e30}})",
         "bikes/3.json: settings.gravity: must be within -100 and 100"},
        {"a spring of steel beams", R"({"suspension": {"SpringForce": 1e30}})",
         "bikes/3.json: suspension.SpringForce: must be at most 10000"},
        {"a number past a float", R"({"settings": {"maxSpeed": 1e300}})",
         "bikes/3.json: settings.maxSpeed: out of range"},
        {"a curve key past any tuning", R"({"curves": {"LeanCurve": [{"time": 0, "value": 1e9}]}})",
         "bikes/3.json: curves.LeanCurve[0].value: must be within -1000000 and 1000000"},
        {"a style no model has", R"({"look": {"style": "chopper"}})",
         "bikes/3.json: look.style: \"chopper\" is not naked, supermoto, sport or tourer"},
        {"a colour by name", R"({"look": {"trim": "red"}})",
         "bikes/3.json: look.trim: expected \"#RRGGBB\""},
    };
    const BikeTuning defaults;
    for (const auto& c : cases) {
        const BikeTuningLoad load =
            BikeTuningLoader::Parse(json::parse(c.document), "bikes/3.json", 3);
        // An ASSERT, because the next line reads errors[0] and must not run on an empty list.
        // Exactly one error also means that a fault is not reported twice.
        ASSERT_EQ(load.errors.size(), 1u) << c.name;
        EXPECT_EQ(load.errors[0], c.error) << c.name;
        EXPECT_FLOAT_EQ(load.tuning.settings.maxSpeed, defaults.settings.maxSpeed) << c.name;
        EXPECT_FLOAT_EQ(load.tuning.geometry.FrontWheelRadius, defaults.geometry.FrontWheelRadius)
            << c.name;
        // 0.5 is what the default curve gives at 0.5, so a rejected key leaves the whole default
        // curve in place.
        EXPECT_FLOAT_EQ(load.tuning.curves.LeanCurve.Evaluate(0.5f), 0.5f) << c.name;
        EXPECT_FLOAT_EQ(load.tuning.settings.gravity, defaults.settings.gravity) << c.name;
        EXPECT_FLOAT_EQ(load.tuning.suspension.SpringForce, defaults.suspension.SpringForce)
            << c.name;
        // The id comes from the caller, even when the document claims to be bike 4.
        EXPECT_EQ(load.tuning.id, 3) << c.name;
        EXPECT_EQ(load.tuning.look.style, defaults.look.style) << c.name;
        EXPECT_EQ(load.tuning.look.trim, defaults.look.trim) << c.name;
    }
}

TEST(BikeTuningLoader, AuthoredTangentsShapeTheCurve) {
    const BikeTuningLoad load = BikeTuningLoader::Parse(json::parse(R"({"curves": {"LeanCurve": [
            {"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]}})"),
                                                        "bikes/1.json", 1);
    EXPECT_TRUE(load.ok());
    // A cubic with flat tangents at both keys would give 0.15625 here, so 0.25 shows that the
    // authored tangents are used.
    EXPECT_FLOAT_EQ(load.tuning.curves.LeanCurve.Evaluate(0.25f), 0.25f);  // a straight line
}

TEST(BikeTuningLoader, MissingFileLogsAndGivesDefaults) {
    // Must exist before Load runs, so that the error logged there is captured for the last check.
    engine::LogCapture log;
    const BikeTuningLoad load = BikeTuningLoader::Load(999);
    EXPECT_FALSE(load.ok());
    EXPECT_EQ(load.tuning.id, 999);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bikes/999.json"));
}

}  // namespace
