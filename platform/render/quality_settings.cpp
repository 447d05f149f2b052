#include "platform/render/quality_settings.h"

#include <unistd.h>

#include <algorithm>

namespace engine {

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
    level_ = std::clamp(level, 0, static_cast<int>(presets.size()) - 1);
}

int64_t QualitySettings::SystemMemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 0;
    return static_cast<int64_t>(pages) * size / (1024 * 1024);
}

// The renderer shares system memory (software or integrated GPU) as far as we can tell here.
int64_t QualitySettings::GraphicsMemoryMegabytes() {
    return SystemMemoryMegabytes() / 4;
}

}  // namespace engine
