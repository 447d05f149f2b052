/*
 * Pins the exact text that number, date and composite formatting produce, as tables of calls and
 * expected strings. Format fills the holes of a pattern and ToString formats one value. Custom
 * patterns and standard specifiers round by different rules, so each has its own test. Bad
 * patterns and unknown specifiers still give text and leave a warning, which the tests read
 * through a LogCapture created before the calls.
 */
#include "platform/core/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/log.h"

namespace engine {
namespace {

// The result is owned because the call returns a temporary; the expected text may be a view, since
// literals last for the whole program.
struct TextCase {
    std::string actual;
    std::string_view expected;
};

// The calls in the list have all run before the first comparison, and a mismatch does not stop the
// remaining ones.
void ExpectAll(std::initializer_list<TextCase> cases) {
    int row = 0;
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << "row " << row++;
}

TEST(FormatTest, CompositePatternsOfTheGame) {
    // Zeros set a least number of digits and never cut the whole part: 3.14159 becomes 03.14,
    // while 123.456 keeps its three digits and becomes 123.46.
    ExpectAll({
        {Format("{0:00}:{1:00}.{2:00}", 1, 23, 45), "01:23.45"},
        {Format("Player{0:00000}", 42), "Player00042"},
        {Format("Player{0:00000}", 99998), "Player99998"},
        {Format("{0:00.00}km", 3.14159f), "03.14km"},
        {Format("{0:00.00}km", 123.456f), "123.46km"},
        {Format("{0:00}d {1:00}h{2:00}m", 3, 4, 5), "03d 04h05m"},
        {Format("{0:00}:{1:00}:{2:00}", 26, 3, 9), "26:03:09"},
        {Format("{0}/{1}", 3, 10), "3/10"},
        {Format("{0}h{1}m{2}s", 1, 2, 3), "1h2m3s"},
        {Format("Level_{0:00}_{1:00}", 3, 2), "Level_03_02"},
        {Format("Level_{0:000}_revive_{1}", 7, 2), "Level_007_revive_2"},
        {Format("Level_{0}_select", 2), "Level_2_select"},
    });
}

TEST(FormatTest, CompositeEscapesAlignmentAndArgumentKinds) {
    // Doubled braces stand for one. A positive width pads on the left, a negative one on the
    // right, and width counts characters, not bytes: é takes two bytes in UTF-8 yet gets three
    // spaces in a field of four. A second section after the semicolon replaces the minus sign with
    // its own text.
    ExpectAll({
        {Format("{{{0}}}", 5), "{5}"},
        {Format("[{0,5}]", 42), "[   42]"},
        {Format("[{0,-5}]", 42), "[42   ]"},
        {Format("[{0,4}]", "é"), "[   é]"},
        {Format("{0} {0} {1}", "a", std::string("b")), "a a b"},
        {Format("{0}", 9'000'000'000LL), "9000000000"},
        {Format("{0}", 0.1), "0.1"},
        {Format("{0:yyyy-MM-dd}", DateTime(2024, 6, 8)), "2024-06-08"},
        {Format("{0:#,##0;(#,##0)}", -1234), "(1,234)"},
        {Format("no holes"), "no holes"},
    });
}

TEST(FormatTest, MalformedPatternsKeepTheirTextAndLogOnce) {
    LogCapture log;
    // A hole that cannot be filled stays as written, while good holes around it are still filled:
    // with one argument, {0:00}{1} gives 07{1}.
    ExpectAll({
        {Format("{0", 1), "{0"},
        {Format("{x}", 1), "{x}"},
        {Format("a{5}b", 1), "a{5}b"},
        {Format("{0:00}{1}", 7), "07{1}"},
        {Format("a}b"), "a}b"},
        {Format("{0,x}", 1), "{0,x}"},
        {Format("{0:0{0}", 1), "{0:0{0}"},
        {Format("{}"), "{}"},
    });
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "a{5}b"));
    // Emptying the capture shows that the repeat below logs nothing new, though it returns the
    // same text.
    log.Clear();
    EXPECT_EQ(Format("a{5}b", 1), "a{5}b");
    EXPECT_FALSE(log.Contains("a{5}b"));
}

// A float's general text keeps 7 significant digits; "R", and a double's general text, are the
// shortest that reads back.
TEST(FormatTest, GeneralFormatKeepsSevenDigitsOfAFloatAndRoundTripKeepsThemAll) {
    // The float nearest to 123456789 is 123456792. Seven digits give 1.234568E+08, while the
    // shortest text that reads back needs only 12345679 and is filled up with a zero. The smallest
    // integers are written as a subtraction because their positive digits do not fit the type.
    ExpectAll({
        {ToString(0.1f), "0.1"},
        {ToString(1.0f / 3.0f), "0.3333333"},
        {ToString(1.0f / 3.0f, "R"), "0.33333334"},
        {ToString(2000.0f / 1609.0f), "1.243008"},
        {ToString(2000.0f / 1609.0f, "R"), "1.2430081"},
        {ToString(12.5f), "12.5"},
        {ToString(-60.0f), "-60"},
        {ToString(1e-05f), "1E-05"},
        {ToString(0.0001f), "0.0001"},
        {ToString(123456789.0f), "1.234568E+08"},
        {ToString(123456789.0f, "R"), "123456790"},
        {ToString(1e9f), "1E+09"},
        {ToString(3.4028235e38f), "3.402823E+38"},
        {ToString(3.4028235e38f, "R"), "3.4028235E+38"},
        {ToString(0.0f), "0"},
        {ToString(-0.0f), "-0"},
        {ToString(std::numeric_limits<float>::quiet_NaN()), "NaN"},
        {ToString(std::numeric_limits<float>::infinity()), "Infinity"},
        {ToString(-std::numeric_limits<double>::infinity()), "-Infinity"},
        {ToString(0.1 + 0.2), "0.30000000000000004"},
        {ToString(1e16), "10000000000000000"},
        {ToString(1e17), "1E+17"},
        {ToString(1.5e-7), "1.5E-07"},
        {ToString(42), "42"},
        {ToString(-2147483647 - 1), "-2147483648"},
        {ToString(int64_t{-9'223'372'036'854'775'807} - 1), "-9223372036854775808"},
        {ToString(2.5f, "R"), "2.5"},
        {ToString(1e-05f, "g"), "1e-05"},
    });
}

TEST(FormatTest, CustomFormatsRoundTheirDigitsHalfAwayFromZero) {
    // Ties move away from zero, so 2.5 gives 3 and -2.5 gives -3. A value that rounds to zero,
    // such as -0.001, takes the third section when there is one; without sections the sign stays,
    // as in -0. A comma after the last digit place divides by a thousand: 1500 becomes 1.5 and
    // then 2. A # prints no digit for a bare zero, so 0.125 starts with the point.
    ExpectAll({
        {ToString(12.5f, "#0"), "13"},
        {ToString(-0.4f, "#0"), "-0"},
        {ToString(0.5f, "0"), "1"},
        {ToString(2.5f, "0"), "3"},
        {ToString(-2.5f, "0"), "-3"},
        {ToString(3.14159f, "00.00"), "03.14"},
        {ToString(2.675, "0.00"), "2.68"},  // 15 digits first: 2.67500000000000
        {ToString(1234.5678f, "#,##0.00"), "1,234.57"},
        {ToString(1234567.0f, "#,##0"), "1,234,567"},
        {ToString(0.125f, "#.##"), ".13"},
        {ToString(5.0f, "#.##"), "5"},
        {ToString(5.5f, "0.0"), "5.5"},
        {ToString(0.0f, "0.0"), "0.0"},
        {ToString(-1.5f, "0.0;(0.0)"), "(1.5)"},
        {ToString(0.0f, "0;-0;zero"), "zero"},
        {ToString(-0.001f, "0.0;-0.0;zero"), "zero"},
        {ToString(0.25f, "0%"), "25%"},
        {ToString(12345.0, "0.00E+00"), "1.23E+04"},
        {ToString(0.00012f, "0.0e0"), "1.2e-4"},
        {ToString(7, "000"), "007"},
        {ToString(1234, "#,##0"), "1,234"},
        {ToString(0, "#,##0"), "0"},
        {ToString(0, "#"), ""},
        {ToString(1500, "0,"), "2"},
        {ToString(1234567, "#,##0,,"), "1"},
        {ToString(5, "'#'0"), "#5"},
        {ToString(5, "\\#0"), "#5"},
        {ToString(42, "Score: 0 pts"), "Score: 42 pts"},
        {ToString(123456, "00"), "123456"},
    });
}

TEST(FormatTest, StandardFormatsRoundTheExactValueTiesToEven) {
    // Here an exact tie goes to the even digit: 2.5 gives 2, 3.5 gives 4 and 0.125 gives 0.12,
    // where a custom pattern gives .13. The stored value decides what a tie is: 0.05f lies
    // slightly above 0.05 and so rounds up to 0.1. D pads the digits without counting the sign,
    // and X shows a negative int as its 32-bit pattern. E writes three exponent digits, G two.
    ExpectAll({
        {ToString(1234567, "N0"), "1,234,567"},
        {ToString(1234.5, "N1"), "1,234.5"},
        {ToString(-1234.5f, "N"), "-1,234.50"},
        {ToString(3.14159f, "F2"), "3.14"},
        {ToString(2.5, "F0"), "2"},
        {ToString(3.5, "F0"), "4"},
        {ToString(0.125, "F2"), "0.12"},
        {ToString(1.005, "F2"), "1.00"},  // exactly 1.00499999999999989...
        {ToString(0.05f, "F1"), "0.1"},
        {ToString(-0.001, "F2"), "-0.00"},
        {ToString(7, "F1"), "7.0"},
        {ToString(5, "D2"), "05"},
        {ToString(-5, "D3"), "-005"},
        {ToString(255, "X"), "FF"},
        {ToString(255, "x4"), "00ff"},
        {ToString(-1, "X"), "FFFFFFFF"},
        {ToString(0.256f, "P1"), "25.6 %"},
        {ToString(1234.5678, "E3"), "1.235E+003"},
        {ToString(12345, "E2"), "1.23E+004"},
        {ToString(12345, "G3"), "1.23E+04"},
        {ToString(123456.0, "G3"), "1.23E+05"},
        {ToString(0.5, "G"), "0.5"},
        {ToString(100, "G"), "100"},
    });
}

TEST(FormatTest, UnknownSpecifiersFallBackToGeneralWithALogLine) {
    // Three ways to miss: a letter that does not exist, R on an integer, and D on a floating-point
    // value. Each falls back to the general text.
    LogCapture log;
    EXPECT_EQ(ToString(1.5f, "Q"), "1.5");
    EXPECT_EQ(ToString(3, "R"), "3");
    EXPECT_EQ(ToString(2.0, "D2"), "2");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Q\""));
}

