/*
 * Plays the helmet and buy-bike home tutorials against garage screens backed by game data, so that
 * taps select and buy actual items. The fixture gives the data to the UI root, calls Init on the
 * garage, shop and customize screens, and only then opens Home. A test starts a tutorial through
 * the root and alternates Fade, which brings up the next highlight, with Tap, which performs the
 * highlighted step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/frontend/screens/garage/car_shop.h"
#include "game/frontend/screens/garage/ui_customize_base.h"
#include "game/frontend/screens/garage/ui_select_car.h"
#include "game/frontend/screens/screen_links.h"
#include "game/frontend/screens/tutorial/tutorial_home.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/frontend/screens/menu_data_scene.h"

using namespace frontend_testing;

namespace {

// The home tutorials over the garage screens of a started game.
class TutorialHomeGarageTest : public MenuDataScene {
protected:
    TutorialHomeGarageTest() {
        scene.manager()._dataManager = data_.get();
        for (UIGameState state : {UIGameState::Garage, UIGameState::Shop, UIGameState::Customize})
            if (auto* screen = dynamic_cast<ScreenStartUp*>(&scene.screen(state)))
                screen->Init(data_.get(), &router, &scene.manager());
        scene.manager().SetUIActive(UIGameState::Home);
        scene.Run(0.6f);
    }

    TutorialHome& tutorial() { return *scene.ui.tutorialHome; }
    // Longer than the overlay's fade, so the next highlight is up when this returns.
    void Fade() { scene.Run(1.1f); }
    void Tap() { tutorial().pressBtn->onClick.Invoke(); }
};

TEST_F(TutorialHomeGarageTest, TheHelmetTutorialPointsAtTheGrantedHelmetsCellAndSelectsIt) {
    HelmetData* granted = nullptr;
    for (HelmetData& helmet : data_->helmetDatas.listHelmet)
        if (!helmet.isOwner) {
            granted = &helmet;
            break;
        }
    ASSERT_NE(granted, nullptr);
    // The tutorial points at a helmet the player already owns, so the first unowned one is granted
    // before it starts; its id later finds the matching cell.
    ItemRules::Grant(*data_, CustomizeType::Helmet, granted->id, false);

    scene.manager().TutorialPlate(granted->id);
    Fade();
    Tap();
    EXPECT_EQ(scene.manager().lastStateActive, UIGameState::Customize);
    Fade();
    EXPECT_EQ(tutorial().highlighted(), tutorial().plateBtn.get());
    Tap();
    Fade();
    CustomizeHelmet& helmets = *tutorial().helmetShop;
    UISelectCustomizeBase* cell = nullptr;
    for (const auto& item : helmets.listItem)
        if (item && item->itemData && item->itemData->id == granted->id) cell = item.get();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(tutorial().highlighted(), &engine::RectTransformOf(cell->gameObject()));

    // The selection is checked before the next fade, because the tap itself has to set
    // currentItem.
    Tap();
    EXPECT_EQ(helmets.currentItem.get(), cell);
    Fade();
    EXPECT_EQ(tutorial().highlighted(), tutorial().equipBtn.get());
    Tap();
    EXPECT_EQ(router.races, std::vector<EventsType>{EventsType::None});
    EXPECT_FALSE(tutorial().gameObject().activeSelf());
}

TEST_F(TutorialHomeGarageTest, TheBuyBikeTutorialSelectsTheBikeAndBuysIt) {
    CarData* bike = nullptr;
    for (CarData& entry : data_->carDatas.listCar)
        if (!entry.isOwner && entry.unLockType == UNLOCKTYPE::Coin) {
            bike = &entry;
            break;
        }
    ASSERT_NE(bike, nullptr);
    // The balance equals the price exactly, so one purchase must leave 0 coins, as checked after
    // the buy tap.
    data_->_player->coinCurrency = bike->unlockPrice;

    scene.manager().TutorialBuyCar(bike->id);
    Fade();
    Tap();
    EXPECT_EQ(scene.manager().lastStateActive, UIGameState::Shop);
    Fade();
    Tap();
    CarShop& shop = *tutorial().carShop;
    ASSERT_TRUE(shop.currentCar);
    EXPECT_EQ(shop.currentCar->carData, bike);
    Fade();
    EXPECT_EQ(tutorial().highlighted(), tutorial().buyBtn.get());
    Tap();
    EXPECT_TRUE(bike->isOwner);
    EXPECT_EQ(data_->_player->coinCurrency, 0);
    Fade();
    EXPECT_EQ(tutorial().highlighted(), tutorial().backBtn.get());
}

}  // namespace
