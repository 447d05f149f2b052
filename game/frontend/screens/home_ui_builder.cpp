/*
 * Builds the home and race selection screens in code and hands their parts to the view classes
 * that run them. Each builder creates nodes under a parent and stores references in the view's
 * fields; repeated cells are described as templates, to be created later. BuildHomeUI puts both
 * screens beneath the top bar, registers them with the manager and leaves them put away. The race
 * popups come last and are shared between the manager and the returned struct.
 */
#include "game/frontend/screens/home_ui_builder.h"

#include <string>

#include "game/frontend/kit/localized_text.h"
#include "game/frontend/kit/menu_kit.h"
#include "game/frontend/kit/ui_anim_button_mode.h"
#include "game/frontend/screens/race_popups_builder.h"
#include "game/frontend/screens/ui_home.h"
#include "game/frontend/screens/ui_manager.h"
#include "game/frontend/screens/ui_popup_buy_car.h"
#include "game/frontend/screens/ui_popup_level_up.h"
#include "game/frontend/screens/ui_popup_select_map.h"
#include "game/frontend/screens/ui_select_level.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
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

// Height kept free for the top bar; the player's card and the offers start at 112, which is 16
// below it.
constexpr float kTopBar = 96.0f;
constexpr Vector2 kMiddle{0.5f, 0.5f};

GameObject& Screen(Transform& root, const std::string& name) {
    GameObject& object = menu::Node(name, root, menu::Stretch());
    // The picture sits on the screen's own object, so everything added as a child is drawn over
    // it.
    object.AddComponent<engine::Image>().SetSprite(engine::Sprites::Load("ui/backgrounds/garage"));
    return object;
}

// Everything under the top bar.
// Pivoted on the bottom edge, so the panel rests at the anchored position (0, 0) it slides to.
engine::RectLayout Below(float top = kTopBar) {
    // The anchors span the whole parent and the negative height is taken off it: with the default
    // 96, a parent 720 high leaves a panel of 624.
    return {{0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -top}};
}

// --- Home ---

