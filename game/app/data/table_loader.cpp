/*
 * Reads the content tables from their JSON resources into one TableAssets and checks the rules
 * that tie their entries together. LoadTableAssets tries each table even after another has failed,
 * and hands the set to CheckTableAssets only when all of them were read. The checks also carry on
 * after a failure, so one run reports as many problems as it can. Problems are gathered as lines
 * of text that start with the file's shown name, and an empty error list means that loading and
 * checks both passed.
 */
#include "game/app/data/table_loader.h"

#include <optional>

#include "game/app/data/json_members.h"
#include "game/app/data/table_members.h"
#include "platform/storage/resources.h"

namespace {

// Resource paths of the tables and the file names errors show.
constexpr const char* kBikes = "tables/bikes";
constexpr const char* kColors = "tables/colors";
constexpr const char* kHelmets = "tables/helmets";
constexpr const char* kClothes = "tables/clothes";
constexpr const char* kWheels = "tables/wheels";
constexpr const char* kLevels = "tables/levels";
constexpr const char* kEventE = "tables/event_e";
constexpr const char* kEventF = "tables/event_f";
constexpr const char* kFlipImages = "tables/flip_images";
constexpr const char* kDailyRewards = "tables/daily_rewards";
constexpr const char* kLuckyWheel = "tables/lucky_wheel";
constexpr const char* kDataManager = "tables/data_manager";

// Used for messages only: "tables/bikes" is shown as "content/tables/bikes.json", while loading
// takes the bare resource path.
std::string ShownFile(const char* resource) {
    return std::string("content/") + resource + ".json";
}

// What the data manager itself takes from content besides the tables.
struct DataManagerContent {
    int32_t bundleVersion = 0;
    std::vector<std::string> aiFakeFlag;
};

// Lets RecordFromJson read this struct the same way as the tables. A member added to the struct
// has to be visited here as well, or it keeps its default.
template <class V, RecordOf<DataManagerContent> R>
void VisitMembers(V& v, R& r) {
    v("bundleVersion", r.bundleVersion);
    v("aiFakeFlag", r.aiFakeFlag);
}

}  // namespace

// Placed at file scope, so the unnamed namespace is closed before it and reopened after it. Both
// blocks are the same namespace, which keeps DataManagerContent visible below.
MC_RECORD_NAME(DataManagerContent)

namespace {

// Gives the table, or nullopt together with one new entry in errors. LoadTableAssets relies on
// that pairing: an empty error list proves that each table was filled.
template <class Table>
std::optional<Table> LoadTable(const char* resource, std::vector<std::string>& errors) {
    const auto json = engine::Resources::LoadJson(resource);
    if (!json) {
        errors.push_back(ShownFile(resource) + ": missing or not valid JSON");
        return std::nullopt;
    }
    // A bad field ends the reading of this table, and the partly read record is dropped. Only
    // JsonFieldError becomes a message; other exceptions pass on to the caller.
    try {
        return RecordFromJson<Table>(*json);
    } catch (const JsonFieldError& error) {
        errors.push_back(ShownFile(resource) + ": " + error.what());
        return std::nullopt;
    }
}

// Collects failures in the caller's list instead of stopping at the first one.
class Checker {
public:
    explicit Checker(std::vector<std::string>& errors) : errors_(errors) {}

    // A failed condition only adds a line and the caller runs on, so code after a check can't
    // assume that it held and must guard its own indexing.
    void Expect(bool condition, const char* resource, const std::string& field,
                const std::string& message) {
        if (!condition) errors_.push_back(ShownFile(resource) + ": " + field + ": " + message);
    }

    // Ids count from 1 in list order, so an entry can be found at id - 1. Gaps, duplicates and
    // swaps all fail: ids 1, 3, 2 give two errors, "expected 2" at [1] and "expected 3" at [2]. An
    // empty list passes, which is why emptiness is checked separately.
    template <class Entry>
    void ExpectIdsArePositions(const std::vector<Entry>& list, const char* resource,
                               const std::string& listPath) {
        for (size_t i = 0; i < list.size(); ++i)
            Expect(list[i].id == static_cast<int32_t>(i) + 1, resource,
                   listPath + "[" + std::to_string(i) + "].id",
                   "expected " + std::to_string(i + 1));
    }

private:
    // A reference, so the list must outlive the checker.
    std::vector<std::string>& errors_;
};

}  // namespace

