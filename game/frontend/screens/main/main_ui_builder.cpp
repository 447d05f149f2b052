/*
 * Builds the main scene's menu tree in one pass and hands back raw pointers to it. BuildMainUI
 * makes the canvas and the UI root with its manager, then adds screens, top bar, popups, loading
 * cover and toast as siblings. Sibling order decides what draws over what, so the calls mostly
 * follow drawing order and the exceptions are moved by sibling index. Finished parts are recorded
 * in MainUI, on the manager, or on both. Parts stay active until the put-away calls near the end,
 * and the last links on the manager are set after those.
 */
#include "game/frontend/screens/main/main_ui_builder.h"

#include <string>
#include <utility>

#include "game/frontend/kit/localized_text.h"
#include "game/frontend/kit/menu_kit.h"
#include "game/frontend/kit/ui_currency.h"
#include "game/frontend/kit/ui_toast.h"
#include "game/frontend/screens/garage/garage_ui_builder.h"
#include "game/frontend/screens/garage/ui_customize.h"
#include "game/frontend/screens/garage/ui_garage.h"
#include "game/frontend/screens/garage/ui_popup_upgrade_now.h"
#include "game/frontend/screens/garage/ui_shop.h"
#include "game/frontend/screens/menu_screens.h"
#include "game/frontend/screens/pause_key.h"
#include "game/frontend/screens/placeholder_screen.h"
#include "game/frontend/screens/pup_age.h"
#include "game/frontend/screens/result_screen_builder.h"
#include "game/frontend/screens/rewards/rewards_ui_builder.h"
#include "game/frontend/screens/rewards/ui_daily_reward.h"
#include "game/frontend/screens/rewards/ui_events.h"
#include "game/frontend/screens/rewards/ui_flip_image.h"
#include "game/frontend/screens/rewards/ui_popup_free_gold.h"
#include "game/frontend/screens/rewards/ui_popup_spin.h"
#include "game/frontend/screens/tutorial/build_tutorial_home.h"
#include "game/frontend/screens/tutorial/tutorial_home.h"
#include "game/frontend/screens/ui_complete.h"
#include "game/frontend/screens/ui_home.h"
#include "game/frontend/screens/ui_language.h"
#include "game/frontend/screens/ui_loading.h"
#include "game/frontend/screens/ui_manager.h"
#include "game/frontend/screens/ui_pause.h"
#include "game/frontend/screens/ui_popup_no_internet.h"
#include "game/frontend/screens/ui_popup_rate.h"
#include "game/frontend/screens/ui_select_level.h"
#include "game/frontend/screens/ui_setting.h"
#include "game/frontend/screens/ui_topbar.h"
#include "game/race/display/ui_ingame.h"
#include "game/services/admob_native.h"
#include "platform/math/color.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

const Color kBar{0.05f, 0.06f, 0.09f, 0.92f};

// Replaces an existing object's whole layout, so it also works on a label that was built
// stretched, as Counter does with its count.
RectTransform& Rect(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                    Vector2 position, Vector2 size) {
    RectTransform& rect = engine::RectTransformOf(object);
    rect.SetLayout({anchorMin, anchorMax, pivot, position, size});
    return rect;
}

// The label fills its parent, so alignment alone places the text, and a resized parent takes the
// text along.
engine::Text& Label(const std::string& name, Transform& parent, const std::string& text, int size,
                    engine::TextAnchor alignment, const Color& color) {
    return menu::Label(name, parent, menu::Stretch(), text, {size, alignment, color});
}

engine::Button& MakeButton(const std::string& name, Transform& parent, const std::string& caption,
                           Vector2 anchor, Vector2 position, Vector2 size,
                           menu::ButtonLook look = menu::ButtonLook::Plain) {
    return menu::Button(name, parent, menu::At(anchor, position, size), caption, look, 28);
}

