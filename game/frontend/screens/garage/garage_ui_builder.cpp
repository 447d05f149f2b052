/*
 * Builds the garage interface in code: the garage, shop and customise screens and an upgrade
 * popup, side by side under one root. Each builder creates its nodes, adds the component that runs
 * them and stores the widgets in that component's fields, so a field left out here stays unset.
 * Small helpers supply the pieces the screens share, while list cells are passed on as templates
 * to be built later. Sibling order matters throughout, because a later node lies over an earlier
 * one.
 */
#include "game/frontend/screens/garage/garage_ui_builder.h"

#include <string>
#include <tuple>

#include "game/frontend/kit/localized_text.h"
#include "game/frontend/kit/menu_kit.h"
#include "game/frontend/screens/garage/car_manager.h"
#include "game/frontend/screens/garage/car_shop.h"
#include "game/frontend/screens/garage/garage_list_view.h"
#include "game/frontend/screens/garage/information_car.h"
#include "game/frontend/screens/garage/radar_chart_ui.h"
#include "game/frontend/screens/garage/ui_customize.h"
#include "game/frontend/screens/garage/ui_customize_base.h"
#include "game/frontend/screens/garage/ui_garage.h"
#include "game/frontend/screens/garage/ui_popup_upgrade_now.h"
#include "game/frontend/screens/garage/ui_shop.h"
#include "game/frontend/screens/garage/ui_upgrade_item.h"
#include "game/frontend/screens/garage/upgrade_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using menu::At;

// Height kept free at the top. The side columns and the shop's tab row start 16 below it, 112 from
// the top edge.
constexpr float kTopBar = 96.0f;
constexpr float kEdge = 24.0f;
const Vector2 kCentre{0.5f, 0.5f};

// A column from under the top bar to the bottom edge, `width` wide, at the left or right.
engine::RectLayout Column(bool left, float width, float bottom = kEdge) {
    // The same x serves both anchors and the pivot, so the column hangs on its edge and the offset
    // changes sign on the right. The negative height is relative to the parent: with bottom at 24
    // the column is 96 + 16 + 24 = 136 shorter than the screen, starting 24 above the lower edge
    // and ending 112 below the upper one.
    const float x = left ? 0.0f : 1.0f;
    const float height = kTopBar + 16.0f + bottom;
    return {{x, 0}, {x, 1}, {x, 0}, {left ? kEdge : -kEdge, bottom}, {width, -height}};
}

// A screen over the garage scene: nothing drawn behind its panels.
GameObject& Screen(Transform& root, const std::string& name) {
    return menu::Node(name, root, menu::Stretch());
}

// Hands a screen the two parts it has to reach: the root to show or hide, and the button that
// dismisses it. Both point into the scene tree; nothing is owned here.
struct FailPopup {
    GameObject* root = nullptr;
    engine::Button* close = nullptr;
};

// The "not enough money" card the garage screens open when a purchase falls short.
FailPopup FailPopupOf(Transform& parent) {
    // The root fills the screen and takes the dimmer before the card, so the dimmer covers
    // everything behind the popup but stays under the card.
    GameObject& object = menu::Node("PopupFail", parent, menu::Stretch());
    menu::Dimmer(object.transform());
    GameObject& card = menu::Panel("Card", object.transform(), At(kCentre, {0, 0}, {560, 300}));
    Transform& c = card.transform();
    Localize(menu::Label("Title", c, At({0.5f, 1}, {0, -24}, {500, 56}), "",
                         {40, engine::TextAnchor::MiddleCenter, menu::colors::kGold, true, 24}),
             "notenoughmoney", true);
    Localize(menu::Label("Text", c, At(kCentre, {0, 10}, {480, 80}), "",
                         {26, engine::TextAnchor::MiddleCenter, menu::colors::kText, false, 16}),
             "winorwatch");
    FailPopup popup;
    popup.root = &object;
    popup.close =
        &menu::Button("Close", c, At({0.5f, 0}, {0, 28}, {220, 76}), "OK", menu::ButtonLook::Info);
    if (engine::Text* caption = menu::CaptionOf(*popup.close)) Localize(*caption, "ok", true);
    // Switched off at the root, so the dimmer and the card go and come back together.
    object.SetActive(false);
    return popup;
}

// Every caption under `object` (a choice's normal and selected looks alike) says `word`.
void LocalizeTexts(GameObject& object, const char* word) {
    // Passing true takes in inactive children too. Without it, a look that is switched off at this
    // moment would be skipped and keep its literal caption once shown.
    for (engine::Text* text : object.GetComponentsInChildren<engine::Text>(true))
        Localize(*text, word, true);
}

