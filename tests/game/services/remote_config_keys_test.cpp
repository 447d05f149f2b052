/*
 * Checks both directions of the remote settings table: Defaults turns a RemoteConfig into an
 * ordered list of keys and values, and Copy writes fetched values back into a record. Copy never
 * fails as a whole: a value it cannot use leaves the field alone or is clamped, and a line
 * starting with the key is added to the problems. The tests complete a scripted fetch before
 * copying, then look at both the record and those lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "game/services/remote_config_keys.h"
#include "platform/services/service_fakes.h"

namespace {

using engine::RemoteValue;
using Tolvane::RemoteConfigKeys;

TEST(RemoteConfigKeysTest, TwentySevenDefaultsInRegistrationOrder) {
    RemoteConfig record;
    // A value unlike the others shows that the list is built from the record passed in: it must
    // come back at index 20.
    record.DurationBetweenAds = 12.5f;
    const auto defaults = RemoteConfigKeys::Defaults(record);
    ASSERT_EQ(defaults.size(), 27u);
    EXPECT_EQ(defaults.front().first, "Version");
    EXPECT_EQ(defaults.front().second.AsString(), "1.0");
    EXPECT_EQ(defaults[9].first, "TimeLoadBanner");
    EXPECT_EQ(defaults[20].first, "DurationBetweenAds");
    EXPECT_EQ(defaults[20].second.AsDouble(), 12.5);
    EXPECT_EQ(defaults.back().first, "DecreaseSpeed");
    EXPECT_EQ(defaults.back().second.AsDouble(), -20.0);
}

// Problems that begin with `start`.
size_t ProblemsAbout(const std::vector<std::string>& problems, const std::string& start) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    return static_cast<size_t>(std::count_if(
        problems.begin(), problems.end(), [&](const auto& p) { return p.rfind(start, 0) == 0; }));
}

// Each remote value against the field it lands in; nullopt: the field keeps its value. A value
// the field cannot take, or takes only clamped, is named in a problem line.
TEST(RemoteConfigKeysTest, CopyTakesEachKeyByItsKindAndKeepsWhatItCannotRead) {
    // A case sets one of the three member pointers, which selects both the field to read and its
    // kind. The result is compared as a double, with true as 1.0 and false as 0.0.
    struct Case {
        const char* key;
        const char* text;
        float RemoteConfig::*fraction = nullptr;
        int32_t RemoteConfig::*integer = nullptr;
        bool RemoteConfig::*boolean = nullptr;
        std::optional<double> expected;  // the field's value after the copy
        const char* problem = nullptr;   // the line about this key; none when null
    };
    // The 7.0 is what the record holds before the copy, so it marks a refused value; 240 and -20
    // are the untouched defaults. "1e300" is refused because it does not fit a float. Whole
    // numbers beyond 32 bits are clamped instead, so 99999999999 becomes 2147483647. The speed is
    // read under "decreaseSpeed", and the capitalised key changes nothing.
    const Case cases[] = {
        {"DurationBetweenAds", "30", &RemoteConfig::DurationBetweenAds, nullptr, nullptr, 30.0},
        {"DurationBetweenAds", "12.5", &RemoteConfig::DurationBetweenAds, nullptr, nullptr, 12.5},
        {"DurationBetweenAds", "NaN", &RemoteConfig::DurationBetweenAds, nullptr, nullptr, 7.0,
         "DurationBetweenAds: not a number"},
        {"DurationBetweenAds", "1e300", &RemoteConfig::DurationBetweenAds, nullptr, nullptr, 7.0,
         "DurationBetweenAds: not a number"},
        {"decreaseSpeed", "-35", &RemoteConfig::DecreaseSpeed, nullptr, nullptr, -35.0},
        {"DecreaseSpeed", "-35", &RemoteConfig::DecreaseSpeed, nullptr, nullptr, -20.0},
        {"TimeLoadBanner", "99", &RemoteConfig::TimeLoadBanner, nullptr, nullptr, 30.0},
        {"BannerSize", "300", nullptr, &RemoteConfig::BannerSize, nullptr, 300.0},
        {"BannerSize", "99999999999", nullptr, &RemoteConfig::BannerSize, nullptr, INT32_MAX,
         "BannerSize: beyond 32 bits, taken as 2147483647"},
        {"BannerSize", "-1e30", nullptr, &RemoteConfig::BannerSize, nullptr, INT32_MIN,
         "BannerSize: beyond 32 bits, taken as -2147483648"},
        {"BannerSize", "12.5", nullptr, &RemoteConfig::BannerSize, nullptr, 240.0,
         "BannerSize: not a whole number"},
        {"BannerSize", "big", nullptr, &RemoteConfig::BannerSize, nullptr, 240.0,
         "BannerSize: not a whole number"},
        {"ShowInter", "false", nullptr, nullptr, &RemoteConfig::ShowInter, 0.0},
        {"ShowInter", "maybe", nullptr, nullptr, &RemoteConfig::ShowInter, 1.0,
         "ShowInter: not a boolean"},
    };
    for (const Case& c : cases) {
        // Fresh settings and a fresh record keep one case's value from counting as present in the
        // next.
        engine::ScriptedRemoteSettings settings;
        settings.remoteValues[c.key] = RemoteValue(c.text);
        settings.CompleteFetch();
        RemoteConfig record;
        record.DurationBetweenAds = 7.0f;
        std::vector<std::string> problems;
        RemoteConfigKeys::Copy(settings, record, problems);
        double actual = 0.0;
        if (c.fraction) actual = record.*c.fraction;
        if (c.integer) actual = record.*c.integer;
        if (c.boolean) actual = record.*c.boolean ? 1.0 : 0.0;
        EXPECT_EQ(actual, *c.expected) << c.key << " = " << c.text;
        if (c.problem)
            EXPECT_EQ(ProblemsAbout(problems, c.problem), 1u) << c.key << " = " << c.text;
        else
            EXPECT_EQ(ProblemsAbout(problems, std::string(c.key) + ":"), 0u)
                << c.key << " = " << c.text;
        // Every other key without a value is reported, but for "decreaseSpeed", which no
        // default stands for.
        EXPECT_EQ(ProblemsAbout(problems, "decreaseSpeed:"), 0u) << c.key << " = " << c.text;
        // Of the 27 default keys, "TimeLoadBanner" and "DecreaseSpeed" are not copied under those
        // names and one more may have a value here, which leaves at least 24 to be reported as
        // missing.
        EXPECT_GE(problems.size(), 24u) << c.key << " = " << c.text;
    }
}

// Texts are copied into the player record, which a save of more than 4 MB could not bring
// back: a text over the cap, or one that is not a text, leaves the record's own.
TEST(RemoteConfigKeysTest, TextsTheRecordCannotKeepLeaveItsOwn) {
    struct Case {
        RemoteValue value;
        std::string expected;
        const char* problem;  // none when null
    };
    // Exactly at the cap, 1024 bytes, the text is still taken; one byte more and the record keeps
    // "1.0".
    const std::string atCap(RemoteConfigKeys::kMaxTextBytes, '7');
    const Case cases[] = {
        {RemoteValue("2.1"), "2.1", nullptr},
        {RemoteValue(atCap), atCap, nullptr},
        {RemoteValue(atCap + "7"), "1.0", "Version: longer than 1024 bytes, kept the current one"},
        {RemoteValue(std::string(3 << 20, 'v')), "1.0", "Version: longer than 1024 bytes"},
        {RemoteValue::Structured(), "1.0", "Version: not a text, kept the current one"},
    };
    for (const Case& c : cases) {
        engine::ScriptedRemoteSettings settings;
        settings.remoteValues["Version"] = c.value;
        settings.CompleteFetch();
        RemoteConfig record;
        std::vector<std::string> problems;
        RemoteConfigKeys::Copy(settings, record, problems);
        // Version is optional. If the copy emptied it, this would give an empty text, which
        // matches none of the cases.
        EXPECT_EQ(record.Version.value_or(""), c.expected) << c.expected.size();
        // Where no problem is expected, the search widens to "Version:", so a complaint of any
        // wording about that key fails the case.
        EXPECT_EQ(ProblemsAbout(problems, c.problem ? c.problem : "Version:"), c.problem ? 1u : 0u)
            << c.expected.size();
    }
}

TEST(RemoteConfigKeysTest, AllKeysPresentCopyWithoutComplaint) {
    engine::ScriptedRemoteSettings settings;
    RemoteConfig source;
    for (auto& [key, value] : RemoteConfigKeys::Defaults(source))
        settings.remoteValues[key] = value;
    // Defaults has no entry with this spelling, so it is added by hand. It equals the record's own
    // -20, which keeps the final comparison with source valid.
    settings.remoteValues["decreaseSpeed"] = RemoteValue("-20");
    settings.CompleteFetch();
    RemoteConfig record;
    // Without this difference the record would equal source before the copy, and the last check
    // would prove nothing.
    record.ShowInter = false;
    std::vector<std::string> problems;
    RemoteConfigKeys::Copy(settings, record, problems);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(record, source);
}

}  // namespace
