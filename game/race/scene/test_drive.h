#pragma once

#include <vector>

class CarInput;
class Track;
class Tressik;
class WayPointController;

namespace engine {
class Camera;
}

struct TestDriveSettings {
    int bikes = 1;           // the first is the player's
    bool autopilot = false;  // the autopilot drives the player's bike too
};

// The first playable scene: the test track dressed for the renderer, bikes on the start
// straight driven by the player's controls (or the autopilot), a sun, and a chase camera
// on the player's bike. Needs a current runtime with a physics world.
struct TestDrive {
    Track* track = nullptr;
    WayPointController* route = nullptr;
    std::vector<Tressik*> bikes;
    std::vector<CarInput*> drivers;
    engine::Camera* camera = nullptr;

    Tressik* player() const { return bikes.empty() ? nullptr : bikes.front(); }

    // Loads and dresses the scene; an empty drive (with a log line) when the track cannot
    // be built.
    static TestDrive Start(const TestDriveSettings& settings);
};

// What a run of the test drive achieved, sampled once per frame.
struct TestDriveFigures {
    int laps = 0;
    float distance = 0.0f;  // metres along the route
    float topSpeed = 0.0f;  // metres per second

    void Sample(const TestDrive& drive);
};