engine::Button& FreeGoldButton(Transform& parent, const engine::RectLayout& layout) {
    engine::Button& button = menu::IconButton("FreeGold", parent, layout, "ui/rewards/coin_3",
                                              "FREE 2500", menu::ButtonLook::Offer, 20);
    if (engine::Text* caption = menu::CaptionOf(button)) Localize(*caption, "freegold", true);
    return button;
}

// An icon and a text side by side in a row group, centred.
engine::Text& PriceTag(Transform& parent, const std::string& name, float size, GameObject** coin,
                       GameObject** cash, GameObject** ads) {
    // The icons all sit at the same spot on the left and would overlap if shown together. They are
    // handed back through the pointers so that the component which owns the price can switch them
    // one by one.
    GameObject& group = menu::Node(name, parent, menu::Stretch());
    const Vector2 icon{size, size};
    *coin = &menu::Picture("Coin", group.transform(), At({0, 0.5f}, {14, 0}, icon), "ui/icons/coin")
                 .gameObject();
    *cash = &menu::Picture("Cash", group.transform(), At({0, 0.5f}, {14, 0}, icon), "ui/icons/cash")
                 .gameObject();
    // A null ads means the price can't be paid by watching one, as with the upgrade prices, and no
    // such icon is made. The coin and cash pointers are written without a check and must not be
    // null.
    if (ads)
        *ads =
            &menu::Picture("Ads", group.transform(), At({0, 0.5f}, {14, 0}, icon), "ui/icons/ads")
                 .gameObject();
    // The shift and the narrowing keep the text clear of the icon at any size. With size 30 the
    // icon spans 14 to 44, and the label, moved by 23 and narrowed by 54, runs from 50 to 4 short
    // of the right edge.
    return menu::Label("Price", group.transform(),
                       {{0, 0}, {1, 1}, {0.5f, 0.5f}, {size * 0.5f + 8, 0}, {-size - 24, 0}}, "",
                       {static_cast<int>(size * 0.7f), engine::TextAnchor::MiddleCenter,
                        menu::colors::kText, true, 14});
}

// A selected cell's orange face, under its picture.
GameObject& ChosenFrame(Transform& cell) {
    // Callers add this after the default face and before the thumb, so it hides the first and not
    // the second. It comes back active, and the caller switches it off.
    GameObject& chosen = menu::Node("Choose", cell, menu::Stretch());
    engine::Image& face = chosen.AddComponent<engine::Image>();
    face.SetSprite(menu::SlicedSprite("ui/buttons/orange", 16));
    face.SetType(engine::ImageType::Sliced);
    // The face is decoration, so it stays out of pointer hit tests and leaves them to the cell.
    face.SetRaycastTarget(false);
    return chosen;
}

// --- Bike cells, shared by the garage list and the shop ---

engine::Template BikeCellTemplate(Vector2 size) {
    // The template holds a function, not a finished cell, and every call builds a new one. The
    // size is captured by value because the function is run after this call has returned.
    return {"BikeCell", [size]() -> GameObject& {
                GameObject& cell = engine::CreateUIObject("BikeCell");
                engine::RectTransformOf(cell).SetLayout(At({0, 1}, {0, 0}, size));
                UISelectCar& view = cell.AddComponent<UISelectCar>();
                view.btnSelectCar = &cell.AddComponent<engine::Button>();
                // An alpha of 0.001 can't be seen, yet it gives the button a graphic that spans
                // the whole cell.
                cell.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.001f});
                Transform& t = cell.transform();
                view.bgDefault = &menu::Panel("Default", t, menu::Stretch());
                GameObject& chosen = ChosenFrame(t);
                view.bgChoose = &chosen;
                view.carThumb = &menu::Picture("Thumb", t, menu::Stretch(10), "");

                // Added after the thumb so the 45 percent black shade falls on it. Shade and icon
                // share this one node, so a single switch unlocks the look of the cell.
                GameObject& lock = menu::Node("Lock", t, menu::Stretch());
                engine::Image& shade = lock.AddComponent<engine::Image>();
                shade.SetSprite(menu::SlicedSprite("ui/panels/panel", 24));
                shade.SetType(engine::ImageType::Sliced);
                shade.SetColor({0, 0, 0, 0.45f});
                shade.SetRaycastTarget(false);
                menu::Picture("LockIcon", lock.transform(), At({1, 1}, {-10, -10}, {40, 40}),
                              "ui/icons/lock");
                view.carLock = &lock;
                // Only the chosen frame is switched off, so a fresh cell appears locked and
                // unselected until its view is told otherwise.
                chosen.SetActive(false);
                return cell;
            }};
}

