/*
 * Replaces Xlib's two error handlers so that losing the window ends the game in order. A protocol
 * error only sets a flag, which the game reads through lost(), while a lost connection runs the
 * stored last words and exits on the spot. The state is shared by the whole process, as Xlib's
 * handlers are.
 */
#include "desktop/x11_window_loss.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

std::function<void()> lastWords_;
std::atomic<bool> lost_{false};
bool installed_ = false;
XErrorHandler previousError_ = nullptr;
XIOErrorHandler previousIoError_ = nullptr;

int OnError(Display* /*display*/, XErrorEvent* error) {
    // Whatever the request, an error on a window or drawable that is gone means ours is.
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        // Several requests may fail on the same dead window; exchange lets only the first print
        // the message.
        if (!lost_.exchange(true))
            std::fprintf(stderr, "motocircuit: the window was taken away (X error %d); quitting\n",
                         error->error_code);
        return 0;
    }
    std::fprintf(stderr, "motocircuit: X error %d on request %d ignored\n", error->error_code,
                 error->request_code);
    return 0;
}

int OnIoError(Display* /*display*/) {
    // Last words that touch X can bring Xlib back in here; the second entry skips them and goes
    // straight to the exit.
    static bool inLastWords = false;
    if (!inLastWords) {
        inLastWords = true;
        lost_ = true;
        std::fprintf(stderr, "motocircuit: the X server closed the window; saving and quitting\n");
        if (lastWords_) lastWords_();
    }
    // _exit does not flush the stdio buffers, so it is done by hand.
    std::fflush(stdout);
    std::fflush(stderr);
    // Xlib may not be returned to once its connection is gone.
    _exit(0);
}

}  // namespace

void X11WindowLoss::Install(std::function<void()> lastWords) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    lastWords_ = std::move(lastWords);
    lost_ = false;
    // A second Install only swaps the last words. Setting the handlers again would store our own
    // as the previous ones, and Uninstall could not restore Xlib's.
    if (installed_) return;
    installed_ = true;
    previousError_ = XSetErrorHandler(OnError);
    previousIoError_ = XSetIOErrorHandler(OnIoError);
}

void X11WindowLoss::Uninstall() {
    if (!installed_) return;
    installed_ = false;
    XSetErrorHandler(previousError_);
    XSetIOErrorHandler(previousIoError_);
    lastWords_ = {};
}

bool X11WindowLoss::lost() {
    return lost_;
}
