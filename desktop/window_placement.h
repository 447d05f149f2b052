#pragma once

// Where the window opens: the wanted size, scaled down with its aspect kept until it fits the
// display's usable area (the desktop less its panels), centred in that area.
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowRect&) const = default;
};

class WindowPlacement {
public:
    // `usable` with no size leaves the wanted size at the usable area's origin.
    static WindowRect Fit(const WindowRect& usable, int width, int height);
    // The area less a window frame of these borders, so that frame and all fit.
    static WindowRect LessFrame(const WindowRect& usable, int top, int left, int bottom, int right);
};
