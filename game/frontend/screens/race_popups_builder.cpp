/*
 * Builds three popups in code: for each a full-screen root with a dimmer, the popup component on
 * that root, and a card holding the widgets. The small helpers make the parts the cards share, and
 * the builders store pointers to the finished widgets in the popup's public fields, which is how
 * its logic reaches them. Nothing is shown at this stage, since the popups are put away once all
 * three are wired.
 */
#include "game/frontend/screens/race_popups_builder.h"

#include <string>

#include "game/frontend/kit/localized_text.h"
#include "game/frontend/kit/menu_kit.h"
#include "game/frontend/kit/ui_scale_anim_base.h"
#include "game/frontend/screens/ui_popup_buy_car.h"
#include "game/frontend/screens/ui_popup_level_up.h"
#include "game/frontend/screens/ui_popup_select_map.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using menu::At;

const engine::Vector2 kCentre{0.5f, 0.5f};

// A full-screen popup root with the dimmer, and its card in the middle.
GameObject& PopupRoot(Transform& root, const std::string& name) {
    // The dimmer goes in before the caller adds its card, so the card follows it in the child
    // order.
    GameObject& object = menu::Node(name, root, menu::Stretch());
    menu::Dimmer(object.transform());
    return object;
}

// A title of the localisation word `word`, in capitals.
engine::Text& Title(Transform& card, const std::string& word) {
    // Created with no text, because Localize supplies the word.
    engine::Text& title =
        menu::Label("Title", card, At({0.5f, 1}, {0, -20}, {560, 56}), "",
                    {40, engine::TextAnchor::MiddleCenter, menu::colors::kGold, true, 24});
    Localize(title, word, true);
    return title;
}

engine::Button& CloseButton(Transform& card) {
    // The positive offsets from the top right corner push the button 14 units outwards on both
    // axes, so it overhangs the card.
    engine::Button& button =
        menu::Button("Close", card, At({1, 1}, {14, 14}, {68, 68}), "", menu::ButtonLook::Stop);
    menu::Picture("Icon", button.transform(), menu::Stretch(14), "ui/icons/close");
    return button;
}

// An icon and a caption side by side on a button face.
engine::Text& IconCaption(engine::Button& button, const std::string& icon, GameObject** iconOut) {
    engine::Image& picture =
        menu::Picture("Icon", button.transform(), At({0, 0.5f}, {18, 2}, {48, 48}), icon);
    if (iconOut) *iconOut = &picture.gameObject();
    // The button must already have a child named "Text" carrying a Text component, since both
    // lookups are dereferenced directly.
    engine::Text& caption =
        *button.transform().Find("Text")->gameObject().GetComponent<engine::Text>();
    // Narrows the caption to make room for the icon. On a button 280 wide the caption is 280 - 84
    // = 196 wide and centred 30 right of the middle, so it spans 72 to 268, while the icon spans
    // 18 to 66.
    engine::RectTransformOf(caption.gameObject())
        .SetLayout({{0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 2}, {-84, -8}});
    return caption;
}

