/*
 * Checks the spatial audio maths directly on plain values, with no runtime, scene or mixer. Tables
 * of cases feed DopplerFactor and RolloffGain, including settings at or beyond their sensible
 * limits. A last test passes a fully spatial source through Spatialize to see both ears and the
 * pitch together.
 */
#include "platform/audio/spatial_audio.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct DopplerCase {
    const char* label;
    Vector3 sourceVelocity;
    Vector3 listenerVelocity;
    float level;
    float factor;
};

TEST(SpatialAudio, DopplerFollowsTheMotionAlongTheLineOfSight) {
    const Vector3 source(0.0f, 0.0f, 10.0f);  // straight ahead of a listener at the origin
    // Speeds of 34.3 are a tenth of the 343 used for sound, so an approaching source gives 343 /
    // 308.7, about 1.111. The level scales the speed before the division: at 2 it becomes 68.6,
    // giving 1.25.
    const DopplerCase cases[] = {
        {"still", {}, {}, 1.0f, 1.0f},
        {"source approaching", {0, 0, -34.3f}, {}, 1.0f, 343.0f / (343.0f - 34.3f)},
        {"source receding", {0, 0, 34.3f}, {}, 1.0f, 343.0f / (343.0f + 34.3f)},
        {"listener approaching", {}, {0, 0, 34.3f}, 1.0f, (343.0f + 34.3f) / 343.0f},
        {"passing sideways", {20, 0, 0}, {}, 1.0f, 1.0f},
        {"level 0 switches it off", {0, 0, -34.3f}, {}, 0.0f, 1.0f},
        {"level 2 doubles the speeds", {0, 0, -34.3f}, {}, 2.0f, 343.0f / (343.0f - 68.6f)},
        {"faster than sound is bounded", {0, 0, -1000}, {}, 1.0f, 2.0f},
    };
    for (const DopplerCase& c : cases)
        EXPECT_NEAR(DopplerFactor(source, c.sourceVelocity, {}, c.listenerVelocity, c.level),
                    c.factor, 1e-5f)
            << c.label;
}

TEST(SpatialAudio, RollOffSurvivesOddDistanceSettings) {
    struct Case {
        AudioRolloffMode mode;
        float distance, minDistance, maxDistance, gain;
    };
    const Case cases[] = {
        {AudioRolloffMode::Logarithmic, 5, 0, 500, 0},  // min 0: silent beyond the listener
        {AudioRolloffMode::Logarithmic, 0, 0, 500, 1},
        {AudioRolloffMode::Logarithmic, 8, 2, 1, 1},  // max below min counts as min
        {AudioRolloffMode::Linear, 8, 2, 1, 0},
        {AudioRolloffMode::Linear, -3, 2, 10, 1},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RolloffGain(c.mode, c.distance, c.minDistance, c.maxDistance), c.gain)
            << c.distance << " " << c.minDistance << " " << c.maxDistance;
}

TEST(SpatialAudio, SourceOnTheListenerIsHeardFullOnBothSides) {
    SpatialSource source;
    // Full blend applies all the positioning, yet at zero distance there is no direction to pan
    // towards, so neither side may lose level.
    source.spatialBlend = 1.0f;
    const SpatialMix mix = Spatialize(source, SpatialListener{});
    EXPECT_FLOAT_EQ(mix.left, 1.0f);
    EXPECT_FLOAT_EQ(mix.right, 1.0f);
    EXPECT_FLOAT_EQ(mix.pitch, 1.0f);
}

}  // namespace
