/*
 * Builds the node trees of three full reward screens and hands each screen component pointers to
 * the parts it will drive. BuildRewardScreens runs EventScreen once per event variant and
 * FlipScreen once, then stores the results in RewardsUI. Player data is not read here, so texts
 * start empty or as placeholders. Creation order matters, since later siblings are drawn over
 * earlier ones: background, content, gift cover, and last the notice that starts hidden. Stage
 * cells are not built here; the event screens get StageCell as a function to call.
 */
#include <string>

#include "game/frontend/kit/localized_text.h"
#include "game/frontend/kit/menu_kit.h"
#include "game/frontend/kit/ui_anim_button_event.h"
#include "game/frontend/kit/ui_anim_button_home.h"
#include "game/frontend/screens/rewards/reward_builder_parts.h"
#include "game/frontend/screens/rewards/rewards_ui_builder.h"
#include "game/frontend/screens/rewards/ui_events.h"
#include "game/frontend/screens/rewards/ui_flip_image.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using menu::At;

const Vector2 kCentre{0.5f, 0.5f};
constexpr float kTopBar = 96;

// Everything under the top bar.
engine::RectLayout Below() {
    // Stretched over the parent with the pivot on the bottom edge, so the bar's 96 comes off the
    // top alone: under a 720-high parent the area is 624 high and rests on the bottom.
    return {{0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -kTopBar}};
}

// The backdrop is the first child, so whatever the caller adds to the returned object lies in
// front of it. `background` may be null, as for the flip screen, which keeps no handle on the
// picture.
GameObject& Screen(Transform& root, const std::string& name, GameObject** background) {
    GameObject& object = menu::Node(name, root, menu::Stretch());
    GameObject& bg = menu::Node("BG", object.transform(), menu::Stretch());
    bg.AddComponent<engine::Image>().SetSprite(engine::Sprites::Load("ui/backgrounds/garage"));
    if (background) *background = &bg;
    return object;
}

void Gifts(Transform& parent, engine::WeakRef<engine::Button>& cover, RewardGifts& gifts) {
    engine::Button& button = reward_parts::Cover(parent, "GroupGift", "taptocontinue");
    const auto coins = reward_parts::Prize(button.transform(), "GiftCoin", "ui/icons/coin",
                                           {-170, 30}, menu::colors::kGold);
    const auto notes = reward_parts::Prize(button.transform(), "GiftCash", "ui/icons/cash",
                                           {170, 30}, menu::colors::kCash);
    cover = &button;
    // Filled by position, so the order must match the fields of RewardGifts: group, picture and
    // amount of the coins, then of the cash. Swapping the halves would still compile, as both have
    // the same types.
    gifts = {coins.group, coins.picture, coins.amount, notes.group, notes.picture, notes.amount};
}

