/*
 * Implements durations and calendar dates as 64-bit counts of 100 ns ticks. Calendar fields are
 * checked and turned into ticks once, on construction, and are worked out again from the ticks
 * when asked for. Arithmetic goes through a few shared helpers that round to milliseconds and
 * clamp at the ends of the range instead of wrapping. Conversions between UTC and local time take
 * their offset from LocalUtcOffset, which asks the installed source or else the system's zone;
 * that source is the only mutable shared state and has its own mutex.
 */
#include "platform/core/date_time.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "platform/core/log.h"

namespace engine {
namespace {

constexpr int64_t MillisPerDay = 86'400'000;
// Days from 0001-01-01 up to, but not including, 10000-01-01: 9999 * 365 plus 2424 leap days.
constexpr int64_t DaysTo10000 = 3'652'059;
constexpr int64_t MaxMillis = DaysTo10000 * MillisPerDay;
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

// Days of the year before each month, with the year's length at the end. Entry m minus entry m - 1
// is the length of month m, counting months from 1.
constexpr std::array<int, 13> DaysToMonth365 = {0,   31,  59,  90,  120, 151, 181,
                                                212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366 = {0,   31,  60,  91,  121, 152, 182,
                                                213, 244, 274, 305, 335, 366};

struct DateParts {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// Peels off blocks of 400, 100, 4 and 1 years from the day number. Day 738,944 holds five 400-year
// blocks (8,459 left), no century, five 4-year blocks (1,154 left) and three years (59 left). That
// makes year 2024, a leap year, and 59 lies between 31 and 60 in its table: 29 February, day 60 of
// the year.
DateParts SplitDate(int64_t ticks) {
    int64_t n = ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = n / 146'097;
    n -= y400 * 146'097;
    int64_t y100 = n / 36'524;
    // The last day of a 400-year block divides to 4, since the fourth century is one day longer
    // than the others. Capping at 3 keeps that day in its own century; the cap on single years
    // does the same for 31 December of a leap year.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36'524;
    const int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    // The fourth year of a group is leap, except in the last group of a century that isn't the
    // fourth: 1900 gives y4 = 24 and y100 = 2, so it is common, while 2000 gives y100 = 3 and is
    // leap.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const auto& table = leap ? DaysToMonth366 : DaysToMonth365;
    int month = 1;
    while (n >= table[month]) ++month;
    return DateParts{static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1), month,
                     static_cast<int>(n - table[month - 1] + 1), static_cast<int>(n + 1)};
}

bool DateToTicks(int year, int month, int day, int64_t& ticks) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    const auto& table = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    if (day < 1 || day > table[month] - table[month - 1]) return false;
    const int64_t y = year - 1;
    // Whole years before this one, their leap days, then the days within the year. 1970-01-01
    // gives 718,685 + 492 - 19 + 4 = 719,162 days, which matches UnixEpochTicks.
    const int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
    ticks = days * TimeSpan::TicksPerDay;
    return true;
}

bool TimeToTicks(int hour, int minute, int second, int millisecond, int64_t& ticks) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999) {
        return false;
    }
    ticks = ((hour * 3600LL + minute * 60LL + second) * 1000 + millisecond) *
            TimeSpan::TicksPerMillisecond;
    return true;
}

int64_t MakeTicks(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    int64_t date = 0;
    int64_t time = 0;
    // The date is checked first, and one bad field discards the whole value: the result is tick 0,
    // not a partly valid date.
    if (!DateToTicks(year, month, day, date) ||
        !TimeToTicks(hour, minute, second, millisecond, time)) {
        char text[96];
        std::snprintf(text, sizeof text, "[DateTime] invalid date %d-%d-%d %d:%d:%d.%d", year,
                      month, day, hour, minute, second, millisecond);
        Log::Error(text);
        return 0;
    }
    return date + time;
}

// Whole milliseconds, nearest, halves away from zero; false for NaN or out of range.
bool RoundToMillis(double value, double scale, int64_t limit, int64_t& millis) {
    // The cast below drops the fraction, so adding half with the value's sign rounds to nearest:
    // 2.4 becomes 2.9 and then 2, -2.5 becomes -3.0 and then -3.
    const double scaled = value * scale + (value >= 0 ? 0.5 : -0.5);
    // This has to come before the cast, because converting NaN or a double too large for int64_t
    // is undefined behaviour.
    if (std::isnan(scaled) || scaled <= static_cast<double>(-limit) ||
        scaled >= static_cast<double>(limit)) {
        return false;
    }
    millis = static_cast<int64_t>(scaled);
    return true;
}

