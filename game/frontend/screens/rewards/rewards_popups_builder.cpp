/*
 * Builds the daily calendar, the free chest popup and the lucky wheel popup, and wires their parts
 * to the popup components. BuildRewardPopups is the way in: it runs the three builders, stores the
 * results in the RewardsUI and then puts the popups away. Each builder makes a full-screen root
 * with a dimmer, adds the popup component, then the card and its contents, and fills the
 * component's fields with pointers to them. The order of the calls counts, since later siblings
 * are drawn over earlier ones.
 */
#include <string>

#include "game/frontend/kit/localized_text.h"
#include "game/frontend/kit/menu_kit.h"
#include "game/frontend/screens/rewards/reward_builder_parts.h"
#include "game/frontend/screens/rewards/rewards_ui_builder.h"
#include "game/frontend/screens/rewards/ui_daily_reward.h"
#include "game/frontend/screens/rewards/ui_popup_free_gold.h"
#include "game/frontend/screens/rewards/ui_popup_spin.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using menu::At;
using reward_parts::CloseButton;
using reward_parts::IconCaption;
using reward_parts::Title;

const Vector2 kCentre{0.5f, 0.5f};
// Cards sit a little low: the top bar's counters stay in view above them.
constexpr float kCardDrop = -44;

GameObject& PopupRoot(Transform& root, const std::string& name) {
    GameObject& object = menu::Node(name, root, menu::Stretch());
    menu::Dimmer(object.transform());
    return object;
}

// The reward popups fade in and out where they stand, dimmer and card together.
template <class Popup>
Popup& FadingPopup(GameObject& object) {
    Popup& popup = object.AddComponent<Popup>();
    popup.FadeInPlace(0.25f, 0.25f);
    return popup;
}

UIDailyRewardItem& DayCell(Transform& row, int day) {
    // Day 4 is the middle: day 1 lands at -420, day 7 at 420. Cells 128 wide at steps of 140 leave
    // 12 between them, and seven reach from -484 to 484, inside the row's width of 1000.
    const float x = static_cast<float>(day - 4) * 140.0f;
    GameObject& root =
        menu::Node("Day" + std::to_string(day), row, At(kCentre, {x, 0}, {128, 230}));
    UIDailyRewardItem& cell = root.AddComponent<UIDailyRewardItem>();
    // The claimable day glows orange round its face.
    GameObject& choose = menu::Node("Choose", root.transform(), menu::Stretch(-8));
    engine::Image& glow = choose.AddComponent<engine::Image>();
    glow.SetSprite(menu::SlicedSprite("ui/buttons/orange", 24));
    glow.SetType(engine::ImageType::Sliced);
    cell.bgChoose = &choose;
    // Made after the glow, the face hides all of it but the rim of 8 that sticks out on each side.
    engine::Button& button =
        menu::Button("Face", root.transform(), menu::Stretch(), "", menu::ButtonLook::Info);
    Transform& t = button.transform();
    cell.m_button = &button;
    cell.dayText =
        &menu::Label("Day", t, At({0.5f, 1}, {0, -10}, {116, 34}), "DAY",
                     {24, engine::TextAnchor::MiddleCenter, menu::colors::kText, true, 14});
    cell.rewardImage = &menu::Picture("Prize", t, At(kCentre, {0, 8}, {100, 100}), "");
    cell.valueText =
        &menu::Label("Value", t, At({0.5f, 0}, {0, 14}, {120, 40}), "",
                     {26, engine::TextAnchor::MiddleCenter, menu::colors::kGold, true, 12});
    // A dark veil with a check on top. It comes after the labels and the prize so that it dims
    // them, and hangs from the button so that it moves with it.
    GameObject& claimed = menu::Node("Claimed", t, menu::Stretch(4));
    claimed.AddComponent<engine::Image>().SetColor({0.02f, 0.05f, 0.04f, 0.62f});
    menu::Picture("Check", claimed.transform(), At(kCentre, {0, 0}, {84, 84}), "ui/icons/check");
    cell.claimGroup = &claimed;
    return cell;
}

