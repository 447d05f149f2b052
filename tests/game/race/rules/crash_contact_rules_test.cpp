/*
 * Checks the contact rules as pure functions of plain numbers: which rule judges a contact,
 * whether its impulse counts as a crash, and how hard a soft push shoves. Cases sit on the
 * thresholds, where a changed comparison would show.
 */
#include "game/race/rules/crash_contact_rules.h"

#include <gtest/gtest.h>

using Kind = RacerContactKind;

namespace {

TEST(CrashContactRulesTest, WhoJudgesAContactAndTheRamSpeed) {
    struct Case {
        bool ownIsAI, otherIsOpponent;
        float speed;
        Kind kind;
    };
    const Case cases[] = {
        {false, false, 50.0f, Kind::CrashTest},  // the player against a wall
        {false, true, 30.0f, Kind::SoftPush},    // exactly 30 is a push
        {false, true, 30.01f, Kind::Ram},       {false, true, 0.0f, Kind::SoftPush},
        {true, true, 50.0f, Kind::CrashTest},  // opponents have no ram rule
        {true, false, 50.0f, Kind::CrashTest},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.kind, CrashContactRules::Kind(c.ownIsAI, c.otherIsOpponent, c.speed))
            << c.ownIsAI << " " << c.otherIsOpponent << " " << c.speed;
}

TEST(CrashContactRulesTest, ACrashNeedsMoreThanTheThresholdPerMassAboveTheCentre) {
    struct Case {
        float impulse, mass;
        bool ignoreBottom;
        float point, centre;
        bool crash;
    };
    // The impulse is divided by the mass and must exceed 10: 1500 / 150 is exactly 10 and passes,
    // 1501 / 150 is a crash. A mass of zero gives no crash, whatever the impulse.
    const Case cases[] = {
        {1500.0f, 150.0f, true, 1.0f, 0.5f, false},  // exactly 10 per unit of mass
        {1501.0f, 150.0f, true, 1.0f, 0.5f, true},
        {5000.0f, 150.0f, true, 0.5f, 0.5f, false},  // at the centre's height: the ground
        {5000.0f, 150.0f, true, 0.2f, 0.5f, false},
        {5000.0f, 150.0f, false, 0.2f, 0.5f, true},  // bottom contacts counted
        {5000.0f, 0.0f, false, 1.0f, 0.5f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.crash, CrashContactRules::IsCrash(c.impulse, c.mass, 10.0f, c.ignoreBottom,
                                                      c.point, c.centre))
            << c.impulse << " " << c.point;
}

TEST(CrashContactRulesTest, TheSoftPushIsFlatAndGrowsWithSpeed) {
    const engine::Vector3 push = CrashContactRules::SoftPush({0.6f, 0.3f, 0.8f}, 20.0f);
    // Each flat component is direction * 150 * speed, here 1800 and 2400. The vertical part is
    // dropped without rescaling the rest.
    EXPECT_FLOAT_EQ(0.6f * 150.0f * 20.0f, push.x);
    EXPECT_FLOAT_EQ(0.0f, push.y);
    EXPECT_FLOAT_EQ(0.8f * 150.0f * 20.0f, push.z);
}

}  // namespace
