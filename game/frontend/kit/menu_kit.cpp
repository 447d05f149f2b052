/*
 * Builds the menus' widgets as small trees of UI objects under a parent the caller gives. At,
 * Stretch and Band produce layouts, Node turns a layout into an object, and the larger builders
 * add images, labels and controls to such nodes. Pictures, labels and bar parts have raycasts
 * switched off, so they do not take taps meant for the control behind them. The returned
 * references point into the scene tree.
 */
#include "game/frontend/kit/menu_kit.h"

#include <map>
#include <memory>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/font_library.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace menu {

using engine::GameObject;
using engine::RectLayout;
using engine::Transform;
using engine::Vector2;

namespace {

// Each border belongs to one family of pictures and has to cover their rounded corners, since
// nine-slicing stretches what lies inside it.
constexpr float kPanelBorder = 24.0f;
constexpr float kButtonBorder = 16.0f;
constexpr float kBarBorder = 12.0f;
// With y up, this moves the shadow 5 units right and 7 down.
constexpr Vector2 kShadowOffset{5.0f, -7.0f};

std::string_view ButtonPicture(ButtonLook look) {
    switch (look) {
        case ButtonLook::Go:
            return "ui/buttons/green";
        case ButtonLook::Info:
            return "ui/buttons/blue";
        case ButtonLook::Offer:
            return "ui/buttons/orange";
        case ButtonLook::Stop:
            return "ui/buttons/red";
        case ButtonLook::Plain:
            return "ui/buttons/grey";
    }
    // Reached only by a number outside the enumerators, which gets the same grey as Plain.
    return "ui/buttons/grey";
}

// The image keeps its default raycast setting, so callers whose image must let taps through switch
// it off themselves. ProgressBar and Slider also replace the Sliced type for their fills.
engine::Image& SlicedImage(GameObject& object, std::string_view path, float border) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetSprite(SlicedSprite(path, border));
    image.SetType(engine::ImageType::Sliced);
    return image;
}

}  // namespace

RectLayout At(Vector2 anchor, Vector2 position, Vector2 size) {
    // One point serves as both anchors and as the pivot, so `size` is the real size. At({1, 1},
    // {12, 12}, {36, 36}) puts the top right corner 12 units beyond the parent's corner both ways.
    return {anchor, anchor, anchor, position, size};
}

RectLayout Stretch(float inset) {
    // With stretched anchors the size is a difference from the parent's, so an inset of 3 becomes
    // -6: 3 units off each side around the centred pivot.
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2.0f * inset, -2.0f * inset}};
}

