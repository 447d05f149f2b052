/*
 * Keeps the playing state of a camera rig: a listed name becomes current and counts as one more
 * play, even if it was playing already.
 */
#include "platform/camera_rig/rig_animator.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine {

bool RigAnimator::HasState(const std::string& state) const {
    return std::find(states.begin(), states.end(), state) != states.end();
}

bool RigAnimator::Play(const std::string& state) {
    if (!HasState(state)) {
        Log::Warning("[RigAnimator] no state named \"" + state + "\"");
        return false;
    }
    current_ = state;
    ++playCount_;
    return true;
}

}  // namespace engine