// Makes one cell under `content` and records its parts in the UISelectEvent. EventScreen stores
// this function as itemPrefab, so the signature must stay compatible with that field.
UISelectEvent& StageCell(Transform& content) {
    engine::Button& button = menu::Button("Stage", content, At({0, 0.5f}, {0, 0}, {190, 320}), "",
                                          menu::ButtonLook::Plain);
    GameObject& object = button.gameObject();
    engine::LayoutElement& size = object.AddComponent<engine::LayoutElement>();
    size.preferredWidthValue = 190;
    size.preferredHeightValue = 320;
    UISelectEvent& cell = object.AddComponent<UISelectEvent>();
    cell.m_button = &button;
    UIAnimButtonEvent& pulse = object.AddComponent<UIAnimButtonEvent>();
    // A gentle beat: 6% larger and back, 0.8 s each way.
    pulse._scaleExtra = 1.06f;
    pulse._highlightDuration = 4.0f;
    cell.animButtonEvent = &pulse;
    Transform& t = button.transform();
    // The layers stack in creation order: normal panel, selection glow, badge, texts and prize,
    // and last the dark veil with the check mark, which dims everything below it. The three
    // full-size layers share an inset of 4, so they cover the same area.
    cell.bgNormal = &menu::Panel("Normal", t, menu::Stretch(4));
    GameObject& select = menu::Node("Select", t, menu::Stretch(4));
    engine::Image& glow = select.AddComponent<engine::Image>();
    glow.SetSprite(menu::SlicedSprite("ui/buttons/orange", 24));
    glow.SetType(engine::ImageType::Sliced);
    cell.bgSelect = &select;
    GameObject& badge = menu::Node("Badge", t, At({0.5f, 1}, {0, -14}, {56, 56}));
    menu::Picture("Star", badge.transform(), menu::Stretch(), "ui/icons/star");
    cell.txtNumber =
        &menu::Label("Number", badge.transform(), menu::Stretch(6), "1",
                     {24, engine::TextAnchor::MiddleCenter, menu::colors::kDarkText, true});
    cell.txtName =
        &menu::Label("Name", t, At({0.5f, 1}, {0, -76}, {170, 36}), "RACE 1",
                     {26, engine::TextAnchor::MiddleCenter, menu::colors::kText, true, 14});
    cell.thumbItemEvent = &menu::Picture("Prize", t, At(kCentre, {0, -10}, {150, 110}), "");
    cell.groupChest =
        &menu::Picture("Chest", t, At({0.5f, 0}, {0, 14}, {80, 64}), "ui/rewards/special_box")
             .gameObject();
    cell.txtValueReward =
        &menu::Label("Value", t, At({0.5f, 0}, {0, 20}, {170, 48}), "",
                     {32, engine::TextAnchor::MiddleCenter, menu::colors::kGold, true, 16});
    GameObject& done = menu::Node("Complete", t, menu::Stretch(4));
    done.AddComponent<engine::Image>().SetColor({0.02f, 0.05f, 0.04f, 0.6f});
    menu::Picture("Check", done.transform(), At(kCentre, {0, 0}, {96, 96}), "ui/icons/check");
    cell.bgComplete = &done;
    return cell;
}

