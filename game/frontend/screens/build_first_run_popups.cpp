/*
 * Builds the two popups that ask for the player's language and age. Each is a dimmed full-screen
 * node with a centred panel holding a title, the choice, a countdown line and a Done button. The
 * builders create the parts, store them in the popup component and connect the taps, while the
 * choosing and saving happen in the component's own methods.
 */
#include "game/frontend/kit/localized_text.h"
#include "game/frontend/kit/menu_kit.h"
#include "game/frontend/screens/menu_screens.h"
#include "game/frontend/screens/pup_age.h"
#include "game/frontend/screens/ui_language.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using engine::GameObject;
using engine::Transform;

namespace {

constexpr engine::Vector2 kLanguagePanel{760, 560};
constexpr engine::Vector2 kRow{320, 84};

// One language row: a button at its root; flag, name and tick as children 0, 1, 2.
GameObject& LanguageRow() {
    // Made without a parent, since the row comes from a template and whoever asks for one decides
    // where it goes.
    GameObject& row = engine::CreateUIObject("LanguageRow");
    engine::RectTransformOf(row).SetLayout(menu::At({0.5f, 0.5f}, {0, 0}, kRow));
    engine::Image& back = row.AddComponent<engine::Image>();
    back.SetSprite(menu::SlicedSprite("ui/panels/bar_back", 12));
    back.SetType(engine::ImageType::Sliced);
    row.AddComponent<engine::Button>();
    Transform& face = row.transform();
    menu::Picture("Flag", face, menu::At({0, 0.5f}, {16, 0}, {72, 48}), "");
    // The width is the row's minus 172, so 148 of 320: the name covers 100 to 248, between the
    // flag, which ends at 88, and the tick, which starts at 264. The flag and tick start without a
    // picture.
    menu::Label("Name", face, {{0, 0}, {1, 1}, {0, 0.5f}, {100, 0}, {-172, 0}}, "",
                {28, engine::TextAnchor::MiddleLeft, menu::colors::kText, true, 18});
    menu::Picture("Tick", face, menu::At({1, 0.5f}, {-16, 0}, {40, 40}), "");
    return row;
}

}  // namespace

// The language data is loaded while building, but no rows are made here; the popup gets the grid
// and a row template instead.
UILanguage& BuildLanguagePopup(Transform& root) {
    GameObject& object = menu::Node("UILanguage", root, menu::Stretch());
    menu::Dimmer(object.transform());
    UILanguage& popup = object.AddComponent<UILanguage>();
    popup.FadeInPlace(0.25f, 0.25f);
    popup.language = LanguageData::Load();
    popup.tickOn = engine::Sprites::Load("ui/icons/check");
    popup.tickOff = nullptr;

    GameObject& face =
        menu::Panel("Panel", object.transform(), menu::At({0.5f, 0.5f}, {0, 20}, kLanguagePanel));
    Transform& panel = face.transform();
    popup.titleText =
        &menu::Label("Title", panel, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -24}, {-60, 64}}, "",
                     {40, engine::TextAnchor::MiddleCenter, menu::colors::kText, true, 24});
    Localize(*popup.titleText, "language", true);

    // Two columns of rows between the title and the countdown.
    GameObject& rows =
        menu::Node("Languages", panel, {{0, 0}, {1, 1}, {0.5f, 1}, {0, -100}, {-40, -260}});
    engine::GridLayoutGroup& grid = rows.AddComponent<engine::GridLayoutGroup>();
    // The area is 720 x 300 inside the panel. Two columns take 2 x 320 + 24 = 664 of its width,
    // and three rows take 3 x 84 + 2 x 16 = 284 of its height; a fourth row would run down into
    // the countdown.
    grid.cellSize = kRow;
    grid.spacing = {24, 16};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    popup.Languages = &rows.transform();
    // A name and a function, not a finished row: each call of the function builds a new one.
    popup.LanguagePrefab = {"LanguageRow", []() -> GameObject& { return LanguageRow(); }};

    popup.txtAutoClose =
        &menu::Label("AutoClose", panel, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 118}, {-60, 36}}, "",
                     {24, engine::TextAnchor::MiddleCenter, menu::colors::kMuted});
    engine::Button& done = menu::Button("Done", panel, menu::At({0.5f, 0}, {0, 30}, {260, 76}), "",
                                        menu::ButtonLook::Go, 30);
    Localize(*menu::CaptionOf(done), "ok", true);
    popup.btnDone = &done.gameObject();
    // The listener holds a weak reference, so a tap that arrives after the popup is gone does
    // nothing instead of reaching a dead object.
    engine::WeakRef<UILanguage> self(&popup);
    done.onClick.AddListener([self] {
        if (self) self->OnSaveLanguage();
    });
    return popup;
}