UIHome& BuildHome(Transform& root) {
    // Nothing drawn behind: the garage scene shows the bike through the middle.
    GameObject& object = menu::Node("UIHome", root, menu::Stretch());
    UIHome& home = object.AddComponent<UIHome>();
    home.state = UIGameState::Home;
    Transform& t = object.transform();

    // The player's card under the top bar's left end.
    GameObject& card = menu::Panel("Player", t, At({0, 1}, {24, -112}, {316, 96}));
    // Added before the level number, which has the same 76 by 76 box, so the number is drawn on
    // top of the star.
    menu::Picture("LevelBadge", card.transform(), At({0, 0.5f}, {12, 0}, {76, 76}),
                  "ui/icons/star");
    home.txtPlayerLevel =
        &menu::Label("Level", card.transform(), At({0, 0.5f}, {12, -2}, {76, 76}), "1",
                     {28, engine::TextAnchor::MiddleCenter, menu::colors::kDarkText, true});
    // Created with no text of its own; the words come from the localization key.
    Localize(menu::Label("LevelCaption", card.transform(), At({0, 1}, {100, -12}, {200, 26}), "",
                         {18, engine::TextAnchor::MiddleLeft, menu::colors::kMuted, true, 12}),
             "player", true);
    home.txtPlayerName =
        &menu::Label("Name", card.transform(), At({0, 0}, {100, 14}, {204, 44}), "",
                     {28, engine::TextAnchor::MiddleLeft, menu::colors::kText, true, 16});

    // Reward tiles in two columns on the left.
    const Vector2 tile{140, 120};
    // The grid keeps gaps of 12: the second column starts at 24 + 140 + 12 = 176, and the second
    // row at 228 + 120 + 12 = 360. A resized tile needs these offsets changed too.
    home.btnDailyReward = &menu::IconButton("DailyReward", t, At({0, 1}, {24, -228}, tile),
                                            "ui/rewards/special_box", "DAILY");
    home.btnFreeGold = &menu::IconButton("FreeGold", t, At({0, 1}, {176, -228}, tile),
                                         "ui/rewards/coin_3", "FREE GOLD");
    home.btnSpin = &menu::IconButton("Spin", t, At({0, 1}, {24, -360}, tile),
                                     "Textures/Events/RewardSpecial", "SPIN");
    home.btnFlipImage = &menu::IconButton("FlipImage", t, At({0, 1}, {176, -360}, tile),
                                          "Textures/FlipImage/CardBox", "FLIP CARDS");
    // A child of the flip button, so it moves and hides with it; the offset of 6 pushes it out
    // past the top right corner.
    GameObject& dot =
        menu::Node("RedDot", home.btnFlipImage->transform(), At({1, 1}, {6, 6}, {30, 30}));
    engine::Image& dotImage = dot.AddComponent<engine::Image>();
    dotImage.SetSprite(menu::SlicedSprite("ui/buttons/red", 14));
    dotImage.SetType(engine::ImageType::Sliced);
    // The dot overlaps the button, and as a raycast target it would catch taps meant for the
    // button.
    dotImage.SetRaycastTarget(false);
    menu::Label("Mark", dot.transform(), menu::Stretch(), "!",
                {20, engine::TextAnchor::MiddleCenter, menu::colors::kText, true});
    home.FlipImageRedDot = &dot;

    // Events and offers on the right.
    // A column that closes up over an event that is not running.
    GameObject& column = menu::Node("Offers", t, At({1, 1}, {-24, -112}, {220, 396}));
    // Three tiles of 120 and two gaps of 12 need 384 of the column's 396, so a fourth tile would
    // not fit.
    auto& stack = column.AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = 12;
    stack.childAlignment = engine::TextAnchor::UpperCenter;
    // The group only places the tiles; with control and expansion off they keep the size they are
    // built with.
    stack.childControlWidth = stack.childControlHeight = false;
    stack.childForceExpandWidth = stack.childForceExpandHeight = false;
    Transform& c = column.transform();
    // The position is a placeholder, since the layout group sets it; only the 220 by 120 size
    // counts.
    const auto wide = At({0, 1}, {0, 0}, {220, 120});
    home.btnEventE = &menu::IconButton("EventE", c, wide, "Textures/Events/RewardGold",
                                       "WEEKLY CUP", menu::ButtonLook::Offer);
    home.btnEventF = &menu::IconButton("EventF", c, wide, "Textures/Events/RewardGoldCash",
                                       "TIME TRIAL", menu::ButtonLook::Offer);
    home.btnCashOffer = &menu::IconButton("CashOffer", c, wide, "ui/rewards/cash_3", "CASH OFFER",
                                          menu::ButtonLook::Go);

    // The garage row along the bottom, the race button at the right.
    home.btnSetting = &menu::Button("Setting", t, At({0, 0}, {24, 24}, {104, 88}), "SET",
                                    menu::ButtonLook::Plain, 24);
    // Each button starts 12 after the one before: 24 + 104 + 12 = 140, then 140 + 176 + 12 = 328,
    // then 328 + 200 + 12 = 540. A wider button shifts all those to its right.
    home.btnShop = &menu::Button("Shop", t, At({0, 0}, {140, 24}, {176, 88}), "SHOP",
                                 menu::ButtonLook::Info, 28);
    home.btnCustomize = &menu::Button("Customize", t, At({0, 0}, {328, 24}, {200, 88}), "CUSTOMIZE",
                                      menu::ButtonLook::Info, 28);
    home.btnGarage = &menu::Button("Garage", t, At({0, 0}, {540, 24}, {176, 88}), "GARAGE",
                                   menu::ButtonLook::Info, 28);
    home.btnRace = &menu::Button("Race", t, At({1, 0}, {-24, 24}, {290, 112}), "RACE",
                                 menu::ButtonLook::Go, 48);
    // Pairs each button with its localization key. A button added to this screen needs an entry
    // here, or it keeps the fixed caption it was built with.
    const std::pair<engine::Button*, const char*> words[] = {
        {home.btnDailyReward.get(), "daily"},   {home.btnFreeGold.get(), "freegold"},
        {home.btnSpin.get(), "spin"},           {home.btnFlipImage.get(), "flipimage"},
        {home.btnEventE.get(), "weeklycup"},    {home.btnEventF.get(), "timetrial"},
        {home.btnCashOffer.get(), "cashoffer"}, {home.btnSetting.get(), "settingshort"},
        {home.btnShop.get(), "shop"},           {home.btnCustomize.get(), "customize"},
        {home.btnGarage.get(), "garage"},       {home.btnRace.get(), "race"},
    };
    // A missing button or one without a caption gives null and is passed over.
    for (const auto& [button, word] : words)
        if (engine::Text* caption = button ? menu::CaptionOf(*button) : nullptr)
            Localize(*caption, word, true);
    return home;
}

