/*
 * Feeds JSON text to the bindings loader and checks the axes, buttons and error texts that come
 * back. Parse takes an already parsed document plus a source name, here "b.json", which then
 * starts the error texts; Load finds a file itself, by its default path or by one passed in. Both
 * return one result that holds the bindings, the list of errors and ok(), so a test looks at ok()
 * first and then at the bindings or the first error.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/input/input_bindings.h"

using engine::InputBindingsLoader;
using nlohmann::json;

TEST(InputBindings, ShippedFileBindsEveryNameTheRaceReads) {
    const auto load = InputBindingsLoader::Load();
    // front() on an empty list is undefined behaviour, so the message picks a blank text when
    // there is no error to show.
    EXPECT_TRUE(load.ok()) << (load.errors.empty() ? "" : load.errors.front());
    for (const char* axis : {"Accel", "Brake", "Horizontal", "Camera X", "Camera Y"})
        EXPECT_TRUE(load.bindings.HasAxis(axis)) << axis;
    for (const char* button : {"Drift", "Boost", "Item", "Look Back", "Restart", "Pause"})
        EXPECT_TRUE(load.bindings.HasButton(button)) << button;
}

TEST(InputBindings, ReadsAxisAndButtonEntries) {
    const auto load = InputBindingsLoader::Parse(json::parse(R"({
        "axes": [{"name": "Horizontal", "positive": ["right", "d"], "negative": ["left"],
                  "gravity": 2, "sensitivity": 4, "dead": 0.1, "snap": true},
                 {"name": "Horizontal", "gamepadAxis": "left stick x", "invert": true}],
        "buttons": [{"name": "Drift", "keys": ["space", "[0]"], "gamepadButtons": ["south"]}]
    })"),
                                                 "b.json");
    // The message after << is evaluated only when the assertion fails, so front() is not reached
    // with the empty error list of a good parse.
    ASSERT_TRUE(load.ok()) << load.errors.front();
    // Two entries with one name stay two entries, in file order. The assertion has to stop the
    // test on a wrong size, because the lines below index both.
    ASSERT_EQ(load.bindings.axes.size(), 2u);
    const auto& keys = load.bindings.axes[0];
    EXPECT_EQ(keys.positive, (std::vector{engine::KeyCode::RightArrow, engine::KeyCode::D}));
    EXPECT_EQ(keys.negative, (std::vector{engine::KeyCode::LeftArrow}));
    EXPECT_FLOAT_EQ(keys.gravity, 2.0f);
    EXPECT_FLOAT_EQ(keys.sensitivity, 4.0f);
    EXPECT_FLOAT_EQ(keys.dead, 0.1f);
    EXPECT_TRUE(keys.snap);
    const auto& stick = load.bindings.axes[1];
    EXPECT_EQ(stick.gamepadAxis, engine::GamepadAxis::LeftStickX);
    // The stick entry leaves sensitivity out, so this reads the default of 1.
    EXPECT_FLOAT_EQ(stick.sensitivity, 1.0f);
    EXPECT_TRUE(stick.invert);
    const auto& drift = load.bindings.buttons[0];
    // Brackets choose the keypad: "[0]" is Keypad0, not the digit above the letters.
    EXPECT_EQ(drift.keys, (std::vector{engine::KeyCode::Space, engine::KeyCode::Keypad0}));
    EXPECT_EQ(drift.gamepadButtons, (std::vector{engine::GamepadButton::South}));
}

TEST(InputBindings, NamesTheFieldOfEveryFault) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The expected text holds the path to the fault, with list indexes from 0, so the first name
    // in "positive" of the first axis is axes[0].positive[0]. An absent name is reported at the
    // field where it belongs. Faults of the entry as a whole, such as keys together with a gamepad
    // axis, stop at axes[0].
    const Case cases[] = {
        {R"([1])", "b.json: (file): expected an object"},
        {R"({"keys": []})", "b.json: keys: unknown field"},
        {R"({"axes": {}})", "b.json: axes: expected a list"},
        {R"({"axes": [3]})", "b.json: axes[0]: expected an object"},
        {R"({"axes": [{"positive": ["a"]}]})", "b.json: axes[0].name: expected a non-empty text"},
        {R"({"axes": [{"name": "X", "positive": ["shift"]}]})",
         "b.json: axes[0].positive[0]: unknown name \"shift\""},
        {R"({"axes": [{"name": "X", "gravity": -1}]})",
         "b.json: axes[0].gravity: expected a number from 0 to 1000000"},
        // Bounded as the bike tuning is: a stray exponent is no rate and no dead zone.
        {R"({"axes": [{"name": "X", "gravity": 1e308}]})",
         "b.json: axes[0].gravity: expected a number from 0 to 1000000"},
        {R"({"axes": [{"name": "X", "sensitivity": 1e308}]})",
         "b.json: axes[0].sensitivity: expected a number from 0 to 1000000"},
        {R"({"axes": [{"name": "X", "dead": 1e308}]})",
         "b.json: axes[0].dead: expected a number from 0 to 1"},
        {R"({"axes": [{"name": "X", "dead": 1.5}]})",
         "b.json: axes[0].dead: expected a number from 0 to 1"},
        {R"({"axes": [{"name": "X", "snap": 1}]})", "b.json: axes[0].snap: expected true or false"},
        {R"({"axes": [{"name": "X", "gamepadAxis": "wheel"}]})",
         "b.json: axes[0].gamepadAxis: expected a gamepad axis name"},
        {R"({"axes": [{"name": "X", "gamepadAxis": "left stick x", "positive": ["a"]}]})",
         "b.json: axes[0]: an entry reads keys or a gamepad axis, not both"},
        {R"({"axes": [{"name": "X", "speed": 1}]})", "b.json: axes[0].speed: unknown field"},
        {R"({"buttons": [{"name": "B", "gamepadButtons": ["triangle"]}]})",
         "b.json: buttons[0].gamepadButtons[0]: unknown name \"triangle\""},
    };
    for (const auto& c : cases) {
        const auto load = InputBindingsLoader::Parse(json::parse(c.text), "b.json");
        ASSERT_FALSE(load.ok()) << c.text;
        // The comparison is of the whole text of the first error, so rewording a message in the
        // loader means changing its row here.
        EXPECT_EQ(load.errors.front(), c.error) << c.text;
    }
}

TEST(InputBindings, AMissingFileIsAnErrorWithEmptyBindings) {
    // The capture has to exist before Load runs, since the failure is logged during the call as
    // well as returned.
    engine::LogCapture capture;
    const auto load = InputBindingsLoader::Load("input/nothing_here");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                 "input/nothing_here.json: missing or unreadable"));
    ASSERT_FALSE(load.ok());
    // The path is passed without an extension, and the message shows it with ".json" added.
    EXPECT_EQ(load.errors.front(), "input/nothing_here.json: missing or unreadable");
    EXPECT_TRUE(load.bindings.axes.empty());
}
