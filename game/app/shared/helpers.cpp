/*
 * Formats times and distances as text, and provides shared waits, a one-action routine and a
 * case-blind comparison. Both race clock formats start from the same whole count of centiseconds,
 * so their minutes and seconds agree.
 */
#include "game/app/shared/helpers.h"

#include <cctype>
#include <charconv>
#include <memory>

#include "platform/core/format.h"

namespace {

// A count at least two digits wide ("{0:00}" of one that is never negative), written by hand:
// the race clock is written every step.
void AppendTwoDigits(std::string& out, int value) {
    // Twelve characters hold any 32-bit int with its sign, so the conversion cannot run out of
    // room. 5 gives "05" and 123 stays "123".
    char digits[12];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    if (end - digits < 2) out += '0';
    out.append(digits, static_cast<size_t>(end - digits));
}

// Cuts off rather than rounds, and gives 0 for NaN as well as for negative time.
int Centiseconds(float elapsed) {
    return elapsed > 0.0f ? static_cast<int>(elapsed * 100.0f) : 0;
}

}  // namespace

std::string Helpers::FormatSeconds(float elapsed) {
    // 83.456 seconds gives 8345 centiseconds: 1 minute, 2345 / 100 = 23 seconds and 45 left over,
    // so "01:23.45".
    const int centiseconds = Centiseconds(elapsed);
    std::string text;
    AppendTwoDigits(text, centiseconds / 6000);
    text += ':';
    AppendTwoDigits(text, (centiseconds % 6000) / 100);
    text += '.';
    AppendTwoDigits(text, centiseconds % 100);
    return text;
}

std::string Helpers::FormatSecondsUI(float elapsed) {
    const int centiseconds = Centiseconds(elapsed);
    std::string text;
    AppendTwoDigits(text, centiseconds / 6000);
    text += ':';
    AppendTwoDigits(text, (centiseconds % 6000) / 100);
    return text;
}

std::string Helpers::FormatTimeSpanToHour(const engine::TimeSpan& span) {
    // One day and two hours shows 26 here, but 02 in FormatTimeSpanToMinute.
    return engine::Format("{0:00}:{1:00}:{2:00}", span.Days() * 24 + span.Hours(), span.Minutes(),
                          span.Seconds());
}

std::string Helpers::FormatTimeSpanToMinute(const engine::TimeSpan& span) {
    return engine::Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string Helpers::FormatDistance(float distance) {
    return engine::Format("{0:00.00}km", distance);
}

const engine::detail::WaitAwaiter& Helpers::GetWait(float time) {
    // Map entries do not move when others are added, so the returned references stay valid.
    static std::map<float, engine::detail::WaitAwaiter> waits;
    auto it = waits.find(time);
    if (it == waits.end()) it = waits.emplace(time, engine::WaitForSeconds(time)).first;
    return it->second;
}

engine::Routine Helpers::ActionWrapper(std::function<void()> action) {
    if (action) action();
    co_await engine::NextFrame();
}

bool Helpers::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for negative char values other than EOF.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