// The card sits 20 above the middle instead of using kCardDrop, which leaves more room for the
// advert below.
UIDailyRewardListView& BuildCalendar(Transform& root) {
    GameObject& object = PopupRoot(root, "UIDailyRewardListView");
    UIDailyRewardListView& popup = FadingPopup<UIDailyRewardListView>(object);
    // The medium rectangle advert shown with the calendar takes the bottom middle of the
    // screen, so the buttons stand at the card's sides, clear of it.
    GameObject& card = menu::Panel("Card", object.transform(), At(kCentre, {0, 20}, {1040, 480}));
    Transform& c = card.transform();
    Title(c, "dailyreward");
    Localize(menu::Label("Subtitle", c, At({0.5f, 1}, {0, -72}, {800, 30}), "",
                         {22, engine::TextAnchor::MiddleCenter, menu::colors::kMuted}),
             "comebackdaily");
    popup.txtReceived =
        &menu::Label("Received", c, At({0, 1}, {36, -30}, {240, 40}), "",
                     {26, engine::TextAnchor::MiddleLeft, menu::colors::kText, true});
    GameObject& row = menu::Node("Days", c, At(kCentre, {0, 20}, {1000, 240}));
    // Filled in day order, so day d is entry d - 1 of the list.
    for (int day = 1; day <= kCalendarDays; ++day)
        popup.listUIDailyReward.push_back(&DayCell(row.transform(), day));
    popup.btnClaim = &menu::Button("Claim", c, At({0, 0}, {60, 28}, {250, 80}), "CLAIM",
                                   menu::ButtonLook::Go, 32);
    reward_parts::LocalizeCaption(*popup.btnClaim, "claim");
    engine::Button& ads = menu::Button("WatchAds", c, At({1, 0}, {-60, 28}, {260, 80}), "CLAIM X2",
                                       menu::ButtonLook::Offer, 30);
    reward_parts::LocalizeCaption(ads, "claimx2");
    // IconCaption moves the caption that the Button call made, so the icon can only be added after
    // it.
    IconCaption(ads, "ui/icons/ads");
    popup.btnWatchAds = &ads;
    popup.btnClose = &CloseButton(c);
    return popup;
}

UIPopupFreeGold& BuildFreeGold(Transform& root) {
    GameObject& object = PopupRoot(root, "UIPopupFreeGold");
    UIPopupFreeGold& popup = FadingPopup<UIPopupFreeGold>(object);
    GameObject& card =
        menu::Panel("Card", object.transform(), At(kCentre, {0, kCardDrop}, {560, 480}));
    Transform& c = card.transform();
    Title(c, "freecoins");
    Localize(menu::Label("Subtitle", c, At({0.5f, 1}, {0, -72}, {500, 30}), "",
                         {22, engine::TextAnchor::MiddleCenter, menu::colors::kMuted}),
             "chestevery3h");
    // The closed and the open chest share one place and size, so changing from one to the other
    // does not move the chest. Both are left active here, so the popup has to choose which one
    // shows.
    popup.imgClose = &menu::Picture("ChestClosed", c, At(kCentre, {0, 20}, {240, 240}),
                                    "ui/rewards/chest_closed")
                          .gameObject();
    popup.imgOpen =
        &menu::Picture("ChestOpen", c, At(kCentre, {0, 20}, {240, 240}), "ui/rewards/chest_open")
             .gameObject();
    engine::Button& claim = menu::Button("Claim", c, At({0.5f, 0}, {0, 30}, {260, 84}), "CLAIM",
                                         menu::ButtonLook::Go, 34);
    reward_parts::LocalizeCaption(claim, "claim");
    GameObject* adsIcon = nullptr;
    // The icon's object is handed out so that it can be hidden apart from the button; the caption
    // keeps its inset either way.
    IconCaption(claim, "ui/icons/ads", &adsIcon);
    popup.btnClaim = &claim;
    popup.iconAds = adsIcon;
    // The wait text stands where the claim button does, with the same anchor, offset and height,
    // so the two would overlap if both were shown.
    GameObject& wait = menu::Node("ClaimInTime", c, At({0.5f, 0}, {0, 30}, {440, 84}));
    Localize(menu::Label("Caption", wait.transform(), At({0.5f, 1}, {0, 0}, {440, 30}), "",
                         {22, engine::TextAnchor::MiddleCenter, menu::colors::kMuted, true}),
             "nextfreechest", true);
    popup.txtTime = &menu::Label("Time", wait.transform(), At({0.5f, 0}, {0, 0}, {440, 50}), "",
                                 {40, engine::TextAnchor::MiddleCenter, menu::colors::kText, true});
    popup.claimInTime = &wait;
    popup.btnClose = &CloseButton(c);
    // The cover hangs from the root, not the card, so it fills the screen, and being added last it
    // lies over the card and its close button.
    engine::Button& cover = reward_parts::Cover(object.transform(), "RewardPanel", "taptocollect");
    const reward_parts::PrizeGroup prize = reward_parts::Prize(
        cover.transform(), "Reward", "ui/icons/coin", {0, 20}, menu::colors::kGold);
    popup.btnRewardPanel = &cover;
    // Only the picture is handed over as the part to move; a reveal played on it leaves the burst
    // and the amount still.
    popup.Reward = &prize.picture->transform();
    popup.txtValue = prize.amount;
    return popup;
}