UIPopupBuyCar& BuildBuyCar(Transform& root) {
    GameObject& object = PopupRoot(root, "UIPopupBuyCar");
    UIPopupBuyCar& popup = object.AddComponent<UIPopupBuyCar>();
    GameObject& card = menu::Panel("Card", object.transform(), At(kCentre, {0, 0}, {680, 440}));
    Transform& c = card.transform();
    Title(c, "getnewbike");
    Localize(menu::Label("Subtitle", c, At({0.5f, 1}, {0, -74}, {600, 32}), "",
                         {22, engine::TextAnchor::MiddleCenter, menu::colors::kMuted, false, 14}),
             "getnewbiketext");
    popup.thumbCar = &menu::Picture("Bike", c, At({0, 0.5f}, {40, -30}, {280, 280}), "");
    // The two offers are stacked on the card's right side. Their centres are at 30 and -90 and
    // both are 96 high, so a gap of 24 is left between them.
    engine::Button& ads = menu::Button("BuyAds", c, At({1, 0.5f}, {-40, 30}, {280, 96}), "0/0",
                                       menu::ButtonLook::Offer, 34);
    GameObject* adsIcon = nullptr;
    popup.txtBuyAds = &IconCaption(ads, "ui/icons/ads", &adsIcon);
    popup.btnBuyAds = &ads;
    popup.iconAds = adsIcon;
    engine::Button& buy =
        menu::Button("Buy", c, At({1, 0.5f}, {-40, -90}, {280, 96}), "0", menu::ButtonLook::Go, 34);
    GameObject* coinIcon = nullptr;
    popup.txtPrice = &IconCaption(buy, "ui/icons/coin", &coinIcon);
    popup.btnBuy = &buy;
    popup.iconCoin = coinIcon;
    // Lies exactly over the coin icon, with the same anchor, offset and size, so either currency
    // can be shown beside the price without moving anything. The popup gets both objects to switch
    // between.
    popup.iconCash = &menu::Picture("CashIcon", buy.transform(), At({0, 0.5f}, {18, 2}, {48, 48}),
                                    "ui/icons/cash")
                          .gameObject();
    popup.btnClose = &CloseButton(c);
    return popup;
}

UIPopupSelectMap& BuildSelectMap(Transform& root) {
    GameObject& object = PopupRoot(root, "UIPopupSelectMap");
    UIPopupSelectMap& popup = object.AddComponent<UIPopupSelectMap>();
    GameObject& card = menu::Panel("Card", object.transform(), At(kCentre, {0, 0}, {1020, 440}));
    Transform& c = card.transform();
    Title(c, "choosetrack");
    for (int i = 0; i < 3; ++i) {
        // The middle cell is centred and its neighbours stand 324 to either side. Cells 300 wide
        // leave gaps of 24, and the outer edges at 474 stay 36 inside the half width of the 1020
        // card.
        const Vector2 at{static_cast<float>(i - 1) * 324.0f, -36};
        engine::Button& button = menu::Button(
            "Map" + std::to_string(i), c, At(kCentre, at, {300, 270}), "", menu::ButtonLook::Info);
        // The cell component sits on the button's own object, so the button, picture and name
        // belong to one cell.
        UISelectItemMap& cell = button.gameObject().AddComponent<UISelectItemMap>();
        cell.btnSelectMap = &button;
        cell.thumbMap = &menu::Picture("Thumb", button.transform(),
                                       At({0.5f, 1}, {0, -12}, {276, 155}), "", false);
        cell.txtNameMap =
            &menu::Label("Name", button.transform(), At({0.5f, 0}, {0, 30}, {276, 56}), "",
                         {28, engine::TextAnchor::MiddleCenter, menu::colors::kText, true, 16});
        // Added from left to right, so a cell's place in the list matches the number in its
        // object's name.
        popup.listItemMap.push_back(&cell);
    }
    popup.btnClose = &CloseButton(c);
    return popup;
}

// A reward's group: its icon and amount side by side.
GameObject& RewardGroup(Transform& row, const std::string& name, const std::string& icon,
                        engine::Image** iconOut, engine::Text** textOut,
                        const engine::Color& color) {
    // The zero offset is a placeholder, as the row's layout group positions the group. Inside it
    // the icon takes 0 to 80 and the amount 92 to 230, which fills the width of 230 exactly.
    GameObject& group = menu::Node(name, row, At({0, 1}, {0, 0}, {230, 84}));
    *iconOut = &menu::Picture("Icon", group.transform(), At({0, 0.5f}, {0, 0}, {80, 80}), icon);
    *textOut = &menu::Label("Amount", group.transform(), At({0, 0.5f}, {92, 0}, {138, 60}), "0",
                            {40, engine::TextAnchor::MiddleLeft, color, true, 20});
    return group;
}

