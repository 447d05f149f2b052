#pragma once

#include <string_view>

namespace engine {

// Writes one warning per distinct malformed pattern or format string, so that a bad text shown
// every frame does not flood the log.
void ReportMalformedFormat(std::string_view pattern, std::string_view problem);

}  // namespace engine
