// The top bar at the screen shapes players have: nothing in it overlaps, whatever the language of
// the title and however large the balances.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/frontend/kit/ui_currency.h"
#include "game/frontend/screens/ui_topbar.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_library.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/game/frontend/screens/frontend_scene.h"
#include "tests/platform/storage/temp_folder.h"

using namespace frontend_testing;
using engine::Rect;

namespace {

// Corners 0 and 2 are taken as the opposite lower-left and upper-right ones, so the result is
// right only for rectangles that are not rotated.
Rect WorldRect(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                corners[2].y - corners[0].y);
}

// Where the text's glyphs land, in world space; nullopt for a text that draws nothing.
std::optional<Rect> InkRect(const engine::Text& text) {
    const engine::TextLayout layout = text.Layout();
    if (layout.glyphs.empty()) return std::nullopt;
    const Rect local = text.rectTransform().rect();
    const Rect world = WorldRect(text.rectTransform());
    // One factor taken from the widths serves both axes, so the text must be scaled evenly; a
    // rectangle of zero width falls back to 1 instead of dividing by zero.
    const float scale = local.width > 0.0f ? world.width / local.width : 1.0f;
    float xMin = std::numeric_limits<float>::max(), yMin = xMin;
    // lowest() is the most negative float, whereas min() is the smallest positive one and would
    // give wrong bounds for glyphs at negative coordinates.
    float xMax = std::numeric_limits<float>::lowest(), yMax = xMax;
    for (const engine::PlacedGlyph& glyph : layout.glyphs) {
        xMin = std::min(xMin, glyph.quad.xMin());
        yMin = std::min(yMin, glyph.quad.yMin());
        xMax = std::max(xMax, glyph.quad.xMax());
        yMax = std::max(yMax, glyph.quad.yMax());
    }
    // Glyph bounds are local, so the rectangle's own origin is taken off before scaling. With
    // local x -100 and width 200 shown at world x 300 and width 400, the scale is 2, and glyphs
    // from -40 to 60 land at 300 + 60 * 2 = 420 with width 200.
    return Rect(world.x + (xMin - local.x) * scale, world.y + (yMin - local.y) * scale,
                (xMax - xMin) * scale, (yMax - yMin) * scale);
}

// The game's own texts, read from the content folder.
class ContentTexts {
public:
    ContentTexts()
        : localization_({[](std::string_view code) {
                             return engine::Resources::LoadText("localization/" +
                                                                std::string(code));
                         },
                         &prefs_}) {
        engine::Localization::SetInstance(&localization_);
    }
    // Clears the global pointer before the members go, so nobody is left with a destroyed
    // localization.
    ~ContentTexts() { engine::Localization::SetInstance(nullptr); }
    // A copy would still hold a pointer to the first object's prefs_, and either destructor would
    // clear the shared instance.
    ContentTexts(const ContentTexts&) = delete;
    ContentTexts& operator=(const ContentTexts&) = delete;
    engine::Localization& localization() { return localization_; }

private:
    // The order of these three members matters: the preferences file lies in the folder and the
    // localization keeps a pointer to the preferences, so each must be built before, and destroyed
    // after, the one that follows.
    engine::testing_support::TempFolder folder_;
    engine::Preferences prefs_{folder_ / "preferences.json"};
    engine::Localization localization_;
};

class TopBarLayoutTest : public ::testing::Test {
protected:
    // The game's faces where they are installed, so titles take their real widths.
    TopBarLayoutTest() { engine::FontLibrary::LoadDefaultFonts(); }
    ~TopBarLayoutTest() override { engine::FontLibrary::Clear(); }
};

