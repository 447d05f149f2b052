/*
 * Opens an SDL window with a double-buffered OpenGL 3.3 core context, fitted to the usable part of
 * the first display. Open has to succeed before the frame calls, as they use the window and
 * context unchecked. The drawable size is cached by UpdateScreenSize, which also passes it to the
 * engine's screen, and ReadFrame relies on that cached size.
 */
#include "desktop/game_window.h"

#include <SDL.h>

#include "desktop/gl.h"
#include "desktop/window_placement.h"

#include "platform/core/log.h"
#include "platform/ui/screen.h"

// Copes with an Open that stopped halfway, since each part is released only if it exists. The
// context goes before its window, and the video subsystem last.
GameWindow::~GameWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::Open(const std::string& title, int width, int height, std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no video: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Rect bounds{};
    WindowRect usable;
    if (SDL_GetDisplayUsableBounds(0, &bounds) == 0)
        usable = {bounds.x, bounds.y, bounds.w, bounds.h};
    const WindowRect placed = WindowPlacement::Fit(usable, width, height);
    // A width that came through the fit unchanged is centred by SDL; a reduced one takes the
    // position the fit worked out.
    window_ = SDL_CreateWindow(
        title.c_str(), placed.width == width ? SDL_WINDOWPOS_CENTERED : placed.x,
        placed.width == width ? SDL_WINDOWPOS_CENTERED : placed.y, placed.width, placed.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        why = std::string("no window: ") + SDL_GetError();
        return false;
    }
    // A window manager's frame must fit too.
    int top = 0, left = 0, bottom = 0, right = 0;
    // Border sizes can be asked only once the window exists, hence this second fit. A title bar of
    // 30 with no other borders sums to 30 and triggers it; no borders, or a failed query, leaves
    // the window as created.
    if (usable.width > 0 && SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
        top + left + bottom + right > 0) {
        const WindowRect framed = WindowPlacement::Fit(
            WindowPlacement::LessFrame(usable, top, left, bottom, right), width, height);
        SDL_SetWindowSize(window_, framed.width, framed.height);
        SDL_SetWindowPosition(window_, framed.x, framed.y);
    }
    engine::Log::Info("[Window] " + std::to_string(placed.width) + " x " +
                      std::to_string(placed.height) + " in a usable area of " +
                      std::to_string(usable.width) + " x " + std::to_string(usable.height));
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        why = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    // Needs a current context, which creating one has just provided. The result tells the
    // session's loop whether it must pace frames itself.
    vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync_)
        engine::Log::Info(std::string("[Window] no vsync, frames paced at 60 Hz: ") +
                          SDL_GetError());
    UpdateScreenSize();
    return true;
}

void GameWindow::SetVsync(bool on) {
    if (!window_) return;
    if (!on) {
        SDL_GL_SetSwapInterval(0);
        vsync_ = false;
        return;
    }
    vsync_ = SDL_GL_SetSwapInterval(1) == 0;
}

// Uses the desktop's own resolution, without a mode change. The size is read again even when the
// switch fails.
void GameWindow::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        engine::Log::Warning(std::string("[Window] fullscreen: ") + SDL_GetError());
    UpdateScreenSize();
}

// Measured in pixels, which on a high-density display can exceed the window's size in screen
// units.
void GameWindow::UpdateScreenSize() {
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    engine::Screen::SetSize(width_, height_);
}

void GameWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

// Four bytes per pixel: 1280 x 720 takes 3,686,400 bytes. OpenGL returns the bottom row first, and
// the rows are not flipped here.
engine::RgbaPixels GameWindow::ReadFrame() const {
    engine::RgbaPixels image;
    image.width = width_;
    image.height = height_;
    image.pixels.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4u);
    glReadBuffer(GL_BACK);
    // Rows are packed without padding, matching the buffer's size exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // The window has no alpha worth keeping; a PNG viewer would show the holes.
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}
