/*
 * Holds the drawable size in two separate atomics that start at 1280 by 720; width and height are
 * loaded and stored one at a time, not as a pair.
 */
#include "platform/ui/screen.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> screenWidth{1280};
std::atomic<int> screenHeight{720};
}  // namespace

int Screen::width() {
    return screenWidth.load();
}
int Screen::height() {
    return screenHeight.load();
}
Vector2 Screen::size() {
    return {static_cast<float>(width()), static_cast<float>(height())};
}

void Screen::SetSize(int width, int height) {
    screenWidth.store(width < 1 ? 1 : width);
    screenHeight.store(height < 1 ? 1 : height);
}

}  // namespace engine