// Stands in for a screen that has no builder of its own: a shared background, a title and one
// button. The title is the bare state name, while the button's caption goes through Localize.
UIPlaceholderScreen& BuildScreen(Transform& root, UIGameState state) {
    const std::string name(UIGameStateName(state));
    GameObject& object = menu::Node("UI" + name, root, menu::Stretch());
    UIPlaceholderScreen& screen = object.AddComponent<UIPlaceholderScreen>();
    screen.state = state;
    object.AddComponent<engine::Image>().SetSprite(engine::Sprites::Load("ui/backgrounds/garage"));
    // The title's top edge is 140 units down and its bottom edge 260, which leaves 44 units free
    // under the 96-unit bar.
    engine::Text& title =
        menu::Label("Title", object.transform(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, -140}, {0, 120}},
                    name, {64, engine::TextAnchor::MiddleCenter, menu::colors::kText, true});
    screen.title = &title;
    if (state != UIGameState::Home) {
        screen.backButton = &MakeButton("Back", object.transform(), "Back", {0, 0}, {40, 40},
                                        {200, 72}, menu::ButtonLook::Info);
        // CaptionOf may give null, so the caption is tested before it is localized.
        if (engine::Text* caption = menu::CaptionOf(*screen.backButton)) Localize(*caption, "back");
    } else {
        screen.raceButton = &MakeButton("Race", object.transform(), "RACE", {0.5f, 0}, {0, 120},
                                        {320, 96}, menu::ButtonLook::Go);
        if (engine::Text* caption = menu::CaptionOf(*screen.raceButton))
            Localize(*caption, "race", true);
    }
    return screen;
}

// A round picture button of the top bar.
engine::Button& BarIcon(const std::string& name, Transform& parent, const std::string& icon,
                        Vector2 anchor, Vector2 position) {
    GameObject& object = menu::Node(name, parent, menu::At(anchor, position, {72, 72}));
    engine::Image& picture = object.AddComponent<engine::Image>();
    picture.SetSprite(engine::Sprites::Load(icon));
    // Keeps a picture that is not square undistorted inside the 72 x 72 button.
    picture.SetPreserveAspect(true);
    engine::Button& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&picture);
    return button;
}

// The bar's layout in canvas units. The left buttons and the counters keep their places at the
// screen's edges; the title takes the room between them and shrinks its text to fit, so nothing
// overlaps down to a 4:3 screen (1108 units wide at the 1280 x 720 reference).
constexpr float kBarHeight = 96;
// The title starts after this width, so another button on the left may need it raised. The icons
// stand 84 units apart: 72 wide with a gap of 12.
constexpr float kLeftGroupWidth = 332;   // back, shop and info from the left edge
// The counters' row takes 356 of these units; the other 120 are left at the edge for the settings
// button.
constexpr float kRightGroupWidth = 476;  // coins, cash and settings from the right edge
constexpr float kTitleGap = 20;

// A label that shrinks from `size` down to `smallest` to stay inside its rectangle.
engine::Text& FittedLabel(const std::string& name, Transform& parent, int size, int smallest,
                          engine::TextAnchor alignment, const Color& color) {
    // The text starts empty: BuildTopBar writes "0" into the two counts and leaves the title
    // blank.
    return menu::Label(name, parent, menu::Stretch(), "",
                       {size, alignment, color, false, smallest});
}

// An icon and its count, side by side from `x` in the counters' row.
engine::Text& Counter(const std::string& name, Transform& row, const std::string& icon, float x,
                      float textWidth, const Color& color) {
    // Icon and count are siblings in the row, so `x` is measured from the row's left edge for
    // both.
    GameObject& picture = engine::CreateUIObject(name + "Icon", &row);
    Rect(picture, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {44, 44});
    engine::Image& image = picture.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprites::Load(icon));
    image.SetPreserveAspect(true);
    // The icon is only a picture, so it must not catch taps.
    image.SetRaycastTarget(false);
    engine::Text& count = FittedLabel(name, row, 34, 18, engine::TextAnchor::MiddleLeft, color);
    // Overrides the stretched layout: full row height, starting 50 units after `x`, which is the
    // 44-unit icon and a gap of 6.
    Rect(count.gameObject(), {0, 0}, {0, 1}, {0, 0.5f}, {x + 50, 0}, {textWidth, 0});
    return count;
}