TEST(FormatTest, DateFormatsUseInvariantNames) {
    // The UTC kind is what puts the Z at the end of the "o" form, and 123 ms fill its seven places
    // as 1230000.
    const DateTime time(2024, 6, 8, 13, 5, 9, 123, DateTimeKind::Utc);
    // Capital F drops trailing zeros, and the point too when no fraction is left: with no
    // milliseconds ss.FFF gives 09. A lone d is the short date, so the percent sign is needed to
    // get just the day number.
    ExpectAll({
        {ToString(time, "yyyy-MM-dd HH:mm:ss.fff"), "2024-06-08 13:05:09.123"},
        {ToString(time, ""), "06/08/2024 13:05:09"},
        {ToString(time, "d"), "06/08/2024"},
        {ToString(time, "ddd, dd MMM"), "Sat, 08 Jun"},
        {ToString(time, "dddd d MMMM yy"), "Saturday 8 June 24"},
        {ToString(time, "h:mm tt"), "1:05 PM"},
        {ToString(time, "s"), "2024-06-08T13:05:09"},
        {ToString(time, "o"), "2024-06-08T13:05:09.1230000Z"},
        {ToString(time, "'day' %d"), "day 8"},
        {ToString(DateTime(2024, 6, 8, 13, 5, 9), "ss.FFF"), "09"},
        {ToString(time, "ss.FFFF"), "09.123"},
    });
}

}  // namespace
}  // namespace engine