// --- Race selection ---

engine::Template ModeCellTemplate() {
    // The function runs when a cell is created, not here, so each cell gets its own objects. The
    // cell has no parent yet; whoever creates it places it.
    return {"ModeCell", []() -> GameObject& {
                GameObject& cell = engine::CreateUIObject("ModeCell");
                engine::RectTransformOf(cell).SetLayout(At({0.5f, 0.5f}, {0, 0}, {232, 320}));
                UIButtonSelectMode& view = cell.AddComponent<UIButtonSelectMode>();
                view.btnSelectMode = &cell.AddComponent<engine::Button>();
                // Fully transparent: it gives the cell a graphic over its whole 232 by 320 area,
                // lower part included, without drawing anything.
                cell.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
                Transform& f = cell.transform();
                view.thumbMode = &menu::Picture("Thumb", f, At({0.5f, 1}, {0, 0}, {232, 232}), "");
                // The name in the badge's lower band, the star total on a plate under it.
                view.nameMode = &menu::Label(
                    "Name", f, At({0.5f, 1}, {0, -184}, {212, 44}), "",
                    {30, engine::TextAnchor::MiddleCenter, menu::colors::kText, true, 18});
                // The badge takes the top 232 and the plate the bottom 72, which leaves a gap of
                // 16 in the cell's 320.
                GameObject& plate = menu::Panel("Plate", f, At({0.5f, 0}, {0, 0}, {170, 72}));
                menu::Picture("StarIcon", plate.transform(), At({0.5f, 0.5f}, {-30, 0}, {44, 44}),
                              "ui/icons/star");
                // Icon and number sit side by side about the plate's centre: the icon spans -52 to
                // -8 and the text -6 to 74, inside the plate's half width of 85.
                view.txtTotalStar = &menu::Label(
                    "Stars", plate.transform(), At({0.5f, 0.5f}, {34, 0}, {80, 44}), "0",
                    {32, engine::TextAnchor::MiddleLeft, menu::colors::kGold, true});
                // Has the same box as the thumb and is added after the name, so its shade dims
                // both picture and name but leaves the star plate clear.
                GameObject& lock = menu::Node("Lock", f, At({0.5f, 1}, {0, 0}, {232, 232}));
                engine::Image& shade = lock.AddComponent<engine::Image>();
                shade.SetSprite(menu::SlicedSprite("ui/panels/panel", 24));
                shade.SetType(engine::ImageType::Sliced);
                shade.SetColor({0, 0, 0, 0.6f});
                // The shade leaves presses to what lies under it, so a locked cell can still be
                // tapped.
                shade.SetRaycastTarget(false);
                menu::Picture("LockIcon", lock.transform(), At(kMiddle, {0, 10}, {96, 96}),
                              "ui/icons/lock");
                view.Lock = &lock;
                view.uiAnimButtonMode = &cell.AddComponent<UIAnimButtonMode>();
                return cell;
            }};
}

