/*
 * Runs an authoring step as a round trip: the JSON is parsed into its typed table, the table's own
 * ForceData or SortData changes it, and the result is written back as JSON. PrepareTableJson picks
 * the step, Force picks the type from the name.
 */
#include "game/app/data/table_preparation.h"

#include "game/app/data/json_members.h"
#include "game/app/data/table_members.h"

namespace {

// A field error thrown while parsing is not handled here; it travels up through Force to the catch
// in PrepareTableJson.
template <class Table>
nlohmann::ordered_json Forced(const nlohmann::json& json) {
    Table table = RecordFromJson<Table>(json);
    table.ForceData();
    return RecordToJson(table);
}

std::optional<nlohmann::ordered_json> Force(std::string_view table, const nlohmann::json& json) {
    if (table == "bikes") return Forced<CarDatas>(json);
    if (table == "colors") return Forced<ColorDatas>(json);
    if (table == "helmets") return Forced<HelmetDatas>(json);
    if (table == "clothes") return Forced<ClothesDatas>(json);
    if (table == "wheels") return Forced<WheelDatas>(json);
    if (table == "levels") return Forced<LevelDatas>(json);
    if (table == "event_e" || table == "event_f") return Forced<EventLevelDatas>(json);
    if (table == "flip_images") return Forced<FlipImageDatas>(json);
    // Stands for an unknown name only, since bad JSON leaves as an exception.
    return std::nullopt;
}

}  // namespace

std::optional<nlohmann::ordered_json> PrepareTableJson(std::string_view table, TableStep step,
                                                       const nlohmann::json& json,
                                                       std::string* error) {
    const auto fail = [&](const std::string& reason) -> std::optional<nlohmann::ordered_json> {
        if (error) *error = reason;
        return std::nullopt;
    };
    try {
        if (step == TableStep::Sort) {
            // Rejected before parsing, so the reason names the step even when the JSON is bad too.
            if (table != "bikes") return fail("only the bike table is sorted");
            CarDatas bikes = RecordFromJson<CarDatas>(json);
            bikes.SortData();
            return RecordToJson(bikes);
        }
        if (auto prepared = Force(table, json)) return prepared;
        return fail("unknown table \"" + std::string(table) + "\"");
    } catch (const JsonFieldError& failure) {
        return fail(failure.what());
    }
}
