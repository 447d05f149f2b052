/*
 * Builds the race result screen as a tree of nodes and hands the widgets that later change to
 * UIComplete, UIFinish and UIRewardComplete through their fields. BuildResultScreen runs the parts
 * in turn: badge, stars, finishing order, reward panel, buttons. The finishing order and the
 * reward panel fill the same rectangle, so the reward panel starts hidden. Once the parts exist
 * they are linked both ways, since the panels and the multiplier bar also point back at the
 * screen. No race result is read here: texts start empty or with placeholders such as "1", "ST"
 * and "+0".
 */
#include "game/frontend/screens/result_screen_builder.h"

#include <string>

#include "game/frontend/kit/localized_text.h"
#include "game/frontend/kit/menu_kit.h"
#include "game/frontend/kit/top_bar_title.h"
#include "game/frontend/kit/ui_button_ads.h"
#include "game/frontend/kit/word_ids.h"
#include "game/frontend/screens/random_scale_reward.h"
#include "game/frontend/screens/ui_complete.h"
#include "game/frontend/screens/ui_finish.h"
#include "game/frontend/screens/ui_finish_item.h"
#include "game/frontend/screens/ui_reward_complete.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
namespace colors = menu::colors;

// The end-of-race medium rectangle sits in the lower left corner (300 x 250 in these units):
// everything the player needs lies right of it, narrow enough for a 4:3 screen.
constexpr float kAdvertClearance = 320;
// The Content node is 340 units narrower than the screen (320 for the advert, 20 on the right). At
// the narrowest width of 1108 that leaves 768, so 760 only just fits.
constexpr float kPanelWidth = 760;
// On the 720 high canvas the panel spans 148 to 520 from the top. The badge ends at 128 and the
// buttons begin at 608, so extra height uses up the 20 units under the badge first.
constexpr float kPanelHeight = 372;
// Under the header of badge and stars, above the buttons.
constexpr float kPanelY = 26;
// The six visible rows take 6 x 46 = 276 units. They start 60 below the top of the panel and end
// at 336; a seventh would end at 382, beyond the panel's height.
constexpr float kRowHeight = 46;
constexpr int kRows = 6;
// One cell is built per entry. Five cells end at x = 92 in the bar; a sixth would reach 180 and
// run into the total, which starts at 125.
constexpr int kCellScales[] = {2, 3, 5, 3, 2};

// Columns of the finishing order: place, rider, bike, time (left edge and width).
struct Column {
    float left, width;
    TextAnchor alignment;
};
// The heading and the rows share these columns, so titles stand over their values. Both are 720
// wide, and the last column ends at 566 + 140 = 706.
constexpr Column kPlace{10, 56, TextAnchor::MiddleCenter};
constexpr Column kRider{80, 270, TextAnchor::MiddleLeft};
constexpr Column kBike{360, 200, TextAnchor::MiddleLeft};
constexpr Column kTime{566, 140, TextAnchor::MiddleRight};

// The text shows the word in capitals, in the current language, and follows its changes.
engine::Text& Worded(engine::Text& text, WordIDs id) {
    // The word is looked up by its name, so the enum value is turned into a string first. Callers
    // can therefore create the text empty and let this fill it.
    Localize(text, std::string(WordIdName(id)), true);
    return text;
}

engine::RectLayout InRow(const Column& column) {
    // Anchored to the row's left edge and stretched over its full height, so a column keeps its
    // place whatever the row's height.
    return {{0, 0}, {0, 1}, {0, 0.5f}, {column.left, 0}, {column.width, 0}};
}

engine::Text& Cell(const std::string& name, Transform& row, const Column& column,
                   const std::string& text, int size, bool bold, const Color& color) {
    // Integer division: size 28 gives 18, 26 gives 17 and 22 gives 14.
    return menu::Label(name, row, InRow(column), text,
                       {size, column.alignment, color, bold, size * 2 / 3});
}