RectLayout Band(float left, float bottom, float right, float top) {
    // The zero size difference makes the rectangle match the band: 0.3 to 0.7 of a parent 50 high
    // is 20 high.
    return {{left, bottom}, {right, top}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

engine::SpritePtr SlicedSprite(std::string_view path, float border) {
    // Shared like plain sprites, one per picture and border.
    static std::map<std::pair<std::string, float>, engine::SpritePtr> cache;
    // The border is part of the key, because the same picture with another border needs its own
    // sprite.
    auto& slot = cache[{std::string(path), border}];
    if (slot) return slot;
    engine::SpritePtr plain = engine::Sprites::Load(path);
    // A failed load leaves the slot empty, so the next call for this picture tries again.
    if (!plain) return nullptr;
    // The border goes on a copy, because the loaded sprite is shared with plain users of the same
    // picture.
    auto sliced = std::make_shared<engine::Sprite>(*plain);
    sliced->border = {border, border, border, border};
    slot = std::move(sliced);
    return slot;
}

GameObject& Node(const std::string& name, Transform& parent, const RectLayout& layout) {
    GameObject& object = engine::CreateUIObject(name, &parent);
    engine::RectTransformOf(object).SetLayout(layout);
    return object;
}

// Returns the face, not the root that holds face and shadow. Hiding the whole panel means
// deactivating the face's parent; deactivating the face alone leaves the shadow visible.
GameObject& Panel(const std::string& name, Transform& parent, const RectLayout& layout,
                  PanelLook look) {
    GameObject& root = Node(name, parent, layout);
    const std::string_view picture =
        look == PanelLook::Dark ? "ui/panels/panel" : "ui/panels/panel_light";
    RectLayout shadowLayout = Stretch();
    shadowLayout.anchoredPosition = kShadowOffset;
    // Created before the face, so that the face is drawn over it.
    engine::Image& shadow =
        SlicedImage(Node("Shadow", root.transform(), shadowLayout), picture, kPanelBorder);
    shadow.SetColor(colors::kShadow);
    shadow.SetRaycastTarget(false);
    GameObject& face = Node("Face", root.transform(), Stretch());
    SlicedImage(face, picture, kPanelBorder);
    return face;
}

engine::Image& Dimmer(Transform& parent) {
    // Stretches over the parent only, so the parent must span the area to be dimmed. The raycast
    // target stays on, which is what catches the taps.
    engine::Image& dim = Node("Dim", parent, Stretch()).AddComponent<engine::Image>();
    dim.SetColor(colors::kDim);
    return dim;
}

engine::Text& Label(const std::string& name, Transform& parent, const RectLayout& layout,
                    const std::string& text, const LabelStyle& style) {
    engine::Text& label = Node(name, parent, layout).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(style.size);
    label.SetAlignment(style.alignment);
    label.SetColor(style.color);
    label.SetRaycastTarget(false);
    if (style.bold) label.SetFont(engine::FontLibrary::bold());
    // With `smallest` at 0 the font size is fixed. Otherwise the text does not wrap and shrinks to
    // fit: a Button caption of size 30 may go down to 15.
    if (style.smallest > 0) {
        label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        label.SetResizeTextForBestFit(true);
        label.SetResizeTextMinSize(style.smallest);
        label.SetResizeTextMaxSize(style.size);
    }
    return label;
}

engine::Button& Button(const std::string& name, Transform& parent, const RectLayout& layout,
                       const std::string& caption, ButtonLook look, int fontSize) {
    GameObject& object = Node(name, parent, layout);
    SlicedImage(object, ButtonPicture(look), kButtonBorder);
    engine::Button& button = object.AddComponent<engine::Button>();
    // The face sits above the button's lower lip.
    RectLayout captionLayout = Stretch(6.0f);
    // Moving the inset rectangle up by 2 leaves 4 units free at the top and 8 at the bottom.
    captionLayout.anchoredPosition = {0, 2};
    LabelStyle style{fontSize, engine::TextAnchor::MiddleCenter, colors::kText, true, fontSize / 2};
    // CaptionOf finds the caption by this child name, so the two must change together.
    Label("Text", object.transform(), captionLayout, caption, style);
    return button;
}

engine::Text* CaptionOf(const engine::Button& button) {
    Transform* caption = button.transform().Find("Text");
    return caption ? caption->gameObject().GetComponent<engine::Text>() : nullptr;
}

engine::Button& IconButton(const std::string& name, Transform& parent, const RectLayout& layout,
                           std::string_view iconPath, const std::string& caption, ButtonLook look,
                           int fontSize) {
    // Built with an empty caption, which is filled in below when its rectangle is moved; the
    // best-fit limits set by Button stay in force.
    engine::Button& button = Button(name, parent, layout, "", look, fontSize);
    Transform& face = button.transform();
    // The caption takes the lower band, the picture the rest above the lip.
    engine::Text* text = CaptionOf(button);
    // At the default font size of 22 the caption band is 36 high; placed 8 above the bottom edge,
    // it ends at 44.
    const float captionHeight = static_cast<float>(fontSize) + 14.0f;
    if (text) {
        text->SetText(caption);
        engine::RectTransformOf(text->gameObject())
            .SetLayout({{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {-12, captionHeight}});
    }
    // For a caption height of 36 the icon is 60 shorter than the button and centred 22 above its
    // middle. It therefore runs from 52 above the bottom edge, 8 clear of the caption, to 8 below
    // the top.
    Picture(
        "Icon", face,
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, captionHeight * 0.5f + 4}, {-24, -captionHeight - 24}},
        iconPath);
    return button;
}

engine::Image& Picture(const std::string& name, Transform& parent, const RectLayout& layout,
                       std::string_view path, bool preserveAspect) {
    engine::Image& image = Node(name, parent, layout).AddComponent<engine::Image>();
    // An empty path leaves the picture for the screen to fill.
    if (!path.empty()) image.SetSprite(engine::Sprites::Load(path));
    image.SetPreserveAspect(preserveAspect);
    image.SetRaycastTarget(false);
    return image;
}

engine::Image& ProgressBar(const std::string& name, Transform& parent, const RectLayout& layout,
                           float fill) {
    GameObject& root = Node(name, parent, layout);
    SlicedImage(root, "ui/panels/bar_back", kBarBorder).SetRaycastTarget(false);
    engine::Image& bar = SlicedImage(Node("Fill", root.transform(), Stretch(3.0f)),
                                     "ui/panels/bar_fill", kBarBorder);
    // Replaces the Sliced type that SlicedImage set, because the fill amount only acts on a Filled
    // image.
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    bar.SetFillAmount(fill);
    bar.SetRaycastTarget(false);
    return bar;
}

// The root carries the Slider and an invisible image that takes the touches. Track, fill and knob
// are children without raycasts, so a drag that starts on one of them still lands on the root.
engine::Slider& Slider(const std::string& name, Transform& parent, const RectLayout& layout) {
    GameObject& root = Node(name, parent, layout);
    // The track takes the taps; it is taller than it looks, so a finger finds it.
    engine::Image& hit = root.AddComponent<engine::Image>();
    // Alpha 0 hides the image but leaves it a raycast target over the full height, while the
    // visible track covers only the middle 40 percent.
    hit.SetColor(engine::Color(0, 0, 0, 0));
    RectLayout trackLayout = Band(0, 0.3f, 1, 0.7f);
    SlicedImage(Node("Track", root.transform(), trackLayout), "ui/panels/bar_back", kBarBorder)
        .SetRaycastTarget(false);
    GameObject& fillArea = Node("Fill Area", root.transform(), trackLayout);
    GameObject& fill = Node("Fill", fillArea.transform(), Stretch(3.0f));
    // A fill amount rather than a stretched rectangle, so the rounded end stays round.
    engine::Image& fillImage = SlicedImage(fill, "ui/panels/bar_fill", kBarBorder);
    fillImage.SetType(engine::ImageType::Filled);
    fillImage.SetFillMethod(engine::FillMethod::Horizontal);
    fillImage.SetRaycastTarget(false);
    // The knob's centre sits on the value; the area keeps it inside the track's ends.
    RectLayout handleAreaLayout = Stretch();
    // Being 28 units narrower than the root keeps the knob's centre 14 units away from either end.
    handleAreaLayout.sizeDelta = {-28.0f, 0.0f};
    GameObject& handleArea = Node("Handle Area", root.transform(), handleAreaLayout);
    RectLayout knobLayout{{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {40.0f, 0.0f}};
    GameObject& knob = Node("Handle", handleArea.transform(), knobLayout);
    engine::Image& knobImage = SlicedImage(knob, "ui/panels/panel_light", kPanelBorder);
    knobImage.SetRaycastTarget(false);
    engine::Slider& slider = root.AddComponent<engine::Slider>();
    slider.SetFillRect(&engine::RectTransformOf(fill));
    slider.SetHandleRect(&engine::RectTransformOf(knob));
    // State tints go to the knob, since the root's own image is invisible.
    slider.SetTargetGraphic(&knobImage);
    return slider;
}

// Normal and selected are sibling faces under one button, and the caller switches them through the
// returned pointers. Both need setting on a change, because nothing here links them.
Choice ChoiceButton(const std::string& name, Transform& parent, const RectLayout& layout,
                    const std::string& caption, int fontSize) {
    Choice choice;
    GameObject& object = Node(name, parent, layout);
    GameObject& normal = Node("Normal", object.transform(), Stretch());
    SlicedImage(normal, ButtonPicture(ButtonLook::Plain), kButtonBorder);
    GameObject& selected = Node("Selected", object.transform(), Stretch());
    SlicedImage(selected, ButtonPicture(ButtonLook::Offer), kButtonBorder);
    // A badge on the top right corner, clear of the caption.
    Picture("Tick", selected.transform(), At({1, 1}, {12, 12}, {36, 36}), "ui/icons/check");
    // A new choice starts unselected, with only the normal face active.
    selected.SetActive(false);
    choice.button = &object.AddComponent<engine::Button>();
    // The two faces show the state, so the button's own transition is switched off.
    choice.button->transition = engine::Selectable::Transition::None;
    RectLayout captionLayout = Stretch(10.0f);
    captionLayout.anchoredPosition = {0, 2};
    LabelStyle style{fontSize, engine::TextAnchor::MiddleCenter, colors::kText, true, fontSize / 2};
    // A child of the button object rather than of a face, and created after both, so the one
    // caption stays visible over whichever face is active.
    choice.caption = &Label("Text", object.transform(), captionLayout, caption, style);
    choice.selected = &selected;
    choice.normal = &normal;
    return choice;
}

}  // namespace menu
