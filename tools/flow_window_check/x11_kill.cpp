/*
 * Kills the X client behind an SDL window through a second display connection; XSync waits until
 * the server has processed the request before closing.
 */
#include "tools/flow_window_check/x11_kill.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

bool KillWindowsXClient(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    Display* other = XOpenDisplay(nullptr);
    if (!other) return false;
    XKillClient(other, info.info.x11.window);
    XSync(other, False);
    XCloseDisplay(other);
    return true;
}
