#include <gtest/gtest.h>

#include <cstdio>

#include "game/bike/tressik.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/drivers/kart_input.h"
#include "game/race/scene/race_track_scenes.h"
#include "platform/input/input_system.h"
#include "tests/game/race/core/race_fixture.h"

namespace {

using engine::KeyCode;
using engine::Vector3;

// A person at the keyboard: every 150 ms a look at the road ahead decides which keys are
// down; each key is only ever fully on or off.
class KeyboardRider {
public:
    explicit KeyboardRider(engine::InputDevice& keys) : keys_(keys) {}

    void Look(const CarPropManager& player) {
        const Tressik& bike = *player.m_controller;
        const Ferrowin::KartInput& input = *player.m_input;
        const engine::Transform& heading = *bike.bikeReferences.Rotator;
        Vector3 ahead = input.tarGetPosition - heading.position();
        ahead.y = 0.0f;
        Vector3 forward = heading.forward();
        forward.y = 0.0f;
        const float angle = Vector3::SignedAngle(forward, ahead, Vector3::up());
        Set(KeyCode::RightArrow, angle > kDeadAngle);
        Set(KeyCode::LeftArrow, angle < -kDeadAngle);
        // Off the gas into a sharp bend; brake when the road lies behind.
        const float off = engine::Mathf::Abs(angle);
        Set(KeyCode::UpArrow, off < 45.0f || bike.velMag < 15.0f);
        Set(KeyCode::DownArrow, off > 100.0f && bike.velMag > 8.0f);
    }

private:
    static constexpr float kDeadAngle = 8.0f;  // a few degrees off is let be

    void Set(KeyCode key, bool down) {
        if (down)
            keys_.KeyDown(key);
        else
            keys_.KeyUp(key);
    }

    engine::InputDevice& keys_;
};

constexpr int kLookFrames = 9;  // 150 ms at 60 frames a second

// Seconds from the start signal to the player's finish, or a negative value when the race
// did not end within ten minutes.
float FinishTime(const char* map, bool byKeyboard) {
    RaceSceneSettings settings;
    settings.map = map;
    settings.autopilot = !byKeyboard;
    RaceFixture fixture(settings, 5);
    engine::InputSystem input(fixture.runtime);
    fixture.data->_player->controlType = ControlType::Button;
    if (!fixture.RunToStart()) return -1.0f;
    KeyboardRider rider(input.device());
    int frame = 0;
    const bool ended = fixture.RunUntil(
        [&] {
            if (byKeyboard && frame++ % kLookFrames == 0) rider.Look(*fixture.race().player);
            return fixture.router.handOvers > 0;
        },
        600.0f);
    if (!ended) return -1.0f;
    for (const FakePlayerData& row : fixture.router.rows)
        if (row.isPlayer) return row.time;
    return -1.0f;
}

// By keys alone (a released key lets go of the steering at once) the first race of every track
// ends, not much slower than the autopilot rides it.
TEST(KeyboardRaceTest, KeysAloneFinishEveryTrackNearTheAutopilotsTime) {
    for (const char* map : RaceTrackScenes::kMaps) {
        SCOPED_TRACE(map);
        const float autopilot = FinishTime(map, false);
        const float keyboard = FinishTime(map, true);
        std::printf("%s: autopilot %.1f s, keyboard %.1f s\n", map, autopilot, keyboard);
        ASSERT_GT(autopilot, 0.0f);
        EXPECT_GT(keyboard, 0.0f) << "the keyboard rider finished";
        EXPECT_LE(keyboard, 1.5f * autopilot);
    }
}

}  // namespace
