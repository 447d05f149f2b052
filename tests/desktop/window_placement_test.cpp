#include "desktop/window_placement.h"

#include <gtest/gtest.h>

namespace {

// The 1280 x 720 window opens inside the usable area, its aspect kept, centred in it.
TEST(WindowPlacementTest, TheWindowFitsTheUsableAreaWithItsAspectKept) {
    struct Case {
        const char* name;
        WindowRect usable;
        WindowRect expected;
    };
    const Case cases[] = {
        {"a large desktop", {0, 0, 1920, 1080}, {320, 180, 1280, 720}},
        {"exactly its size", {0, 0, 1280, 720}, {0, 0, 1280, 720}},
        {"a 1024 x 768 screen", {0, 0, 1024, 768}, {0, 96, 1024, 576}},
        {"a panel on top", {0, 32, 1024, 736}, {0, 112, 1024, 576}},
        {"a second display", {1920, 0, 1366, 728}, {1963, 4, 1280, 720}},
        {"a short screen", {0, 0, 1280, 600}, {107, 0, 1066, 600}},
        {"no display known", {0, 0, 0, 0}, {0, 0, 1280, 720}},
    };
    for (const Case& c : cases) {
        const WindowRect placed = WindowPlacement::Fit(c.usable, 1280, 720);
        EXPECT_EQ(placed, c.expected) << c.name << ": " << placed.x << "," << placed.y << " "
                                      << placed.width << "x" << placed.height;
        EXPECT_GE(placed.x, c.usable.x) << c.name;
        EXPECT_GE(placed.y, c.usable.y) << c.name;
    }
    // A frame of 30 on top and 2 around leaves room for the frame as well.
    const WindowRect framed =
        WindowPlacement::Fit(WindowPlacement::LessFrame({0, 0, 1024, 768}, 30, 2, 2, 2), 1280, 720);
    EXPECT_EQ(framed, (WindowRect{2, 111, 1020, 573}));
}

}  // namespace
