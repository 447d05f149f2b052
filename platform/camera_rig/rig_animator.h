#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace engine {

// The state machine of a camera rig: a list of named states, one of them playing. A
// state-driven camera reads which one plays and shows the virtual camera mapped to it.
class RigAnimator final : public Component {
public:
    std::vector<std::string> states;

    // Plays the named state; an unknown name is logged and changes nothing.
    bool Play(const std::string& state);
    const std::string& currentState() const { return current_; }
    bool HasState(const std::string& state) const;
    // How many times a state began to play; tests read it.
    int playCount() const { return playCount_; }

private:
    std::string current_;
    int playCount_ = 0;
};

}  // namespace engine