// A rectangle of `size` whose upper edge sits `top` units below the parent's upper edge.
engine::RectLayout FromTop(float top, Vector2 size, float x = 0) {
    // Anchor and pivot are all the top middle, so `x` moves the centre of the rectangle away from
    // the parent's middle and a larger `top` moves it down. A 410 wide line with x = -155 spans
    // -360 to 50.
    return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -top}, size};
}

UIFinishItem& BuildFinishRow(Transform& content, int index) {
    GameObject& row = menu::Node(
        "Row" + std::to_string(index + 1), content,
        FromTop(static_cast<float>(index) * kRowHeight, {kPanelWidth - 40, kRowHeight - 4}));
    engine::Image& stripe = row.AddComponent<engine::Image>();
    // Odd rows get a fully transparent stripe instead of none, so the rows are built alike and
    // only the colour differs.
    stripe.SetColor(index % 2 == 0 ? colors::kRowEven : Color(0, 0, 0, 0));
    stripe.SetRaycastTarget(false);
    UIFinishItem& item = row.AddComponent<UIFinishItem>();
    item.playerTextColor = colors::kDarkText;
    item.aiTextColor = colors::kText;
    // Created before the cells so that it lies behind their texts. It stays inactive until a row
    // is found to be the player's.
    engine::Image& highlight =
        menu::Node("PlayerBG", row.transform(), menu::Stretch()).AddComponent<engine::Image>();
    highlight.SetSprite(menu::SlicedSprite("ui/panels/panel_light", 24));
    highlight.SetType(engine::ImageType::Sliced);
    highlight.SetColor(colors::kAccent);
    highlight.SetRaycastTarget(false);
    highlight.gameObject().SetActive(false);
    item.playerBG = &highlight;
    item.rank =
        &Cell("Rank", row.transform(), kPlace, std::to_string(index + 1), 28, true, colors::kText);
    item._name = &Cell("Name", row.transform(), kRider, "", 26, true, colors::kText);
    item.carName = &Cell("Bike", row.transform(), kBike, "", 24, false, colors::kText);
    item.time = &Cell("Time", row.transform(), kTime, "", 26, false, colors::kText);
    return item;
}

UIFinish& BuildFinish(Transform& parent) {
    GameObject& face = menu::Panel(
        "UIFinish", parent, menu::At({0.5f, 0.5f}, {0, kPanelY}, {kPanelWidth, kPanelHeight}));
    // menu::Panel returns the inner face; its parent is the whole panel. The component goes on the
    // parent, so moving or hiding it takes the frame along with the contents.
    GameObject& panel = face.transform().parent()->gameObject();
    UIFinish& finish = panel.AddComponent<UIFinish>();
    finish.playonEnable = true;
    finish.easeIn = engine::Ease::OutBack;
    finish.timeIn = 0.45f;
    finish.offsetIn = {0, -60};

    GameObject& heading =
        menu::Node("Heading", face.transform(), FromTop(14, {kPanelWidth - 40, 40}));
    const Color muted = colors::kMuted;
    Cell("Place", heading.transform(), kPlace, "#", 22, true, muted);
    Worded(Cell("Player", heading.transform(), kRider, "", 22, true, muted), WordIDs::player);
    Worded(Cell("Moto", heading.transform(), kBike, "", 22, true, muted), WordIDs::motoname);
    // Unlike the two titles before it, this one is written once in the current language and not
    // bound to the word. UIFinish keeps the text in titleTime.
    finish.titleTime = &Cell("TimeTitle", heading.transform(), kTime,
                             ToUpperText(LocalizedWord(WordIDs::times)), 22, true, muted);

    GameObject& view = menu::Node("Viewport", face.transform(),
                                  FromTop(60, {kPanelWidth - 40, kRowHeight * kRows}));
    view.AddComponent<engine::RectMask2D>();
    // The content is exactly as tall as the viewport, enough for kRows rows. More rows need a
    // taller content, or the mask cuts them off and there is nothing to scroll.
    GameObject& content =
        menu::Node("Content", view.transform(), FromTop(0, {kPanelWidth - 40, kRowHeight * kRows}));
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.SetContent(&engine::RectTransformOf(content));
    scroll.SetViewport(&engine::RectTransformOf(view));
    finish.scrollRect = &scroll;
    finish.contentPanel = &engine::RectTransformOf(content);
    finish.viewPort = &engine::RectTransformOf(view);
    // Rows are added from the top down, so entry 0 of uIFinishItems is the row numbered 1.
    for (int i = 0; i < kRows; ++i)
        finish.uIFinishItems.emplace_back(&BuildFinishRow(content.transform(), i));
    return finish;
}