// Lays out the bar and fills the pointers on UITopbar and UICurrency. Its place among the root's
// children matters later: BuildMainUI uses the bar's sibling index to slip screens and popups in
// beneath it.
UITopbar& BuildTopBar(Transform& root) {
    GameObject& object = engine::CreateUIObject("UITopbar", &root);
    // Anchored to both top corners with the pivot on the top edge, so the width follows the canvas
    // and the bar hangs down from it.
    Rect(object, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kBarHeight});
    object.AddComponent<engine::Image>().SetColor(kBar);
    UITopbar& bar = object.AddComponent<UITopbar>();
    bar.positionStart = MoveDirection::TopScreenEdge;
    bar.positionOut = MoveDirection::TopScreenEdge;
    bar.timeAnimationOut = 0.4f;

    // One parent for the three buttons, kept as `topLeft`, so they can be handled together.
    GameObject& left = engine::CreateUIObject("TopLeft", &object.transform());
    Rect(left, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {kLeftGroupWidth, 0});
    bar.topLeft = &left;
    bar.backButton = &BarIcon("Back", left.transform(), "ui/icons/back", {0, 0.5f}, {16, 0});
    bar.shopButton = &BarIcon("Shop", left.transform(), "ui/icons/shop", {0, 0.5f}, {100, 0});
    bar.InforButton = &BarIcon("Info", left.transform(), "ui/icons/info", {0, 0.5f}, {184, 0});

    // Stretched between the two groups.
    GameObject& nameUI = engine::CreateUIObject("NameUI", &object.transform());
    const float titleLeft = kLeftGroupWidth + kTitleGap;
    const float titleRight = kRightGroupWidth + kTitleGap;
    // The insets are 352 on the left and 496 on the right, so the centre shifts by -72 and the
    // width is the canvas's less 848: 432 units at 1280, 260 at 1108.
    Rect(nameUI, {0, 0}, {1, 1}, {0.5f, 0.5f}, {(titleLeft - titleRight) * 0.5f, 0},
         {-(titleLeft + titleRight), 0});
    bar.nameUI = &nameUI;
    // No screen icons are drawn yet, so the bar has no icon image.
    bar.txtNameUI = &FittedLabel("Title", nameUI.transform(), 40, 22,
                                 engine::TextAnchor::MiddleCenter, menu::colors::kText);

    // Coins [0, 180] and cash [196, 356] of the row, which ends 120 units from the right edge.
    GameObject& money = engine::CreateUIObject("Currency", &object.transform());
    // The width is 476 - 120 = 356, just where the cash count ends: 196 + 50 + 110. A wider cash
    // count needs a larger kRightGroupWidth, or it runs on towards the settings button.
    Rect(money, {1, 0}, {1, 1}, {1, 0.5f}, {-120, 0}, {kRightGroupWidth - 120, 0});
    UICurrency& currency = money.AddComponent<UICurrency>();
    currency.coinValueText =
        &Counter("Coins", money.transform(), "ui/icons/coin", 0, 130, menu::colors::kGold);
    currency.cashValueText =
        &Counter("Cash", money.transform(), "ui/icons/cash", 196, 110, menu::colors::kText);
    // Gives both counts something to show until a balance is written.
    currency.coinValueText->SetText("0");
    currency.cashValueText->SetText("0");
    bar.currencyUI = &currency;
    bar.SettingBtn =
        &BarIcon("Settings", object.transform(), "ui/icons/settings", {1, 0.5f}, {-16, 0});
    return bar;
}

