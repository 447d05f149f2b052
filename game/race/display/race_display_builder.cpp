/*
 * Creates the whole race display in code: a UIGameplay component on its own object, and a separate
 * canvas filled by one function per screen area. Those functions make nodes through the small
 * layout helpers and store the parts the race drives in UIGameplay's fields, so that component has
 * to exist first. Build hides the parts that wait for a race event only after all the functions
 * have run, because it reaches them through those same fields.
 */
#include "game/race/display/race_display_builder.h"

#include <string>

#include "game/frontend/kit/localized_text.h"
#include "game/race/display/custom_button_trigger.h"
#include "game/race/display/drive_button.h"
#include "game/race/display/hud_text.h"
#include "game/race/display/infor_control.h"
#include "game/race/display/needle_controller.h"
#include "game/race/display/pulse_scale.h"
#include "game/race/display/race_minimap.h"
#include "game/race/display/ui_gameplay.h"
#include "game/race/display/warning_control.h"
#include "game/race/tutorial/ingame_tutorial.h"
#include "platform/localization/localization.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/font_library.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

const Color kInk{0.96f, 0.97f, 0.98f, 1.0f};
const Color kDim{0.72f, 0.77f, 0.84f, 1.0f};
const Color kGold{1.0f, 0.8f, 0.25f, 1.0f};
const Color kNitro{0.16f, 0.77f, 1.0f, 1.0f};

// Fractions of the parent, with (0, 0) at the lower left and (1, 1) at the upper right. They serve
// as anchors and as pivots, and offsets from a top anchor go down with negative y.
const Vector2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kCentre{0.5f, 0.5f},
    kBottomLeft{0, 0}, kBottomRight{1, 0};

// Both anchor corners are the same point, so `size` is the absolute size and `position` runs from
// the anchor to the pivot. With kTopLeft for both, {20, -20} puts the node's corner 20 units right
// of and 20 below the parent's.
GameObject& Node(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pivot,
                 Vector2 position, Vector2 size) {
    GameObject& object = engine::CreateUIObject(name, &parent);
    engine::RectTransformOf(object).SetLayout({anchor, anchor, pivot, position, size});
    return object;
}

// The anchors span the parent, so the size given is a difference from the parent's size. An inset
// of 6 gives -12, which in a 220 unit parent leaves 208, 6 units in from each side.
GameObject& Stretched(const std::string& name, Transform& parent, float inset = 0.0f) {
    GameObject& object = engine::CreateUIObject(name, &parent);
    engine::RectTransformOf(object).SetLayout(
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2.0f * inset, -2.0f * inset}});
    return object;
}

// A picture with nine-slice borders, so rounded corners keep their shape at any size.
engine::SpritePtr Sliced(const char* path, float border) {
    engine::SpritePtr whole = engine::Sprites::Load(path);
    if (!whole) return nullptr;
    // Same texture, rect and pivot as the loaded sprite; only the borders are added. A picture
    // that does not load has already returned null.
    return engine::Sprite::Create(whole->texturePath, whole->textureSize, whole->rect, whole->pivot,
                                  whole->pixelsPerUnit, {border, border, border, border});
}

// Touches are ignored unless asked for, so decoration cannot take a press meant for the control
// under it. Pictures that must fill their rectangle turn the kept aspect off again afterwards.
engine::Image& Picture(GameObject& object, const char* path, bool raycast = false) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprites::Load(path));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(raycast);
    return image;
}

engine::Image& Panel(GameObject& object) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetSprite(Sliced("ui/panels/toast", 24.0f));
    image.SetType(engine::ImageType::Sliced);
    image.SetRaycastTarget(false);
    return image;
}

HudText& Label(GameObject& object, const std::string& text, int size, engine::TextAnchor align,
               const Color& color, bool bold = true) {
    HudText& label = object.AddComponent<HudText>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetAlignment(align);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    // Long text runs past its rectangle instead of breaking. Labels that need several lines set
    // Wrap after this call.
    label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    // Without a bold font in the library the label keeps the font it was created with.
    if (bold && engine::FontLibrary::bold()) label.SetFont(engine::FontLibrary::bold());
    return label;
}

