#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace engine {

// Small builders for the stand-in services' own screens (advert overlays, the consent
// dialog): a top canvas over the game, boxes, labels and buttons.
namespace OverlayWidgets {

inline const Color kBackdrop{0.02f, 0.03f, 0.05f, 0.88f};
inline const Color kCard{0.97f, 0.97f, 0.98f, 1.0f};
inline const Color kInk{0.10f, 0.11f, 0.14f, 1.0f};
inline const Color kAccent{0.13f, 0.45f, 0.95f, 1.0f};
inline const Color kQuiet{0.55f, 0.57f, 0.62f, 1.0f};

// A screen-space canvas drawn over everything, 1280x720 reference.
GameObject& MakeCanvas(const std::string& name, int sortingOrder);
// A box anchored at `anchor` (0..1 of the parent), `size` in reference pixels; a zero size
// stretches it over the parent.
GameObject& Box(const std::string& name, Transform& parent, const Color& color, Vector2 anchor,
                Vector2 position, Vector2 size);
Text& Label(const std::string& name, Transform& parent, const std::string& text, int fontSize,
            const Color& color, Vector2 anchor, Vector2 position, Vector2 size);
Button& MakeButton(const std::string& name, Transform& parent, const std::string& caption,
                   const Color& color, Vector2 anchor, Vector2 position, Vector2 size);

}  // namespace OverlayWidgets
}  // namespace engine
