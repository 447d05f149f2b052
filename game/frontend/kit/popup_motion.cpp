/*
 * Works out where a sliding popup stands when out of view, by plain arithmetic on the sizes passed
 * in.
 */
#include "game/frontend/kit/popup_motion.h"

namespace {
constexpr float kMargin = 200.0f;
}  // namespace

std::optional<engine::Vector2> OffScreenPosition(const OffScreenInputs& in,
                                                 MoveDirection direction) {
    // Half the root, the popup's extent up to its pivot, then the margin: a root 1000 wide and a
    // popup 400 wide with pivot 0.5 give 500 + 200 + 200 = 900.
    const float horizontal = in.rootSize.x * 0.5f + in.popupSize.x * in.popupPivot.x + kMargin;
    const float vertical = in.rootSize.y * 0.5f + in.popupSize.y * in.popupPivot.y + kMargin;
    switch (direction) {
        case MoveDirection::ParentPosition:
            return in.rootAnchoredPosition;
        case MoveDirection::TopScreenEdge:
            return engine::Vector2(0.0f, vertical);
        case MoveDirection::RightScreenEdge:
            return engine::Vector2(horizontal, 0.0f);
        case MoveDirection::BottomScreenEdge:
            return engine::Vector2(0.0f, -vertical);
        case MoveDirection::LeftScreenEdge:
            return engine::Vector2(-horizontal, 0.0f);
    }
    return std::nullopt;
}