// Tries 6 sizes, 6 languages, 8 titles and 2 pairs of balances, 576 layouts in all. In each one
// the six fixed items and the three texts must stay inside the bar and clear of one another.
TEST_F(TopBarLayoutTest, TitleCountersIconsAndButtonsNeverOverlapAt16By916By10And4By3) {
    struct Size {
        int width;
        int height;
    };
    const Size sizes[] = {{1280, 720},  {1920, 1080}, {1280, 800},
                          {1920, 1200}, {1024, 768},  {1600, 1200}};
    // The titles the screens pass, the balances as small and as large as they get in play.
    const char* titles[] = {"RACE", "EVENTS", "FlipImage", "Garage",
                            "Home", "Shop",   "Customize", "Setting"};
    const std::pair<const char*, const char*> balances[] = {{"0", "0"}, {"9999999", "999999"}};

    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        FrontendScene scene(true, size.width, size.height);
        ContentTexts texts;
        scene.manager().ShowTopBar({});
        // Lets the bar finish appearing, since the rectangles below are measured once and reused
        // for the whole size.
        scene.Run(0.5f);
        UITopbar& bar = *scene.ui.topBar;
        UICurrency& currency = *bar.currencyUI;
        engine::Transform& row = currency.transform();
        const Rect barRect = WorldRect(*bar.rectTransform);
        // These places are taken not to depend on the title, the language or the balances. An item
        // that starts to move with any of them has to be measured in the inner loop instead, or
        // the checks would use an old position.
        const std::vector<std::pair<std::string, Rect>> fixed = {
            {"back", WorldRect(engine::RectTransformOf(bar.backButton->gameObject()))},
            {"shop", WorldRect(engine::RectTransformOf(bar.shopButton->gameObject()))},
            {"info", WorldRect(engine::RectTransformOf(bar.InforButton->gameObject()))},
            {"settings", WorldRect(engine::RectTransformOf(bar.SettingBtn->gameObject()))},
            {"coin icon", WorldRect(engine::RectTransformOf(row.Find("CoinsIcon")->gameObject()))},
            {"cash icon", WorldRect(engine::RectTransformOf(row.Find("CashIcon")->gameObject()))},
        };

        for (const char* code : {"en", "es", "fr", "pt", "ja", "zh"}) {
            // The language has to be set before UpdateTopBar, which puts the title into the bar.
            ASSERT_TRUE(texts.localization().SetLanguage(code));
            for (const char* title : titles)
                for (const auto& [coins, cash] : balances) {
                    SCOPED_TRACE(std::string(code) + " " + title + " " + coins);
                    bar.UpdateTopBar(true, {}, title, false, true);
                    // Written after UpdateTopBar so that these test balances are the ones
                    // measured, whatever the bar showed before.
                    currency.coinValueText->SetText(coins);
                    currency.cashValueText->SetText(cash);
                    // Brings the layout up to date at once, so the new texts can be measured
                    // without running a frame for every combination.
                    engine::Canvas::ForceUpdateCanvases();

                    std::vector<std::pair<std::string, Rect>> items = fixed;
                    for (const auto& [name, text] :
                         {std::pair{"title", bar.txtNameUI.get()},
                          std::pair{"coins", currency.coinValueText.get()},
                          std::pair{"cash", currency.cashValueText.get()}}) {
                        // Texts are measured by their glyphs and not by their boxes: an empty part
                        // of a box may lie over a neighbour, and glyphs that spill out of a box
                        // still count.
                        const std::optional<Rect> ink = InkRect(*text);
                        // An empty text has no ink to compare, so it stops the test here, before
                        // the optional is read.
                        ASSERT_TRUE(ink) << name << " draws nothing";
                        items.emplace_back(name, *ink);
                    }
                    for (size_t a = 0; a < items.size(); ++a) {
                        const Rect& r = items[a].second;
                        // The edges are compared without tolerance: touching the bar's border
                        // passes, and going past it by any amount fails.
                        EXPECT_TRUE(r.xMin() >= barRect.xMin() && r.xMax() <= barRect.xMax() &&
                                    r.yMin() >= barRect.yMin() && r.yMax() <= barRect.yMax())
                            << items[a].first << " leaves the bar";
                        // Starting after a compares each pair once and never an item with itself:
                        // 9 items give 36 pairs.
                        for (size_t b = a + 1; b < items.size(); ++b)
                            EXPECT_FALSE(r.Overlaps(items[b].second))
                                << items[a].first << " overlaps " << items[b].first;
                    }
                }
        }
    }
}

}  // namespace
