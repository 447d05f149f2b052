/*
 * Checks how remote settings are read from JSON text and served to the game. The first tests work
 * on plain text: one value read as different types, then whole answers that are refused or
 * accepted. The fixture tests go through a real file in a temp folder, where defaults are set, a
 * fetch runs on the service's worker, and lookups afterwards see fetched values laid over the
 * defaults. A failed fetch has to leave the defaults readable and a message in the log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>

#include "platform/core/log.h"
#include "platform/services/file_remote_settings.h"

namespace {

using engine::RemoteValue;

// Each reading is judged separately, and one that the text cannot give exactly is nullopt rather
// than a nearby value. So 12.5 is a number but no integer, and 30 is no boolean although 1 and 0
// are. 9223372036854775808 is one more than int64_t can hold, so only the double reading exists,
// while 1e999 is too large even for a double.
TEST(RemoteValueTest, ReadingsTakeOnlyWhatTheTextHolds) {
    struct Case {
        const char* text;
        std::optional<bool> boolean;
        std::optional<double> number;
        std::optional<int64_t> integer;
    };
    const Case cases[] = {
        {"true", true, std::nullopt, std::nullopt},
        {"FALSE", false, std::nullopt, std::nullopt},
        {"1", true, 1.0, 1},
        {"0", false, 0.0, 0},
        {"", false, std::nullopt, std::nullopt},
        {" 30 ", std::nullopt, 30.0, 30},
        {"12.5", std::nullopt, 12.5, std::nullopt},
        {"-20", std::nullopt, -20.0, -20},
        {"9223372036854775808", std::nullopt, 9223372036854775808.0, std::nullopt},
        {"NaN", std::nullopt, std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt, std::nullopt},
        {"maybe", std::nullopt, std::nullopt, std::nullopt},
        {"{\"a\":1}", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const RemoteValue value(c.text);
        EXPECT_EQ(value.AsBool(), c.boolean) << c.text;
        EXPECT_EQ(value.AsDouble(), c.number) << c.text;
        EXPECT_EQ(value.AsLong(), c.integer) << c.text;
        EXPECT_EQ(value.AsString(), c.text);
    }
}

// The object around the brackets is a level too, so the text is depth + 1 levels deep.
std::string Nested(int depth) {
    return "{\"a\": " + std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']') + "}";
}

// A hostile answer is refused with its reason, never built deep or read past its end.
TEST(FileRemoteSettingsParse, AnswersThatCannotBeTrustedAreRefused) {
    // Counts from 0 to 1000 inclusive, which makes 1001 keys, one over the limit.
    std::string manyKeys = "{";
    for (int i = 0; i <= 1000; ++i) manyKeys += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    manyKeys += "}";
    struct Case {
        std::string text;
        const char* error;
    };
    // Nested(32) is the nearest refusal at 33 levels, and Nested(100000) would exhaust the stack
    // of a parser that recursed into each bracket. The text with the NUL needs its length of 39
    // spelled out, as a string built from the bare literal would end at offset 20 and look like a
    // complete object.
    const Case cases[] = {
        {Nested(100000), "nested deeper than 32 levels"},
        {Nested(32), "nested deeper than 32 levels"},
        {std::string("{\"ShowInter\": false}\0{\"ShowInter\": true", 39),
         "a NUL byte at offset 20"},
        {"[1, 2]", "not a JSON object"},
        {"42", "not a JSON object"},
        {"{\"a\": 1e999}", "number overflow"},
        {manyKeys, "more than 1000 keys"},
        {"{\"a\": 1} trailing", "not valid JSON"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Only the first 40 characters go into a failure message, because the deepest case is over
        // 200000 characters long.
        EXPECT_FALSE(engine::FileRemoteSettings::Parse(c.text, error)) << c.text.substr(0, 40);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(FileRemoteSettingsParse, MembersKeepTheirTextAndNestedOnesReadAsNothing) {
    std::string error;
    // Nested(30) is 31 levels by itself and sits inside the outer object, so this answer is
    // exactly 32 levels deep and still accepted.
    const auto values = engine::FileRemoteSettings::Parse(
        "{\"Version\": \"2.1\", \"Wait\": 12.50, \"Big\": 18446744073709551615, \"On\": true,"
        " \"None\": null, \"Deep\": " +
            Nested(30) + ", \"Version\": \"2.2\"}",
        error);
    ASSERT_TRUE(values) << error;
    EXPECT_EQ(values->at("Version").AsString(), "2.2");  // the last of a repeated key
    EXPECT_EQ(values->at("Wait").AsString(), "12.50");
    // This is the largest unsigned 64-bit number: neither int64_t nor a double holds it exactly,
    // so it survives only because the source text is kept.
    EXPECT_EQ(values->at("Big").AsString(), "18446744073709551615");
    EXPECT_EQ(values->at("On").AsBool(), true);
    EXPECT_EQ(values->at("None").AsString(), "null");
    const RemoteValue& deep = values->at("Deep");
    EXPECT_TRUE(deep.structured());
    EXPECT_EQ(deep.AsBool(), std::nullopt);
    EXPECT_EQ(deep.AsDouble(), std::nullopt);
    EXPECT_EQ(deep.AsLong(), std::nullopt);
    // Seven members were given, but the repeated key counts once.
    EXPECT_EQ(values->size(), 6u);
}

class FileRemoteSettingsTest : public testing::Test {
protected:
    FileRemoteSettingsTest() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mc-remote-XXXXXX").string();
        // mkdtemp replaces the X characters inside pattern itself, so pattern is the real folder
        // name once the call succeeds.
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~FileRemoteSettingsTest() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path File() const { return folder_ / "remote_settings.json"; }
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // fetch can start.
    void Write(const std::string& text) const { std::ofstream(File()) << text; }

    // Fetches on the service's worker and waits for the answer.
    engine::RemoteFetchResult Fetch(engine::FileRemoteSettings& settings) {
        // The callback must run exactly once: without it get() would wait forever, and a second
        // set_value would throw.
        std::promise<engine::RemoteFetchResult> answer;
        settings.FetchAndActivate(
            [&](const engine::RemoteFetchResult& result) { answer.set_value(result); });
        return answer.get_future().get();
    }

    std::filesystem::path folder_;
    engine::LogCapture log_;
};

TEST_F(FileRemoteSettingsTest, FetchedKeysOverTheDefaults) {
    Write(R"({"DurationBetweenAds": 30, "ShowInter": false, "Version": "2.1"})");
    engine::FileRemoteSettings settings(File());
    // ShowInter is in both sources and must change from true to false with the fetch,
    // TimeLoadBanner is only a default and must stay, and a key in neither source gives no value.
    settings.SetDefaults(
        {{"ShowInter", RemoteValue("true")}, {"TimeLoadBanner", RemoteValue("30")}});
    EXPECT_EQ(settings.GetValue("ShowInter")->AsBool(), true);  // before the fetch

    EXPECT_EQ(Fetch(settings).status, engine::RemoteFetchStatus::Success);
    EXPECT_EQ(settings.GetValue("DurationBetweenAds")->AsDouble(), 30.0);
    EXPECT_EQ(settings.GetValue("ShowInter")->AsBool(), false);
    EXPECT_EQ(settings.GetValue("Version")->AsString(), "2.1");
    EXPECT_EQ(settings.GetValue("TimeLoadBanner")->AsLong(), 30);  // default stays
    EXPECT_FALSE(settings.GetValue("decreaseSpeed"));
}

TEST_F(FileRemoteSettingsTest, AMissingOrDamagedFileIsAFailedFetch) {
    for (const char* text : {"", "{not json", "[1, 2]", "42"}) {
        engine::FileRemoteSettings settings(File());
        // Written only when the entry has text; otherwise the fetch runs against whatever the
        // folder holds.
        if (*text) Write(text);
        settings.SetDefaults({{"ShowInter", RemoteValue("true")}});
        const engine::RemoteFetchResult result = Fetch(settings);
        EXPECT_EQ(result.status, engine::RemoteFetchStatus::Failure) << text;
        EXPECT_EQ(result.reason, engine::RemoteFailureReason::Error) << text;
        EXPECT_EQ(settings.GetValue("ShowInter")->AsBool(), true) << text;
        EXPECT_TRUE(log_.Contains("[RemoteSettings] ")) << text;
        // The capture lives as long as the fixture, so without this a message from one case would
        // satisfy the check of the next.
        log_.Clear();
    }
}

}  // namespace