// --- Garage: bike list and upgrades ---

UIUpgradeItem& UpgradeRow(Transform& parent, const std::string& title, const char* word, float y) {
    // Here y is the distance from the panel's top to the row's top. Rows are 62 high and are
    // placed 66 apart, which leaves 4 between them.
    GameObject& row = menu::Node(title, parent, {{0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-32, 62}});
    UIUpgradeItem& item = row.AddComponent<UIUpgradeItem>();
    // The whole row is a button of its own, separate from the purchase button placed at its right
    // end further down.
    item.rowButton = &row.AddComponent<engine::Button>();
    row.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.06f});
    Transform& r = row.transform();
    GameObject& selected = menu::Node("Selected", r, menu::Stretch());
    engine::Image& fill = selected.AddComponent<engine::Image>();
    fill.SetSprite(menu::SlicedSprite("ui/panels/panel_light", 24));
    // A filled image can be shown in part, growing from one side, which a sliced one can't.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetRaycastTarget(false);
    item.SelectedBg = &fill;
    selected.SetActive(false);
    item.txtTitle =
        &menu::Label("Title", r, At({0, 1}, {14, -6}, {150, 30}), title,
                     {22, engine::TextAnchor::MiddleLeft, menu::colors::kText, true, 12});
    Localize(*item.txtTitle, word, true);
    GameObject& valueBg = menu::Node("ValueBg", r, At({0, 1}, {168, -6}, {64, 30}));
    engine::Image& valueImage = valueBg.AddComponent<engine::Image>();
    valueImage.SetSprite(menu::SlicedSprite("ui/panels/bar_back", 12));
    valueImage.SetType(engine::ImageType::Sliced);
    valueImage.SetColor({0.5f, 0.5f, 0.5f, 1});
    item.currentValueBg = &valueImage;
    item.txtCurrent =
        &menu::Label("Value", valueBg.transform(), menu::Stretch(), "0",
                     {22, engine::TextAnchor::MiddleCenter, menu::colors::kText, true});
    item.txtUpgrade = &menu::Label("Gain", r, At({0, 1}, {240, -6}, {70, 30}), "",
                                   {20, engine::TextAnchor::MiddleLeft, menu::colors::kWin, true});
    // The bars stop just short of the purchase button. In a row 408 wide they run from 14 to 282,
    // and the button, 116 wide and 6 from the right edge, begins at 286.
    GameObject& bars = menu::Node("Bars", r, {{0, 0}, {1, 0}, {0, 0}, {14, 10}, {-140, 22}});
    // Both bars fill the same space. The preview comes first so the current value lies over it;
    // the other way round, its translucent green would tint the current value as well.
    engine::Image& ahead = menu::ProgressBar("Ahead", bars.transform(), menu::Stretch());
    ahead.SetColor({0.36f, 0.84f, 0.42f, 0.7f});
    item.upgradeProgress = &ahead;
    engine::Image& now = menu::ProgressBar("Now", bars.transform(), menu::Stretch());
    item.currentProgress = &now;
    // The row's own upgrade button with the price.
    engine::Button& plus =
        menu::Button("Upgrade", r, At({1, 0.5f}, {-6, 0}, {116, 52}), "", menu::ButtonLook::Go, 22);
    item.m_button = &plus;
    GameObject* coin = nullptr;
    GameObject* cash = nullptr;
    item.priceText = &PriceTag(plus.transform(), "Price", 30, &coin, &cash, nullptr);
    item.iconCoin = coin;
    item.iconCash = cash;
    // These two reuse nodes that exist already. Switching canUpgrade takes the button away
    // together with its price, and switching MAX affects both bars at once.
    item.canUpgrade = &plus.gameObject();
    item.MAX = &bars;
    return item;
}