// A line of the reward panel: its name on the left, the counted amount on the right.
engine::Text& RewardLine(Transform& parent, const std::string& name, WordIDs word, float top,
                         const Color& color) {
    // The reward lines keep to the left, x from -360 to 50, and the collected amounts to the
    // right, from 105 to 355. Their tops are 60 apart for a height of 52, which leaves 8 units
    // between lines.
    GameObject& line = menu::Node(name, parent, FromTop(top, {410, 52}, -155));
    engine::Image& stripe = line.AddComponent<engine::Image>();
    stripe.SetColor(colors::kRowEven);
    stripe.SetRaycastTarget(false);
    Worded(menu::Label("Title", line.transform(), {{0, 0}, {0, 1}, {0, 0.5f}, {16, 0}, {250, 0}},
                       "", {24, TextAnchor::MiddleLeft, colors::kMuted, true, 16}),
           word);
    // Anchored and aligned to the right edge, so the amount grows to the left as digits are added.
    return menu::Label("Value", line.transform(), {{1, 0}, {1, 1}, {1, 0.5f}, {-16, 0}, {140, 0}},
                       "0", {34, TextAnchor::MiddleRight, color, true, 20});
}

// A picked-up amount beside its icon.
engine::Text& Collected(Transform& parent, const std::string& name, const std::string& icon,
                        float top, const Color& color) {
    GameObject& group = menu::Node(name, parent, FromTop(top, {250, 64}, 230));
    menu::Picture("Icon", group.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {56, 56}},
                  icon);
    // The width is the group's minus 90, starting at 90, so the amount runs from beside the icon
    // (which ends at 76) to the group's right edge.
    return menu::Label("Amount", group.transform(), {{0, 0}, {1, 1}, {0, 0.5f}, {90, 0}, {-90, 0}},
                       "+0", {38, TextAnchor::MiddleLeft, color, true, 20});
}

RandomScaleReward& BuildMultiplier(Transform& parent) {
    GameObject& bar =
        menu::Node("RandomScaleReward", parent, FromTop(236, {kPanelWidth - 40, 120}));
    RandomScaleReward& multiplier = bar.AddComponent<RandomScaleReward>();
    constexpr float kCell = 80;
    constexpr float kGap = 8;
    const float first = -300.0f;
    for (size_t i = 0; i < std::size(kCellScales); ++i) {
        // Centres are 88 apart: -300, -212, -124, -36 and 52. The x5 cell is the third, at -124.
        const float x = first + static_cast<float>(i) * (kCell + kGap);
        // The glow is made before its cell and is 12 units larger, so it lies behind and shows as
        // a border of 6, just inside the gap of 8 to the next cell.
        GameObject& select = menu::Node("Select" + std::to_string(i + 1), bar.transform(),
                                        menu::At({0.5f, 0.5f}, {x, 0}, {kCell + 12, kCell + 12}));
        engine::Image& glow = select.AddComponent<engine::Image>();
        glow.SetSprite(menu::SlicedSprite("ui/buttons/orange", 16));
        glow.SetType(engine::ImageType::Sliced);
        glow.SetRaycastTarget(false);
        // Only the first glow starts lit, so the bar opens with exactly one cell marked.
        select.SetActive(i == 0);
        multiplier.listImageSelect.emplace_back(&select);

        GameObject& face =
            menu::Panel("Cell" + std::to_string(i + 1), bar.transform(),
                        menu::At({0.5f, 0.5f}, {x, 0}, {kCell, kCell}), menu::PanelLook::Light);
        RewardScaleItem& cell =
            face.transform().parent()->gameObject().AddComponent<RewardScaleItem>();
        cell.scaleValue = kCellScales[i];
        menu::Label("Scale", face.transform(), menu::Stretch(),
                    "x" + std::to_string(cell.scaleValue),
                    {36, TextAnchor::MiddleCenter, colors::kDarkText, true});
        // Filled in the same loop as listImageSelect, so one index names both a cell and its glow.
        // Keep the two lists in step when cells are added or reordered.
        multiplier.rewardsUI.emplace_back(&cell);
    }
    // The multiplied total beside the cells.
    GameObject& total =
        menu::Node("Total", bar.transform(), menu::At({0.5f, 0.5f}, {235, 30}, {220, 56}));
    menu::Picture("Coin", total.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {48, 48}},
                  "ui/icons/coin");
    multiplier.scaleText =
        &menu::Label("ScaleText", total.transform(), {{0, 0}, {1, 1}, {0, 0.5f}, {58, 0}, {-58, 0}},
                     "0", {38, TextAnchor::MiddleLeft, colors::kGold, true, 20});
    return multiplier;
}

