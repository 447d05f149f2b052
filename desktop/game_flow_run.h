#pragma once

#include <functional>
#include <memory>

#include "desktop/command_line.h"

class GameSession;
class MenuPilot;
class RouteController;
class ServiceStandIns;

// The game as the player starts it, on the game session: the service stand-ins, the splash,
// the main scene with the start-up and the first screens, home, and races through the router.
// With `--autopilot` the menu pilot presses on and the autopilot rides. Prints each screen
// passed and each race's result rows.
class GameFlow {
public:
    // `playerAtMenus`: with `--autopilot` only the race autopilot rides; menus, the consent
    // dialog and adverts wait for a player (a person, or a tool pushing window events).
    explicit GameFlow(const CommandLine& options, bool playerAtMenus = false);
    ~GameFlow();
    GameFlow(const GameFlow&) = delete;
    GameFlow& operator=(const GameFlow&) = delete;

    // The window (unless headless), the services and the splash; false without a window.
    bool Start();
    // Runs frames until `until` is true after a frame (none: until the pilot is done), the
    // window is closed or `--seconds` have passed.
    void RunUntil(const std::function<bool()>& until = {});
    // Ends the run and writes the preferences; returns the process's exit code
    // (kContentDamagedExit when a headless run stopped on damaged content).
    int Finish();

    GameSession& session() { return *session_; }
    ServiceStandIns& services() { return *services_; }
    const MenuPilot& pilot() const { return *pilot_; }
    // Race results the router was handed so far.
    int handOvers() const { return handOvers_; }

private:
    void AfterFrame();
    int ExitCode(const std::string& lastScreen) const;

    CommandLine options_;
    bool playerAtMenus_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<ServiceStandIns> services_;
    std::unique_ptr<MenuPilot> pilot_;
    RouteController* wired_ = nullptr;
    bool contentShown_ = false;      // the content fault said once
    bool stoppedOnContent_ = false;  // headless, on damaged content
    bool finished_ = false;
    int handOvers_ = 0;
};

// The whole game for `main`: starts, runs until done and finishes.
int RunGame(const CommandLine& options);
