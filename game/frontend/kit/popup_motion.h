#pragma once

#include <optional>

#include "platform/math/vector2.h"

// How a popup comes and goes. Only FadeIn / FadeOut matter: either makes the popup fade both
// ways; any other pair slides both ways.
enum class PopupAnim { None = 0, SlideIn = 1, SlideOut = 2, FadeIn = 3, FadeOut = 4 };

// Where a slide starts or ends.
enum class MoveDirection {
    ParentPosition = 0,
    TopScreenEdge = 1,
    RightScreenEdge = 2,
    BottomScreenEdge = 3,
    LeftScreenEdge = 4,
};

// What the off-screen position depends on, in canvas units.
struct OffScreenInputs {
    engine::Vector2 rootSize;
    engine::Vector2 rootAnchoredPosition;
    engine::Vector2 popupSize;
    engine::Vector2 popupPivot;
};

// The anchored position just past the root's edge (200 units beyond the popup's own extent),
// the root's own position for ParentPosition; nullopt for a value outside the enum.
std::optional<engine::Vector2> OffScreenPosition(const OffScreenInputs& inputs,
                                                 MoveDirection direction);