// One wheel cell: its divider on the cell's edge and its prize half a cell on, where the
// pointer finds it.
UIGacharItem& WheelCell(Transform& wheel, size_t cells) {
    GameObject& object = menu::Node("Cell", wheel, menu::Stretch());
    UIGacharItem& cell = object.AddComponent<UIGacharItem>();
    const float half = 180.0f / static_cast<float>(cells);
    // The pivot is at the divider's foot, 60 above the wheel's centre and so just outside the
    // hub's radius of 55; it reaches out to 60 + 158 = 218 of the circle's 250.
    engine::Image& divider = menu::Picture(
        "Divider", object.transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 60}, {10, 158}},
        "ui/rewards/wheel_divider", false);
    divider.SetRaycastTarget(false);
    GameObject& slot = menu::Node("Slot", object.transform(), menu::Stretch());
    // Turning the slot rather than each part keeps glow, icons and number on one line from the
    // centre. With 12 cells the half is 15, which cancels LuckyWheel::kAngleOffset, so the drawn
    // prize stops upright; with 8 it is 22.5 and the prize stops 7.5 degrees to the side.
    slot.transform().SetLocalEulerAngles({0, 0, -half});
    Transform& s = slot.transform();
    GameObject& glow =
        menu::Picture("Select", s, At(kCentre, {0, 150}, {110, 110}), "ui/rewards/burst")
            .gameObject();
    cell.onSelect = &glow;
    // The three icons lie on the same spot, one for each kind of prize, so a cell should show just
    // one of them.
    cell.iconCoin = &menu::Picture("Coin", s, At(kCentre, {0, 158}, {56, 56}), "ui/icons/coin");
    cell.iconCash = &menu::Picture("Cash", s, At(kCentre, {0, 158}, {56, 56}), "ui/icons/cash");
    cell.iconSpin = &menu::Picture("Spin", s, At(kCentre, {0, 158}, {56, 56}), "ui/rewards/spin");
    cell.value =
        &menu::Label("Value", s, At(kCentre, {0, 108}, {90, 34}), "",
                     {26, engine::TextAnchor::MiddleCenter, menu::colors::kText, true, 14});
    return cell;
}