engine::Template LevelCellTemplate() {
    return {"LevelCell", []() -> GameObject& {
                GameObject& cell = engine::CreateUIObject("LevelCell");
                // Placed by the list from the content's left edge.
                engine::RectTransformOf(cell).SetLayout(
                    {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {260, 340}});
                UIButtonSelectLevel& view = cell.AddComponent<UIButtonSelectLevel>();
                view.btnSelectLevel = &cell.AddComponent<engine::Button>();
                // The order matters to whoever indexes listBG: easy is 0, normal 1, hard 2 and
                // challenge 3.
                for (const char* bg : {"ui/panels/level_easy", "ui/panels/level_normal",
                                       "ui/panels/level_hard", "ui/panels/level_challenge"})
                    view.listBG.push_back(menu::SlicedSprite(bg, 24));
                engine::Image& bg = cell.AddComponent<engine::Image>();
                // A starting look only; the view holds both the image and the list, so it can swap
                // the sprite.
                bg.SetSprite(view.listBG[0]);
                bg.SetType(engine::ImageType::Sliced);
                view.BG = &bg;
                Transform& t = cell.transform();
                // 232 by 131 is close to 16:9. The picture ends 145 below the top edge, and the
                // name starts 11 further down.
                view.thumbLevel =
                    &menu::Picture("Thumb", t, At({0.5f, 1}, {0, -14}, {232, 131}), "", false);
                view.nameLevel = &menu::Label(
                    "Name", t, At({0.5f, 1}, {0, -156}, {236, 40}), "",
                    {26, engine::TextAnchor::MiddleCenter, menu::colors::kText, true, 16});
                GameObject& stars = menu::Node("Star", t, At({0.5f, 0}, {0, 30}, {220, 64}));
                for (int i = 0; i < 3; ++i) {
                    // Centres the three stars on the row: i of 0, 1 and 2 gives x of -70, 0 and
                    // 70, so stars 60 wide stand 10 apart.
                    const Vector2 at{static_cast<float>(i - 1) * 70.0f, 0};
                    menu::Picture("Empty" + std::to_string(i), stars.transform(),
                                  At({0.5f, 0.5f}, at, {60, 60}), "ui/icons/star_empty");
                    // Lies exactly over its empty star, so showing it covers the outline and
                    // hiding it brings the outline back.
                    engine::Image& full =
                        menu::Picture("Full" + std::to_string(i), stars.transform(),
                                      At({0.5f, 0.5f}, at, {60, 60}), "ui/icons/star");
                    full.gameObject().SetActive(false);
                    // Only the full stars are listed, from left to right; the empty ones stay
                    // visible as the background.
                    view.listStar.push_back(&full.gameObject());
                }
                view.Star = &stars;
                // Shares its place with the stars: it spans 22 to 102 above the bottom edge and
                // they span 30 to 94. Both start active, and the view gets a reference to each.
                GameObject& lock = menu::Node("Lock", t, At({0.5f, 0}, {0, 22}, {80, 80}));
                menu::Picture("LockIcon", lock.transform(), menu::Stretch(), "ui/icons/lock");
                view.Lock = &lock;
                return cell;
            }};
}

engine::RectLayout Centre(float width, float height, float y) {
    // Measured from the parent's centre, where a negative y moves the box down.
    return At({0.5f, 0.5f}, {0, y}, {width, height});
}

popSelectMode& BuildModePanel(Transform& parent) {
    GameObject& object = menu::Node("ModePanel", parent, Below());
    popSelectMode& panel = object.AddComponent<popSelectMode>();
    // This panel comes and goes by the left edge and the level panel by the right, so the two move
    // apart or together when one replaces the other.
    panel.positionStart = MoveDirection::LeftScreenEdge;
    panel.positionOut = MoveDirection::LeftScreenEdge;
    panel.timeAnimationIn = 0.35f;
    panel.timeAnimationOut = 0.3f;
    Localize(menu::Label("Heading", object.transform(), At({0.5f, 1}, {0, -28}, {900, 56}), "",
                         {40, engine::TextAnchor::MiddleCenter, menu::colors::kText, true, 20}),
             "choosemode", true);
    // As high as a mode cell, 320, and wide enough for four cells of 232, which take 928 of the
    // 1000.
    GameObject& row = menu::Node("Content", object.transform(), Centre(1000, 320, -20));
    panel.Content = &row.transform();
    panel.ItemPrefab = ModeCellTemplate();
    return panel;
}

