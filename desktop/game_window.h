#pragma once

#include <string>

#include "platform/ui/png_image.h"

struct SDL_Window;

// The game's window with its OpenGL 3.3 core context, vsync on. Resizable; F11 or Alt+Enter
// toggles desktop fullscreen. The drawable size is handed to engine::Screen.
class GameWindow {
public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False with the reason in `why` when no window or context can be made.
    bool Open(const std::string& title, int width, int height, std::string& why);
    void ToggleFullscreen();
    // Reads the drawable size again (after a resize) and passes it on to the screen.
    void UpdateScreenSize();
    void Swap();
    // Turns waiting for the display on or off; on stays off where the driver cannot wait.
    void SetVsync(bool on);
    // The frame drawn so far, before it is swapped to the screen.
    engine::RgbaPixels ReadFrame() const;

    SDL_Window* handle() const { return window_; }
    // False where the driver cannot wait for the display (a virtual screen).
    bool vsync() const { return vsync_; }
    int drawableWidth() const { return width_; }
    int drawableHeight() const { return height_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool vsync_ = false;
};
