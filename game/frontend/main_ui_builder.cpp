/*
 * Builds the main UI tree in code: a scaled canvas, a stretched root under it, one placeholder
 * screen per game state, then the top bar and the toast. Small helpers create and lay out the
 * pieces, and the builders store references to them in the components that use them. BuildMainUI
 * finally hands the screens, bar and toast to the manager and returns the same pointers to the
 * caller.
 */
#include "game/frontend/main_ui_builder.h"

#include <string>

#include "game/frontend/placeholder_screen.h"
#include "game/frontend/ui_currency.h"
#include "game/frontend/ui_manager.h"
#include "game/frontend/ui_toast.h"
#include "game/frontend/ui_topbar.h"
#include "platform/math/color.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

const Color kPanel{0.09f, 0.11f, 0.16f, 1.0f};
// Slightly transparent, unlike the screen panel, so a little of what lies behind the bar and the
// toast shows through.
const Color kBar{0.05f, 0.06f, 0.09f, 0.92f};
const Color kButton{0.93f, 0.45f, 0.12f, 1.0f};
const Color kLight{0.96f, 0.96f, 0.96f, 1.0f};
const Color kGold{1.0f, 0.82f, 0.25f, 1.0f};

// Sets the whole layout in one go, replacing what was there. Where the two anchors differ on an
// axis, the size is added to the stretched span, so a size of 0 there means exactly as large as
// the parent.
RectTransform& Rect(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                    Vector2 position, Vector2 size) {
    RectTransform& rect = engine::RectTransformOf(object);
    rect.SetLayout({anchorMin, anchorMax, pivot, position, size});
    return rect;
}

// Stretched over the whole parent.
GameObject& Fill(const std::string& name, Transform& parent) {
    GameObject& object = engine::CreateUIObject(name, &parent);
    Rect(object, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return object;
}

// The label fills its parent and the alignment places the text inside it; a caller that wants
// another area lays it out again, as BuildScreen does for its title.
engine::Text& Label(const std::string& name, Transform& parent, const std::string& text, int size,
                    engine::TextAnchor alignment, const Color& color) {
    engine::Text& label = Fill(name, parent).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetAlignment(alignment);
    label.SetColor(color);
    // The text lies over its button's image, so it must not take the taps meant for the button.
    label.SetRaycastTarget(false);
    return label;
}

// The one anchor also serves as the pivot, so the position is an inset from that point of the
// parent. With anchor {0, 0} and position {40, 40}, the button's lower left corner sits 40 units
// in from the parent's; at the right edge the x offset has to be negative.
engine::Button& MakeButton(const std::string& name, Transform& parent, const std::string& caption,
                           Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& object = engine::CreateUIObject(name, &parent);
    Rect(object, anchor, anchor, anchor, position, size);
    object.AddComponent<engine::Image>().SetColor(kButton);
    engine::Button& button = object.AddComponent<engine::Button>();
    Label("Text", object.transform(), caption, 28, engine::TextAnchor::MiddleCenter, kLight);
    return button;
}

UIPlaceholderScreen& BuildScreen(Transform& root, UIGameState state) {
    const std::string name(UIGameStateName(state));
    GameObject& object = Fill("UI" + name, root);
    object.AddComponent<engine::Image>().SetColor(kPanel);
    UIPlaceholderScreen& screen = object.AddComponent<UIPlaceholderScreen>();
    screen.state = state;
    engine::Text& title =
        Label("Title", object.transform(), name, 64, engine::TextAnchor::MiddleCenter, kLight);
    // Label stretched the title over the whole screen; this turns it into a full-width strip from
    // 140 to 260 units below the top, which leaves the 96-unit top bar clear.
    Rect(title.gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -140}, {0, 120});
    screen.title = &title;
    // The back button leads home, so the home screen gets none and its reference stays unset.
    if (state != UIGameState::Home)
        screen.backButton =
            &MakeButton("Back", object.transform(), "Back", {0, 0}, {40, 40}, {200, 72});
    return screen;
}

