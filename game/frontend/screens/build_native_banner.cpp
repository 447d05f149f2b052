/*
 * Lays out a native advert as a small banner of the game's own: icon, advert mark, three lines of
 * text and a call-to-action button. The parts are created empty, apart from the mark, and handed
 * to the AdmobNativeUI component, which holds them for the advert's content.
 */
#include "game/frontend/kit/menu_kit.h"
#include "game/frontend/screens/menu_screens.h"
#include "game/services/admob_native.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using menu::At;
using menu::LabelStyle;

// Between home's player card and its event buttons, under the top bar.
constexpr engine::Vector2 kBannerSize{620, 108};
constexpr float kIconSide = 84;

}  // namespace

Tolvane::AdmobNativeUI& BuildNativeBanner(engine::Transform& root) {
    engine::GameObject& object =
        menu::Node("NativeBanner", root, At({0.5f, 1}, {0, -110}, kBannerSize));
    auto& panel = object.AddComponent<Tolvane::AdmobNativeUI>();
    panel.nativeName = Tolvane::NativeUIName::Native_Banner;
    panel.FadeInPlace(0.2f, 0.2f);

    engine::Transform& face =
        menu::Panel("Panel", object.transform(), menu::Stretch(), menu::PanelLook::Light)
            .transform();
    panel.adIcon = &menu::Picture("Icon", face, At({0, 0.5f}, {14, 0}, {kIconSide, kIconSide}), "");
    // The network asks for the advert to be marked as one.
    engine::GameObject& label = menu::Node("AdLabel", face, At({0, 1}, {14, -6}, {40, 22}));
    label.AddComponent<engine::Image>().SetColor(menu::colors::kAccent);
    menu::Label("Text", label.transform(), menu::Stretch(), "AD",
                {14, engine::TextAnchor::MiddleCenter, menu::colors::kText, true});
    panel.adLabel = &label;

    // The text starts at 14 + 84 + 14 = 112. The 170 kept free on the right is the button's 140,
    // its inset of 16 and a gap of 14, so the lines are 620 - 112 - 170 = 338 wide. Changing the
    // icon or button size means checking these sums.
    const float textLeft = 14 + kIconSide + 14;
    const float textWidth = kBannerSize.x - textLeft - 170;
    panel.adHeadline =
        &menu::Label("Headline", face, {{0, 1}, {0, 1}, {0, 1}, {textLeft, -14}, {textWidth, 34}},
                     "", {24, engine::TextAnchor::MiddleLeft, menu::colors::kDarkText, true, 16});
    panel.adBody =
        &menu::Label("Body", face, {{0, 1}, {0, 1}, {0, 1}, {textLeft, -50}, {textWidth, 26}}, "",
                     {18, engine::TextAnchor::MiddleLeft, menu::colors::kDarkText, false, 12});
    panel.adAdvertiser =
        &menu::Label("Advertiser", face, {{0, 1}, {0, 1}, {0, 1}, {textLeft, -78}, {textWidth, 22}},
                     "", {15, engine::TextAnchor::MiddleLeft, menu::colors::kMuted, false, 11});

    engine::Button& cta = menu::Button("CallToAction", face, At({1, 0.5f}, {-16, 0}, {140, 60}), "",
                                       menu::ButtonLook::Go, 24);
    // The component gets both the button's object and its caption, whose text starts empty.
    panel.adCTA = &cta.gameObject();
    panel.adCallToAction = menu::CaptionOf(cta);
    return panel;
}
