#include "platform/core/format_report.h"

#include <mutex>
#include <string>
#include <unordered_set>

#include "platform/core/log.h"

namespace engine {
namespace {

// Bounded so that generated patterns cannot grow the set without limit.
constexpr size_t MaxRemembered = 1024;

}  // namespace

void ReportMalformedFormat(std::string_view pattern, std::string_view problem) {
    static std::mutex mutex;
    static std::unordered_set<std::string> reported;
    {
        std::lock_guard lock(mutex);
        if (reported.size() >= MaxRemembered || !reported.emplace(pattern).second) return;
    }
    std::string line = "[Format] malformed format \"";
    line.append(pattern);
    line.append("\": ");
    line.append(problem);
    Log::Warning(line);
}

}  // namespace engine
