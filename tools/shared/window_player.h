#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>

class GameFlow;
namespace engine {
class Button;
class GameObject;
}  // namespace engine

// Runs one start of the game in a child process, so every start is a real start; its
// failures, or one when it crashed. With `endsInKill` the start is to end in a SIGKILL of
// its own (a reveal cut short), which then counts as done and any other end as a failure.
int InChild(const std::function<int()>& run, bool endsInKill = false);

// A player's hand on the real game in its window, for the window checks: clicks and keys as
// SDL events, frames run until something holds, PNGs saved and PASS / FAIL printed per check.
// Adverts that come up while waiting are closed with their button, as a player would.
class WindowPlayer {
public:
    WindowPlayer(GameFlow& flow, std::filesystem::path shots, std::string run);
    virtual ~WindowPlayer() = default;
    WindowPlayer(const WindowPlayer&) = delete;
    WindowPlayer& operator=(const WindowPlayer&) = delete;

    int failures() const { return failures_; }
    void Check(bool ok, const std::string& what);

    // Frames until `done` holds or `seconds` of real time have passed; whether it held.
    bool Until(const std::function<bool()>& done, float seconds);
    void Wait(float seconds);
    // One more frame, saved before it is shown, as "<run>-<name>.png".
    void Shot(const std::string& name);

    // A left click in the middle of the button, or at (fx, fy) across `target` (0..1, y up).
    void Click(const engine::Button& button);
    void ClickAt(engine::GameObject& target, float fx, float fy);
    // Presses at one point of `target`, drags sideways to another, lets go.
    void Drag(engine::GameObject& target, float fromX, float toX, float y);
    // A key pressed and let go, or only pressed (`down`) or only let go.
    void Key(SDL_Scancode scancode);
    void KeyEvent(SDL_Scancode scancode, bool down);
    // The window's close button.
    void CloseWindow();

    // Whether the advert card's close button is up to be clicked.
    bool CloseButtonUp() const;
    bool closesAdverts = false;
    // The game ending before a wait is over counts as one failure (the window was not closed).
    bool stopsAreFailures = false;
    int advertsClosed() const { return advertsClosed_; }

protected:
    void Frames(int count);
    // Each frame, before its check: what a tool watches for along the way.
    virtual void Look() {}

    GameFlow& flow_;

private:
    std::filesystem::path shots_;
    std::string run_;
    int failures_ = 0;
    int advertsClosed_ = 0;
    bool stopped_ = false;
};
