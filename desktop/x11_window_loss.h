#pragma once

#include <functional>

// The X server taking the window away (another client destroying it, or the connection
// killed) ends the game as a closed window does: the quit save runs and the process exits 0,
// where Xlib's own handlers would print the error and exit with status 1.
class X11WindowLoss {
public:
    // Installs the handlers when the window is on X11; `lastWords` (the quit and its save) runs
    // once when the connection is gone, before the process exits with status 0.
    static void Install(std::function<void()> lastWords);
    static void Uninstall();
    // An X error about the window has been seen: treat it as a request to quit.
    static bool lost();
};