// The label shows the localisation word `word`, in capitals unless told otherwise.
HudText& Worded(HudText& label, const char* word, bool upperCase = true) {
    Localize(label, word, upperCase);
    return label;
}

HudText& LabelNode(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pivot,
                   Vector2 position, Vector2 size, const std::string& text, int fontSize,
                   engine::TextAnchor align, const Color& color, bool bold = true) {
    return Label(Node(name, parent, anchor, pivot, position, size), text, fontSize, align, color,
                 bold);
}

// A round drive control: the backing takes the touches, the icon on it is its first child.
GameObject& RoundControl(const std::string& name, Transform& parent, const char* icon,
                         Vector2 anchor, Vector2 position, float size) {
    GameObject& control = Node(name, parent, anchor, kCentre, position, {size, size});
    // The backing is the raycast target and carries the DriveButton on the same object; the icon
    // is not a target, so it does not block the press.
    Picture(control, "ui/race/button", true);
    control.AddComponent<DriveButton>();
    // The inset grows with the button: at size 128 it is 20.48 a side, leaving an icon of about
    // 87.
    Picture(Stretched("Icon", control.transform(), size * 0.16f), icon);
    return control;
}

// An empty node of one unit, used only for its position.
Transform& Anchor(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position) {
    return Node(name, parent, anchor, kCentre, position, {1, 1}).transform();
}

// The place, lap, time and pick-ups, top left.
void BuildStandings(UIGameplay& ui, Transform& root) {
    // The four panels on the left are stacked by hand with gaps of 8: this one covers 20 to 112
    // from the top, then 120 to 178, 186 to 236 and 244 to 292. Changing one height means moving
    // the panels below it.
    GameObject& rank = Node("Rank", root, kTopLeft, kTopLeft, {20, -20}, {210, 92});
    Panel(rank);
    Worded(LabelNode("Caption", rank.transform(), kTopLeft, kTopLeft, {16, -8}, {120, 26}, "", 20,
                     engine::TextAnchor::UpperLeft, kDim),
           "position");
    ui.rankText = &LabelNode("Value", rank.transform(), kCentre, kCentre, {14, -8}, {180, 70},
                             "-/-", 50, engine::TextAnchor::MiddleCenter, kInk);

    GameObject& lap = Node("Lap", root, kTopLeft, kTopLeft, {20, -120}, {210, 58});
    Panel(lap);
    // With a pivot at half height, -29 is half of the panel's 58 and centres the text vertically.
    // The pick-ups row does the same with -24 in a panel of 48.
    Worded(LabelNode("Caption", lap.transform(), kTopLeft, {0, 0.5f}, {16, -29}, {80, 40}, "", 20,
                     engine::TextAnchor::MiddleLeft, kDim),
           "lap");
    ui.lapText = &LabelNode("Value", lap.transform(), kTopLeft, {0, 0.5f}, {80, -29}, {120, 50},
                            "-/-", 34, engine::TextAnchor::MiddleCenter, kInk);
    ui.LapObj = &lap;

    GameObject& time = Node("RaceTime", root, kTopLeft, kTopLeft, {20, -186}, {210, 50});
    Panel(time);
    ui.timerText = &Label(Stretched("Value", time.transform()), "00:00.00", 28,
                          engine::TextAnchor::MiddleCenter, kInk);
    ui.RaceTimeObj = &time;

    GameObject& pickups = Node("Pickups", root, kTopLeft, kTopLeft, {20, -244}, {210, 48});
    Panel(pickups);
    Picture(Node("CoinIcon", pickups.transform(), kTopLeft, {0, 0.5f}, {12, -24}, {30, 30}),
            "ui/icons/coin");
    ui.coinCollected = &LabelNode("Coins", pickups.transform(), kTopLeft, {0, 0.5f}, {48, -24},
                                  {60, 40}, "0", 26, engine::TextAnchor::MiddleLeft, kGold);
    Picture(Node("CashIcon", pickups.transform(), kTopLeft, {0, 0.5f}, {112, -24}, {30, 30}),
            "ui/icons/cash");
    ui.cashCollected = &LabelNode("Cash", pickups.transform(), kTopLeft, {0, 0.5f}, {148, -24},
                                  {60, 40}, "0", 26, engine::TextAnchor::MiddleLeft, kInk);

    GameObject& event = Node("EventTimer", root, kTop, kTop, {0, -20}, {250, 76});
    Panel(event);
    ui.EventTimeObj = &event;
    // The colour is read from the display's own startColor at this moment, not from the palette
    // above.
    ui.eventTimerText = &Label(Stretched("Value", event.transform()), "01:00.00", 44,
                               engine::TextAnchor::MiddleCenter, ui.startColor);
}

