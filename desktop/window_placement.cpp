/*
 * Works out the window's rectangle with plain integer geometry, without touching the display.
 */
#include "desktop/window_placement.h"

#include <algorithm>

WindowRect WindowPlacement::Fit(const WindowRect& usable, int width, int height) {
    WindowRect placed{usable.x, usable.y, width, height};
    if (usable.width <= 0 || usable.height <= 0 || width <= 0 || height <= 0) return placed;
    if (width > usable.width || height > usable.height) {
        // The tighter side sets the scale: 1600x900 in a usable 800x600 gives min(0.5, 0.67), so
        // 800x450, placed 75 below the area's top. The floor of 1 keeps a very thin window from
        // vanishing.
        const double scale = std::min(static_cast<double>(usable.width) / width,
                                      static_cast<double>(usable.height) / height);
        placed.width = std::max(1, static_cast<int>(width * scale));
        placed.height = std::max(1, static_cast<int>(height * scale));
    }
    placed.x = usable.x + (usable.width - placed.width) / 2;
    placed.y = usable.y + (usable.height - placed.height) / 2;
    return placed;
}

WindowRect WindowPlacement::LessFrame(const WindowRect& usable, int top, int left, int bottom,
                                      int right) {
    // Borders larger than the area give size 0, which Fit then treats as no usable area.
    return {usable.x + left, usable.y + top, std::max(0, usable.width - left - right),
            std::max(0, usable.height - top - bottom)};
}
