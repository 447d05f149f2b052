/*
 * Drives the top bar through its buttons and through the manager that shows it, then reads back
 * counters, active flags and texts. Screens hand the bar closures with UpdateTopBar, OnShopTopBar
 * and OnInforTopBar; a press takes the pending one and runs it once. The tests follow such an
 * action while it is pending, blocked by touch, replaced while it runs, or dropped with the bar.
 * The rest checks how a title becomes localised text and how a new balance is counted up over
 * several frames.
 */
#include "game/frontend/screens/ui_topbar.h"

#include <gtest/gtest.h>

#include <string>

#include "game/app/data/data_manager.h"
#include "game/frontend/kit/top_bar_title.h"
#include "game/frontend/kit/ui_currency.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/game/frontend/screens/frontend_scene.h"

using namespace frontend_testing;

namespace {

class UITopbarTest : public ::testing::Test {
protected:
    UITopbarTest() {
        scene.manager().ShowTopBar({});
        scene.Run(0.5f);
    }
    UITopbar& bar() { return *scene.ui.topBar; }
    // Invokes the click event directly, so a press reaches the bar even when the button's object
    // is inactive. What happens then is decided by the bar's own handler.
    static void Press(const engine::WeakRef<engine::Button>& button) { button->onClick.Invoke(); }

    FrontendScene scene;
};

TEST_F(UITopbarTest, HandedActionsFireOnceAndAnActionHandedOverWhileRunningSurvives) {
    int backs = 0;
    Press(bar().backButton);  // nothing pending: nothing happens
    bar().UpdateTopBar(
        true, [&backs] { ++backs; }, "", false, true);
    Press(bar().backButton);
    // The first press used up the action, so this one finds nothing and the count stays 1.
    Press(bar().backButton);
    EXPECT_EQ(backs, 1);

    // A back action that hands over the next one, as a screen that opens a sub-page does.
    int secondBacks = 0;
    // The outer action stores a new one while the bar is still delivering it. If the bar emptied
    // its slot after the call instead of before, the inner action would be lost and secondBacks
    // would stay 0.
    bar().UpdateTopBar(
        true,
        [&] {
            ++backs;
            bar().UpdateTopBar(
                true, [&secondBacks] { ++secondBacks; }, "", false, true);
        },
        "", false, true);
    Press(bar().backButton);
    Press(bar().backButton);
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(secondBacks, 1);

    int shops = 0;
    int infos = 0;
    bar().OnShopTopBar([&shops] { ++shops; });
    bar().OnInforTopBar([&infos] { ++infos; });
    // Shop and info actions are held apart: two shop presses use up only the shop action, and the
    // info action is still there for its own button.
    Press(bar().shopButton);
    Press(bar().shopButton);
    Press(bar().InforButton);
    EXPECT_EQ(shops, 1);
    EXPECT_EQ(infos, 1);
}

TEST_F(UITopbarTest, WithoutTouchTheActionsWaitButSettingsStillOpens) {
    int backs = 0;
    bar().UpdateTopBar(
        true, [&backs] { ++backs; }, "", false, true);
    scene.manager().SetTouch(false);
    // A press refused for lack of touch must not consume the action, because the press after
    // SetTouch(true) still has to deliver it.
    Press(bar().backButton);
    EXPECT_EQ(backs, 0);
    Press(bar().SettingBtn);
    EXPECT_EQ(scene.manager().lastStateActive, UIGameState::Setting);
    scene.manager().SetTouch(true);
    Press(bar().backButton);
    EXPECT_EQ(backs, 1) << "the pending action was kept";

    bar().UpdateTopBar(
        false, [&backs] { ++backs; }, "", true, false);
    EXPECT_FALSE(bar().backButton->gameObject().activeSelf());
    EXPECT_FALSE(bar().topLeft->activeSelf());
    EXPECT_FALSE(bar().nameUI->activeSelf());
    // An action was handed over together with a false back flag. The press bypasses the hidden
    // button, so the bar itself has to withhold the action.
    Press(bar().backButton);
    EXPECT_EQ(backs, 1) << "no back action without the back button";

    bar().UpdateTopBar(
        true, [&backs] { ++backs; }, "", false, true);
    bar().gameObject().SetActive(false);
    bar().gameObject().SetActive(true);
    Press(bar().backButton);
    EXPECT_EQ(backs, 1) << "disabling the bar drops its back action";
}

TEST_F(UITopbarTest, TitlesNamingAWordShowItLocalisedInUpperCase) {
    struct Case {
        const char* title;
        const char* shown;
    };
    // The rows run in order on one bar, and the last row relies on the one before it: the empty
    // title must leave "No such word" standing. A title that matches no word is shown as given,
    // not in upper case.
    const Case cases[] = {
        {"EVENTS", "EVENTS"},    {"Garage", "GARAGE"},        {"86", "EVENTS"},
        {"Setting", "SETTINGS"}, {"FlipImage", "FLIP CARDS"}, {"No such word", "No such word"},
        {"", "No such word"},  // an empty title leaves the text
    };
    for (const Case& c : cases) {
        bar().UpdateTopBar(false, {}, c.title, false, true);
        EXPECT_EQ(bar().txtNameUI->text(), c.shown) << c.title;
    }
    scene.texts.localization().SetLanguage("fr");
    // Lower-case "setting" finds the same word as "Setting" above, so the lookup ignores case.
    bar().UpdateTopBar(false, {}, "setting", false, true);
    EXPECT_EQ(bar().txtNameUI->text(), "PARAMÈTRES");
    bar().UpdateTopBar(false, {}, "EVENTS", false, true);
    EXPECT_EQ(bar().txtNameUI->text(), "ÉVÉNEMENTS");
    // Upper-casing has to work on whole UTF-8 characters: ÿ becomes Ÿ, which lies outside Latin-1,
    // and a conversion limited to ASCII would leave œ, à, ü and ÿ as they were.
    EXPECT_EQ(ToUpperText("œuvre à Zürich ÿ"), "ŒUVRE À ZÜRICH Ÿ");
}

TEST_F(UITopbarTest, CountersCountToTheNewBalanceAndIgnoreTheSameOne) {
    UICurrency& currency = *bar().currencyUI;
    engine::Text& coins = *currency.coinValueText;
    coins.SetText("0");
    bar().UpdateCoinValue(0);
    EXPECT_FALSE(engine::Tweens::IsTweening(coins)) << "the value already shown";

    DataManager& data = scene.manager().gameObject().AddComponent<DataManager>();
    data._player = PlayerModel{};
    data._player->coinCurrency = 1234;
    data._player->cashCurrency = 56;
    // The player's balances are filled in and the manager is pointed at this data before
    // UpdateMoney reads them.
    scene.manager()._dataManager = &data;
    scene.manager().UpdateMoney();
    // The count must still be under way after 0.1 s and be finished by 0.7 s, with the text back
    // at its normal scale.
    scene.Run(0.1f);
    EXPECT_NE(coins.text(), "1234") << "still counting";
    scene.Run(0.6f);
    EXPECT_EQ(coins.text(), "1234");
    EXPECT_EQ(currency.cashValueText->text(), "56");
    EXPECT_EQ(coins.transform().localScale(), engine::Vector3::one());
    EXPECT_EQ(currency.currentCoin(), 1234);
}

}  // namespace
