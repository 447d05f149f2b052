/*
 * Converts binary save streams to JSON and back and expects the original bytes, then gives the
 * converters wrong JSON, junk bytes and text that is no UTF-8. Every failure must come back as an
 * empty result with its message in the error string, and for JSON input that message carries the
 * path of the offending member.
 */
#include <gtest/gtest.h>

#include "game/app/data/save_json.h"
#include "game/app/data/save_stream.h"
#include "tests/game/app/data/sample_records.h"

namespace {

TEST(SaveJson, BothRootsRoundTripToTheSameBytes) {
    for (const auto& bytes :
         {WriteSaveStream(sample::FullPlayer()), WriteSaveStream(sample::FullEvents())}) {
        std::string error;
        const auto json = SaveFileToJson(bytes, &error);
        ASSERT_TRUE(json) << error;
        // Passing through dump and parse makes the values survive as text, not just as an
        // in-memory tree.
        const auto back = SaveFileFromJson(nlohmann::json::parse(json->dump()), &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, bytes);
    }
}

TEST(SaveJson, ReportsWhatIsWrong) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"PlayerModel": {"coinCurrency": "many"}})",
         "PlayerModel.coinCurrency: expected integer"},
        {R"({"EventData": {"lastClaimFreeTicketE": {"ticks": -1}}})",
         "EventData.lastClaimFreeTicketE.ticks: integer out of range"},
        {R"({"Cheats": {}})", "Cheats: expected PlayerModel or EventData"},
        {R"({"PlayerModel": {}, "EventData": {}})",
         "expected an object with one key, PlayerModel or EventData"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(SaveFileFromJson(nlohmann::json::parse(c.json), &error));
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    const std::vector<uint8_t> junk = {1, 2, 3};
    EXPECT_FALSE(SaveFileToJson(junk, &error));
    EXPECT_NE(error.find("not a player record"), std::string::npos);
}

}  // namespace

namespace {

// A name from another tool may hold bytes that are no UTF-8: the dump shows them replaced.
TEST(SaveJson, TextThatIsNoUtf8PrintsWithReplacementCharacters) {
    PlayerModel player = sample::FullPlayer();
    // 0xff can never occur in UTF-8 and 0xc3 opens a two-byte sequence that has no second byte
    // here, so two replacement characters are expected.
    player.playerName = std::string("Ra\xff\xc3", 4);
    // Two bytes of an unfinished three-byte sequence count as one bad run, hence a single
    // replacement character.
    player.country = std::string("\xe2\x82", 2);
    std::string error;
    const auto text = SaveFileToJsonText(WriteSaveStream(player), &error);
    ASSERT_TRUE(text) << error;
    EXPECT_NE(text->find("\"playerName\": \"Ra\xef\xbf\xbd\xef\xbf\xbd\""), std::string::npos)
        << *text;
    EXPECT_NE(text->find("\"country\": \"\xef\xbf\xbd\""), std::string::npos);
    EXPECT_TRUE(nlohmann::json::parse(*text).contains("PlayerModel"));
}

}  // namespace
