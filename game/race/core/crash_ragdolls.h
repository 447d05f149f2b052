#pragma once

#include "platform/scene/template.h"

// The two ragdolls a crash throws: the loose bike (one body with wheels, frame and painted
// tank) and the limp rider (a humanoid rig in suit and helmet with its animated ragdoll, its
// animator and the mover that gets him back on the bike). Both wear the racer's colours
// through a ChangeMaterial.
class CrashRagdolls {
public:
    static const engine::Template& LooseBike();
    static const engine::Template& Rider();
};
