/*
 * Runs the test drive on a GameSession and, headless, prints what it measured. The drive is
 * started only after the session is open, and its figures are sampled from the session's callback
 * while it runs, then formatted once the session has finished.
 */
#include "desktop/test_drive_run.h"

#include <cstdio>

#include "desktop/game_session.h"
#include "game/race/scene/test_drive.h"
#include "platform/core/format.h"
#include "platform/loop/time.h"
#include "platform/storage/data_folder.h"

namespace {

// The player and five riders on the autopilot.
constexpr int kGridSize = 6;
constexpr float kDefaultHeadlessSeconds = 10.0f;

}  // namespace

int RunTestDrive(const CommandLine& given) {
    CommandLine options = given;
    if (options.headless && options.seconds <= 0.0f) options.seconds = kDefaultHeadlessSeconds;
    GameSession session(options);
    if (!session.Open()) return 1;
    TestDriveSettings settings;
    settings.bikes = kGridSize;
    // Headless does not switch the autopilot on here, as it does in RunRace; the option alone
    // decides.
    settings.autopilot = options.autopilot;
    const TestDrive drive = TestDrive::Start(settings);
    if (!drive.player()) return 1;

    TestDriveFigures figures;
    session.Run({}, [&] { figures.Sample(drive); });
    // Read before Finish, so the figure does not depend on what closing the session does to the
    // game clock.
    const float simulated = engine::Time::time();
    session.Finish();
    if (!options.headless) return 0;
    const double wall = session.wallSeconds();
    const int frames = session.frames();
    // Both divisions are guarded, so a run with no frames or no wall time prints 0 for them.
    std::printf(
        "%s\n",
        engine::Format(
            "Moto Circuit (headless{0}): {1} frames, {2:0.00} s simulated in "
            "{3:0.000} s ({4:0.0} simulated seconds per wall second, {5:0.000} ms CPU "
            "per frame)\n  laps {6}, distance {7:0.0} m, top speed {8:0.0} m/s; "
            "data in {9}",
            options.autopilot ? ", autopilot" : "", frames, simulated, static_cast<float>(wall),
            static_cast<float>(wall > 0.0 ? simulated / wall : 0.0),
            static_cast<float>(frames > 0 ? session.cpuSeconds() * 1000.0 / frames : 0.0),
            figures.laps, figures.distance, figures.topSpeed, engine::PersistentDataPath())
            .c_str());
    return 0;
}
