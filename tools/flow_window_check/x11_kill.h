#pragma once

struct SDL_Window;

// Has the X server kill the client that owns `window`, from a second connection, as a window
// manager's force-close does. False when the window is not on X11 or no connection opens.
bool KillWindowsXClient(SDL_Window* window);