// Fills the right-hand column from the top down with the name, the radar chart and the stat rows,
// and ties the large button to the bottom. The single UpgradeManager on the panel receives all of
// them, so the rows and the large button are driven from one place.
UpgradeManager& UpgradePanel(Transform& parent) {
    GameObject& panel = menu::Panel("Upgrades", parent, Column(false, 440));
    UpgradeManager& upgrades = panel.AddComponent<UpgradeManager>();
    Transform& p = panel.transform();
    upgrades.nameCar =
        &menu::Label("BikeName", p, At({0.5f, 1}, {0, -14}, {400, 48}), "",
                     {36, engine::TextAnchor::MiddleCenter, menu::colors::kGold, true, 20});
    GameObject& chart = menu::Node("Radar", p, At({0.5f, 1}, {0, -74}, {124, 124}));
    engine::Image& backdrop = chart.AddComponent<engine::Image>();
    backdrop.SetSprite(engine::Sprites::Load("ui/panels/radar"));
    backdrop.SetRaycastTarget(false);
    GameObject& shape = menu::Node("Shape", chart.transform(), menu::Stretch());
    RadarChartUI& radar = shape.AddComponent<RadarChartUI>();
    radar.SetColor({0.96f, 0.55f, 0.14f, 0.8f});
    radar.SetRaycastTarget(false);
    // The chart is 124 across, so a full stat at radius 60 ends 2 inside the backdrop's edge.
    radar.maxRadius = 60.0f;
    // The marker is a child of the shape and anchored at its centre, so a zero offset puts it in
    // the middle of the chart and other offsets are measured from there.
    GameObject& marker = menu::Node("Marker", shape.transform(), At(kCentre, {0, 0}, {18, 18}));
    marker.AddComponent<engine::Image>().SetSprite(engine::Sprites::Load("ui/icons/star"));
    radar.point = &marker;
    upgrades.radarChartUI = &radar;
    // The first entry is spelled out as a std::tuple because the list's element type is deduced
    // from it; the bare braces after it convert to that type. Offsets are from the chart's centre,
    // which lies 136 below the panel's top, so the lowest label ends at 136 + 72 + 11 = 219, just
    // above the first row at 222.
    for (const auto& [text, word, x, y] : {std::tuple{"SPD", "speedshort", 0.0f, 72.0f},
                                           {"ACC", "accelshort", -90.0f, 0.0f},
                                           {"BRK", "brakeshort", 90.0f, 0.0f},
                                           {"HDL", "handlingshort", 0.0f, -72.0f}})
        Localize(
            menu::Label(text, chart.transform(), At(kCentre, {x, y}, {60, 22}), text,
                        {16, engine::TextAnchor::MiddleCenter, menu::colors::kMuted, true, 10}),
            word, true);
    upgrades.speedUpgrade = &UpgradeRow(p, "SPEED", "speed", -222);
    upgrades.accelUpgrade = &UpgradeRow(p, "ACCEL", "accel", -288);
    upgrades.brakeUprade = &UpgradeRow(p, "BRAKE", "brake", -354);
    upgrades.handlingUpgrade = &UpgradeRow(p, "HANDLING", "handling", -420);
    // Anchored to the bottom while the rows hang from the top, so the gap between them absorbs
    // changes in height. The rows end 482 down and this button reaches 84 up, so they would meet
    // on a panel 566 high, which is a canvas 702 high.
    engine::Button& big =
        menu::Button("UpgradeBig", p, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 14}, {-32, 70}}, "",
                     menu::ButtonLook::Offer, 30);
    // The button's own caption is left empty. The word and the price are separate children, the
    // word in the left half and the price in the right part, so the price can change without
    // touching the word.
    Localize(menu::Label("Caption", big.transform(), {{0, 0}, {0.5f, 1}, kCentre, {0, 0}, {0, 0}},
                         "UPGRADE",
                         {28, engine::TextAnchor::MiddleCenter, menu::colors::kText, true, 16}),
             "upgrade", true);
    GameObject& priceHalf = menu::Node("PriceHalf", big.transform(), menu::Band(0.45f, 0, 1, 1));
    GameObject* coin = nullptr;
    GameObject* cash = nullptr;
    upgrades.txtValue = &PriceTag(priceHalf.transform(), "Price", 40, &coin, &cash, nullptr);
    upgrades.iconCredit = coin;
    upgrades.iconToken = cash;
    upgrades.btnUpgrade = &big;
    // Both faces are handed over as sprites, so the manager can swap the button's look without
    // rebuilding it.
    upgrades.bgStatic = menu::SlicedSprite("ui/buttons/orange", 16);
    upgrades.bgMax = menu::SlicedSprite("ui/buttons/grey", 16);
    return upgrades;
}