std::vector<std::string> CheckTableAssets(const TableAssets& tables) {
    std::vector<std::string> errors;
    Checker check(errors);

    const auto& cars = tables.carDatasBase.listCar;
    check.Expect(!cars.empty(), kBikes, "listCar", "expected at least one bike");
    check.ExpectIdsArePositions(cars, kBikes, "listCar");
    // Only the count is tested, not which stat stands where; the names in the message tell the
    // table's editor what the four entries are.
    for (size_t i = 0; i < cars.size(); ++i)
        check.Expect(cars[i].listUpgradeItem.size() == 4, kBikes,
                     "listCar[" + std::to_string(i) + "].listUpgradeItem",
                     "expected Speed, Accel, Brake and Handling");

    check.Expect(!tables.wheelDatasBase.listWheel.empty(), kWheels, "listWheel",
                 "expected at least one wheel");
    check.ExpectIdsArePositions(tables.wheelDatasBase.listWheel, kWheels, "listWheel");
    // An empty item or stage table would save as an empty list over the player's items.
    check.Expect(!tables._colorList.listColor.empty(), kColors, "listColor",
                 "expected at least one colour");
    check.Expect(!tables._helmetList.listHelmet.empty(), kHelmets, "listHelmet",
                 "expected at least one helmet");
    check.Expect(!tables._clothesList.listClothes.empty(), kClothes, "listClothes",
                 "expected at least one clothes item");
    check.Expect(!tables.eventELevelDatasBase.listEventLevel.empty(), kEventE, "listEventLevel",
                 "expected at least one stage");
    check.Expect(!tables.eventFLevelDatasBase.listEventLevel.empty(), kEventF, "listEventLevel",
                 "expected at least one stage");
    check.ExpectIdsArePositions(tables._colorList.listColor, kColors, "listColor");
    check.ExpectIdsArePositions(tables._helmetList.listHelmet, kHelmets, "listHelmet");
    check.ExpectIdsArePositions(tables._clothesList.listClothes, kClothes, "listClothes");

    const auto& modes = tables.levelDatasBase.listMode;
    // The list must be as long as the enum, and the loop below ties each position to its
    // enumerator.
    check.Expect(modes.size() == static_cast<size_t>(EnumCount<MODETYPE>()), kLevels, "listMode",
                 "expected one mode per MODETYPE: " + EnumNameList<MODETYPE>());
    check.ExpectIdsArePositions(modes, kLevels, "listMode");
    for (size_t m = 0; m < modes.size(); ++m) {
        const std::string modePath = "listMode[" + std::to_string(m) + "]";
        // modeType counts from 0 while id counts from 1: the entry at position 0 needs id 1 and
        // the enumerator numbered 0.
        check.Expect(EnumNumber(modes[m].modeType) == static_cast<int32_t>(m), kLevels,
                     modePath + ".modeType", "expected modes in MODETYPE order");
        // Level ids start again at 1 in each mode.
        check.ExpectIdsArePositions(modes[m].listLevel, kLevels, modePath + ".listLevel");
        // An empty mode would save as an empty list over that mode's stars and times.
        if (m > 0)
            check.Expect(!modes[m].listLevel.empty(), kLevels, modePath + ".listLevel",
                         "expected at least one level");
        for (size_t j = 0; j < modes[m].listLevel.size(); ++j) {
            // The difficulty's number is used as an index into the mode's reward list. With three
            // rewards, 0 to 2 pass and 3 is reported; a negative number turns into a huge size_t
            // and is reported too.
            const auto difficulty =
                static_cast<size_t>(EnumNumber(modes[m].listLevel[j].difficultyID));
            check.Expect(difficulty < modes[m].modeRewardList.size(), kLevels,
                         modePath + ".listLevel[" + std::to_string(j) + "].difficultyID",
                         "no modeRewardList entry for this difficulty");
        }
    }
    // The first mode is left out of the emptiness check in the loop because this one asks for
    // more. The empty test comes first so that modes[0] is not read from an empty list.
    check.Expect(!modes.empty() && modes[0].listLevel.size() >= 4, kLevels, "listMode[0].listLevel",
                 "expected at least four Easy levels");

    check.ExpectIdsArePositions(tables.eventELevelDatasBase.listEventLevel, kEventE,
                                "listEventLevel");
    check.ExpectIdsArePositions(tables.eventFLevelDatasBase.listEventLevel, kEventF,
                                "listEventLevel");

    // Each day goes to the cell of its number; a number off the calendar has no cell.
    const auto& days = tables.dailyRewardDataBase.listDailyRewards;
    // The path shows the entry's position from 0, the expected value is a day from 1: a bad first
    // entry is reported as listDailyRewards[0].index.
    for (size_t i = 0; i < days.size(); ++i)
        check.Expect(days[i].index >= 1 && days[i].index <= kCalendarDays, kDailyRewards,
                     "listDailyRewards[" + std::to_string(i) + "].index",
                     "expected a day from 1 to " + std::to_string(kCalendarDays));
    // The wheel stops on the drawn cell only while its 15 degree offset stays inside a cell.
    const size_t cells = tables.gachaData.listGacha.size();
    // Both limits are themselves allowed.
    check.Expect(cells >= kWheelCellsMin && cells <= kWheelCellsMax, kLuckyWheel, "listGacha",
                 "expected " + std::to_string(kWheelCellsMin) + " to " +
                     std::to_string(kWheelCellsMax) + " cells, found " + std::to_string(cells));
    return errors;
}