// The minimap, pause and the touch-drive toggle, top right.
void BuildTopRight(UIGameplay& ui, Transform& root) {
    GameObject& map = Node("Minimap", root, kTopRight, kTopRight, {-20, -20}, {220, 220});
    Panel(map);
    // The inset of 6 keeps the track off the panel's border, leaving it 208 units square.
    ui.minimap = &Stretched("Track", map.transform(), 6.0f).AddComponent<RaceMinimap>();
    ui.minimap->SetRaycastTarget(false);

    // The map reaches 240 units in from the right (20 + 220), so -254 leaves a gap of 14 beside
    // it. The touch-drive button below sits at -252 for a gap of 12.
    GameObject& pause = Node("Pause", root, kTopRight, kTopRight, {-254, -20}, {76, 76});
    Picture(pause, "ui/race/button", true);
    ui.pauseBtn = &pause.AddComponent<engine::Button>();
    Picture(Stretched("Icon", pause.transform(), 14.0f), "ui/race/pause");

    GameObject& touch = Node("TouchDrive", root, kTopRight, kTopRight, {-20, -252}, {220, 52});
    // Panel switches raycasts off; without this the Button on the same object would get no
    // presses.
    Panel(touch).SetRaycastTarget(true);
    ui.touchDriveBtn = &touch.AddComponent<engine::Button>();
    Picture(Node("Icon", touch.transform(), {0, 0.5f}, {0, 0.5f}, {8, 0}, {38, 38}),
            "ui/race/touch");
    // The scheme's name runs long in some languages: two lines, smaller when it must.
    HudText& scheme = Worded(LabelNode("Caption", touch.transform(), {0, 0.5f}, {0, 0.5f}, {52, 0},
                                       {110, 40}, "", 15, engine::TextAnchor::MiddleLeft, kDim),
                             "controltiltgas");
    // Replaces the Overflow that Label set, so the text breaks at the rectangle's 110 units.
    scheme.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    scheme.SetResizeTextForBestFit(true);
    scheme.SetResizeTextMinSize(9);
    // Equal to the label's own font size, so names that fit are not enlarged and longer ones
    // shrink down to 9.
    scheme.SetResizeTextMaxSize(15);
    ui.touchDriveText = &LabelNode("Value", touch.transform(), {1, 0.5f}, {1, 0.5f}, {-12, 0},
                                   {56, 40}, "Off", 22, engine::TextAnchor::MiddleRight, kGold);
}

