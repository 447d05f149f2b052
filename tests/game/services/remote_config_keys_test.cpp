/*
 * Pins how RemoteConfigKeys moves settings between a RemoteConfig record and the remote service.
 * Defaults turns a record into an ordered list of keys and values to register; Copy reads fetched
 * values back into a record, leaves a field alone when its value cannot be used, and adds a line
 * to the problem list for it. The tests check the order, the conversion by field kind and a full
 * round trip.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/services/remote_config_keys.h"
#include "platform/services/service_fakes.h"

namespace {

using engine::RemoteValue;
using Tolvane::RemoteConfigKeys;

TEST(RemoteConfigKeysTest, TwentySevenDefaultsInRegistrationOrder) {
    RemoteConfig record;
    record.DurationBetweenAds = 12.5f;
    const auto defaults = RemoteConfigKeys::Defaults(record);
    ASSERT_EQ(defaults.size(), 27u);
    EXPECT_EQ(defaults.front().first, "Version");
    EXPECT_EQ(defaults.front().second.AsString(), "1.0");
    EXPECT_EQ(defaults[9].first, "TimeLoadBanner");
    EXPECT_EQ(defaults[20].first, "DurationBetweenAds");
    // 12.5 is exact in both float and double, so the widened value can be compared with plain
    // equality.
    EXPECT_EQ(defaults[20].second.AsDouble(), 12.5);
    EXPECT_EQ(defaults.back().first, "DecreaseSpeed");
    EXPECT_EQ(defaults.back().second.AsDouble(), -20.0);
}

// Each remote value against the field it lands in; nullopt: the field keeps its value.
TEST(RemoteConfigKeysTest, CopyTakesEachKeyByItsKindAndKeepsWhatItCannotRead) {
    // Exactly one of the three member pointers is set in each row; it says which field to read
    // back and of what kind.
    struct Case {
        const char* key;
        const char* text;
        float RemoteConfig::*fraction = nullptr;
        int32_t RemoteConfig::*integer = nullptr;
        bool RemoteConfig::*boolean = nullptr;
        std::optional<double> expected;  // the field's value after the copy
    };
    // Numbers beyond a float, such as 1e300, are refused, but whole-number fields are clamped:
    // 99999999999 becomes INT32_MAX. A fraction such as 12.5 is refused there and BannerSize stays
    // 240. Keys are case-sensitive.
    const Case cases[] = {
        {"DurationBetweenAds", "30", &RemoteConfig::DurationBetweenAds, nullptr, nullptr, 30.0},
        {"DurationBetweenAds", "12.5", &RemoteConfig::DurationBetweenAds, nullptr, nullptr, 12.5},
        {"DurationBetweenAds", "NaN", &RemoteConfig::DurationBetweenAds, nullptr, nullptr, 7.0},
        {"DurationBetweenAds", "1e300", &RemoteConfig::DurationBetweenAds, nullptr, nullptr, 7.0},
        {"decreaseSpeed", "-35", &RemoteConfig::DecreaseSpeed, nullptr, nullptr, -35.0},
        {"DecreaseSpeed", "-35", &RemoteConfig::DecreaseSpeed, nullptr, nullptr, -20.0},
        {"TimeLoadBanner", "99", &RemoteConfig::TimeLoadBanner, nullptr, nullptr, 30.0},
        {"BannerSize", "300", nullptr, &RemoteConfig::BannerSize, nullptr, 300.0},
        {"BannerSize", "99999999999", nullptr, &RemoteConfig::BannerSize, nullptr, INT32_MAX},
        {"BannerSize", "-1e30", nullptr, &RemoteConfig::BannerSize, nullptr, INT32_MIN},
        {"BannerSize", "12.5", nullptr, &RemoteConfig::BannerSize, nullptr, 240.0},
        {"BannerSize", "big", nullptr, &RemoteConfig::BannerSize, nullptr, 240.0},
        {"ShowInter", "false", nullptr, nullptr, &RemoteConfig::ShowInter, 0.0},
        {"ShowInter", "maybe", nullptr, nullptr, &RemoteConfig::ShowInter, 1.0},
    };
    for (const Case& c : cases) {
        engine::ScriptedRemoteSettings settings;
        settings.remoteValues[c.key] = RemoteValue(c.text);
        settings.CompleteFetch();
        RemoteConfig record;
        // 7 matches none of the remote values, so the NaN and 1e300 rows can tell a kept field
        // from a written one.
        record.DurationBetweenAds = 7.0f;
        std::vector<std::string> problems;
        RemoteConfigKeys::Copy(settings, record, problems);
        // A double holds each int32_t and float exactly, so one comparison serves the three kinds.
        double actual = 0.0;
        if (c.fraction) actual = record.*c.fraction;
        if (c.integer) actual = record.*c.integer;
        if (c.boolean) actual = record.*c.boolean ? 1.0 : 0.0;
        EXPECT_EQ(actual, *c.expected) << c.key << " = " << c.text;
        // Every key without a value is reported; so is one the field cannot take.
        EXPECT_GE(problems.size(), 25u) << c.key << " = " << c.text;
    }
}

TEST(RemoteConfigKeysTest, AllKeysPresentCopyWithoutComplaint) {
    engine::ScriptedRemoteSettings settings;
    RemoteConfig source;
    for (auto& [key, value] : RemoteConfigKeys::Defaults(source))
        settings.remoteValues[key] = value;
    // Copy looks up this spelling, which Defaults does not register, so it is added by hand;
    // without it a problem would be reported.
    settings.remoteValues["decreaseSpeed"] = RemoteValue("-20");
    settings.CompleteFetch();
    RemoteConfig record;
    // Made different from the source, so the equality below shows that values were really copied.
    record.ShowInter = false;
    std::vector<std::string> problems;
    RemoteConfigKeys::Copy(settings, record, problems);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(record, source);
}

}  // namespace
