#pragma once

#include "platform/math/vector3.h"

// What a new contact of a racer's bike is to be judged as.
enum class RacerContactKind {
    CrashTest,  // against anything but an opponent, or any contact of an opponent
    Ram,        // the player running into an opponent above the ram speed
    SoftPush,   // the player touching an opponent at or below it
};

class CrashContactRules {
public:
    static constexpr float kRamSpeed = 30.0f;
    static constexpr float kPushPerSpeed = 150.0f;

    static RacerContactKind Kind(bool ownIsAI, bool otherIsOpponent, float playerSpeed) {
        if (ownIsAI || !otherIsOpponent) return RacerContactKind::CrashTest;
        return playerSpeed > kRamSpeed ? RacerContactKind::Ram : RacerContactKind::SoftPush;
    }

    // A crash: the impulse per unit of the bike's mass above the threshold, and, when bottom
    // contacts are ignored, a contact point above the collider's centre (both heights along
    // the bike's up).
    static bool IsCrash(float impulse, float mass, float threshold, bool ignoreBottom,
                        float pointHeight, float centreHeight) {
        if (ignoreBottom && !(pointHeight > centreHeight)) return false;
        return mass > 0.0f && impulse / mass > threshold;
    }

    // The push on the opponent for a soft touch: along the flat direction to it.
    static engine::Vector3 SoftPush(const engine::Vector3& toOpponent, float playerSpeed) {
        return {toOpponent.x * kPushPerSpeed * playerSpeed, 0.0f,
                toOpponent.z * kPushPerSpeed * playerSpeed};
    }
};