UIPopupLevelUp& BuildLevelUp(Transform& root) {
    GameObject& object = PopupRoot(root, "UIPopupLevelUp");
    UIPopupLevelUp& popup = object.AddComponent<UIPopupLevelUp>();
    GameObject& card = menu::Panel("Card", object.transform(), At(kCentre, {0, 0}, {600, 540}));
    Transform& c = card.transform();
    Title(c, "levelup");
    // The star and the number are both children of the badge, so the scale animation added to the
    // badge carries them together.
    GameObject& badge = menu::Node("Badge", c, At(kCentre, {0, 95}, {160, 160}));
    menu::Picture("Star", badge.transform(), menu::Stretch(), "ui/icons/star");
    popup.levelAnimText = &menu::Label(
        "Level", badge.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -8}, {0, 0}}, "2",
        {54, engine::TextAnchor::MiddleCenter, menu::colors::kDarkText, true, 24});
    // The badge comes down like a stamp: from three times its size, in 0.35 seconds, with an
    // OutBack ease that runs slightly past the final size before settling.
    UIScaleAnimBase& stamp = badge.AddComponent<UIScaleAnimBase>();
    stamp.startScale = 3.0f;
    stamp.easeIn = engine::Ease::OutBack;
    stamp.timeIn = 0.35f;
    stamp.offsetIn = {0, 0};
    popup.levelAnim = &stamp;
    // The caption is right-aligned and ends at 38, and the number is left-aligned and starts at
    // 50, so the two read as one line with a gap of 12 whatever the length of the translated word.
    Localize(menu::Label("LevelCaption", c, At(kCentre, {-62, -20}, {200, 44}), "",
                         {30, engine::TextAnchor::MiddleRight, menu::colors::kMuted, true, 16}),
             "leveltext", true);
    popup.levelText = &menu::Label("LevelCount", c, At(kCentre, {110, -20}, {120, 44}), "1",
                                   {36, engine::TextAnchor::MiddleLeft, menu::colors::kText, true});
    // Both locals are reused for the two reward groups, so the coin widgets must be copied into
    // the popup before the cash group overwrites them.
    engine::Image* icon = nullptr;
    engine::Text* amount = nullptr;
    // The row centres whichever rewards are shown.
    GameObject& rewards = menu::Node("Rewards", c, At(kCentre, {0, -100}, {500, 84}));
    auto& row = rewards.AddComponent<engine::HorizontalLayoutGroup>();
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    row.spacing = 24;
    // The layout group places the rewards but leaves their size alone. Two groups of 230 with the
    // spacing of 24 take 484 of the row's 500; a single one sits in the middle.
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    Transform& r = rewards.transform();
    popup.coinGroup =
        &RewardGroup(r, "Coins", "ui/icons/coin", &icon, &amount, menu::colors::kGold);
    popup.RewardCoin = icon;
    popup.coinText = amount;
    popup.cashgroup = &RewardGroup(r, "Cash", "ui/icons/cash", &icon, &amount, menu::colors::kCash);
    popup.RewardCash = icon;
    popup.cashText = amount;
    popup.closeBtn = &menu::Button("Close", c, At({0.5f, 0}, {0, 28}, {240, 84}), "OK",
                                   menu::ButtonLook::Go, 36);
    if (engine::Text* caption = menu::CaptionOf(*popup.closeBtn)) Localize(*caption, "ok", true);
    return popup;
}

}  // namespace

// The returned pointers refer to components living under `root`, so they are good for as long as
// those objects are.
RacePopups BuildRacePopups(Transform& root) {
    RacePopups popups;
    popups.buyCar = &BuildBuyCar(root);
    popups.selectMap = &BuildSelectMap(root);
    popups.levelUp = &BuildLevelUp(root);
    // The casts give the list a single element type, because the three popups are different
    // classes. Putting them away comes last, when their fields are already filled.
    for (PopupBase* popup :
         {static_cast<PopupBase*>(popups.buyCar), static_cast<PopupBase*>(popups.selectMap),
          static_cast<PopupBase*>(popups.levelUp)})
        popup->PutAwayUntilShown();
    return popups;
}
