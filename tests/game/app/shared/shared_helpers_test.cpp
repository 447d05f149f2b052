/*
 * Checks the small shared helpers that need no scene: time and distance text, shuffling and random
 * picks, enum parsing, colour codes, random names and CSV splitting. Where chance is involved the
 * tests pass in a seeded Random, so results repeat from run to run. Invalid input is part of the
 * contract here, with NaN, negative times, empty pools and oversized requests each having a fixed
 * outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "game/app/shared/color_extend.h"
#include "game/app/shared/helper_csv.h"
#include "game/app/shared/helpers.h"
#include "game/app/shared/utils.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"

using engine::Color;
using engine::Random;
using engine::TimeSpan;

namespace {

TEST(HelpersTest, TimeFormats) {
    struct Case {
        float seconds;
        const char* full;
        const char* short_;
    };
    // Fractions are cut, not rounded: 59.999 gives "00:59.99" and never reaches a full minute.
    // Minutes do not roll over into hours, so 6000.5 seconds is 100 minutes and 0.50 seconds.
    // Negative and NaN times read as zero.
    for (const Case& c : {Case{0.0f, "00:00.00", "00:00"}, Case{83.456f, "01:23.45", "01:23"},
                          Case{59.999f, "00:59.99", "00:59"}, Case{3600.0f, "60:00.00", "60:00"},
                          Case{-5.0f, "00:00.00", "00:00"}, Case{6000.5f, "100:00.50", "100:00"},
                          Case{605.25f, "10:05.25", "10:05"},
                          Case{std::numeric_limits<float>::quiet_NaN(), "00:00.00", "00:00"}}) {
        EXPECT_EQ(Helpers::FormatSeconds(c.seconds), c.full) << c.seconds;
        EXPECT_EQ(Helpers::FormatSecondsUI(c.seconds), c.short_) << c.seconds;
    }
    const TimeSpan span =
        TimeSpan::FromHours(26) + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(9);
    // The span is 26:05:09. The first format shows total hours, 26, while the second drops whole
    // days, so 26 - 24 leaves 02.
    EXPECT_EQ(Helpers::FormatTimeSpanToHour(span), "26:05:09");
    EXPECT_EQ(Helpers::FormatTimeSpanToMinute(span), "02:05:09");
    EXPECT_EQ(Helpers::FormatDistance(3.14159f), "03.14km");
    EXPECT_EQ(Helpers::ToInt('7'), 7);
}

TEST(HelpersTest, ShuffleIsOneMaterialisedPermutation) {
    Random random(7);
    const std::vector<int> cards{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const auto order = Helpers::Shuffle(cards, random);
    auto sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // Sorting the shuffled copy back into the input proves that no card was lost or doubled.
    EXPECT_EQ(sorted, cards);
    // The same seed deals the same order.
    Random again(7);
    EXPECT_EQ(Helpers::Shuffle(cards, again), order);
}

TEST(HelpersTest, PickRandom) {
    Random random(3);
    const std::vector<int> pool{1, 2, 3, 4};
    const auto three = Helpers::PickRandom(pool, 3, random);
    EXPECT_EQ(three.size(), 3u);
    // A set drops duplicates, so three entries left in it mean three different picks.
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    // Asking for more than the pool holds gives the whole pool, 4 of the 10 wanted. Only the
    // single-pick overload below throws on an empty pool.
    EXPECT_EQ(Helpers::PickRandom(pool, 10, random).size(), 4u);
    EXPECT_THROW(Helpers::PickRandom(std::vector<int>{}, random), std::invalid_argument);
}

enum class Flavour { Vanilla, Mint };
}  // namespace

// A specialisation has to be declared in a namespace that encloses the primary template, so the
// unnamed namespace is closed around it and reopened afterwards. ParseEnum<Flavour> needs these
// names.
template <>
struct EnumNames<Flavour> {
    static constexpr EnumEntry<Flavour> entries[] = {{Flavour::Vanilla, "Vanilla"},
                                                     {Flavour::Mint, "Mint"}};
};

namespace {

TEST(HelpersTest, ParseEnumIgnoresCaseAndRejectsUnknownNames) {
    EXPECT_EQ(Helpers::ParseEnum<Flavour>("mINT"), Flavour::Mint);
    EXPECT_THROW(Helpers::ParseEnum<Flavour>("Lemon"), std::invalid_argument);
}

TEST(ColorExtendTest, HexCodesTagsAndAlpha) {
    // The second argument sets the alpha digits on a 0 to 255 scale and the colour's own alpha of
    // 1 is not used: 255 gives FF, 0 gives 00. Half of 255 is 127.5, which becomes 80 in hex.
    EXPECT_EQ(ColorExtend::ConverterColor(Color(1, 0, 0.5f, 1), 255.0f), "FF0080FF");
    EXPECT_EQ(ColorExtend::ConverterColor(Color(0, 1, 0, 1), 0.0f), "00FF0000");
    EXPECT_EQ(ColorExtend::ConvertStringColor("Win", Color(1, 1, 1, 1)),
              "<color=#FFFFFFFF>Win</color>");
    // The argument type chooses the scale. An int runs to 255, so 51 gives 51 / 255 = 0.2, while a
    // float is used as it is. In both, -1 means fully opaque.
    EXPECT_FLOAT_EQ(ColorExtend::SetAlpha(Color(1, 1, 1, 0.3f), -1).a, 1.0f);
    EXPECT_FLOAT_EQ(ColorExtend::SetAlpha(Color(1, 1, 1, 0.3f), -1.0f).a, 1.0f);
    EXPECT_FLOAT_EQ(ColorExtend::SetAlpha(Color(1, 1, 1, 1), 51).a, 0.2f);
    EXPECT_FLOAT_EQ(ColorExtend::SetAlpha(Color(0.5f, 1, 1, 1), 0.25f).r, 0.5f);
    engine::LogCapture capture;
    // A NaN channel cannot be converted, so an error is logged and a fixed code returned. That
    // code carries its own "#", and the tag built from it below must not show a second one.
    EXPECT_EQ(ColorExtend::ConverterColor(Color(NAN, 0, 0, 1), 255.0f), "#BE0A00");
    EXPECT_TRUE(capture.Contains("RGBConverter: "));
    EXPECT_EQ(ColorExtend::ConvertStringColor("x", Color(NAN, 0, 0, 1)),
              "<color=#BE0A00>x</color>");
}

TEST(UtilsTest, RandomNamesComeFromTheListWithoutRepeats) {
    // The name list is state shared through Utils, so it is put back to its start before the test
    // reads it.
    Utils::ResetNamesList();
    const auto& all = Utils::CurrentNamesList().names;
    ASSERT_FALSE(all.empty());
    Random random(11);
    const auto everyone = Utils::GetRandomNames(static_cast<int>(all.size()), random);
    // Multisets ignore order but count repeats, so this holds even if the list itself contains a
    // name twice.
    EXPECT_EQ(std::multiset<std::string>(everyone.begin(), everyone.end()),
              std::multiset<std::string>(all.begin(), all.end()));
    EXPECT_NE(std::find(all.begin(), all.end(), Utils::GetRandomName(random)), all.end());
    try {
        Utils::GetRandomNames(static_cast<int>(all.size()) + 1, random);
        FAIL() << "expected an error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Asking for more random names than there actually are!");
    }
}

TEST(HelperCsvTest, LinesFieldsAndGrid) {
    // A newline at the end opens one more, empty line.
    EXPECT_EQ(HelperCSV::SplitCsvToLines("a\nb\n"), (std::vector<std::string>{"a", "b", ""}));
    // Splitting a line strips the outer quotes but leaves doubled quotes inside as they are. The
    // grid below goes further and turns them into single ones.
    EXPECT_EQ(HelperCSV::SplitCsvLine("one,\"two, \"\"2\"\"\",three"),
              (std::vector<std::string>{"one", "two, \"\"2\"\"", "three"}));
    EXPECT_EQ(HelperCSV::SplitCsvLine("a,,c"), (std::vector<std::string>{"a", "", "c"}));
    const auto grid = HelperCSV::SplitCsvGrid("id,name\r\n1,\"Big \"\"Red\"\"\"\n2");
    ASSERT_EQ(grid.size(), 3u);     // two fields + 1
    ASSERT_EQ(grid[0].size(), 4u);  // three lines + 1
    EXPECT_EQ(grid[1][1], "Big \"Red\"");
    // The grid is indexed by column, then row. The last line holds only "2", so its second column
    // is filled with an empty string.
    EXPECT_EQ(grid[0][2], "2");
    EXPECT_EQ(grid[1][2], "");
}

}  // namespace