// When errors is not empty the tables may be only partly filled, so callers have to look at errors
// before using them.
TableLoadResult LoadTableAssets() {
    TableLoadResult result;
    auto& errors = result.errors;
    auto& tables = result.tables;
    // A table that fails to load keeps its default value here, and its error is already in the
    // list.
    if (auto table = LoadTable<LevelDatas>(kLevels, errors))
        tables.levelDatasBase = std::move(*table);
    if (auto table = LoadTable<EventLevelDatas>(kEventE, errors))
        tables.eventELevelDatasBase = std::move(*table);
    if (auto table = LoadTable<EventLevelDatas>(kEventF, errors))
        tables.eventFLevelDatasBase = std::move(*table);
    if (auto table = LoadTable<CarDatas>(kBikes, errors)) tables.carDatasBase = std::move(*table);
    if (auto table = LoadTable<WheelDatas>(kWheels, errors))
        tables.wheelDatasBase = std::move(*table);
    if (auto table = LoadTable<ColorDatas>(kColors, errors)) tables._colorList = std::move(*table);
    if (auto table = LoadTable<HelmetDatas>(kHelmets, errors))
        tables._helmetList = std::move(*table);
    if (auto table = LoadTable<ClothesDatas>(kClothes, errors))
        tables._clothesList = std::move(*table);
    if (auto table = LoadTable<FlipImageDatas>(kFlipImages, errors))
        tables.flipImageDatasBase = std::move(*table);
    if (auto table = LoadTable<DailyRewardDatabase>(kDailyRewards, errors))
        tables.dailyRewardDataBase = std::move(*table);
    if (auto table = LoadTable<GachaData>(kLuckyWheel, errors))
        tables.gachaData = std::move(*table);
    // This record is only a carrier: its two members move into TableAssets beside the tables.
    if (auto content = LoadTable<DataManagerContent>(kDataManager, errors)) {
        tables.bundleVersion = content->bundleVersion;
        tables.aiFakeFlag = std::move(content->aiFakeFlag);
    }
    // Checking a partial set would bury the real cause, since a bikes file that failed to load
    // would also be reported as "expected at least one bike". The assignment loses nothing because
    // the list it replaces is empty.
    if (errors.empty()) errors = CheckTableAssets(tables);
    return result;
}