UIGarage& BuildGarage(Transform& root) {
    GameObject& object = Screen(root, "UIGarage");
    UIGarage& screen = object.AddComponent<UIGarage>();
    screen.state = UIGameState::Garage;
    Transform& t = object.transform();
    GameObject& column = menu::Panel("Bikes", t, Column(true, 260));
    CarManager& list = column.AddComponent<CarManager>();
    Localize(menu::Label("Heading", column.transform(), At({0, 1}, {16, -12}, {130, 40}), "BIKES",
                         {28, engine::TextAnchor::MiddleLeft, menu::colors::kText, true, 16}),
             "bikes", true);
    list.txtCountBike =
        &menu::Label("Count", column.transform(), At({1, 1}, {-16, -12}, {100, 40}), "",
                     {26, engine::TextAnchor::MiddleRight, menu::colors::kText, true});
    // The offset and the reduced height leave uneven margins: 36 + 26 = 62 at the top, where the
    // heading and count sit, and 36 - 26 = 10 at the bottom. The four parts taken from the view
    // belong together and must come from the same call.
    const GarageListView view = GarageListView::Make(
        column.transform(), {{0, 0}, {1, 1}, kCentre, {0, -26}, {-20, -72}}, true, 10);
    list.Content = view.content;
    list.contentPanel = view.contentRect;
    list.viewPort = view.viewport;
    list.scrollRect = view.scroll;
    list.Item = BikeCellTemplate({220, 150});
    screen.carManager = &list;
    // The upgrade panel is a sibling of the bike list, not a child, so this pointer is the only
    // link made between the two here.
    list.upgradeManager = &UpgradePanel(t);
    screen.btnFreeGold = &FreeGoldButton(t, At({0.5f, 0}, {0, kEdge}, {150, 110}));
    // Built after the other panels so that its dimmer covers them. A panel added to the screen
    // later than this would lie on top of the popup.
    const FailPopup fail = FailPopupOf(t);
    screen.popUpgradeFail = fail.root;
    screen.btnCloseUpgradeFail = fail.close;
    return screen;
}

// --- Shop ---

UIInforItem& InforRow(Transform& parent, const std::string& title, const char* word, float y) {
    // Rows are 56 high and placed 66 apart, leaving 10 between them; y is measured from the
    // panel's top as in the upgrade rows.
    GameObject& row = menu::Node(title, parent, {{0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-36, 56}});
    UIInforItem& item = row.AddComponent<UIInforItem>();
    Localize(menu::Label("Title", row.transform(), At({0, 1}, {0, 0}, {240, 26}), title,
                         {20, engine::TextAnchor::MiddleLeft, menu::colors::kMuted, true, 12}),
             word, true);
    item.txtCurrent =
        &menu::Label("Value", row.transform(), At({1, 1}, {0, 0}, {100, 26}), "0",
                     {22, engine::TextAnchor::MiddleRight, menu::colors::kText, true});
    engine::Slider& bar =
        menu::Slider("Bar", row.transform(), {{0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 20}});
    // The knob is then looked up by its child name. If no child of that name exists the step is
    // skipped without an error, so renaming it in the slider's builder would bring the knob back.
    bar.SetInteractable(false);
    // A bar to read, not a control: no knob.
    if (engine::Transform* knob = bar.transform().Find("Handle Area"))
        knob->gameObject().SetActive(false);
    item.currentProgress = &bar;
    return item;
}

