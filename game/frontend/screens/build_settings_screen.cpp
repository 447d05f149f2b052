/*
 * Builds the settings screen: a background, then one panel with rows for music, sound, controls,
 * graphics and language, and a version label. Row makes each strip and its name, and a row
 * function fills the room to the right of that name. The volume rows store their sliders and
 * percent labels in UISetting, while the other three rows add a manager component of their own and
 * wire its items or buttons to it. Only layout and references are set up here; the components do
 * the reacting.
 */
#include <string>

#include "game/app/data/version_info.h"
#include "game/frontend/kit/localized_text.h"
#include "game/frontend/kit/menu_kit.h"
#include "game/frontend/screens/menu_screens.h"
#include "game/frontend/screens/settings_choosers.h"
#include "game/frontend/screens/ui_setting.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

using engine::GameObject;
using engine::RectLayout;
using engine::Transform;

// The panel below the top bar, narrow enough for a 4:3 canvas (1108 units wide).
constexpr engine::Vector2 kPanelSize{1040, 560};
// Negative is down: the panel's centre sits 48 units below the screen's.
constexpr float kPanelY = -48;
constexpr float kRowPitch = 100;
constexpr float kRowHeight = 64;
constexpr float kLabelWidth = 270;  // the row's name on the left
constexpr float kValueWidth = 120;  // a volume's percent on the right
constexpr float kChoiceGap = 22;

// Fills its parent's height from `left` to `right` units in from its sides.
RectLayout Between(float left, float right) {
    // A stretched rect is sized relative to its parent, so the width is minus both insets, and the
    // centre shifts by half their difference. In a 960-wide row, Between(270, 144) gives offset 63
    // and size -414: a rect 546 wide, from 270 to 816.
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) * 0.5f, 0}, {-(left + right), 0}};
}

// Row `index` of the panel, each named on its left in the current language.
Transform& Row(Transform& face, int index, const std::string& name, const char* word) {
    // The top edge drops by kRowPitch per index: -44 for row 0, -144 for row 1, down to -444 for
    // row 4, which ends at -508 inside the 560-high panel. The -80 leaves 40 units on each side,
    // so a row is 960 wide; ChoiceLayout and LanguageRow repeat that 80 and must change with it.
    GameObject& row = menu::Node(name, face,
                                 {{0, 1},
                                  {1, 1},
                                  {0.5f, 1},
                                  {0, -44 - kRowPitch * static_cast<float>(index)},
                                  {-80, kRowHeight}});
    engine::Text& label =
        menu::Label("Name", row.transform(), {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {kLabelWidth, 0}},
                    "", {28, engine::TextAnchor::MiddleLeft, menu::colors::kText, true, 18});
    Localize(label, word, true);
    return row.transform();
}

// A volume row: the slider, then its percent.
engine::Slider& VolumeRow(Transform& row, engine::WeakRef<engine::Text>& value) {
    // The right inset is the percent label's 120 units plus a gap of 24, so the slider never runs
    // under the number.
    engine::Slider& slider = menu::Slider("Slider", row, Between(kLabelWidth, kValueWidth + 24));
    // The label is handed back through `value`, so the caller's own field refers to it. The "100%"
    // is only the text it is created with.
    value = &menu::Label("Value", row, {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {kValueWidth, 0}},
                         "100%", {30, engine::TextAnchor::MiddleRight, menu::colors::kGold, true});
    return slider;
}

// The layout of choice `index` of `count` across the row's room right of its name.
RectLayout ChoiceLayout(int index, int count) {
    // With three choices the room is 1040 - 80 - 270 = 690; two gaps of 22 leave 646, or about
    // 215.3 each. The left edges are then 270, 507.3 and 744.7, and the last choice ends at 960,
    // the row's right edge. A count of zero would divide by zero.
    const float room = kPanelSize.x - 80 - kLabelWidth;
    const float width =
        (room - kChoiceGap * static_cast<float>(count - 1)) / static_cast<float>(count);
    const float left = kLabelWidth + (width + kChoiceGap) * static_cast<float>(index);
    return {{0, 0}, {0, 1}, {0, 0.5f}, {left, 0}, {width, 0}};
}

// Adds the manager to the row itself and one ControlItem to each button. Item and manager refer to
// each other: the item through controlManager, the manager through controlBtnList, whose order is
// the order on screen.
void ControlRow(Transform& row) {
    ControlManager& manager = row.gameObject().AddComponent<ControlManager>();
    // The string serves twice, as the button's node name and as the word key of its caption.
    const std::pair<ControlType, const char*> schemes[] = {
        {ControlType::Button, "controlbuttons"},
        {ControlType::Tilt, "controltilt"},
        {ControlType::TiltAutoGas, "controltiltgas"},
    };
    for (int i = 0; i < 3; ++i) {
        const menu::Choice choice =
            menu::ChoiceButton(schemes[i].second, row, ChoiceLayout(i, 3), "", 24);
        Localize(*choice.caption, schemes[i].second, true);
        ControlItem& item = choice.button->gameObject().AddComponent<ControlItem>();
        item.type = schemes[i].first;
        // The item gets the choice's selected and normal parts, so it can show its state without
        // searching the node tree.
        item.selected = choice.selected;
        item.normal = choice.normal;
        item.m_button = choice.button;
        item.controlManager = &manager;
        manager.controlBtnList.push_back(&item);
    }
}