TimeSpan Interval(double value, double scale) {
    int64_t millis = 0;
    // The largest count of milliseconds whose product with TicksPerMillisecond still fits in 64
    // bits, so the multiplication below can't overflow.
    constexpr int64_t limit = INT64_MAX / TimeSpan::TicksPerMillisecond;
    if (!RoundToMillis(value, scale, limit, millis)) {
        Log::Error("[TimeSpan] duration out of range");
        // NaN has no direction to clamp to and becomes zero; other values go to the end of the
        // range on their side.
        return std::isnan(value) ? TimeSpan::Zero()
                                 : (value < 0 ? TimeSpan::MinValue() : TimeSpan::MaxValue());
    }
    return TimeSpan(millis * TimeSpan::TicksPerMillisecond);
}

TimeSpan SaturatingSum(int64_t a, int64_t b) {
    int64_t sum = 0;
    // A sum overflows only when both terms have the same sign, so the sign of b alone tells which
    // end was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b < 0 ? TimeSpan::MinValue() : TimeSpan::MaxValue();
    return TimeSpan(sum);
}

// ((days * 24 + hours) * 60 + minutes) * 60 + seconds, in milliseconds, as ticks.
int64_t FieldsToTicks(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Done in long double so that large int fields don't overflow on the way. 1 day, 2 h, 3 min, 4
    // s and 5 ms give 1,563 minutes, or 93,784,005 ms. Fields may be negative or exceed their
    // usual range; they simply add up.
    const long double millis =
        ((static_cast<long double>(days) * 24 + hours) * 60 + minutes) * 60'000.0L +
        seconds * 1000.0L + milliseconds;
    constexpr long double limit = INT64_MAX / TimeSpan::TicksPerMillisecond;
    if (millis > limit || millis < -limit) {
        Log::Error("[TimeSpan] duration out of range");
        return millis < 0 ? INT64_MIN : INT64_MAX;
    }
    return static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond;
}