// The blocker is a sibling built before the toast, so it draws under the toast and over everything
// made earlier. It starts inactive because an active full-screen image would take the touches
// meant for the screens; the toast holds it as `disableTouch`.
UIToast& BuildToast(Transform& root) {
    GameObject& blocker = menu::Node("ToastBlocker", root, menu::Stretch());
    blocker.AddComponent<engine::Image>().SetColor(Color(0, 0, 0, 0.35f));
    blocker.SetActive(false);

    GameObject& object = engine::CreateUIObject("UIToast", &root);
    Rect(object, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {720, 110});
    // Sliced drawing stretches the middle of the panel and keeps its corners in shape at 720 x
    // 110.
    object.AddComponent<engine::Image>().SetSprite(menu::SlicedSprite("ui/panels/toast", 24));
    object.GetComponent<engine::Image>()->SetType(engine::ImageType::Sliced);
    UIToast& toast = object.AddComponent<UIToast>();
    toast.FadeInPlace(0.2f, 0.3f);
    toast.message = &Label("Message", object.transform(), "", 34, engine::TextAnchor::MiddleCenter,
                           menu::colors::kText);
    toast.disableTouch = &blocker;
    return toast;
}

}  // namespace

// The steps depend on one another: the reward screens feed the screen map, the bar must exist
// before the home screens, and the tutorial takes home, bar and rewards. A part made later draws
// over the earlier ones unless it is moved, so choose the place of a new call with care.
MainUI BuildMainUI() {
    GameObject& canvasObject = engine::CreateUIObject("Canvas");
    engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 10;
    engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    // Weighs width and height equally. At 960 x 720 the scale is the square root of 0.75 x 1,
    // about 0.866, so the canvas measures about 1108 x 831 units.
    scaler.matchWidthOrHeight = 0.5f;
    canvasObject.AddComponent<engine::GraphicRaycaster>();

    // The root is a stretched child, so its anchored position is the canvas centre (0, 0).
    GameObject& rootObject = menu::Node("UIRoot", canvasObject.transform(), menu::Stretch());
    MainUI ui;
    // Made before the screens, because they are pushed into its gameUI as the build goes on.
    ui.manager = &rootObject.AddComponent<UIManager>();
    rootObject.AddComponent<PauseKey>();
    Transform& root = rootObject.transform();
    // A reference into `ui`, so what the reward builders fill in is returned with it.
    RewardsUI& rewards = ui.rewards;
    // Must run before the map below is made, which copies the eventE, eventF and flipImage
    // pointers out of `rewards`.
    BuildRewardScreens(root, rewards);
    // The screens built for real, by id; every other id gets a placeholder.
    const std::map<UIGameState, PopupBase*> built = {
        {UIGameState::EventE, rewards.eventE},
        {UIGameState::EventF, rewards.eventF},
        {UIGameState::FlipImage, rewards.flipImage},
        {UIGameState::Setting, ui.setting = &BuildSettingsScreen(root)},
        {UIGameState::Pause, ui.pause = &BuildPauseScreen(root)},
        // No look of its own: the race scene brings the display.
        {UIGameState::Ingame,
         ui.ingame = &menu::Node("UIIngame", root, menu::Stretch()).AddComponent<UIIngame>()},
        {UIGameState::Complete, ui.complete = &BuildResultScreen(root)},
    };
    // Id 0 gets no screen. The loop fills gameUI in id order, but the screens skipped here join
    // outside that order, so look a screen up by id in `ui.screens`, not by its place in gameUI.
    for (int id = 1; id < kUIGameStateCount; ++id) {
        const UIGameState state = static_cast<UIGameState>(id);
        if (const auto found = built.find(state); found != built.end()) {
            ui.manager->gameUI.push_back(found->second);
            ui.screens[state] = found->second;
            continue;
        }
        // Built with the home screens, under the top bar.
        if (state == UIGameState::Home || state == UIGameState::SelectLevel ||
            state == UIGameState::Garage || state == UIGameState::Shop ||
            state == UIGameState::Customize)
            continue;
        // A placeholder is listed twice in `ui`: under `screens` like a real screen, and under
        // `placeholders`, which the put-away loop below walks.
        UIPlaceholderScreen& screen = BuildScreen(root, state);
        ui.manager->gameUI.push_back(&screen);
        ui.screens[state] = &screen;
        ui.placeholders[state] = &screen;
    }
    // Over the race screen as that slides away.
    ui.pause->transform().SetAsLastSibling();
    // Built after the screens above so that it draws over them, and before BuildHomeUI, which
    // needs its transform to place the home screens beneath it.
    ui.topBar = &BuildTopBar(root);
    ui.home = BuildHomeUI(root, *ui.manager, ui.topBar->transform());
    // Only recorded here: BuildHomeUI has already put its screens in the manager's lists, and a
    // push would enter them twice.
    ui.screens[UIGameState::Home] = ui.home.home;
    ui.screens[UIGameState::SelectLevel] = ui.home.selectLevel;
    const GarageScreens garage = BuildGarageScreens(root);
    for (PopupBase* screen :
         std::initializer_list<PopupBase*>{garage.garage, garage.shop, garage.customize}) {
        // These screens were built after the bar and would cover it. Taking the bar's index pushes
        // the bar up by one, so the index is read again for each screen: with the bar at 20,
        // garage takes 20, shop 21 and customize 22, and the bar ends at 23.
        screen->transform().SetSiblingIndex(ui.topBar->transform().GetSiblingIndex());
        ui.manager->gameUI.push_back(screen);
        // The key is the screen's own `state`, so the garage builder must have set it by now.
        ui.screens[screen->state] = screen;
    }
    // Not moved like the three screens, so this popup stays over the bar.
    ui.manager->popupUpgradeNow = garage.upgradeNow;
    // Under the bar, whose counters stay in view over them.
    BuildRewardPopups(root, rewards);
    // Slipped in after the garage screens, these three land directly beneath the bar and therefore
    // draw over those screens.
    for (PopupBase* popup :
         std::initializer_list<PopupBase*>{rewards.dailyReward, rewards.freeGold, rewards.spin})
        popup->transform().SetSiblingIndex(ui.topBar->transform().GetSiblingIndex());
    ui.manager->popupDailyReward = rewards.dailyReward;
    ui.manager->popupFreeGold = rewards.freeGold;
    ui.manager->popupSpin = rewards.spin;
    // Only stored here, not called.
    ui.manager->initBuiltScreens = InitRewardScreens;
    // Over the screens and the bar: the popups, then the loading cover, then the toast.
    ui.nativeBanner = &BuildNativeBanner(root);
    ui.rate = &BuildRatePopup(root);
    ui.noInternet = &BuildNoInternetPopup(root);
    ui.language = &BuildLanguagePopup(root);
    // Built after the language popup, so it draws on top if both are up.
    ui.age = &BuildAgePopup(root);
    // Takes the finished home, bar and rewards, so it has to follow all three builds.
    ui.tutorialHome = &BuildTutorialHome(root, ui.home, *ui.topBar, rewards);
    ui.loadingUI = &BuildLoadingScreen(root);
    // Last child of the root, so a message stays visible even over the loading cover.
    ui.toast = &BuildToast(root);
    // Built active so that every part wakes with the build; nothing is up until shown.
    for (PopupBase* popup :
         std::initializer_list<PopupBase*>{ui.topBar, ui.nativeBanner, ui.rate, ui.noInternet,
                                           ui.language, ui.age, ui.loadingUI, ui.toast})
        popup->PutAwayUntilShown();
    // No screen is put away twice by these two loops, since a placeholder is made only for an id
    // missing from `built`. Home's screens and popups are absent because BuildHomeUI leaves them
    // down itself.
    for (const auto& [state, screen] : built) screen->PutAwayUntilShown();
    for (const auto& [state, screen] : ui.placeholders) screen->PutAwayUntilShown();
    for (PopupBase* popup : std::initializer_list<PopupBase*>{garage.garage, garage.shop,
                                                              garage.customize, garage.upgradeNow})
        popup->PutAwayUntilShown();
    // These links must be in place before the caller runs UIManager::InitGame.
    ui.manager->popupTopBar = ui.topBar;
    ui.manager->toast = ui.toast;
    ui.manager->popupRate = ui.rate;
    ui.manager->popupNoInternet = ui.noInternet;
    ui.manager->pupSelectLanguage = ui.language;
    ui.manager->pupSelectAge = ui.age;
    ui.manager->tutorialHome = ui.tutorialHome;
    return ui;
}