// Both events share this layout, and UIEventF derives from UIEvents, so one reference can serve
// both. `eventF` picks the component, the state and the heading word. For event F, BG,
// ContentEvent and btnNext are left unassigned here.
UIEvents& EventScreen(Transform& root, bool eventF) {
    GameObject* bg = nullptr;
    GameObject& object = Screen(root, eventF ? "UIEventF" : "UIEvents", &bg);
    UIEvents& screen = eventF ? object.AddComponent<UIEventF>() : object.AddComponent<UIEvents>();
    screen.state = eventF ? UIGameState::EventF : UIGameState::EventE;
    GameObject& content = menu::Node("ContentEvent", object.transform(), Below());
    Transform& c = content.transform();
    if (!eventF) {
        // Only event E steps aside for the garage after a bike prize.
        screen.BG = bg;
        screen.ContentEvent = &content;
    }

    GameObject& side = menu::Panel("Side", c, At({0, 0.5f}, {24, 0}, {300, 580}));
    Transform& s = side.transform();
    Localize(menu::Label("Heading", s, At({0.5f, 1}, {0, -16}, {280, 44}), "",
                         {32, engine::TextAnchor::MiddleCenter, menu::colors::kGold, true, 18}),
             eventF ? "weekdaycup" : "weekendcup", true);
    Localize(menu::Label("GrandCaption", s, At({0.5f, 1}, {0, -58}, {280, 28}), "",
                         {20, engine::TextAnchor::MiddleCenter, menu::colors::kMuted, true}),
             "grandprize", true);
    screen.thumbGrandReward = &menu::Picture("Grand", s, At({0.5f, 1}, {0, -90}, {200, 150}), "");
    Localize(menu::Label("EndsCaption", s, At({0.5f, 1}, {0, -250}, {280, 28}), "",
                         {20, engine::TextAnchor::MiddleCenter, menu::colors::kMuted, true}),
             "endsin", true);
    screen.txtTimeRemainingEvent =
        &menu::Label("Ends", s, At({0.5f, 1}, {0, -278}, {280, 40}), "",
                     {30, engine::TextAnchor::MiddleCenter, menu::colors::kText, true});
    menu::Picture("Ticket", s, At({0, 1}, {22, -336}, {96, 48}), "ui/rewards/ticket");
    screen.txtFreeTicket =
        &menu::Label("Tickets", s, At({0, 1}, {128, -336}, {150, 48}), "",
                     {36, engine::TextAnchor::MiddleLeft, menu::colors::kText, true});
    Localize(menu::Label("RefillCaption", s, At({0.5f, 1}, {0, -396}, {280, 26}), "",
                         {18, engine::TextAnchor::MiddleCenter, menu::colors::kMuted, true}),
             "nextticket", true);
    screen.txtTimeRemainingClaimTicket =
        &menu::Label("Refill", s, At({0.5f, 1}, {0, -422}, {280, 36}), "",
                     {28, engine::TextAnchor::MiddleCenter, menu::colors::kText, true});
    GameObject& group = menu::Node("GroupBtn", s, At({0.5f, 0}, {0, 24}, {250, 90}));
    screen.btnRace =
        &menu::Button("Race", group.transform(), menu::Stretch(), "RACE", menu::ButtonLook::Go, 38);
    reward_parts::LocalizeCaption(*screen.btnRace, "race");
    screen.groupBtn = &group;

    // Fills the width to the right of the side panel. That panel ends at 24 + 300 = 324, the view
    // starts at 348, and a width of parent minus 372 leaves 24 free at the right: 908 on a
    // 1280-wide parent.
    GameObject& view =
        menu::Node("Viewport", c, {{0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {348, 0}, {-372, 360}});
    view.AddComponent<engine::RectMask2D>();
    // All but invisible, yet it gives the view a graphic of its own, so a drag that starts in a
    // gap between cells has something to hit.
    view.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.001f});
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.vertical = false;
    // Starts with no width at the left edge; the fitter below widens it to what the row asks for.
    // Five cells need 5 x 190 + 4 x 18 + 16 = 1038, and the left pivot makes the list grow
    // rightwards.
    GameObject& list =
        menu::Node("Content", view.transform(), {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
    auto& row = list.AddComponent<engine::HorizontalLayoutGroup>();
    row.childAlignment = engine::TextAnchor::MiddleLeft;
    row.spacing = 18;
    row.padding.left = 8;
    row.padding.right = 8;
    // The row only places the cells. It neither resizes them nor spreads them over spare width, so
    // a short list stays packed at the left.
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    list.AddComponent<engine::ContentSizeFitter>().horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::RectTransform& listRect = engine::RectTransformOf(list);
    scroll.SetContent(&listRect);
    scroll.SetViewport(&engine::RectTransformOf(view));
    screen.scrollRect = &scroll;
    screen.contentPanel = &listRect;
    screen.viewPort = &engine::RectTransformOf(view);
    screen.Content = &list.transform();
    screen.itemPrefab = StageCell;

    if (!eventF) {
        // Hangs on the screen and not on the content, so switching ContentEvent off leaves it
        // visible. It is made before the gifts, so their cover lies over it.
        screen.btnNext =
            &menu::Button("Next", object.transform(), At({0.5f, 0}, {0, 40}, {260, 90}), "NEXT",
                          menu::ButtonLook::Go, 38);
        reward_parts::LocalizeCaption(*screen.btnNext, "next");
    }
    Gifts(object.transform(), screen.btnGroupGift, screen.gifts);

    GameObject& fail = menu::Node("RaceFail", object.transform(), menu::Stretch());
    menu::Dimmer(fail.transform());
    GameObject& card = menu::Panel("Card", fail.transform(), At(kCentre, {0, -30}, {560, 340}));
    reward_parts::Title(card.transform(), "noticketsleft");
    Localize(menu::Label("Text", card.transform(), At(kCentre, {0, 20}, {480, 90}), "",
                         {24, engine::TextAnchor::MiddleCenter, menu::colors::kText}),
             "ticketback");
    engine::Button& full =
        menu::Button("FullTicket", card.transform(), At({0.5f, 0}, {0, 30}, {280, 84}), "FILL UP",
                     menu::ButtonLook::Offer, 32);
    reward_parts::LocalizeCaption(full, "fillup");
    reward_parts::IconCaption(full, "ui/icons/ads");
    screen.btnFullTicket = &full;
    screen.btnCloseRaceFail = &reward_parts::CloseButton(card.transform());
    // Hidden only after its buttons are stored, and shown again through popRaceFail. As the last
    // child it also covers the gifts.
    fail.SetActive(false);
    screen.popRaceFail = &fail;
    return screen;
}

UIFlipImage& FlipScreen(Transform& root) {
    GameObject& object = Screen(root, "UIFlipImage", nullptr);
    UIFlipImage& screen = object.AddComponent<UIFlipImage>();
    screen.state = UIGameState::FlipImage;
    GameObject& content = menu::Node("Content", object.transform(), Below());
    Transform& c = content.transform();

    GameObject& side = menu::Panel("Side", c, At({0, 0.5f}, {24, 0}, {340, 580}));
    Transform& s = side.transform();
    Localize(menu::Label("Heading", s, At({0.5f, 1}, {0, -16}, {320, 44}), "",
                         {30, engine::TextAnchor::MiddleCenter, menu::colors::kGold, true, 18}),
             "flipthree", true);
    struct Row {
        const char* card;
        float y;
    };
    // Cards 96 high at a pitch of 110 leave gaps of 14. The amounts below are placed by hand
    // against these same heights, so a card and its numbers must be moved together.
    const Row rows[] = {{"Textures/FlipImage/CardBox", -90},
                        {"Textures/FlipImage/CardGold", -200},
                        {"Textures/FlipImage/CardCash", -310}};
    for (const Row& row : rows)
        menu::Picture("Card", s, At({0, 1}, {24, row.y}, {72, 96}), row.card);
    // Places an icon and, 46 to its right, the number; the icon is 40 wide, so 6 stay free between
    // them. Only the label is returned, as the screen keeps no handle on the icon.
    auto amount = [&s](const char* name, const char* icon, float x, float y,
                       const engine::Color& color) {
        menu::Picture(std::string(name) + "Icon", s, At({0, 1}, {x, y}, {40, 40}), icon);
        return &menu::Label(name, s, At({0, 1}, {x + 46, y}, {110, 40}), "0",
                            {28, engine::TextAnchor::MiddleLeft, color, true, 14});
    };
    // The box shows both currencies, so its two lines are stacked beside the card at -90. The
    // single lines are centred on their cards: -200 - (96 - 40) / 2 = -228, and in the same way
    // -310 gives -338.
    screen.txtRewardCoinBox = amount("BoxCoins", "ui/icons/coin", 110, -98, menu::colors::kGold);
    screen.txtRewardCashBox = amount("BoxCash", "ui/icons/cash", 110, -140, menu::colors::kCash);
    screen.txtRewardCoin = amount("Coins", "ui/icons/coin", 110, -228, menu::colors::kGold);
    screen.txtRewardCash = amount("Cash", "ui/icons/cash", 110, -338, menu::colors::kCash);
    screen.txtPlayTurn =
        &menu::Label("Turns", s, At({0.5f, 0}, {0, 124}, {300, 40}), "",
                     {30, engine::TextAnchor::MiddleCenter, menu::colors::kText, true});
    engine::Button& more = menu::Button("MoreTurn", s, At({0.5f, 0}, {0, 24}, {280, 84}),
                                        "MORE TURNS", menu::ButtonLook::Offer, 28);
    reward_parts::IconCaption(more, "ui/icons/ads");
    reward_parts::LocalizeCaption(more, "moreturn");
    screen.btnMoreTurn = &more;

    // Takes the space right of the side panel, which ends at 24 + 340 = 364. Narrowing by 364 and
    // shifting the centre by half of that, 182, puts the left edge there and keeps the right edge
    // on the parent's.
    GameObject& board = menu::Node("Board", c, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {182, 0}, {-364, 0}});
    Transform& b = board.transform();
    // Three cards to a row from the top left, the order the item list keeps too. Card 5 gets x =
    // (5 % 3 - 1) * 150 = 150 and y = (1 - 5 / 3) * 186 = 0, the right end of the second row; the
    // integer division must come before the cast.
    for (int i = 0; i < CardBoard::kCards; ++i) {
        const float x = static_cast<float>(i % 3 - 1) * 150.0f;
        const float y = static_cast<float>(1 - i / 3) * 186.0f;
        engine::Button& button =
            menu::Button("Card" + std::to_string(i), b, At(kCentre, {x, y}, {136, 176}), "",
                         menu::ButtonLook::Plain);
        button.GetComponent<engine::Image>()->SetColor({0, 0, 0, 0});
        UIFlipImageItem& card = button.gameObject().AddComponent<UIFlipImageItem>();
        card.m_Button = &button;
        card.CardUnlock = &menu::Picture("Face", button.transform(), menu::Stretch(), "");
        // Added after the face and the same size, so it hides the face and a new card starts face
        // down.
        card.CardLock =
            &menu::Picture("Back", button.transform(), menu::Stretch(), "ui/rewards/card_back")
                 .transform();
        screen.uIFlipImageItems.push_back(&card);
    }
    // Comes after the cards and spans the board, so while it is active a tap lands here and not on
    // a card.
    engine::Button& blocked =
        menu::Button("FlipFail", b, menu::Stretch(), "", menu::ButtonLook::Plain);
    blocked.GetComponent<engine::Image>()->SetColor({0, 0, 0, 0.001f});
    screen.btnFlipFail = &blocked;

    engine::Button& cover = reward_parts::Cover(object.transform(), "GroupGift", "taptoplayagain");
    // The prizes get a node of their own, unlike in Gifts, so that the entrance animation acts on
    // them and not on the cover behind.
    UIAnimButtonHome& entrance =
        menu::Node("Gifts", cover.transform(), menu::Stretch()).AddComponent<UIAnimButtonHome>();
    entrance.useFade = false;
    entrance.timeIn = 0.3f;
    entrance.offsetIn = {0, 0};
    Transform& g = entrance.transform();
    const auto coins =
        reward_parts::Prize(g, "GiftCoin", "ui/icons/coin", {-170, 30}, menu::colors::kGold);
    const auto notes =
        reward_parts::Prize(g, "GiftCash", "ui/icons/cash", {170, 30}, menu::colors::kCash);
    screen.btnGroupGift = &cover;
    screen.giftAnim = &entrance;
    screen.gifts = {coins.group, coins.picture, coins.amount,
                    notes.group, notes.picture, notes.amount};

    GameObject& fail = menu::Node("FlipFailPanel", object.transform(), menu::Stretch());
    menu::Dimmer(fail.transform());
    GameObject& card = menu::Panel("Card", fail.transform(), At(kCentre, {0, -30}, {560, 340}));
    reward_parts::Title(card.transform(), "noturnsleft");
    Localize(menu::Label("Text", card.transform(), At(kCentre, {0, 20}, {480, 90}), "",
                         {24, engine::TextAnchor::MiddleCenter, menu::colors::kText}),
             "turnback");
    engine::Button& moreFail =
        menu::Button("MoreTurn", card.transform(), At({0.5f, 0}, {0, 30}, {280, 84}), "ONE MORE",
                     menu::ButtonLook::Offer, 30);
    reward_parts::LocalizeCaption(moreFail, "onemore");
    reward_parts::IconCaption(moreFail, "ui/icons/ads");
    screen.btnMoreTurnFlipFail = &moreFail;
    screen.btnCloseFlipFail = &reward_parts::CloseButton(card.transform());
    fail.SetActive(false);
    screen.popFlipFail = &fail;
    return screen;
}

}  // namespace

void BuildRewardScreens(Transform& root, RewardsUI& ui) {
    ui.eventE = &EventScreen(root, false);
    // The cast is unchecked and holds only because EventScreen adds a UIEventF when its flag is
    // true. The popup fields of `ui` are not touched here.
    ui.eventF = static_cast<UIEventF*>(&EventScreen(root, true));
    ui.flipImage = &FlipScreen(root);
}
