/*
 * Plays the game through its own window: input goes into SDL's event queue, and the game is then
 * stepped through flow_.RunUntil. Clicks, drags and key presses therefore push an event and run a
 * few frames before the next one. Timed waits go through Until, which can also close adverts, and
 * failed checks add up in failures_. InChild stands apart and runs a given function in a forked
 * process.
 */
#include "tools/shared/window_player.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "desktop/game_flow_run.h"
#include "desktop/game_session.h"
#include "desktop/service_stand_ins.h"
#include "platform/scene/game_object.h"
#include "platform/services/simulated_ad_overlay.h"
#include "platform/ui/button.h"
#include "tools/shared/window_events.h"

using window_events::Mouse;
using window_events::WindowId;
using window_events::WindowPoint;

WindowPlayer::WindowPlayer(GameFlow& flow, std::filesystem::path shots, std::string run)
    : flow_(flow), shots_(std::move(shots)), run_(std::move(run)) {}

void WindowPlayer::Check(bool ok, const std::string& what) {
    std::printf("%s [%s] %s\n", ok ? "PASS" : "FAIL", run_.c_str(), what.c_str());
    std::fflush(stdout);
    if (!ok) ++failures_;
}

// True once `done` holds, false when time runs out or the game stops. The deadline is set once in
// real time, so 1.5 seconds gives 1500 ms and closing an advert does not extend it.
bool WindowPlayer::Until(const std::function<bool()>& done, float seconds) {
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000.0f);
    for (;;) {
        bool held = false, closable = false;
        flow_.RunUntil([&] {
            Look();
            held = done();
            closable = closesAdverts && CloseButtonUp();
            return held || closable || SDL_GetTicks64() >= deadline;
        });
        // The loop came back though the condition had no reason to end it, so the game stopped by
        // itself; stopped_ keeps this to one failure.
        if (!held && !closable && stopsAreFailures && !stopped_ && SDL_GetTicks64() < deadline) {
            stopped_ = true;
            Check(false, "the game kept running (it stopped on its own)");
        }
        if (held || !closable) return held;
        ++advertsClosed_;
        Shot("advert-" + std::to_string(advertsClosed_));
        Click(*flow_.services().overlay()->closeButton());
    }
}

bool WindowPlayer::CloseButtonUp() const {
    engine::SimulatedAdOverlay* overlay = flow_.services().overlay();
    return overlay && overlay->closeButton() &&
           overlay->closeButton()->gameObject().activeInHierarchy();
}

void WindowPlayer::Wait(float seconds) {
    Until([] { return false; }, seconds);
}

void WindowPlayer::Shot(const std::string& name) {
    const std::filesystem::path path = shots_ / (run_ + "-" + name + ".png");
    // Stays false if the game has stopped and the condition is not run, which then counts as a
    // failed check.
    bool saved = false;
    flow_.RunUntil([&] {
        Look();
        saved = flow_.session().SaveFrame(path.string());
        return true;
    });
    if (saved) {
        std::printf("saved %s\n", path.c_str());
        std::fflush(stdout);
    } else {
        Check(false, "frame saved in " + path.string());
    }
}

void WindowPlayer::Click(const engine::Button& button) {
    ClickAt(button.gameObject(), 0.5f, 0.5f);
}

void WindowPlayer::ClickAt(engine::GameObject& target, float fx, float fy) {
    const auto [wx, wy] = WindowPoint(target, fx, fy);
    Mouse(SDL_MOUSEMOTION, wx, wy);
    Frames(6);
    Mouse(SDL_MOUSEBUTTONDOWN, wx, wy);
    Frames(2);
    Mouse(SDL_MOUSEBUTTONUP, wx, wy);
    Frames(2);
}

void WindowPlayer::Drag(engine::GameObject& target, float fromX, float toX, float y) {
    const auto [x0, y0] = WindowPoint(target, fromX, y);
    const auto [x1, y1] = WindowPoint(target, toX, y);
    Mouse(SDL_MOUSEMOTION, x0, y0);
    Frames(2);
    Mouse(SDL_MOUSEBUTTONDOWN, x0, y0);
    Frames(2);
    for (int step = 1; step <= 5; ++step) {
        // Multiplying before dividing keeps short drags moving: 3 pixels give offsets 0, 1, 1, 2,
        // 3, where dividing first would give 0 each time.
        Mouse(SDL_MOUSEMOTION, x0 + (x1 - x0) * step / 5, y0);
        Frames(1);
    }
    Mouse(SDL_MOUSEBUTTONUP, x1, y1);
    Frames(2);
}

void WindowPlayer::Key(SDL_Scancode scancode) {
    for (const bool down : {true, false}) {
        KeyEvent(scancode, down);
        Frames(2);
    }
}

void WindowPlayer::KeyEvent(SDL_Scancode scancode, bool down) {
    SDL_Event key{};
    key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    key.key.windowID = WindowId();
    key.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    key.key.keysym.scancode = scancode;
    key.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    SDL_PushEvent(&key);
}

void WindowPlayer::CloseWindow() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // No time limit here: the wait ends only when the game's loop stops, which the quit event is
    // there to cause.
    flow_.RunUntil([] { return false; });
}

void WindowPlayer::Frames(int count) {
    int left = count;
    flow_.RunUntil([&] {
        Look();
        // A count of 0 or less still takes one pass, as the test follows the decrement.
        return --left <= 0;
    });
}

int InChild(const std::function<int()>& run, bool endsInKill) {
    // Text still buffered here would be copied by fork and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        const int failures = run();
        std::fflush(stdout);
        // An exit status keeps only 8 bits, so 256 failures would read as 0 without the cap. _exit
        // skips the stdio flush, hence the one above.
        _exit(failures > 100 ? 100 : failures);
    }
    int status = 0;
    if (waitpid(child, &status, 0) < 0) return 1;
    if (endsInKill && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return 0;
    if (!WIFEXITED(status)) {
        std::printf("FAIL the game's process ended abnormally\n");
        return 1;
    }
    if (endsInKill) std::printf("NOTE the start ended before the kill it was to end in\n");
    if (WEXITSTATUS(status) != 0)
        std::printf("NOTE the run ended with status %d\n", WEXITSTATUS(status));
    // A child that was to be killed but exited counts as one more failure: status 3 gives 4, and 0
    // gives 1.
    return WEXITSTATUS(status) + (endsInKill ? 1 : 0);
}
