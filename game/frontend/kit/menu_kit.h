#pragma once

#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/ui/rect_math.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text_anchor.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

// The menus' look: one palette and the builders every screen draws its panels, buttons, labels
// and pictures with, so that screens built apart read as one game. Sizes are canvas units of
// the 1280 x 720 reference canvas.
namespace menu {

namespace colors {
inline constexpr engine::Color kText{0.96f, 0.97f, 0.98f, 1.0f};
inline constexpr engine::Color kMuted{0.66f, 0.71f, 0.78f, 1.0f};
inline constexpr engine::Color kDarkText{0.11f, 0.15f, 0.20f, 1.0f};
inline constexpr engine::Color kGold{1.0f, 0.80f, 0.22f, 1.0f};
inline constexpr engine::Color kCash{0.45f, 0.90f, 0.50f, 1.0f};
inline constexpr engine::Color kAccent{0.96f, 0.55f, 0.14f, 1.0f};
inline constexpr engine::Color kWin{0.36f, 0.84f, 0.42f, 1.0f};
inline constexpr engine::Color kLose{0.93f, 0.33f, 0.34f, 1.0f};
inline constexpr engine::Color kRowEven{1.0f, 1.0f, 1.0f, 0.06f};
inline constexpr engine::Color kRowHighlight{0.96f, 0.55f, 0.14f, 0.35f};
// Behind a popup: the screen under it dimmed.
inline constexpr engine::Color kDim{0.02f, 0.03f, 0.06f, 0.62f};
inline constexpr engine::Color kShadow{0.0f, 0.0f, 0.0f, 0.38f};
}  // namespace colors

enum class ButtonLook { Go, Info, Offer, Stop, Plain };
enum class PanelLook { Dark, Light };

// Rectangles. `At` anchors and pivots at the same point of the parent (0..1 each way, y up)
// and offsets from it; `Stretch` fills the parent less `inset` on every side.
engine::RectLayout At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
engine::RectLayout Stretch(float inset = 0.0f);
// Anchored to a band of the parent: x from `left` to `right`, y from `bottom` to `top` (0..1).
engine::RectLayout Band(float left, float bottom, float right, float top);

// A sprite of the content folder drawn nine-sliced with `border` pixels kept on every side.
engine::SpritePtr SlicedSprite(std::string_view path, float border);

engine::GameObject& Node(const std::string& name, engine::Transform& parent,
                         const engine::RectLayout& layout);

// A rounded panel with a soft drop shadow; content goes under the returned face.
engine::GameObject& Panel(const std::string& name, engine::Transform& parent,
                          const engine::RectLayout& layout, PanelLook look = PanelLook::Dark);

// A full-screen dimmer that also catches taps meant for the screen below.
engine::Image& Dimmer(engine::Transform& parent);

struct LabelStyle {
    int size = 28;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    engine::Color color = colors::kText;
    bool bold = false;
    int smallest = 0;  // best fit down to this size when above 0
};
engine::Text& Label(const std::string& name, engine::Transform& parent,
                    const engine::RectLayout& layout, const std::string& text,
                    const LabelStyle& style = {});

// A raised rounded button with its caption; the caption's Text is the button's child "Text".
engine::Button& Button(const std::string& name, engine::Transform& parent,
                       const engine::RectLayout& layout, const std::string& caption,
                       ButtonLook look = ButtonLook::Go, int fontSize = 30);
// The caption of a button made by Button; null for any other.
engine::Text* CaptionOf(const engine::Button& button);

// A raised button with a picture over its caption, for menus of tiles.
engine::Button& IconButton(const std::string& name, engine::Transform& parent,
                           const engine::RectLayout& layout, std::string_view iconPath,
                           const std::string& caption, ButtonLook look = ButtonLook::Info,
                           int fontSize = 22);

// A picture of the content folder; with an empty path none until the screen sets one.
engine::Image& Picture(const std::string& name, engine::Transform& parent,
                       const engine::RectLayout& layout, std::string_view path,
                       bool preserveAspect = true);

// A rounded progress bar; the returned fill is a horizontal fill whose amount is the bar.
engine::Image& ProgressBar(const std::string& name, engine::Transform& parent,
                           const engine::RectLayout& layout, float fill = 0.0f);

// A rounded track with its fill and a knob, 0 .. 1 unless set otherwise.
engine::Slider& Slider(const std::string& name, engine::Transform& parent,
                       const engine::RectLayout& layout);

// One choice of a row of choices: a raised button with a plain face for "normal" and an
// orange face with a tick for "selected", showing one at a time.
struct Choice {
    engine::Button* button = nullptr;
    engine::GameObject* selected = nullptr;
    engine::GameObject* normal = nullptr;
    engine::Text* caption = nullptr;
};
Choice ChoiceButton(const std::string& name, engine::Transform& parent,
                    const engine::RectLayout& layout, const std::string& caption,
                    int fontSize = 26);

}  // namespace menu