UIRewardComplete& BuildRewards(Transform& parent) {
    // Same place and size as the finishing order, so one panel can take over from the other
    // without the layout shifting.
    GameObject& face =
        menu::Panel("UIRewardComplete", parent,
                    menu::At({0.5f, 0.5f}, {0, kPanelY}, {kPanelWidth, kPanelHeight}));
    GameObject& panel = face.transform().parent()->gameObject();
    UIRewardComplete& rewards = panel.AddComponent<UIRewardComplete>();
    rewards.playonEnable = true;
    rewards.easeIn = engine::Ease::OutBack;
    rewards.timeIn = 0.45f;
    rewards.offsetIn = {0, -60};
    Transform& inside = face.transform();
    rewards.txtPlayerReward =
        &RewardLine(inside, "PlayerReward", WordIDs::racingpoint, 24, colors::kGold);
    rewards.txtLevelReward =
        &RewardLine(inside, "LevelReward", WordIDs::levelreward, 84, colors::kGold);
    rewards.txtExpReward = &RewardLine(inside, "ExpReward", WordIDs::xpreceived, 144, colors::kWin);
    rewards.coinCollected = &Collected(inside, "CoinCollected", "ui/icons/coin", 36, colors::kGold);
    rewards.cashCollected =
        &Collected(inside, "CashCollected", "ui/icons/cash", 112, colors::kCash);

    // The bar is a child of this panel and is hidden and shown with it. It fills 236 to 356 from
    // the top, below the last reward line, which ends at 196.
    RandomScaleReward& multiplier = BuildMultiplier(inside);
    rewards.randomScaleReward = &multiplier;
    multiplier.uIRewardComplete = &rewards;

    // The button sits under the total at the bar's right end, x from 130 to 360, the edge of the
    // 720 wide bar.
    engine::Button& ads = menu::Button("AdsButton", multiplier.transform(),
                                       menu::At({0.5f, 0.5f}, {245, -30}, {230, 62}), "",
                                       menu::ButtonLook::Offer, 28);
    menu::Picture("AdsIcon", ads.transform(), {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 2}, {44, 44}},
                  "ui/icons/ads");
    if (engine::Text* caption =
            ads.transform().Find("Text")->gameObject().GetComponent<engine::Text>()) {
        Worded(*caption, WordIDs::claim);
        // Insets the caption by 58 on the left, where the icon sits, and by 6 on the right.
        engine::RectTransformOf(caption->gameObject())
            .SetLayout({{0, 0}, {1, 1}, {0.5f, 0.5f}, {26, 2}, {-64, -12}});
    }
    UIButtonAds& wiggle = ads.gameObject().AddComponent<UIButtonAds>();
    wiggle.DoPunch = true;
    wiggle._highlightDuration = 1.6f;
    rewards.adsBtn = &ads;
    rewards.animAds = &wiggle;
    return rewards;
}