// Follows the language popup's layout on a smaller panel, with an age between two arrows in place
// of the grid.
PupAge& BuildAgePopup(Transform& root) {
    GameObject& object = menu::Node("PupAge", root, menu::Stretch());
    menu::Dimmer(object.transform());
    PupAge& popup = object.AddComponent<PupAge>();
    popup.FadeInPlace(0.25f, 0.25f);

    GameObject& face =
        menu::Panel("Panel", object.transform(), menu::At({0.5f, 0.5f}, {0, 20}, {620, 460}));
    Transform& panel = face.transform();
    Localize(menu::Label("Title", panel, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -24}, {-60, 60}}, "",
                         {40, engine::TextAnchor::MiddleCenter, menu::colors::kText, true, 24}),
             "welcome", true);
    Localize(menu::Label("Ask", panel, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -90}, {-60, 44}}, "",
                         {28, engine::TextAnchor::MiddleCenter, menu::colors::kMuted, false, 18}),
             "tellage");

    // The label reads "18" until the popup writes an age of its own. It is 200 wide and the arrows
    // are centred 190 to either side, which leaves 42 units between the number and each arrow.
    popup.txtAge = &menu::Label("Age", panel, menu::At({0.5f, 0.5f}, {0, 10}, {200, 96}), "18",
                                {64, engine::TextAnchor::MiddleCenter, menu::colors::kGold, true});
    popup.btnPre = &menu::Button("Previous", panel, menu::At({0.5f, 0.5f}, {-190, 10}, {96, 96}),
                                 "<", menu::ButtonLook::Info, 44);
    popup.btnNext = &menu::Button("Next", panel, menu::At({0.5f, 0.5f}, {190, 10}, {96, 96}), ">",
                                  menu::ButtonLook::Info, 44);
    engine::WeakRef<PupAge> self(&popup);
    // The arrows pass a step, not an age: -1 here and +1 for the other. The listeners each keep
    // their own copy of the weak reference.
    popup.btnPre->onClick.AddListener([self] {
        if (self) self->SetAge(-1);
    });
    popup.btnNext->onClick.AddListener([self] {
        if (self) self->SetAge(1);
    });

    // The countdown in a holder of its own: a step of the age hides the holder.
    GameObject& holder =
        menu::Node("AutoCloseHolder", panel, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 118}, {-60, 36}});
    // Stretched over the holder, so the holder alone decides where the countdown stands, and
    // hiding it hides the text.
    popup.txtAutoClose = &menu::Label("AutoClose", holder.transform(), menu::Stretch(), "",
                                      {24, engine::TextAnchor::MiddleCenter, menu::colors::kMuted});
    engine::Button& done = menu::Button("Done", panel, menu::At({0.5f, 0}, {0, 30}, {260, 76}), "",
                                        menu::ButtonLook::Go, 30);
    Localize(*menu::CaptionOf(done), "ok", true);
    // The popup gets the button's object rather than the button, so it can show or hide the whole
    // thing.
    popup.btnDone = &done.gameObject();
    done.onClick.AddListener([self] {
        if (self) self->OnChooseAge();
    });
    return popup;
}