// Lays out the shop around one CarShop component, which receives the bike strip, the stat panel
// and the buy and race buttons although they are separate branches of the tree. The screen itself
// keeps the tab, the content list and the popup.
UIShop& BuildShop(Transform& root) {
    GameObject& object = Screen(root, "UIShop");
    UIShop& screen = object.AddComponent<UIShop>();
    screen.state = UIGameState::Shop;
    Transform& t = object.transform();
    // The tab row, then the bike strip along the bottom.
    GameObject& tab = menu::Node("TabCars", t, At({0, 1}, {kEdge, -kTopBar - 16}, {200, 64}));
    UIButtonSelectShop& tabButton = tab.AddComponent<UIButtonSelectShop>();
    const menu::Choice choice =
        menu::ChoiceButton("Cars", tab.transform(), menu::Stretch(), "BIKES");
    LocalizeTexts(tab, "bikes");
    tabButton.btnSelectShop = choice.button;
    tabButton.normalState = choice.normal;
    tabButton.selectedState = choice.selected;
    screen.listButtonSelectShop.emplace_back(&tabButton);

    // The strip leaves room for the stat panel: half of 508 is 254, so the shift of -230 gives a
    // margin of 24 on the left and 484 on the right. The panel takes 444 of that, leaving a gap of
    // 40. Changing one width means redoing these numbers.
    GameObject& strip =
        menu::Panel("BikeStrip", t, {{0, 0}, {1, 0}, {0.5f, 0}, {-230, kEdge}, {-508, 196}});
    CarShop& shop = strip.AddComponent<CarShop>();
    const GarageListView view =
        GarageListView::Make(strip.transform(), menu::Stretch(12), false, 12);
    shop.Content = view.content;
    shop.contentPanel = view.contentRect;
    shop.viewPort = view.viewport;
    shop.scrollRect = view.scroll;
    shop.Item = BikeCellTemplate({200, 170});
    screen.carShop = &shop;
    screen.listContentShop.emplace_back(&shop);

    // The stat panel and the buy button on the right.
    GameObject& info = menu::Panel("Info", t, Column(false, 420, 140));
    InformationCar& stats = info.AddComponent<InformationCar>();
    Transform& i = info.transform();
    stats.nameCar =
        &menu::Label("Name", i, At({0.5f, 1}, {0, -14}, {380, 48}), "",
                     {36, engine::TextAnchor::MiddleCenter, menu::colors::kGold, true, 20});
    // This label stands in the stat panel but is given to the shop list, not to the stats.
    shop.txtCount = &menu::Label("Count", i, At({0.5f, 1}, {0, -58}, {380, 28}), "",
                                 {22, engine::TextAnchor::MiddleCenter, menu::colors::kText, true});
    stats.speedInfor = &InforRow(i, "SPEED", "speed", -100);
    stats.accelInfor = &InforRow(i, "ACCELERATION", "accel", -166);
    stats.brakeInfor = &InforRow(i, "BRAKE", "brake", -232);
    stats.handlingInfor = &InforRow(i, "HANDLING", "handling", -298);
    shop.inforCar = &stats;

    engine::Button& buy = menu::Button("Buy", t, At({1, 0}, {-kEdge, kEdge}, {420, 100}), "",
                                       menu::ButtonLook::Go, 34);
    GameObject& priceGroup = menu::Node("PriceGroup", buy.transform(), menu::Stretch());
    GameObject* coin = nullptr;
    GameObject* cash = nullptr;
    GameObject* ads = nullptr;
    shop.txtPrice = &PriceTag(priceGroup.transform(), "Price", 52, &coin, &cash, &ads);
    shop.iconCoin = coin;
    shop.iconCash = cash;
    shop.iconAds = ads;
    shop.groupBtnBuy = &priceGroup;
    // Fills the same face as the price group, so the two must not show together. It starts hidden,
    // which leaves the price as the first look.
    GameObject& daily = menu::Node("Daily", buy.transform(), menu::Stretch());
    shop.txtDaily =
        &menu::Label("Label", daily.transform(), menu::Stretch(10), "",
                     {32, engine::TextAnchor::MiddleCenter, menu::colors::kText, true, 16});
    shop.Daily = &daily;
    daily.SetActive(false);
    shop.btnBuy = &buy;
    // Takes exactly the place of the buy button, with the same anchor, offset and size. Only one
    // of the two may be active, so this one starts hidden.
    shop.btnNext = &menu::Button("Next", t, At({1, 0}, {-kEdge, kEdge}, {420, 100}), "RACE",
                                 menu::ButtonLook::Go, 40);
    shop.btnNext->gameObject().SetActive(false);

    // Starts at 24 + 216 = 240, 16 past the end of the tab, and shares the tab's height so both
    // read as one row.
    screen.btnFreeGold = &FreeGoldButton(t, At({0, 1}, {kEdge + 216, -kTopBar - 16}, {150, 64}));
    const FailPopup fail = FailPopupOf(t);
    screen.popBuyFail = fail.root;
    screen.btnCloseBuyFail = fail.close;
    return screen;
}

// --- Customise ---

