/*
 * Drives a ParticleSimulation with fixed time steps and checks how many particles live and what
 * the emitting and playing flags say. The Emitter helper keeps one simulation and one seeded
 * random source, so consecutive runs in a test continue the same clock. Play comes before the
 * timed runs, while the cone test calls Emit directly and needs no clock.
 */
#include "platform/render/particle_simulation.h"

#include <gtest/gtest.h>

#include "tests/platform/math/math_test_support.h"

using namespace engine;

namespace {

struct Emitter {
    ParticleSimulation simulation;
    Random random{7};

    // Runs whole steps until `seconds` is reached. The 1e-4 margin absorbs the rounding that
    // builds up in `t`: for 1 s at 0.02 s the loop should make 50 steps, not a 51st because the
    // sum fell just short of 1.
    void For(const ParticleSettings& settings, float seconds, float step = 0.02f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += step)
            simulation.Simulate(step, settings, Vector3::zero(), Quaternion::identity(),
                                {0.0f, -9.81f, 0.0f}, random);
    }
};

TEST(ParticleSimulationTest, EmitsAtItsRate) {
    const struct {
        float rate;
        float seconds;
        float step;
        int maxParticles;
        size_t expected;
    } cases[] = {
        {10.0f, 1.0f, 0.02f, 1000, 10},
        {10.0f, 2.5f, 0.02f, 1000, 25},
        {30.0f, 1.0f, 1.0f / 60.0f, 1000, 30},
        {3.0f, 0.1f, 0.02f, 1000, 0},  // not yet one whole particle
        {0.0f, 1.0f, 0.02f, 1000, 0},
        {100.0f, 1.0f, 0.02f, 40, 40},  // capped
    };
    for (const auto& c : cases) {
        ParticleSettings settings;
        settings.rateOverTime = c.rate;
        // A lifetime far beyond the longest run, so the live count equals the emitted count.
        settings.startLifetime = 100.0f;
        settings.maxParticles = c.maxParticles;
        Emitter run;
        run.simulation.Play();
        run.For(settings, c.seconds, c.step);
        EXPECT_EQ(c.expected, run.simulation.particles().size()) << c.rate << "/s " << c.seconds;
    }
}

TEST(ParticleSimulationTest, StopEndsEmissionAndTheParticlesDieOfAge) {
    ParticleSettings settings;
    settings.rateOverTime = 20.0f;
    settings.startLifetime = 0.5f;
    Emitter run;
    run.simulation.Play();
    run.For(settings, 1.0f);
    EXPECT_TRUE(run.simulation.isEmitting());
    run.simulation.Stop(false);
    EXPECT_FALSE(run.simulation.isEmitting());
    EXPECT_FALSE(run.simulation.isPlaying());
    EXPECT_FALSE(run.simulation.particles().empty());
    // The 0.6 s outlast the 0.5 s lifetime, so even a particle born on the last emitting step is
    // gone.
    run.For(settings, 0.6f);
    EXPECT_TRUE(run.simulation.particles().empty());
}

TEST(ParticleSimulationTest, ANonLoopingSystemEmitsForItsDurationThenFinishes) {
    ParticleSettings settings;
    settings.looping = false;
    settings.duration = 1.0f;
    settings.rateOverTime = 10.0f;
    settings.startLifetime = 0.5f;
    Emitter run;
    run.simulation.Play();
    // Emission ends at 1.0 s, but a particle born near then lives to about 1.5 s. At 1.2 s the
    // system still plays, and at 1.8 s nothing is left.
    run.For(settings, 1.2f);
    EXPECT_FALSE(run.simulation.isEmitting());
    EXPECT_TRUE(run.simulation.isPlaying());  // its last particles still fly
    run.For(settings, 0.6f);
    EXPECT_FALSE(run.simulation.isPlaying());
}

// Unseen steps make no particle, yet emission ends when its cycle does, so a reader of the
// flags sees the system as it would be; a seen step after them emits again.
TEST(ParticleSimulationTest, SkippedStepsKeepTheEmissionClock) {
    ParticleSettings settings;
    settings.looping = false;
    settings.duration = 1.0f;
    settings.rateOverTime = 50.0f;
    Emitter run;
    run.simulation.Play();
    run.For(settings, 0.5f);
    ASSERT_EQ(25u, run.simulation.particles().size());
    // Twenty skipped steps add 0.4 s to the 0.5 s already simulated, so the clock reads 0.9 s of a
    // 1 s cycle.
    for (int i = 0; i < 20; ++i) run.simulation.Skip(0.02f, settings);
    EXPECT_TRUE(run.simulation.particles().empty());
    EXPECT_TRUE(run.simulation.isEmitting());
    EXPECT_NEAR(0.9f, run.simulation.time(), 1e-4f);
    run.For(settings, 0.06f);
    EXPECT_FALSE(run.simulation.particles().empty());
    // The clock goes from 0.96 s to 1.06 s, past the duration, without one simulated step.
    for (int i = 0; i < 5; ++i) run.simulation.Skip(0.02f, settings);
    EXPECT_FALSE(run.simulation.isEmitting());
    EXPECT_FALSE(run.simulation.isPlaying());
}

TEST(ParticleSimulationTest, ParticlesLeaveWithinTheConeAtTheStartValues) {
    ParticleSettings settings;
    settings.startSpeed = 4.0f;
    settings.startSize = 0.3f;
    settings.startColor = Color(1.0f, 0.5f, 0.0f, 1.0f);
    settings.coneAngle = 20.0f;
    ParticleSimulation simulation;
    Random random(3);
    const Quaternion facingRight = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    simulation.Emit(50, settings, {1, 2, 3}, facingRight, random);
    for (const Particle& p : simulation.particles()) {
        EXPECT_TRUE(Near({1, 2, 3}, p.position));
        EXPECT_NEAR(4.0f, p.velocity.magnitude(), 1e-4f);
        // A yaw of 90° turns forward to +x, so the cone's axis is right. The extra 0.01° allows
        // for rounding at the rim.
        EXPECT_LE(Vector3::Angle(Vector3::right(), p.velocity), 20.01f);
        EXPECT_EQ(0.3f, p.size);
        EXPECT_EQ(settings.startColor, p.color);
    }
}

}  // namespace
