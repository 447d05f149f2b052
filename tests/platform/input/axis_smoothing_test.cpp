/*
 * Table tests for turning raw input into axis values. Key axes move step by step from the current
 * value toward a target such as -1, 0 or 1, while gamepad readings are mapped directly through
 * dead zone, inversion and scale. Each row sets only the binding fields it needs; the rest keep
 * their defaults.
 */
#include <gtest/gtest.h>

#include "platform/input/axis_smoothing.h"
#include "platform/input/input_bindings.h"

using engine::AxisBinding;
using engine::AxisSmoothing;

TEST(AxisSmoothing, KeyAxesRiseAtSensitivityAndFallAtGravity) {
    struct Case {
        const char* name;
        float value, target;
        float gravity, sensitivity;
        bool snap;
        float expected;
    };
    // Steps last 1/60 s: sensitivity 3 moves 0.05 and gravity 2 moves 0.0333, so 0.5 falls to
    // 0.4667. With snap, reversing from 0.5 starts at 0 and gives -0.05; without it, 0.45. A zero
    // rate reaches the target at once.
    const Case cases[] = {
        {"rises from rest", 0, 1, 3, 3, false, 0.05f},
        {"stops at the target", 0.98f, 1, 3, 3, false, 1},
        {"falls back at gravity", 0.5f, 0, 2, 3, false, 0.4667f},
        {"rests at zero", 0.01f, 0, 3, 3, false, 0},
        {"reverses through zero without snap", 0.5f, -1, 3, 3, false, 0.45f},
        {"snaps to zero on reversing", 0.5f, -1, 3, 3, true, -0.05f},
        {"snap leaves the same way alone", 0.5f, 1, 3, 3, true, 0.55f},
        {"no sensitivity jumps", 0, -1, 3, 0, false, -1},
        {"no gravity drops", 0.7f, 0, 0, 3, false, 0},
    };
    for (const auto& c : cases) {
        AxisBinding binding;
        binding.gravity = c.gravity;
        binding.sensitivity = c.sensitivity;
        binding.snap = c.snap;
        EXPECT_NEAR(AxisSmoothing::StepKeys(c.value, c.target, binding, 1.0f / 60.0f), c.expected,
                    1e-4f)
            << c.name;
    }
    // Opposite keys held together cancel out.
    EXPECT_EQ(AxisSmoothing::KeyTarget(true, true), 0.0f);
    EXPECT_EQ(AxisSmoothing::KeyTarget(false, true), -1.0f);
}

TEST(AxisSmoothing, GamepadReadingsPassTheDeadZoneInvertAndScale) {
    struct Case {
        const char* name;
        float reading, dead, sensitivity;
        bool invert;
        float expected;
    };
    // A reading exactly at the dead zone's edge counts, and values past it are not rescaled: 0.3
    // stays 0.3. 0.6 * 2 = 1.2 is held to 1.
    const Case cases[] = {
        {"inside the dead zone", 0.1f, 0.19f, 1, false, 0},
        {"past the dead zone, unchanged", 0.3f, 0.19f, 1, false, 0.3f},
        {"at the edge", -0.19f, 0.19f, 1, false, -0.19f},
        {"inverted", 0.6f, 0, 1, true, -0.6f},
        {"scaled and held to 1", 0.6f, 0, 2, false, 1},
    };
    for (const auto& c : cases) {
        AxisBinding binding;
        binding.dead = c.dead;
        binding.sensitivity = c.sensitivity;
        binding.invert = c.invert;
        EXPECT_FLOAT_EQ(AxisSmoothing::ReadGamepad(c.reading, binding), c.expected) << c.name;
    }
}