engine::Template ItemCellTemplate() {
    return {
        "ItemCell", []() -> GameObject& {
            // Layered like the bike cell: default face, chosen frame, thumb, then lock. The size
            // is fixed here, so nothing needs capturing.
            GameObject& cell = engine::CreateUIObject("ItemCell");
            engine::RectTransformOf(cell).SetLayout(At({0, 1}, {0, 0}, {150, 176}));
            UISelectCustomizeBase& view = cell.AddComponent<UISelectCustomizeBase>();
            view.m_button = &cell.AddComponent<engine::Button>();
            cell.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.001f});
            Transform& t = cell.transform();
            view.bgDefault = &menu::Panel("Default", t, menu::Stretch());
            GameObject& chosen = ChosenFrame(t);
            view.bgChoose = &chosen;
            chosen.SetActive(false);
            view.thumbColor = &menu::Picture("Thumb", t, At({0.5f, 1}, {0, -10}, {116, 116}), "");
            // Only a badge in the corner; unlike the bike cell's lock it leaves the thumb
            // unshaded.
            GameObject& lock = menu::Node("Lock", t, At({1, 1}, {-6, -6}, {36, 36}));
            menu::Picture("Icon", lock.transform(), menu::Stretch(), "ui/icons/lock");
            view.bgLock = &lock;
            // The status text and the price group below use the same rectangle at the foot of the
            // cell, so the view has to show one or the other. Keeping the price under its own node
            // lets the icons and the number vanish in one step.
            view.txtStatus =
                &menu::Label("Status", t, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {-12, 36}}, "",
                             {20, engine::TextAnchor::MiddleCenter, menu::colors::kText, true, 12});
            GameObject& price =
                menu::Node("Price", t, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {-12, 36}});
            GameObject* coin = nullptr;
            GameObject* cash = nullptr;
            GameObject* ads = nullptr;
            view.txtPrice = &PriceTag(price.transform(), "Tag", 30, &coin, &cash, &ads);
            view.iconCoin = coin;
            view.iconCash = cash;
            view.iconAds = ads;
            view.groupPrice = &price;
            return cell;
        }};
}

// Works for any component that has the list fields set below and can be stored in the screen's
// content list. The buy and race faces are passed in, not created, because all the lists share the
// one big button.
template <class List>
List& ItemList(Transform& parent, const std::string& name, UICustomize& screen, GameObject& bgBuy,
               GameObject& bgRace) {
    GameObject& object = menu::Node(name, parent, menu::Stretch());
    List& list = object.AddComponent<List>();
    const GarageListView view =
        GarageListView::Make(object.transform(), menu::Stretch(12), false, 12);
    list.Content = view.content;
    list.contentPanel = view.contentRect;
    list.viewPort = view.viewport;
    list.scrollRect = view.scroll;
    list.Item = ItemCellTemplate();
    list.BgBtnBuy = &bgBuy;
    list.BgBtnRace = &bgRace;
    screen.listContentCustomize.emplace_back(&list);
    // The lists fill the same strip on top of each other, so each starts hidden and the screen has
    // to turn on the one it wants.
    object.SetActive(false);
    return list;
}