// The speedometer with its needle and gear bar, and the nitro gauge under it, at the left.
void BuildSpeedometer(UIGameplay& ui, Transform& root) {
    // The left column clears the steering buttons: their tops are at 150 (86 + 64), the nitro
    // gauge covers 160 to 188 and the dial starts at 194.
    GameObject& dial = Node("Speedometer", root, kBottomLeft, kBottomLeft, {36, 194}, {200, 200});
    Picture(dial, "ui/race/dial");
    // Stretched over the dial with its pivot in the centre, so turning it swings it about the
    // dial's middle.
    GameObject& needle = Stretched("Needle", dial.transform());
    Picture(needle, "ui/race/needle");
    ui.speedText = &LabelNode("Speed", dial.transform(), kCentre, kCentre, {0, -34}, {150, 56}, "0",
                              44, engine::TextAnchor::MiddleCenter, kInk);
    Worded(LabelNode("Unit", dial.transform(), kCentre, kCentre, {0, -66}, {100, 22}, "", 14,
                     engine::TextAnchor::MiddleCenter, kDim),
           "speed");
    GameObject& barBack = Node("GearBar", dial.transform(), kCentre, kCentre, {0, 40}, {96, 12});
    // The bar has to fill 96 by 12 whatever the picture's own proportions, and so does the fill
    // inside it.
    Picture(barBack, "ui/panels/bar_back").SetPreserveAspect(false);
    GameObject& barFill = Stretched("Fill", barBack.transform(), 1.0f);
    engine::Image& fill = Picture(barFill, "ui/panels/bar_fill");
    fill.SetPreserveAspect(false);
    // In Filled mode the fill amount is the share of the width that is drawn. It starts at 0,
    // which also puts the needle at its minAngle.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    ui.speedProgress = &fill;
    // The needle sweeps three quarters of the dial, from lower left round to lower right.
    auto& needleTurn = barFill.AddComponent<NeedleController>();
    // The controller reads the bar from its own object, which is why it was added to the fill and
    // is given the needle separately. The angles below replace its defaults of 40 and -165.
    needleTurn.needleTransform = &needle.transform();
    needleTurn.minAngle = 135.0f;
    needleTurn.maxAngle = -135.0f;

    GameObject& gauge = Node("NitroGauge", root, kBottomLeft, kBottomLeft, {36, 160}, {200, 28});
    Panel(gauge);
    Picture(Node("Icon", gauge.transform(), {0, 0.5f}, {0, 0.5f}, {4, 0}, {26, 26}),
            "ui/race/nitro");
    GameObject& back = Node("Back", gauge.transform(), {0, 0.5f}, {0, 0.5f}, {34, 0}, {156, 14});
    engine::Image& backImage = back.AddComponent<engine::Image>();
    backImage.SetColor({0.02f, 0.05f, 0.09f, 0.85f});
    backImage.SetRaycastTarget(false);
    GameObject& level = Stretched("Level", back.transform(), 1.0f);
    engine::Image& levelImage = level.AddComponent<engine::Image>();
    levelImage.SetColor(kNitro);
    levelImage.SetType(engine::ImageType::Filled);
    levelImage.SetFillMethod(engine::FillMethod::Horizontal);
    levelImage.SetFillAmount(0.0f);
    levelImage.SetRaycastTarget(false);
    // The level is a child of the frame's bar; the frame the display shows is the gauge.
    level.transform().SetParent(&gauge.transform(), false);
    // The stretched layout would now fill the whole gauge, so the place it had inside the bar is
    // written out: x 35 is the bar's 34 plus the inset of 1, and 154 by 12 is 156 by 14 less 1 on
    // each side. Moving or resizing the bar means changing these numbers too.
    engine::RectTransformOf(level).SetLayout({{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {35, 0}, {154, 12}});
    ui.nitroProgress = &levelImage;
}

// The drive buttons in the lower corners, with the anchors the schemes move them to.
void BuildDriveButtons(UIGameplay& ui, Transform& root) {
    // One parent for all drive controls, so a single SetActive shows or hides them together.
    GameObject& group = Stretched("InputGroup", root);
    ui.inputGroup = &group;
    Transform& at = group.transform();

    // The steering pair has a group of its own, so a scheme can hide it and keep the gas, brake
    // and nitro.
    GameObject& steering = Stretched("Steering", at);
    ui.buttonControllGroup = &steering;
    GameObject& left =
        RoundControl("SteerLeft", steering.transform(), "ui/race/left", kBottomLeft, {96, 86}, 128);
    GameObject& right = RoundControl("SteerRight", steering.transform(), "ui/race/right",
                                     kBottomLeft, {238, 86}, 128);
    ui.leftSteer = left.GetComponent<engine::RectTransform>();
    ui.rightSteer = right.GetComponent<engine::RectTransform>();

    ui.gasBtnTransform = &RoundControl("Gas", at, "ui/race/gas", kBottomRight, {-100, 100}, 150);
    ui.brakeFront = &Anchor("BrakeFront", at, kBottomRight, {-250, 78});
    // The same point as the gas button, so the brake would cover the gas unless the gas is hidden.
    ui.brakeBelow = &Anchor("BrakeBelow", at, kBottomRight, {-100, 100});
    ui.nitroFront = &Anchor("NitroFront", at, kBottomRight, {-112, 262});
    // Almost on top of the left steering button at (96, 86), so this place is usable only while
    // the steering group is hidden.
    ui.nitroBelow = &Anchor("NitroBelow", at, kBottomLeft, {100, 86});
    // Starts exactly at BrakeFront, as the nitro button below starts at NitroFront. Keep each pair
    // equal, or the button jumps when a layout first moves it to its front anchor.
    ui.brakeBtnTransform =
        &RoundControl("Brake", at, "ui/race/brake", kBottomRight, {-250, 78}, 116).transform();

    // The object's name matters here: CustomButtonTrigger gives the control called "Nitro" its own
    // rule while it cannot be used.
    GameObject& nitro = RoundControl("Nitro", at, "ui/race/nitro", kBottomRight, {-112, 262}, 112);
    // The icon is first so the display can dim it; the trigger dims the backing.
    auto& trigger = nitro.AddComponent<CustomButtonTrigger>();
    // The lookup finds the backing, since the icon's image is on a child object.
    trigger.buttonImage = nitro.GetComponent<engine::Image>();
    // RoundControl has already added the DriveButton, so the lookup cannot fail. This is the one
    // drive control given a key here.
    nitro.GetComponent<DriveButton>()->keyButton = "Boost";
    // Fixed text, not derived from the "Boost" input: rebinding that input would need this label
    // changed by hand.
    LabelNode("Key", nitro.transform(), kTop, {0.5f, 0}, {0, 4}, {112, 24}, "SHIFT", 15,
              engine::TextAnchor::MiddleCenter, kDim);
    ui.nitroGroup = &nitro;
    ui.nitroBtn = nitro.GetComponent<engine::RectTransform>();
}

void BuildWarnings(UIGameplay& ui, Transform& root) {
    GameObject& holder = Stretched("Warnings", root);
    // The turn arrow and the wrong-way sign hang from the same point, 22 units under the event
    // timer, whose lower edge is at 96 (20 + 76).
    GameObject& direction =
        Node("Direction", holder.transform(), kTop, kTop, {0, -118}, {120, 120});
    // The arrow is a child so that it can be turned through directionImage while its holder is
    // shown or hidden through directionGroup.
    GameObject& arrow = Stretched("Arrow", direction.transform());
    Picture(arrow, "ui/race/turn");
    GameObject& wrong = Node("WrongWay", holder.transform(), kTop, kTop, {0, -118}, {400, 117});
    Picture(wrong, "ui/race/wrong_way");
    auto& warnings = holder.AddComponent<WarningControl>();
    warnings.directionGroup = &direction;
    warnings.directionImage = &arrow.transform();
    warnings.warningWayImage = &wrong;
    ui.warningControl = &warnings;

    // Starts below both warning signs, which reach down to 238 and 235.
    GameObject& banner = Node("LapBanner", root, kTop, kTop, {0, -250}, {440, 94});
    auto& lapImage = Picture(banner, "ui/race/lap_new");
    auto& infor = banner.AddComponent<InforControl>();
    infor.lapImage = &lapImage;
    infor.newLap = engine::Sprites::Load("ui/race/lap_new");
    infor.finishLap = engine::Sprites::Load("ui/race/lap_final");
    infor.easeIn = engine::Ease::OutBack;
    infor.timeIn = 0.45f;
    infor.offsetIn = {-700.0f, 0.0f};
    // Far enough to leave the 1280 unit reference width: half the canvas and half the banner make
    // 640 + 220 = 860.
    infor.offsetOut = {900.0f, 0.0f};
    infor.delayOut = 1.4f;
    ui.inforControl = &infor;

    // Shares its place with the "go" sign below, so the two are meant for different moments. The
    // text is empty until the count is written.
    ui.countdownText = &LabelNode("Countdown", root, kCentre, kCentre, {0, 150}, {400, 200}, "",
                                  150, engine::TextAnchor::MiddleCenter, kGold);
    // The display keeps the object and not the label, because the word is set here and only its
    // visibility changes later.
    ui.startSign = &Worded(LabelNode("Go", root, kCentre, kCentre, {0, 150}, {500, 200}, "", 140,
                                     engine::TextAnchor::MiddleCenter, {0.45f, 1.0f, 0.4f, 1.0f}),
                           "go")
                        .gameObject();
}

void BuildOverlays(UIGameplay& ui, Transform& root) {
    // Uses the same glow picture as the crash overlay but on a separate object, so either can be
    // shown without the other.
    GameObject& flash = Stretched("HealthWarning", root);
    engine::Image& flashImage = Picture(flash, "ui/race/crash_glow");
    // The glow has to cover a screen of any shape, so its aspect is given up.
    flashImage.SetPreserveAspect(false);
    ui.healthWarningFX = &flashImage;

    GameObject& crash = Stretched("Crash", root);
    engine::Image& glow = Picture(crash, "ui/race/crash_glow");
    glow.SetPreserveAspect(false);
    // Sits above the glow, the cracks and both texts, so one alpha fades the whole overlay.
    crash.AddComponent<engine::CanvasGroup>();
    ui.onDeathFx = &glow;
    engine::Image& cracks = Picture(Stretched("Cracks", crash.transform()), "ui/race/crack_1");
    cracks.SetPreserveAspect(false);
    ui.brokenImage = &cracks;
    // Pictures that do not load are left out, so the list has no null entries but may be shorter
    // than three, and an index need not match the number in the path.
    for (const char* path : {"ui/race/crack_1", "ui/race/crack_2", "ui/race/crack_3"})
        if (engine::SpritePtr sprite = engine::Sprites::Load(path))
            ui.deadSprites.push_back(sprite);
    Worded(LabelNode("Title", crash.transform(), kCentre, kCentre, {0, 170}, {700, 130}, "", 96,
                     engine::TextAnchor::MiddleCenter, {1.0f, 0.35f, 0.3f, 1.0f}),
           "crashed");
    Worded(LabelNode("Hint", crash.transform(), kCentre, kCentre, {0, 92}, {700, 50}, "", 28,
                     engine::TextAnchor::MiddleCenter, kInk, false),
           "backonbike", false);
    // Goes from 0 at time 0 to 1 at time 1, so whoever evaluates it must scale the time to that
    // range.
    ui.onDeathFxAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    GameObject& board = Node("FinishBoard", root, kCentre, kCentre, {0, 40}, {560, 400});
    Panel(board);
    Worded(LabelNode("Title", board.transform(), kTop, kTop, {0, -18}, {500, 70}, "", 54,
                     engine::TextAnchor::MiddleCenter, kGold),
           "finish");
    HudText& rows = LabelNode("Rows", board.transform(), kTopLeft, kTopLeft, {40, -100}, {330, 290},
                              "", 28, engine::TextAnchor::UpperLeft, kInk, false);
    rows.SetLineSpacing(1.25f);
    // Rows and times are two separate texts read side by side. The top offset, height, font size
    // and line spacing must stay equal in both, or a time drifts away from its racer.
    HudText& times = LabelNode("Times", board.transform(), kTopRight, kTopRight, {-40, -100},
                               {160, 290}, "", 28, engine::TextAnchor::UpperRight, kDim, false);
    times.SetLineSpacing(1.25f);
    ui.finishBoard = &board;
    ui.finishRows = &rows;
    ui.finishTimes = &times;
}

void BuildTutorial(UIGameplay& ui, Transform& root) {
    GameObject& group = Stretched("Tutorial", root);
    GameObject& dim = Stretched("Dim", group.transform());
    engine::Image& background = dim.AddComponent<engine::Image>();
    background.SetColor({0.0f, 0.0f, 0.0f, 0.5f});

    // Beside the display rather than in it: hiding the display (the pause screen) must not
    // end a running tutorial.
    auto& tutorial =
        GameObject::Create("IngameTutorial", &ui.transform()).AddComponent<IngameTutorial>();
    // The component sits outside the canvas, but what it shows is this group inside it, so hiding
    // the display hides the pictures without disabling the component.
    tutorial.groupUI = &group;
    tutorial.uiGameplay = engine::WeakRef<UIGameplay>(&ui);
    tutorial.backGround = &background;
    // Two mirrored places for the description, 250 units either side of the centre. The label
    // below is created at the left one.
    tutorial.LeftDescription = &Anchor("LeftDescription", group.transform(), kCentre, {-250, 40});
    tutorial.RightDescription = &Anchor("RightDescription", group.transform(), kCentre, {250, 40});
    HudText& description = LabelNode("Description", group.transform(), kCentre, kCentre, {-250, 40},
                                     {560, 200}, "", 30, engine::TextAnchor::MiddleCenter, kInk);
    description.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    // Both fields refer to the same label, so moving or rewriting it through one shows through the
    // other.
    tutorial.Description = &description;
    tutorial.txtDescription = &description;

    GameObject& ring = Node("Ring", group.transform(), kCentre, kCentre, {0, 0}, {150, 150});
    Picture(ring, "ui/race/ring");
    ring.AddComponent<PulseScale>();
    tutorial.targetAnim = ring.GetComponent<engine::RectTransform>();

    GameObject& hand = Node("Hand", group.transform(), kCentre, kCentre, {0, 0}, {120, 120});
    // The hand is the button, so unlike the plain ring above its picture takes raycasts. The
    // finger drawn over it does not, and presses on it reach the hand.
    Picture(hand, "ui/race/ring", true);
    tutorial.handFocus = &hand.AddComponent<engine::Button>();
    // The pivot is the middle of the picture's upper edge, so PulseScale grows and shrinks it
    // about that point and the edge stays in place.
    GameObject& finger =
        Node("Finger", hand.transform(), kCentre, {0.5f, 1.0f}, {20, -20}, {90, 90});
    Picture(finger, "ui/race/hand");
    finger.AddComponent<PulseScale>();
    // Above the hand, ending at its right edge, so it stays on screen by the right-hand buttons.
    tutorial.buttonText =
        &LabelNode("CallToAction", hand.transform(), kCentre, {1.0f, 0.5f}, {60, 100}, {420, 44},
                   "", 26, engine::TextAnchor::MiddleRight, kInk);
    ui.ingameTutorial = &tutorial;
}

}  // namespace

