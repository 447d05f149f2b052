#pragma once

#include "game/frontend/kit/popup_motion.h"
#include "platform/math/vector2.h"

namespace engine {
class RectTransform;
}

// The main UI's root as the kit's popups and the race display see it: the rectangle screens
// slide in from and the pause switch. The UI manager implements it and registers itself while
// it lives; with none registered, slides start at (0, 0) and the pause has no screen.
class ScreenRoot {
public:
    virtual ~ScreenRoot() = default;
    // True shows the pause screen; false goes back to the race screen.
    virtual void OnPauseGame(bool isPause) = 0;

    static ScreenRoot* Current() { return current_; }
    static void SetCurrent(ScreenRoot* root) { current_ = root; }

    // The off-screen anchored position a popup slides from or to; (0, 0) with a log line when
    // it cannot be computed.
    static engine::Vector2 GetPosBy(engine::RectTransform* rectTransform, MoveDirection position);

protected:
    // The root's own rectangle, or none.
    virtual engine::RectTransform* rootRect() const = 0;

private:
    static inline ScreenRoot* current_ = nullptr;
};
