#pragma once

#include <string>

#include "game/frontend/kit/menu_kit.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// Parts the reward screens' builders share.
namespace reward_parts {

// A prize under the reveal: the burst behind, the picture and its amount below.
struct PrizeGroup {
    engine::GameObject* group = nullptr;
    engine::Image* picture = nullptr;
    engine::Text* amount = nullptr;
};
PrizeGroup Prize(engine::Transform& parent, const std::string& name, const std::string& icon,
                 engine::Vector2 at, const engine::Color& color);

// A full-screen button over everything that carries a revealed prize and its hint, the word
// `hintWord` of the language files.
engine::Button& Cover(engine::Transform& parent, const std::string& name,
                      const std::string& hintWord);

// A card's title, the word `word` of the language files in capitals.
engine::Text& Title(engine::Transform& card, const std::string& word, float y = -20);
// The button's caption says the word `word`, in capitals.
void LocalizeCaption(engine::Button& button, const std::string& word);
engine::Button& CloseButton(engine::Transform& card);
// A button with an icon left of its caption; returns the caption.
engine::Text& IconCaption(engine::Button& button, const std::string& icon,
                          engine::GameObject** iconOut = nullptr);

}  // namespace reward_parts