popSelectLevel& BuildLevelPanel(Transform& parent) {
    GameObject& object = menu::Node("LevelPanel", parent, Below());
    popSelectLevel& panel = object.AddComponent<popSelectLevel>();
    panel.positionStart = MoveDirection::RightScreenEdge;
    panel.positionOut = MoveDirection::RightScreenEdge;
    panel.timeAnimationIn = 0.35f;
    panel.timeAnimationOut = 0.3f;
    Localize(menu::Label("Heading", object.transform(), At({0.5f, 1}, {0, -28}, {900, 56}), "",
                         {40, engine::TextAnchor::MiddleCenter, menu::colors::kText, true, 20}),
             "choosetrack", true);
    // Stretches across the panel's width with a fixed height of 380, which leaves 20 above and
    // below cells of 340.
    GameObject& view = menu::Node("Viewport", object.transform(),
                                  {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -20}, {0, 380}});
    // Clips the cells that have been scrolled past the viewport's sides.
    view.AddComponent<engine::RectMask2D>();
    // Practically invisible, but it gives a drag that begins between two cells a graphic to land
    // on.
    view.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.001f});
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    // The list scrolls sideways only.
    scroll.vertical = false;
    // Anchor and pivot both lie on the viewport's left edge, so changing the width of 1200 extends
    // the content to the right and leaves the first cell in place.
    GameObject& content =
        menu::Node("Content", view.transform(), {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1200, 0}});
    engine::RectTransform& contentRect = engine::RectTransformOf(content);
    scroll.SetContent(&contentRect);
    scroll.SetViewport(&engine::RectTransformOf(view));
    // Content and contentPanel are the same object, once as the parent for cells and once as the
    // rectangle to move and size.
    panel.Content = &content.transform();
    panel.contentPanel = &contentRect;
    panel.viewPort = &engine::RectTransformOf(view);
    panel.scrollRect = &scroll;
    panel.ItemPrefab = LevelCellTemplate();
    return panel;
}

UISelectLevel& BuildSelectLevel(Transform& root) {
    GameObject& object = Screen(root, "UISelectLevel");
    UISelectLevel& screen = object.AddComponent<UISelectLevel>();
    screen.state = UIGameState::SelectLevel;
    screen.popupSelectMode = &BuildModePanel(object.transform());
    // Added after the mode panel, so it is drawn over it wherever the two overlap during a slide.
    screen.popupSelectLevel = &BuildLevelPanel(object.transform());
    // Both panels start hidden; opening the screen does not by itself mean that either is in view.
    screen.popupSelectMode->PutAwayUntilShown();
    screen.popupSelectLevel->PutAwayUntilShown();
    return screen;
}

}  // namespace

HomeUI BuildHomeUI(Transform& root, UIManager& manager, Transform& topBar) {
    HomeUI ui;
    ui.home = &BuildHome(root);
    ui.selectLevel = &BuildSelectLevel(root);
    for (PopupBase* screen :
         {static_cast<PopupBase*>(ui.home), static_cast<PopupBase*>(ui.selectLevel)}) {
        // Takes the top bar's place among its siblings, which pushes the bar one further and keeps
        // it drawn above the screen. The index is read again for each screen because it moves:
        // with the bar at 2, home takes 2 and race selection takes 3.
        screen->transform().SetSiblingIndex(topBar.GetSiblingIndex());
        manager.gameUI.push_back(screen);
        // Comes after the screen is fully built and registered, so neither screen shows until
        // something asks for it.
        screen->PutAwayUntilShown();
    }
    // Built after the loop, so these popups are not moved beneath the top bar with the two
    // screens.
    const RacePopups popups = BuildRacePopups(root);
    ui.buyCar = popups.buyCar;
    ui.selectMap = popups.selectMap;
    ui.levelUp = popups.levelUp;
    // The manager and the returned struct point to the same popups; neither gets a copy of its
    // own.
    manager.popupBuyCar = ui.buyCar;
    manager.popupSelectMap = ui.selectMap;
    manager.popupLevelUp = ui.levelUp;
    return ui;
}