UIPopupSpin& BuildSpin(Transform& root) {
    GameObject& object = PopupRoot(root, "UIPopupSpin");
    UIPopupSpin& popup = FadingPopup<UIPopupSpin>(object);
    GameObject& card =
        menu::Panel("Card", object.transform(), At(kCentre, {0, kCardDrop}, {940, 580}));
    Transform& c = card.transform();
    GameObject& wheelArea = menu::Node("WheelArea", c, At({0, 0.5f}, {30, 0}, {520, 520}));
    // Circle is the part that turns. The hub and the arrow are children of WheelArea instead, so
    // they stand still while the face and the cells go round.
    GameObject& circle =
        menu::Node("Circle", wheelArea.transform(), At(kCentre, {0, 0}, {500, 500}));
    menu::Picture("Face", circle.transform(), menu::Stretch(), "ui/rewards/wheel")
        .SetRaycastTarget(false);
    GameObject& content = menu::Node("Content", circle.transform(), menu::Stretch());
    popup.Circle = &circle;
    popup.GachaContent = &content.transform();
    // The cell builder is passed on, not called: the number of cells is its argument and is not
    // fixed by this layout.
    popup.GachaItem = WheelCell;
    menu::Picture("Hub", wheelArea.transform(), At(kCentre, {0, 0}, {110, 110}),
                  "ui/rewards/wheel_hub");
    popup.Arrow = &menu::Picture("Arrow", wheelArea.transform(), At({0.5f, 1}, {0, 30}, {80, 80}),
                                 "ui/rewards/wheel_pointer")
                       .transform();
    GameObject& side = menu::Node("Side", c, At({1, 0.5f}, {-30, 0}, {330, 520}));
    Transform& sd = side.transform();
    Localize(menu::Label("Title", sd, At({0.5f, 1}, {0, -20}, {330, 56}), "",
                         {40, engine::TextAnchor::MiddleCenter, menu::colors::kGold, true, 24}),
             "luckywheel", true);
    Localize(menu::Label("Subtitle", sd, At({0.5f, 1}, {0, -82}, {330, 60}), "",
                         {22, engine::TextAnchor::MiddleCenter, menu::colors::kMuted}),
             "freespindaily");
    engine::Button& spin = menu::Button("Spin", sd, At({0.5f, 0.5f}, {0, -40}, {280, 100}), "SPIN",
                                        menu::ButtonLook::Go, 36);
    popup.btnSpin = &spin;
    popup.buttonText = menu::CaptionOf(spin);
    popup.adsGroup =
        &menu::Picture("Ads", spin.transform(), At({0, 0.5f}, {14, 2}, {52, 52}), "ui/icons/ads")
             .gameObject();
    // The price is a group of its own, so that its cash icon and amount can be switched together,
    // apart from the advert icon on the same button.
    GameObject& price = menu::Node("Price", spin.transform(), menu::Stretch());
    menu::Picture("Cash", price.transform(), At(kCentre, {-40, 2}, {56, 56}), "ui/icons/cash");
    // The starting text 10 equals the first cash price ChooseSpinMode gives, 5 * 5 - 15.
    popup.cashText =
        &menu::Label("Amount", price.transform(), At(kCentre, {30, 2}, {110, 56}), "10",
                     {38, engine::TextAnchor::MiddleLeft, menu::colors::kText, true});
    popup.cashGroup = &price;
    popup.btnClose = &CloseButton(c);

    // Unlike a reward_parts::Cover this panel is no button itself; the prize is taken with the
    // Claim button inside it. Hung from the root after the card, it lies over the whole popup, the
    // close button included.
    GameObject& panel = menu::Node("RewardPanel", object.transform(), menu::Stretch());
    panel.AddComponent<engine::Image>().SetColor({0.02f, 0.03f, 0.06f, 0.8f});
    Transform& p = panel.transform();
    menu::Picture("Burst", p, At(kCentre, {0, 70}, {360, 360}), "ui/rewards/burst")
        .SetRaycastTarget(false);
    popup.Reward = &menu::Picture("Reward", p, At(kCentre, {0, 70}, {200, 200}), "ui/icons/coin");
    popup.txtValue =
        &menu::Label("Value", p, At(kCentre, {0, -80}, {400, 70}), "0",
                     {56, engine::TextAnchor::MiddleCenter, menu::colors::kGold, true});
    popup.rewardTypeText =
        &menu::Label("Type", p, At(kCentre, {0, -136}, {400, 40}), "",
                     {30, engine::TextAnchor::MiddleCenter, menu::colors::kText, true});
    popup.btnClaim = &menu::Button("Claim", p, At(kCentre, {0, -220}, {260, 84}), "CLAIM",
                                   menu::ButtonLook::Go, 34);
    reward_parts::LocalizeCaption(*popup.btnClaim, "claim");
    panel.SetActive(false);
    popup.RewardPanel = &panel;
    return popup;
}

}  // namespace

void BuildRewardPopups(Transform& root, RewardsUI& ui) {
    ui.dailyReward = &BuildCalendar(root);
    ui.freeGold = &BuildFreeGold(root);
    ui.spin = &BuildSpin(root);
    // The casts give the list one element type, as the three popup classes differ. Putting the
    // popups away waits until all their parts exist.
    for (PopupBase* popup :
         {static_cast<PopupBase*>(ui.dailyReward), static_cast<PopupBase*>(ui.freeGold),
          static_cast<PopupBase*>(ui.spin)})
        popup->PutAwayUntilShown();
}
