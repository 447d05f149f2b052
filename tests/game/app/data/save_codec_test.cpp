// The direct save writer and reader against the object-graph codec they stand in for: the same
// bytes out, and whatever the direct reader accepts, the graph reader reads to the same record
// with nothing defaulted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/data/record_graph.h"
#include "game/app/data/save_stream_direct.h"
#include "platform/nrbf/writer.h"
#include "tests/game/app/data/sample_records.h"

namespace {

namespace nrbf = engine::nrbf;

CarItemSaveData Item(int32_t id, StatusItem status) {
    CarItemSaveData item;
    item.id = id;
    item.isOwner = id % 2 == 0;
    item.adsCount = id % 3;
    item.statusItem = status;
    return item;
}

// Records that reach every layout rule: empty lists sharing one array, list capacities with
// no, one, a short run and a long run of null slots, strings repeated within and across
// records, null strings, every date-time kind.
std::vector<PlayerModel> Players() {
    std::vector<PlayerModel> players = {sample::DefaultPlayer(), sample::FullPlayer()};
    PlayerModel empty = sample::DefaultPlayer();
    empty.carDatas.listCar.clear();
    players.push_back(empty);

    PlayerModel shapes = sample::FullPlayer();
    shapes.playerName = "Speed";  // the same text as the upgrade items' names
    shapes.country = shapes.remoteConfig.Version;
    shapes.plateNumberString = std::string("");
    shapes.lastLogin = engine::DateTime(5, engine::DateTimeKind::Local);
    shapes.wheelDatas.clear();
    for (int32_t i = 1; i <= 4; ++i) shapes.colorDatas.push_back(Item(i, StatusItem::Owner));
    for (int32_t i = 1; i <= 5; ++i) shapes.helmetDatas.push_back(Item(i, StatusItem::Lock));
    for (int32_t i = 1; i <= 513; ++i) shapes.clothesDatas.push_back(Item(i, StatusItem::Equiped));
    for (int32_t i = 0; i < 3; ++i) {
        CarSaveData bike;
        bike.id = 10 + i;
        bike.listUpgradeItem = {{"Speed", 0, i}, {"Speed", 1, i}, {std::nullopt, 2, 0}};
        shapes.carDatas.listCar.push_back(bike);
    }
    ModeLevelSaveData mode;
    mode.id = 3;
    mode.listLevel.resize(130);
    shapes.levelSaveDatas.listMode.push_back(mode);
    players.push_back(shapes);
    return players;
}

std::vector<EventData> Events() {
    EventData shapes = sample::FullEvents();
    shapes.eventFLevelSaveDatas.listEventLevel.clear();
    return {EventData{}, sample::FullEvents(), shapes};
}

template <class Record>
std::vector<uint8_t> GraphBytes(const Record& record) {
    if constexpr (std::same_as<Record, PlayerModel>)
        return nrbf::Write(PlayerModelToGraph(record));
    else
        return nrbf::Write(EventDataToGraph(record));
}

template <class Record>
void ExpectSameAsTheGraphCodec(const std::vector<Record>& records) {
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        const auto bytes = WriteSaveStream(records[i]);
        EXPECT_EQ(bytes, GraphBytes(records[i]));
        const auto direct = ReadSaveStreamDirect<Record>(bytes);
        ASSERT_TRUE(direct);
        EXPECT_TRUE(*direct == records[i]);
    }
}

TEST(SaveCodec, WritesTheGraphCodecsBytesAndReadsThemBack) {
    ExpectSameAsTheGraphCodec(Players());
    ExpectSameAsTheGraphCodec(Events());
}

// Every byte of a stream changed, and every cut: the direct reader takes a stream only when the
// graph reader reads it to the same record without defaulting anything.
template <class Record>
void ExpectNoLooserThanTheGraphReader(const std::vector<uint8_t>& original) {
    int accepted = 0;
    const auto check = [&](const std::vector<uint8_t>& bytes, const std::string& what) {
        const auto direct = ReadSaveStreamDirect<Record>(bytes);
        if (!direct) return;
        ++accepted;
        std::string error;
        SaveLoadNotes notes;
        const auto graph = ReadSaveStreamByGraph<Record>(bytes, &error, &notes);
        ASSERT_TRUE(graph) << what << ": " << error;
        EXPECT_TRUE(notes.clean()) << what << ": " << notes.defaulted.front();
        EXPECT_EQ(WriteSaveStream(*direct), WriteSaveStream(*graph)) << what;
    };
    for (size_t at = 0; at < original.size(); ++at) {
        for (const uint8_t change : {uint8_t{0x01}, uint8_t{0xFF}}) {
            auto bytes = original;
            bytes[at] ^= change;
            check(bytes, "byte " + std::to_string(at) + " ^ " + std::to_string(change));
        }
        check({original.begin(), original.begin() + static_cast<std::ptrdiff_t>(at)},
              "cut at " + std::to_string(at));
    }
    EXPECT_GT(accepted, 0);  // value bytes changed still read directly
}

TEST(SaveCodec, TheDirectReaderIsNoLooserThanTheGraphReader) {
    ExpectNoLooserThanTheGraphReader<PlayerModel>(WriteSaveStream(sample::FullPlayer()));
    ExpectNoLooserThanTheGraphReader<EventData>(WriteSaveStream(sample::FullEvents()));
}

}  // namespace
