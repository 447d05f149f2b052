#pragma once

#include <memory>

namespace engine {
struct AnimatorController;
}

// The rider's animator controllers and their clips, made in code.
class RiderClips {
public:
    // The rider on the bike: "Idle" (the rig's constraints do the riding).
    static std::shared_ptr<const engine::AnimatorController> RidingController();
    // The thrown rider: "Idle", "Fall", "Get Up Back", "Get Up Face", "Move" (bool "Moving",
    // paced by float "Speed"), "Jump Left" and "Jump Right" (bools "jumpLeft", "jumpRight";
    // each ends with the event "OnAnimComplete").
    static std::shared_ptr<const engine::AnimatorController> RagdollController();
};