// Wired in the same way as ControlRow, with quality levels in place of control schemes.
void QualityRow(Transform& row) {
    QualityManager& manager = row.gameObject().AddComponent<QualityManager>();
    const std::pair<Quality, const char*> levels[] = {
        {Quality::Low, "low"}, {Quality::Medium, "medium"}, {Quality::High, "high"}};
    for (int i = 0; i < 3; ++i) {
        const menu::Choice choice =
            menu::ChoiceButton(levels[i].second, row, ChoiceLayout(i, 3), "", 26);
        Localize(*choice.caption, levels[i].second, true);
        QualityItem& item = choice.button->gameObject().AddComponent<QualityItem>();
        item.quality = levels[i].first;
        item.selected = choice.selected;
        item.normal = choice.normal;
        item.m_button = choice.button;
        item.qualityManager = &manager;
        manager.qualityBtnList.push_back(&item);
    }
}

// Previous, the language's own name, next.
void LanguageRow(Transform& row) {
    LanguageManager& manager = row.gameObject().AddComponent<LanguageManager>();
    constexpr float kArrow = 84;
    // The row's inner width, 1040 - 80 = 960. Next has its pivot on its right edge, so it ends
    // exactly there and covers 876 to 960, while Prev covers 270 to 354.
    const float right = kPanelSize.x - 80;
    manager.btnPrev =
        &menu::Button("Prev", row, {{0, 0}, {0, 1}, {0, 0.5f}, {kLabelWidth, 0}, {kArrow, 0}}, "<",
                      menu::ButtonLook::Info, 34);
    manager.btnNext =
        &menu::Button("Next", row, {{0, 0}, {0, 1}, {1, 0.5f}, {right, 0}, {kArrow, 0}}, ">",
                      menu::ButtonLook::Info, 34);
    // Each arrow's image sits on the same object as its button, so the buttons must exist before
    // this lookup.
    manager.imagePrev = manager.btnPrev->gameObject().GetComponent<engine::Image>();
    manager.imageNext = manager.btnNext->gameObject().GetComponent<engine::Image>();
    // Centred between the arrows at 615 and 490 wide, so it spans 370 to 860 and keeps 16 units
    // clear of each arrow.
    GameObject& name = menu::Node("Language", row,
                                  {{0, 0},
                                   {0, 1},
                                   {0.5f, 0.5f},
                                   {(kLabelWidth + right) * 0.5f, 0},
                                   {right - kLabelWidth - 2 * (kArrow + 16), 0}});
    engine::Image& well = name.AddComponent<engine::Image>();
    well.SetSprite(menu::SlicedSprite("ui/panels/bar_back", 12));
    well.SetType(engine::ImageType::Sliced);
    // The well is decoration, so it is kept from catching pointer input.
    well.SetRaycastTarget(false);
    manager.status =
        &menu::Label("Name", name.transform(), menu::Stretch(8), "",
                     {30, engine::TextAnchor::MiddleCenter, menu::colors::kText, true, 18});
    manager.languageData = LanguageData::Load();
}

}  // namespace

UISetting& BuildSettingsScreen(Transform& root) {
    GameObject& object = menu::Node("UISetting", root, menu::Stretch());
    object.AddComponent<engine::Image>().SetSprite(engine::Sprites::Load("ui/backgrounds/garage"));
    UISetting& setting = object.AddComponent<UISetting>();
    setting.state = UIGameState::Setting;

    GameObject& face =
        menu::Panel("Panel", object.transform(), menu::At({0.5f, 0.5f}, {0, kPanelY}, kPanelSize));
    // The row number sets the position, so reordering the rows means changing these indices, which
    // must stay distinct or rows overlap.
    setting.musicSlider =
        &VolumeRow(Row(face.transform(), 0, "Music", "music"), setting.musicValue);
    setting.soundSlider =
        &VolumeRow(Row(face.transform(), 1, "Sound", "sound"), setting.soundValue);
    ControlRow(Row(face.transform(), 2, "Controls", "controller"));
    QualityRow(Row(face.transform(), 3, "Graphics", "graphic"));
    LanguageRow(Row(face.transform(), 4, "Language", "language"));
    engine::Text& version =
        menu::Label("Version", face.transform(), menu::At({1.0f, 0.0f}, {-28, 8}, {420, 30}), "",
                    {20, engine::TextAnchor::MiddleRight, menu::colors::kMuted, false});
    version.gameObject().AddComponent<VersionInfo>();
    return setting;
}