UICustomize& BuildCustomize(Transform& root) {
    GameObject& object = Screen(root, "UICustomize");
    UICustomize& screen = object.AddComponent<UICustomize>();
    screen.state = UIGameState::Customize;
    Transform& t = object.transform();
    // Each row gives the category, the literal caption that also names the node, and the
    // localisation key. The order matches that of the ItemList calls further down, so equal
    // indexes in the two screen lists mean the same category; a new category needs an entry in
    // both places.
    const std::tuple<CustomizeType, const char*, const char*> tabs[] = {
        {CustomizeType::BodyColor, "COLOUR", "color"},
        {CustomizeType::Wheel, "WHEELS", "wheel"},
        {CustomizeType::Helmet, "HELMET", "helmet"},
        {CustomizeType::Clothes, "SUIT", "clothes"}};
    // Tabs are 170 wide and advance by 180, so they start at 24, 204, 384 and 564. Their lower
    // edge at 230 is 10 above the item strip.
    float x = kEdge;
    for (const auto& [type, caption, word] : tabs) {
        GameObject& tab =
            menu::Node(std::string("Tab") + caption, t, At({0, 0}, {x, kEdge + 206}, {170, 60}));
        UIButtonSelectCustomize& button = tab.AddComponent<UIButtonSelectCustomize>();
        button.customizeType = type;
        const menu::Choice choice =
            menu::ChoiceButton("Choice", tab.transform(), menu::Stretch(), caption, 24);
        LocalizeTexts(tab, word);
        button.btnSelectCustomize = choice.button;
        button.onNormal = choice.normal;
        button.onSelected = choice.selected;
        screen.listButtonSelectCustomize.emplace_back(&button);
        x += 180;
    }
    // The big button: buy a locked item, race once one is worn.
    engine::Button& big = menu::Button("BuyOrRace", t, At({1, 0}, {-kEdge, kEdge}, {260, 196}), "",
                                       menu::ButtonLook::Plain, 36);
    // Two opaque looks stacked on the plain button, with the label added after them so it stays
    // readable over either. They ignore pointer hits, which leaves presses to the button itself.
    GameObject& bgBuy = menu::Node("BuyLook", big.transform(), menu::Stretch());
    engine::Image& buyFace = bgBuy.AddComponent<engine::Image>();
    buyFace.SetSprite(menu::SlicedSprite("ui/buttons/orange", 16));
    buyFace.SetType(engine::ImageType::Sliced);
    buyFace.SetRaycastTarget(false);
    GameObject& bgRace = menu::Node("RaceLook", big.transform(), menu::Stretch());
    engine::Image& raceFace = bgRace.AddComponent<engine::Image>();
    raceFace.SetSprite(menu::SlicedSprite("ui/buttons/green", 16));
    raceFace.SetType(engine::ImageType::Sliced);
    raceFace.SetRaycastTarget(false);
    // Leaves the race look showing until a list switches the faces.
    bgBuy.SetActive(false);
    screen.txtBuyorEquip =
        &menu::Label("Label", big.transform(), menu::Stretch(12), "",
                     {40, engine::TextAnchor::MiddleCenter, menu::colors::kText, true, 20});
    screen.btnBuyorNext = &big;

    // Margins come out as 170 - 146 = 24 on the left and 170 + 146 = 316 on the right. The big
    // button takes 284 of the right side, leaving a gap of 32.
    GameObject& strip =
        menu::Panel("Items", t, {{0, 0}, {1, 0}, {0.5f, 0}, {-146, kEdge}, {-340, 196}});
    Transform& s = strip.transform();
    ItemList<CustomizeColor>(s, "Colors", screen, bgBuy, bgRace);
    ItemList<CustomizeWheel>(s, "Wheels", screen, bgBuy, bgRace);
    ItemList<CustomizeHelmet>(s, "Helmets", screen, bgBuy, bgRace);
    ItemList<CustomizeClothes>(s, "Clothes", screen, bgBuy, bgRace);

    // Sits above the big button, whose top is at 24 + 196 = 220, with 10 between them.
    screen.btnFreeGold = &FreeGoldButton(t, At({1, 0}, {-kEdge, kEdge + 206}, {150, 110}));
    const FailPopup fail = FailPopupOf(t);
    screen.popBuyFail = fail.root;
    screen.btnCloseBuyFail = fail.close;
    return screen;
}

// --- The upgrade suggestion ---

UIPopupUpgradeNow& BuildUpgradeNow(Transform& root) {
    // Placed directly under the root as a sibling of the screens, not inside one, so it isn't tied
    // to any single screen being active.
    GameObject& object = menu::Node("UIPopupUpgradeNow", root, menu::Stretch());
    menu::Dimmer(object.transform());
    UIPopupUpgradeNow& popup = object.AddComponent<UIPopupUpgradeNow>();
    popup.FadeInPlace(0.25f, 0.2f);
    GameObject& card = menu::Panel("Card", object.transform(), At(kCentre, {0, 0}, {620, 380}));
    Transform& c = card.transform();
    menu::Label("Title", c, At({0.5f, 1}, {0, -22}, {560, 56}), "UPGRADE YOUR BIKE",
                {40, engine::TextAnchor::MiddleCenter, menu::colors::kGold, true, 24});
    menu::Label("Text", c, At(kCentre, {0, 30}, {540, 110}),
                "Your bike looks too slow for this track. Upgrade it in the garage first!",
                {26, engine::TextAnchor::MiddleCenter, menu::colors::kText, false, 16});
    // The two buttons hang from opposite corners of the card, 36 in from the sides. With a card
    // 620 wide that leaves 620 - 72 - 480 = 68 between them.
    popup.btnClose = &menu::Button("Close", c, At({0, 0}, {36, 30}, {240, 84}), "LATER",
                                   menu::ButtonLook::Plain, 30);
    popup.btnUpgrade = &menu::Button("Upgrade", c, At({1, 0}, {-36, 30}, {240, 84}), "UPGRADE",
                                     menu::ButtonLook::Go, 30);
    return popup;
}

}  // namespace

// The popup is built last so that its dimmer covers all three screens. None of the four roots is
// switched off here, so choosing what shows is left to the caller. The result refers to objects in
// the tree under root and is of use only while they exist.
GarageScreens BuildGarageScreens(Transform& root) {
    GarageScreens screens;
    screens.garage = &BuildGarage(root);
    screens.shop = &BuildShop(root);
    screens.customize = &BuildCustomize(root);
    screens.upgradeNow = &BuildUpgradeNow(root);
    return screens;
}