// Three star slots; the filled star of each grows in over its empty outline.
void BuildStars(UIComplete& screen, Transform& parent) {
    GameObject& row = menu::Node("Stars", parent, FromTop(24, {330, 96}, 150));
    for (int i = 0; i < 3; ++i) {
        // Centres at -104, 0 and 104; the middle star is larger and 10 units higher. With the row
        // 150 right of the middle it starts at -15, clear of the badge, which ends at -35.
        const float x = static_cast<float>(i - 1) * 104.0f;
        const float lift = i == 1 ? 10.0f : 0.0f;
        const float size = i == 1 ? 92.0f : 78.0f;
        // The outline comes first so that the filled star, with the same rectangle, covers it
        // completely.
        menu::Picture("Slot" + std::to_string(i + 1), row.transform(),
                      menu::At({0.5f, 0.5f}, {x, lift}, {size, size}), "ui/icons/star_empty");
        engine::Image& filled =
            menu::Picture("Star" + std::to_string(i + 1), row.transform(),
                          menu::At({0.5f, 0.5f}, {x, lift}, {size, size}), "ui/icons/star");
        UIAnimBase& grow = filled.gameObject().AddComponent<UIAnimBase>();
        grow.easeIn = engine::Ease::OutBack;
        grow.timeIn = 0.45f;
        // Delays of 0, 0.2 and 0.4 start the stars one after another from left to right, in the
        // order of starList.
        grow.delayIn = 0.2f * static_cast<float>(i);
        grow.offsetIn = {0, 0};
        screen.starList.emplace_back(&filled.gameObject());
    }
}

// The place badge: a gold plate for a win, a steel one otherwise.
void BuildRankBadge(UIComplete& screen, Transform& parent) {
    GameObject& badge = menu::Node("Rank", parent, FromTop(16, {230, 112}, -150));
    // Both plates fill the badge and both are left active here; UIComplete gets them as rankWin
    // and rankLose. The number and suffix come after the loop, so they lie over whichever plate
    // shows.
    for (const bool win : {true, false}) {
        GameObject& face = menu::Panel(win ? "RankWin" : "RankLose", badge.transform(),
                                       menu::Stretch(), menu::PanelLook::Light);
        face.GetComponent<engine::Image>()->SetColor(win ? colors::kGold
                                                         : Color(0.62f, 0.67f, 0.74f, 1));
        GameObject& plate = face.transform().parent()->gameObject();
        (win ? screen.rankWin : screen.rankLose) = &plate;
    }
    // The number ends just right of the middle; the suffix rides high beside it.
    screen.txtRanknum =
        &menu::Label("RankNum", badge.transform(), {{0, 0}, {0.5f, 1}, {1, 0.5f}, {20, 2}, {0, 0}},
                     "1", {80, TextAnchor::MiddleRight, colors::kDarkText, true});
    // Starts 26 right of the middle while the number ends at 20, which keeps 6 units between them
    // for one digit or two.
    screen.txtRank = &menu::Label("RankSuffix", badge.transform(),
                                  {{0.5f, 0}, {1, 1}, {0, 0.5f}, {26, 14}, {-36, -44}}, "ST",
                                  {38, TextAnchor::MiddleLeft, colors::kDarkText, true});
}

