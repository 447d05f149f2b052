#pragma once

#include "platform/scene/template.h"

struct BikeTuning;

// The two ragdolls a crash throws: the loose bike (one body dressed in the crashed bike's own
// parts, style and colours) and the limp rider (a humanoid rig in suit and helmet with its animated
// ragdoll, its animator and the mover that gets him back on the bike). Both wear the racer's
// colours through a ChangeMaterial.
class CrashRagdolls {
public:
    static engine::Template LooseBike(const BikeTuning& tuning);
    static const engine::Template& Rider();
};