UIGameplay& RaceDisplayBuilder::Build() {
    // A named local lives until the function returns, so building and the hiding at the end both
    // happen inside the scope.
    engine::BuildScope batch;
    // A separate root object, not part of the canvas: switching displayRoot off leaves this
    // component and the tutorial under it active.
    UIGameplay& ui = GameObject::Create("UIGameplay").AddComponent<UIGameplay>();

    GameObject& canvasObject = engine::CreateUIObject("RaceDisplay");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    // Above the racer tags' canvas, which uses 1.
    canvas.sortingOrder = 5;
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    // Scales halfway between fitting the width and fitting the height, so the canvas is exactly
    // 1280 by 720 units only on a 16:9 screen. Offsets from edges and corners hold on other
    // shapes, but distances between opposite sides change.
    scaler.matchWidthOrHeight = 0.5f;
    canvasObject.AddComponent<engine::GraphicRaycaster>();
    ui.displayRoot = &canvasObject;
    Transform& root = canvasObject.transform();

    BuildStandings(ui, root);
    BuildTopRight(ui, root);
    BuildSpeedometer(ui, root);
    BuildDriveButtons(ui, root);
    BuildWarnings(ui, root);
    BuildOverlays(ui, root);
    BuildTutorial(ui, root);

    // Up only when the race asks for them.
    ui.healthWarningFX->gameObject().SetActive(false);
    ui.onDeathFx->gameObject().SetActive(false);
    ui.finishBoard->SetActive(false);
    ui.startSign->SetActive(false);
    ui.countdownText->gameObject().SetActive(false);
    ui.inforControl->gameObject().SetActive(false);
    // Only the pictures are hidden. The tutorial's own object stays active, so the component can
    // still react and open the group.
    ui.ingameTutorial->groupUI->SetActive(false);
    // While the group is inactive its buttons get no presses and do not poll their keys.
    ui.inputGroup->SetActive(false);
    return ui;
}