void BuildButtons(UIComplete& screen, Transform& parent) {
    // Home spans -295 to -45 and continue 25 to 315, measured from the middle, 28 units above the
    // bottom edge.
    const engine::RectLayout homeAt{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-170, 28}, {250, 84}};
    screen.btnHome = &menu::Button("Home", parent, homeAt, "", menu::ButtonLook::Info, 32);
    if (engine::Text* caption = menu::CaptionOf(*screen.btnHome)) Worded(*caption, WordIDs::home);
    const engine::RectLayout continueAt{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {170, 28}, {290, 84}};
    // The caption is plain text, not bound to a word, because this button also serves for another
    // try. UIComplete holds it in txtBtnContinue.
    engine::Button& go =
        menu::Button("Continue", parent, continueAt, ToUpperText(LocalizedWord(WordIDs::next)),
                     menu::ButtonLook::Go, 34);
    screen.btnContinue = &go;
    Transform& face = go.transform();
    // The green face for going on, an orange one over it for another try.
    engine::Image& replayFace =
        menu::Node("Bar2", face, menu::Stretch()).AddComponent<engine::Image>();
    replayFace.SetSprite(menu::SlicedSprite("ui/buttons/orange", 16));
    replayFace.SetType(engine::ImageType::Sliced);
    replayFace.SetRaycastTarget(false);
    // First among the button's children, so the orange face covers the button's own picture but
    // stays under the caption and icons.
    replayFace.transform().SetSiblingIndex(0);
    screen.bar2 = &replayFace.gameObject();
    // An empty node without a picture: the green is the button's own face. It gives UIComplete a
    // counterpart to bar2.
    screen.bar1 = &menu::Node("Bar1", face, menu::Stretch());
    engine::Text* caption = face.Find("Text")->gameObject().GetComponent<engine::Text>();
    engine::RectTransformOf(caption->gameObject())
        .SetLayout({{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, 2}, {-70, -12}});
    // Bar1 and Bar2 were added after the caption, so it is moved back on top of them.
    caption->transform().SetAsLastSibling();
    screen.txtBtnContinue = caption;
    const engine::RectLayout iconAt{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-22, 3}, {48, 48}};
    // Both icons use one rectangle and both start active, so one has to be switched off before the
    // button reads properly. They are characters of the font, not sprites.
    screen.iconNext = &menu::Label("IconNext", face, iconAt, "\u25B6",
                                   {30, TextAnchor::MiddleCenter, colors::kText, true})
                           .gameObject();
    screen.iconReplay = &menu::Label("IconReplay", face, iconAt, "\u21BB",
                                     {38, TextAnchor::MiddleCenter, colors::kText, true})
                             .gameObject();
}

}  // namespace

UIComplete& BuildResultScreen(Transform& root) {
    GameObject& object = menu::Node("UIComplete", root, menu::Stretch());
    engine::Image& background = object.AddComponent<engine::Image>();
    background.SetSprite(engine::Sprites::Load("ui/backgrounds/result"));
    UIComplete& screen = object.AddComponent<UIComplete>();
    screen.state = UIGameState::Complete;
    screen.BG = &background;
    // White leaves the background picture as drawn; the colour for a loss darkens it.
    screen.bgColorWin = Color(1, 1, 1, 1);
    screen.bgColorLose = Color(0.72f, 0.66f, 0.74f, 1);
    // Right of the advert's corner; the rest of the screen is the background.
    Transform& inside = menu::Node("Content", object.transform(),
                                   {{0, 0},
                                    {1, 1},
                                    {0.5f, 0.5f},
                                    {kAdvertClearance / 2 - 10, 0},
                                    {-kAdvertClearance - 20, 0}})
                            .transform();
    BuildRankBadge(screen, inside);
    BuildStars(screen, inside);
    // Built under Content like the badge, so it stays right of the advert's corner.
    UIFinish& finish = BuildFinish(inside);
    finish.uIComplete = &screen;
    screen.uiFinish = &finish;
    UIRewardComplete& rewards = BuildRewards(inside);
    rewards.randomScaleReward->uiComplete = &screen;
    screen.uiRewardComplete = &rewards;
    // Hidden last, after its parts are built and linked, so the screen opens on the finishing
    // order alone.
    rewards.gameObject().SetActive(false);
    // The buttons belong to Content and not to a panel, so they remain when the panels change
    // over.
    BuildButtons(screen, inside);
    return screen;
}