TimeSpan SystemUtcOffset(const DateTime& utc) {
    int64_t seconds = (utc.Ticks() - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Division truncates towards zero, but time_t needs the second at or before the instant. Half
    // a second before 1970 divides to 0 with a remainder, and is corrected to -1.
    if (utc.Ticks() < UnixEpochTicks && (utc.Ticks() - UnixEpochTicks) % TimeSpan::TicksPerSecond)
        --seconds;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) return TimeSpan::Zero();
    // The offset is in seconds east of UTC and includes daylight saving time in force at that
    // instant.
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

std::mutex offsetMutex;
UtcOffsetSource offsetSource;

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_(FieldsToTicks(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(FieldsToTicks(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromDays(double days) {
    return Interval(days, MillisPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return Interval(hours, 3'600'000);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Interval(minutes, 60'000);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Interval(seconds, 1000);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Interval(milliseconds, 1);
}

int TimeSpan::Days() const {
    return static_cast<int>(ticks_ / TicksPerDay);
}
int TimeSpan::Hours() const {
    // The remainder keeps the sign of the ticks, so a span of -90 minutes reads as -1 hour and -30
    // minutes.
    return static_cast<int>((ticks_ / TicksPerHour) % 24);
}
int TimeSpan::Minutes() const {
    return static_cast<int>((ticks_ / TicksPerMinute) % 60);
}
int TimeSpan::Seconds() const {
    return static_cast<int>((ticks_ / TicksPerSecond) % 60);
}
int TimeSpan::Milliseconds() const {
    return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000);
}

double TimeSpan::TotalDays() const {
    // The total getters multiply by a rounded reciprocal, so a result can differ in its last bits
    // from a true division; compare with a tolerance.
    return static_cast<double>(ticks_) * (1.0 / TicksPerDay);
}
double TimeSpan::TotalHours() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerHour);
}
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerMinute);
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerSecond);
}
double TimeSpan::TotalMilliseconds() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond);
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? Negate() : *this;
}
TimeSpan TimeSpan::Negate() const {
    // The lowest value has no positive counterpart in 64 bits, so it maps to the highest one, one
    // tick short of its true size. Duration relies on this as well.
    return ticks_ == INT64_MIN ? MaxValue() : TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return SaturatingSum(ticks_, other.ticks_);
}
TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    // Overflow needs operands on opposite sides of zero, so taking away a positive span can only
    // pass the lower end, and a negative one the upper end.
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference))
        return other.ticks_ > 0 ? MinValue() : MaxValue();
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
    const bool negative = ticks_ < 0;
    // Negated as unsigned, which is well defined even for INT64_MIN, where a signed negation would
    // overflow.
    const uint64_t magnitude =
        negative ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    const auto days = static_cast<unsigned long long>(magnitude / TicksPerDay);
    const auto rest = static_cast<unsigned long long>(magnitude % TicksPerDay);
    char text[64];
    int length = std::snprintf(text, sizeof text, "%s", negative ? "-" : "");
    // Days appear only when there are any, and the fraction below only when it isn't zero: minus 1
    // day, 2 h, 3 min and 4.5 s prints as "-1.02:03:04.5000000".
    if (days > 0) length += std::snprintf(text + length, sizeof text - length, "%llu.", days);
    length +=
        std::snprintf(text + length, sizeof text - length, "%02llu:%02llu:%02llu",
                      rest / TicksPerHour, rest / TicksPerMinute % 60, rest / TicksPerSecond % 60);
    if (rest % TicksPerSecond)
        std::snprintf(text + length, sizeof text - length, ".%07llu", rest % TicksPerSecond);
    return text;
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(MakeTicks(year, month, day, 0, 0, 0, 0), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(MakeTicks(year, month, day, hour, minute, second, 0), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(MakeTicks(year, month, day, hour, minute, second, millisecond), kind) {}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const auto& table = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    // February of a leap year: 60 - 31 = 29.
    return table[month] - table[month - 1];
}

int DateTime::Year() const {
    // Each of the date getters splits the ticks afresh. Code that needs several fields at once can
    // call SplitDate once, as ToString does.
    return SplitDate(ticks_).year;
}
int DateTime::Month() const {
    return SplitDate(ticks_).month;
}
int DateTime::Day() const {
    return SplitDate(ticks_).day;
}
int DateTime::DayOfYear() const {
    return SplitDate(ticks_).dayOfYear;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0, 0001-01-01, is a Monday, hence the + 1 with Sunday as 0. For 1970-01-01, (719,162 +
    // 1) % 7 = 4, a Thursday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddDays(double days) const {
    // A day is a fixed 24 hours here and no zone offset is consulted, so a local value keeps its
    // time of day when whole days are added across a clock change.
    return AddMilliseconds(days * MillisPerDay);
}
DateTime DateTime::AddHours(double hours) const {
    return AddMilliseconds(hours * 3'600'000);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddMilliseconds(minutes * 60'000);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddMilliseconds(seconds * 1000);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    int64_t millis = 0;
    // MaxMillis spans the whole calendar, so a larger step would leave the range from whatever
    // date it starts. NaN is logged and leaves the date unchanged.
    if (!RoundToMillis(milliseconds, 1.0, MaxMillis, millis)) {
        Log::Error("[DateTime] added time out of range");
        if (std::isnan(milliseconds)) return *this;
        return milliseconds < 0 ? DateTime(int64_t{0}, kind_) : DateTime(MaxTicks, kind_);
    }
    return AddTicks(millis * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t result = 0;
    const bool overflow = __builtin_add_overflow(ticks_, ticks, &result);
    // On overflow the result has wrapped and may look valid, so the flag is tested as well as the
    // range.
    if (overflow || result < 0 || result > MaxTicks) {
        Log::Error("[DateTime] date out of range");
        // The starting ticks are already within range, so a negative step can only have passed the
        // start and a positive one the end.
        return DateTime(ticks < 0 ? int64_t{0} : MaxTicks, kind_);
    }
    return DateTime(result, kind_);
}

DateTime DateTime::Subtract(TimeSpan span) const {
    // INT64_MIN can't be negated. INT64_MAX is one tick less than the exact amount, but both lie
    // far past the last date, so the result is clamped to MaxTicks either way.
    if (span.Ticks() == INT64_MIN) return AddTicks(INT64_MAX);
    return AddTicks(-span.Ticks());
}

// Take a zone that goes from +1 h to +2 h at 01:00 UTC, and local time 01:30 that day. Looked up
// as if it were UTC, 01:30 gives +2 h and a guess of 23:30 the day before. The offset there is +1
// h, so the result is 00:30 UTC.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // Two steps so that the offset is the one in force at the resulting instant.
    const DateTime guess(ticks_ - LocalUtcOffset(DateTime(ticks_, DateTimeKind::Utc)).Ticks(),
                         DateTimeKind::Utc);
    return DateTime(ticks_ - LocalUtcOffset(guess).Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const DateTime utc(ticks_, DateTimeKind::Utc);
    // One lookup is enough in this direction, since the ticks already name the UTC instant the
    // offset depends on.
    return DateTime(ticks_ + LocalUtcOffset(utc).Ticks(), DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    const DateParts date = SplitDate(ticks_);
    char text[48];
    // Local and Unspecified values print alike, without a suffix, so the text doesn't tell them
    // apart.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%s", date.year,
                  date.month, date.day, Hour(), Minute(), Second(),
                  static_cast<long long>(ticks_ % TimeSpan::TicksPerSecond),
                  kind_ == DateTimeKind::Utc ? "Z" : "");
    return text;
}

void SetUtcOffsetSource(UtcOffsetSource source) {
    std::lock_guard lock(offsetMutex);
    offsetSource = std::move(source);
}

TimeSpan LocalUtcOffset(const DateTime& utc) {
    UtcOffsetSource source;
    {
        std::lock_guard lock(offsetMutex);
        // The source is copied under the lock and called after it is released, so a slow source
        // holds up no other thread, and one that converts times itself doesn't deadlock on this
        // mutex.
        source = offsetSource;
    }
    return source ? source(utc) : SystemUtcOffset(utc);
}

}  // namespace engine
