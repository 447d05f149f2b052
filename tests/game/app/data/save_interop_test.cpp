#include <gtest/gtest.h>

#include "game/app/data/save_stream.h"
#include "game/app/data/save_stream_direct.h"
#include "tests/game/app/data/sample_records.h"
#include "tests/interop/mono_harness.h"

namespace {

using mc::interop::MonoCheck;
using mc::interop::MonoWrite;

// Both ways for each root: our stream equals the framework's byte for byte and reads there to
// the same graph; the framework's stream reads here to the same record.
template <class Record>
void ExpectMatchesTheFormatter(const char* name, const Record& record) {
    const auto ours = WriteSaveStream(record);
    const auto theirs = MonoWrite(name);
    EXPECT_EQ(ours, theirs);
    const auto check = MonoCheck(name, ours);
    EXPECT_EQ(check.exitCode, 0) << check.output;
    std::string error;
    SaveLoadNotes notes;
    const auto loaded = ReadSaveStream<Record>(theirs, &error, &notes);
    ASSERT_TRUE(loaded) << error;
    EXPECT_TRUE(*loaded == record);
    EXPECT_TRUE(notes.clean()) << notes.defaulted.front();  // nothing made up
    EXPECT_TRUE(ReadSaveStreamDirect<Record>(theirs));      // and on the direct path
}

struct PlayerCase {
    const char* name;
    PlayerModel (*record)();
    friend void PrintTo(const PlayerCase& c, std::ostream* out) { *out << c.name; }
};

class PlayerInterop : public testing::TestWithParam<PlayerCase> {};

TEST_P(PlayerInterop, MatchesTheFormatter) {
    MC_SKIP_WITHOUT_MONO();
    ExpectMatchesTheFormatter(GetParam().name, GetParam().record());
}

INSTANTIATE_TEST_SUITE_P(Records, PlayerInterop,
                         testing::Values(PlayerCase{"save.player.defaults", sample::DefaultPlayer},
                                         PlayerCase{"save.player.full", sample::FullPlayer}),
                         [](const auto& info) { return std::string(info.param.name).substr(12); });

struct EventCase {
    const char* name;
    EventData (*record)();
    friend void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }
};

class EventInterop : public testing::TestWithParam<EventCase> {};

TEST_P(EventInterop, MatchesTheFormatter) {
    MC_SKIP_WITHOUT_MONO();
    ExpectMatchesTheFormatter(GetParam().name, GetParam().record());
}

INSTANTIATE_TEST_SUITE_P(Records, EventInterop,
                         testing::Values(EventCase{"save.event.defaults",
                                                   [] { return EventData{}; }},
                                         EventCase{"save.event.full", sample::FullEvents}),
                         [](const auto& info) { return std::string(info.param.name).substr(11); });

// A record that lived in the framework: lists with spare capacity and removed items, a string
// shared by two members.
TEST(SaveInterop, FormatterRecordWithSpareCapacityLoads) {
    MC_SKIP_WITHOUT_MONO();
    PlayerModel expected = sample::FullPlayer();
    expected.plateNumberString = expected.country;
    std::string error;
    SaveLoadNotes notes;
    const auto loaded =
        ReadSaveStream<PlayerModel>(MonoWrite("save.player.capacity"), &error, &notes);
    ASSERT_TRUE(loaded) << error;
    EXPECT_TRUE(*loaded == expected);
    EXPECT_TRUE(notes.clean()) << notes.defaulted.front();
    EXPECT_TRUE(ReadSaveStreamDirect<PlayerModel>(MonoWrite("save.player.capacity")));
}

}  // namespace
