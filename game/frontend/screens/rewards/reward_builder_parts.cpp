/*
 * Builds the pieces that reward popups are put together from: prize groups, tap-to-collect covers,
 * titles and icon buttons. Each function adds objects under a parent in the scene and returns
 * pointers or references to them, so the results are good only while those objects live. Titles,
 * hints and captions take a word of the language files and are filled through Localize.
 */
#include "game/frontend/screens/rewards/reward_builder_parts.h"

#include "game/frontend/kit/localized_text.h"

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace reward_parts {

using menu::At;

PrizeGroup Prize(engine::Transform& parent, const std::string& name, const std::string& icon,
                 engine::Vector2 at, const engine::Color& color) {
    PrizeGroup prize;
    engine::GameObject& group = menu::Node(name, parent, At({0.5f, 0.5f}, at, {300, 340}));
    engine::Image& burst = menu::Picture("Burst", group.transform(),
                                         At({0.5f, 0.5f}, {0, 40}, {300, 300}), "ui/rewards/burst");
    // The burst is decoration; as a raycast target it could take taps meant for the cover button
    // behind it.
    burst.SetRaycastTarget(false);
    prize.picture =
        &menu::Picture("Picture", group.transform(), At({0.5f, 0.5f}, {0, 40}, {180, 180}), icon);
    prize.amount = &menu::Label("Amount", group.transform(), At({0.5f, 0}, {0, 10}, {300, 70}), "0",
                                {52, engine::TextAnchor::MiddleCenter, color, true, 24});
    prize.group = &group;
    return prize;
}

engine::Button& Cover(engine::Transform& parent, const std::string& name,
                      const std::string& hintWord) {
    engine::GameObject& object = menu::Node(name, parent, menu::Stretch());
    // The dim image shares the button's object, so the whole screen is the button's surface.
    engine::Image& dim = object.AddComponent<engine::Image>();
    dim.SetColor({0.02f, 0.03f, 0.06f, 0.8f});
    engine::Button& button = object.AddComponent<engine::Button>();
    Localize(menu::Label("Hint", object.transform(), At({0.5f, 0}, {0, 60}, {700, 48}), "",
                         {30, engine::TextAnchor::MiddleCenter, menu::colors::kMuted, true}),
             hintWord, true);
    // Built hidden; whoever reveals a prize has to switch the cover on.
    object.SetActive(false);
    return button;
}

engine::Text& Title(engine::Transform& card, const std::string& word, float y) {
    engine::Text& title =
        menu::Label("Title", card, At({0.5f, 1}, {0, y}, {700, 56}), "",
                    {40, engine::TextAnchor::MiddleCenter, menu::colors::kGold, true, 24});
    Localize(title, word, true);
    return title;
}

void LocalizeCaption(engine::Button& button, const std::string& word) {
    // A button without a caption is left as it is.
    if (engine::Text* caption = menu::CaptionOf(button)) Localize(*caption, word, true);
}

engine::Button& CloseButton(engine::Transform& card) {
    engine::Button& button =
        menu::Button("Close", card, At({1, 1}, {14, 14}, {68, 68}), "", menu::ButtonLook::Stop);
    menu::Picture("Icon", button.transform(), menu::Stretch(14), "ui/icons/close");
    return button;
}

engine::Text& IconCaption(engine::Button& button, const std::string& icon,
                          engine::GameObject** iconOut) {
    engine::Image& picture =
        menu::Picture("Icon", button.transform(), At({0, 0.5f}, {18, 2}, {48, 48}), icon);
    if (iconOut) *iconOut = &picture.gameObject();
    // Unlike LocalizeCaption, this counts on the button having a caption.
    engine::Text& caption = *menu::CaptionOf(button);
    // Stretched over the button, 84 narrower and moved 30 right: that leaves 72 on the left for
    // the icon and 12 on the right.
    engine::RectTransformOf(caption.gameObject())
        .SetLayout({{0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 2}, {-84, -8}});
    return caption;
}

}  // namespace reward_parts