// A full-width strip 96 units high that hangs from the top edge and slides in and out over that
// edge.
UITopbar& BuildTopBar(Transform& root) {
    GameObject& object = engine::CreateUIObject("UITopbar", &root);
    Rect(object, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 96});
    object.AddComponent<engine::Image>().SetColor(kBar);
    UITopbar& bar = object.AddComponent<UITopbar>();
    bar.positionStart = MoveDirection::TopScreenEdge;
    bar.positionOut = MoveDirection::TopScreenEdge;
    bar.timeAnimationOut = 0.4f;

    GameObject& left = engine::CreateUIObject("TopLeft", &object.transform());
    // The group is 560 wide, but its buttons end at 380: Back covers 16 to 88, Shop 104 to 244 and
    // Info 260 to 380, with gaps of 16.
    Rect(left, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {560, 0});
    bar.topLeft = &left;
    bar.backButton = &MakeButton("Back", left.transform(), "<", {0, 0.5f}, {16, 0}, {72, 72});
    bar.shopButton = &MakeButton("Shop", left.transform(), "Shop", {0, 0.5f}, {104, 0}, {140, 72});
    bar.InforButton = &MakeButton("Info", left.transform(), "Info", {0, 0.5f}, {260, 0}, {120, 72});

    GameObject& nameUI = engine::CreateUIObject("NameUI", &object.transform());
    Rect(nameUI, {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {420, 0});
    bar.nameUI = &nameUI;
    // No screen icons are drawn yet, so the bar has no icon image.
    bar.txtNameUI =
        &Label("Title", nameUI.transform(), "", 40, engine::TextAnchor::MiddleCenter, kLight);

    GameObject& money = engine::CreateUIObject("Currency", &object.transform());
    // The right edge stops 124 units in, because the settings button takes the span from 16 to 104
    // units off the edge, which leaves a gap of 20. On a bar 1280 wide the amounts cover 856 to
    // 1156, just clear of the centred name, which ends at 850.
    Rect(money, {1, 0}, {1, 1}, {1, 0.5f}, {-124, 0}, {300, 0});
    UICurrency& currency = money.AddComponent<UICurrency>();
    // Both amounts fill the same 300-unit area, coins from its left end and cash from its right,
    // so very long numbers would meet in the middle.
    currency.coinValueText =
        &Label("Coins", money.transform(), "0", 34, engine::TextAnchor::MiddleLeft, kGold);
    currency.cashValueText =
        &Label("Cash", money.transform(), "0", 34, engine::TextAnchor::MiddleRight, kLight);
    bar.currencyUI = &currency;
    bar.SettingBtn =
        &MakeButton("Settings", object.transform(), "Set", {1, 0.5f}, {-16, 0}, {88, 72});
    return bar;
}

UIToast& BuildToast(Transform& root) {
    // The blocker is a sibling of the toast, not its child, because it has to cover the whole
    // root. It is made before the toast and starts inactive; UIToast switches it on and off.
    GameObject& blocker = Fill("ToastBlocker", root);
    blocker.AddComponent<engine::Image>().SetColor(Color(0, 0, 0, 0.35f));
    blocker.SetActive(false);

    GameObject& object = engine::CreateUIObject("UIToast", &root);
    Rect(object, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {720, 110});
    object.AddComponent<engine::Image>().SetColor(kBar);
    UIToast& toast = object.AddComponent<UIToast>();
    // It fades where it stands: start and end are both the parent's position, which is the canvas
    // centre.
    toast.animationIn = PopupAnim::FadeIn;
    toast.animationOut = PopupAnim::FadeOut;
    toast.positionStart = MoveDirection::ParentPosition;
    toast.positionOut = MoveDirection::ParentPosition;
    toast.timeAnimationIn = 0.2f;
    toast.timeAnimationOut = 0.3f;
    toast.message =
        &Label("Message", object.transform(), "", 34, engine::TextAnchor::MiddleCenter, kLight);
    toast.disableTouch = &blocker;
    return toast;
}

}  // namespace

MainUI BuildMainUI() {
    GameObject& canvasObject = engine::CreateUIObject("Canvas");
    engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 10;
    engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    // Width and height weigh equally in the scale. A 2560 x 1440 screen is twice the reference
    // both ways, so everything is drawn at double size.
    scaler.matchWidthOrHeight = 0.5f;
    canvasObject.AddComponent<engine::GraphicRaycaster>();

    // The root is a stretched child, so its anchored position is the canvas centre (0, 0).
    GameObject& rootObject = Fill("UIRoot", canvasObject.transform());
    MainUI ui;
    ui.manager = &rootObject.AddComponent<UIManager>();
    Transform& root = rootObject.transform();
    // Starts at 1 because id 0, the race itself, gets no placeholder. The cast relies on the ids
    // running without gaps up to the count. The list is filled in id order, so the screen for id 1
    // sits at index 0.
    for (int id = 1; id < kUIGameStateCount; ++id) {
        const UIGameState state = static_cast<UIGameState>(id);
        UIPlaceholderScreen& screen = BuildScreen(root, state);
        ui.manager->gameUI.push_back(&screen);
        ui.screens[state] = &screen;
    }
    ui.topBar = &BuildTopBar(root);
    ui.toast = &BuildToast(root);
    ui.manager->popupTopBar = ui.topBar;
    ui.manager->toast = ui.toast;
    // The ingame pointer is still null here, as nothing above builds the race screen.
    return ui;
}
