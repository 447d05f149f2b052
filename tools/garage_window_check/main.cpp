// Plays the garage as a new player would, in the game's window with real SDL mouse events:
// home with the bike on its stand, the camera dragged round and zoomed, the garage screen and
// an upgrade, the shop and a purchase, each customise tab with a helmet tried on and put back,
// the next race on the bought bike, and a second start that keeps all of it. Saves a PNG at
// each step and prints PASS / FAIL per check. Under Xvfb:
//   xvfb-run -s "-screen 0 1280x720x24" garage_window_check out-folder
//
// Each start is a child process, so the second start is a real start of the game.

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "desktop/command_line.h"
#include "desktop/game_flow_run.h"
#include "desktop/game_session.h"
#include "desktop/menu_pilot.h"
#include "game/app/data/data_manager.h"
#include "game/app/data/item_rules.h"
#include "game/app/flow/route_controller.h"
#include "game/frontend/screens/garage/car_manager.h"
#include "game/frontend/screens/garage/car_shop.h"
#include "game/frontend/screens/garage/garage_camera.h"
#include "game/frontend/screens/garage/garage_controller.h"
#include "game/frontend/screens/garage/ui_customize.h"
#include "game/frontend/screens/garage/ui_customize_base.h"
#include "game/frontend/screens/garage/ui_garage.h"
#include "game/frontend/screens/garage/ui_select_car.h"
#include "game/frontend/screens/garage/ui_shop.h"
#include "game/frontend/screens/garage/upgrade_manager.h"
#include "game/frontend/screens/tutorial/tutorial_home.h"
#include "game/frontend/screens/ui_home.h"
#include "game/frontend/screens/ui_manager.h"
#include "game/frontend/screens/ui_popup_buy_car.h"
#include "game/frontend/screens/ui_popup_level_up.h"
#include "game/frontend/screens/ui_popup_select_map.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "tools/shared/window_events.h"
#include "tools/shared/window_player.h"
#include "tools/shared/window_screens.h"

namespace fs = std::filesystem;

namespace {

using window_events::Mouse;
using window_events::WindowId;
using window_screens::Shown;
using window_screens::TapThroughHomeTutorial;

// The shared player, with the garage's own gestures: a drag across the window's middle and the
// mouse wheel.
class Player : public WindowPlayer {
public:
    using WindowPlayer::Click;
    using WindowPlayer::WindowPlayer;

    // Takes a pointer so that callers can pass nullptr when a screen or cell was not found. A null
    // or hidden button becomes a failed check named by `what`, and the script goes on without
    // clicking.
    void Click(const engine::Button* button, const std::string& what) {
        Check(button && button->gameObject().activeInHierarchy(), what + " is on screen");
        if (!button || !button->gameObject().activeInHierarchy()) return;
        // One argument selects the base class's Click, which stays visible beside this overload
        // only because of the using-declaration above.
        Click(*button);
    }
    // A press in the window's middle, dragged sideways by `dx` window points.
    void DragMiddle(int dx, int dy) {
        // The window is the one bound to the current GL context, so this must run on the thread
        // that holds the game's context.
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        const int x0 = w / 2, y0 = h / 2;
        // The pointer reaches the centre before the button goes down, so the drag is measured from
        // there and not from the last click.
        Mouse(SDL_MOUSEMOTION, x0, y0);
        Frames(2);
        Mouse(SDL_MOUSEBUTTONDOWN, x0, y0);
        Frames(2);
        for (int step = 1; step <= 20; ++step) {
            // Multiplying before dividing keeps rounding from adding up: dx 260 moves 13 points a
            // step, and dx 50 gives 2, 5, 7 and still ends on 50, where 50 / 20 * 20 would stop at
            // 40.
            Mouse(SDL_MOUSEMOTION, x0 + dx * step / 20, y0 + dy * step / 20);
            Frames(1);
        }
        // The release is at the point the last step reached, so it adds no movement of its own.
        Mouse(SDL_MOUSEBUTTONUP, x0 + dx, y0 + dy);
        Frames(2);
    }
    // Sends one event per notch with frames between them, so the game sees separate turns of the
    // wheel. The sign gives the direction, and zero sends nothing.
    void Wheel(int notches) {
        for (int i = 0; i < std::abs(notches); ++i) {
            SDL_Event event{};
            event.type = SDL_MOUSEWHEEL;
            event.wheel.windowID = WindowId();
            event.wheel.y = notches > 0 ? 1 : -1;
            event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            SDL_PushEvent(&event);
            Frames(2);
        }
    }
};

// Dereferences the instance untested, so call it only after the game has started; both runs do so
// after flow.Start() has succeeded.
UIManager& Ui() {
    return *UIManager::Instance();
}

// Looks up the screen for a state and casts it to its own type. An unregistered state, an empty
// entry or a screen of another type all give nullptr, so callers test one result. Using find
// leaves the map unchanged when the state is missing.
template <class T>
T* Registered(UIGameState state) {
    const auto found = Ui().gameStatesUI.find(state);
    return found == Ui().gameStatesUI.end() ? nullptr : dynamic_cast<T*>(found->second.get());
}

// Home with nothing over it: the popups a start brings are put away.
void ClearHome(Player& player) {
    UIManager& ui = Ui();
    // These are borrowed pointers; the UI manager's members keep ownership. Entries may be null,
    // hence the test in the loop.
    PopupBase* popups[] = {ui.popupDailyReward.get(), ui.popupLevelUp.get(),
                           ui.popupBuyCar.get(),      ui.popupSelectMap.get(),
                           ui.popupRate.get(),        ui.popupUpgradeNow.get()};
    for (PopupBase* popup : popups)
        if (popup && popup->gameObject().activeSelf()) popup->Hide();
    player.Wait(1.5f);
}

// Home's tutorial, when one is due, followed as a player would: a tap on its target for each
// step; then home again.
void FollowHomeTutorial(Player& player) {
    // With no tutorial followed, the current screen is left alone and no time is spent waiting.
    if (!TapThroughHomeTutorial(player, "00-home-tutorial")) return;
    Ui().SetUIActive(UIGameState::Home);
    player.Wait(1.0f);
}

// Both runs share the data folder and seed and differ only in the number of races: 1 for the first
// start, 0 for the second.
CommandLine Options(const fs::path& data, int races) {
    CommandLine options;
    options.autopilot = true;
    options.consent = "accept";
    options.dataDir = data.string();
    options.seed = 7;
    options.races = races;
    return options;
}

// The part of the player's state that must survive a restart. The first run writes it to
// kept.json, and the second compares it with what the game has loaded.
struct Kept {
    int bike = 0, coins = 0, helmet = 0, speedLevel = 0;
};

// Both runs read the state through this one function, so the two sides are compared like for like.
// Without a data manager or player the result is all zeros.
Kept KeptNow() {
    Kept kept;
    DataManager* data = DataManager::Instance;
    if (!data || !data->_player) return kept;
    kept.bike = data->_player->currentCarIndex;
    kept.coins = data->_player->coinCurrency;
    kept.helmet = data->carDatas.currentHelmetIndex;
    // With no current bike or an empty upgrade list, the level stays 0.
    if (CarData* bike = data->currentCar(); bike && !bike->listUpgradeItem.empty())
        kept.speedLevel = bike->listUpgradeItem[0].level;
    return kept;
}

// Walks through the whole script in one process. The steps depend on each other: coins are added
// before the upgrade and purchases, and the state is recorded last. Returns 1 if the game does not
// start, otherwise the number of failed checks.
int RunFirst(const fs::path& shots, const fs::path& data) {
    GameFlow flow(Options(data, 1));
    if (!flow.Start()) return 1;
    Player player(flow, shots, "first");
    // The first start races once on the autopilot and comes home.
    player.Check(player.Until([&] { return flow.pilot().done(); }, 400.0f),
                 "the first race is ridden and the pilot is home");
    ClearHome(player);
    FollowHomeTutorial(player);
    // The trailing underscore keeps this reference apart from the `data` parameter, which is the
    // folder path.
    DataManager& data_ = *DataManager::Instance;
    // A player who has saved up: enough for a bike, upgrades and a helmet.
    data_.OnCoinCurrencyChanged(60000, "Test");
    data_.OnCashCurrencyChanged(300, "Test");
    Ui().UpdateMoney();
    player.Wait(1.0f);
    GarageController* garage = GarageController::Instance();
    player.Check(garage && garage->CarObject, "home shows a bike on the stand");
    player.Shot("01-home");
    GarageCamera* camera = garage ? garage->_garageCamera.get() : nullptr;
    // The fallback value is never judged, because the check below tests the camera pointer first.
    // The same goes for the distance.
    const float yaw = camera ? camera->orbitY : 0.0f;
    player.DragMiddle(260, 0);
    player.Wait(0.4f);
    // A change in either direction passes; the check does not fix which way the drag turns the
    // camera.
    player.Check(camera && camera->orbitY != yaw, "a drag turns the camera round the bike");
    player.Shot("02-home-orbit");
    const float distance = camera ? camera->originDistance : 0.0f;
    player.Wheel(3);
    player.Wait(0.6f);
    player.Check(camera && camera->originDistance < distance, "the wheel zooms in");
    player.Shot("03-home-zoom");
    // Three notches back undo the three above; nothing is checked afterwards.
    player.Wheel(-3);

    UIHome* home = Ui().uiHome.get();
    player.Click(home ? home->btnGarage.get() : nullptr, "home's garage button");
    player.Check(player.Until([] { return Shown(UIGameState::Garage); }, 3.0f),
                 "the garage screen opens");
    player.Wait(1.0f);
    player.Shot("04-garage");
    auto* garageScreen = Registered<UIGarage>(UIGameState::Garage);
    // Each link is tested in turn, so a missing screen or manager ends as a failed click check on
    // the upgrade button and not as a crash here.
    UpgradeManager* upgrades = garageScreen && garageScreen->carManager
                                   ? garageScreen->carManager->upgradeManager.get()
                                   : nullptr;
    // Coins and level are read before the click, since both checks below compare against the state
    // before the upgrade.
    const int coins = data_._player->coinCurrency;
    const int speedLevel = data_.currentCar()->listUpgradeItem[0].level;
    player.Click(upgrades ? upgrades->btnUpgrade.get() : nullptr, "the upgrade button");
    player.Wait(1.0f);
    // Only a fall in the balance is required here, not an exact price, while the level must rise
    // by exactly one: from 2 it must become 3.
    player.Check(data_._player->coinCurrency < coins, "an upgrade takes coins");
    player.Check(data_.currentCar()->listUpgradeItem[0].level == speedLevel + 1,
                 "speed is one level up");
    player.Shot("05-garage-upgraded");

    Ui().SetUIActive(UIGameState::Home);
    player.Wait(1.0f);
    player.Click(home ? home->btnShop.get() : nullptr, "home's shop button");
    player.Check(player.Until([] { return Shown(UIGameState::Shop); }, 3.0f), "the shop opens");
    player.Wait(1.2f);
    player.Shot("06-shop");
    auto* shop = Registered<UIShop>(UIGameState::Shop);
    CarShop* bikes = shop ? shop->carShop.get() : nullptr;
    // Tests every pointer on the way to the id, so an empty shop fails the check. Bike 2 is
    // expected because bike 1 is not for sale to this player.
    player.Check(bikes && bikes->currentCar && bikes->currentCar->carData &&
                     bikes->currentCar->carData->id == 2,
                 "the shop opens on the first bike for sale");
    // Two more bikes for sale tried on the stand, each in its own look; then back to the first.
    auto tryBike = [&](int id) {
        // Stays null when no listed bike has this id, and Click then reports the missing cell.
        UISelectCar* cell = nullptr;
        // The list is scrolled to the bike, as a player would drag it.
        if (bikes) bikes->GetCarBuyID(id);
        player.Wait(0.3f);
        if (bikes)
            for (const auto& listed : bikes->listUISelectCar)
                if (listed && listed->carData && listed->carData->id == id) cell = listed.get();
        player.Click(cell ? cell->btnSelectCar.get() : nullptr,
                     "the shop's bike " + std::to_string(id));
        player.Wait(1.2f);
        // Checks both the chosen bike's data and that a model object exists, so a right id over an
        // empty stand still fails.
        player.Check(
            garage && garage->currentCar && garage->currentCar->id == id && garage->CarObject,
            "the stand shows bike " + std::to_string(id));
    };
    for (int id : {3, 8}) {
        tryBike(id);
        player.Shot("06-shop-bike-" + std::to_string(id));
    }
    // Bike 8 was the last one tried, so bike 2 has to be selected again before buying; the
    // ownership and price checks below are written for bike 2.
    tryBike(2);
    // Read afresh, because `coins` above dates from before the upgrade was paid for.
    const int before = data_._player->coinCurrency;
    player.Click(bikes ? bikes->btnBuy.get() : nullptr, "the buy button");
    player.Wait(1.2f);
    // currentCarIndex counts bikes from 1 while listCar is indexed from 0, so bike 2 is
    // listCar[1].
    player.Check(data_.carDatas.listCar[1].isOwner && data_._player->currentCarIndex == 2,
                 "the bike is bought and is the current bike");
    // The price must match exactly: with 50000 coins before and a price of 20000, only 30000
    // passes. This also fails if trying bikes on the stand had cost anything.
    player.Check(data_._player->coinCurrency == before - data_.carDatas.listCar[1].unlockPrice,
                 "its price is paid");
    player.Shot("07-shop-bought");

    Ui().SetUIActive(UIGameState::Home);
    player.Wait(1.0f);
    player.Click(home ? home->btnCustomize.get() : nullptr, "home's customise button");
    player.Check(player.Until([] { return Shown(UIGameState::Customize); }, 3.0f),
                 "the customise screen opens");
    player.Wait(1.2f);
    auto* customize = Registered<UICustomize>(UIGameState::Customize);
    // Names are in tab order and serve as both click labels and shot names; the loop bound of 4
    // must match their count.
    const char* names[] = {"08-colour", "09-wheels", "10-helmet", "11-suit"};
    // Without the customise screen the loop does not run at all, so no tab shots are saved.
    for (int tab = 0; tab < 4 && customize; ++tab) {
        // Tab 0 is shot as the screen opens, without a click; the others are opened through their
        // buttons.
        if (tab > 0) {
            auto& button = customize->listButtonSelectCustomize[static_cast<size_t>(tab)];
            player.Click(button ? button->btnSelectCustomize.get() : nullptr, names[tab]);
            player.Wait(1.2f);
        }
        player.Shot(names[tab]);
    }
    // A locked helmet tried on, then the screen closed: the worn one comes back.
    UICustomizeBase* helmets = customize ? customize->List(CustomizeType::Helmet) : nullptr;
    // The loop ended on the suit tab, so the helmet tab, index 2, is opened again before a helmet
    // is picked.
    if (customize) {
        player.Click(customize->listButtonSelectCustomize[2]->btnSelectCustomize.get(), "helmets");
        player.Wait(1.0f);
    }
    // Helmets are numbered from 1 and the list from 0, so listItem[2] is helmet 3, the number
    // expected after the purchase. A shorter list gives null and a failed click check.
    UISelectCustomizeBase* locked =
        helmets && helmets->listItem.size() > 2 ? helmets->listItem[2].get() : nullptr;
    player.Click(locked ? locked->m_button.get() : nullptr, "a locked helmet");
    player.Wait(0.8f);
    player.Shot("12-helmet-tried-on");
    // Helmet 1 is what a new player wears, which holds because main empties the data folder before
    // this run.
    player.Check(data_.carDatas.currentHelmetIndex == 1, "trying on wears nothing new");
    // The purchase applies to the helmet tapped just before, so no other helmet may be tapped in
    // between.
    player.Click(customize ? customize->btnBuyorNext.get() : nullptr, "the buy button");
    player.Wait(1.0f);
    player.Check(data_.carDatas.currentHelmetIndex == 3, "the bought helmet is worn");
    player.Shot("13-helmet-bought");
    // The fourth helmet is tapped but not bought. It differs from the worn one, so the check after
    // closing can tell a kept helmet 3 from a tried-on helmet 4.
    UISelectCustomizeBase* another =
        helmets && helmets->listItem.size() > 3 ? helmets->listItem[3].get() : nullptr;
    player.Click(another ? another->m_button.get() : nullptr, "another locked helmet");
    player.Wait(0.5f);
    // Going home is how the customise screen gets closed here, with the try-on still pending.
    Ui().SetUIActive(UIGameState::Home);
    player.Wait(1.2f);
    player.Shot("14-home-after-customise");
    player.Check(data_.carDatas.currentHelmetIndex == 3, "closing keeps the bought helmet worn");

    // The next race rides the bought bike in the bought helmet.
    RouteController* router = RouteController::Instance();
    // The check itself starts the race: OnRace is called for its effect, and only when there is a
    // router.
    player.Check(router && router->OnRace(EventsType::None), "a race starts");
    player.Check(player.Until([] { return Shown(UIGameState::Ingame); }, 60.0f), "in the race");
    player.Wait(14.0f);
    player.Shot("15-race-on-new-bike");
    // Taken from the live game as the last step before the window closes, so coins that changed
    // during the race are included.
    const Kept kept = KeptNow();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the game shuts down and the next process reads it.
    std::ofstream(data / "kept.json") << nlohmann::json{
        {"bike", kept.bike},
        {"coins", kept.coins},
        {"helmet", kept.helmet},
        {"speed", kept.speedLevel}}.dump();
    player.CloseWindow();
    flow.Finish();
    return player.failures();
}

// Starts the game on the folder the first run left behind and compares what it loads. It needs
// that run's saved game and kept.json, so it cannot be run first or alone.
int RunAgain(const fs::path& shots, const fs::path& data) {
    // With exceptions turned off, a missing or broken file gives a discarded value instead of
    // throwing.
    nlohmann::json expected =
        nlohmann::json::parse(std::ifstream(data / "kept.json"), nullptr, false);
    GameFlow flow(Options(data, 0));
    if (!flow.Start()) return 1;
    Player player(flow, shots, "again");
    player.Check(player.Until([] { return Shown(UIGameState::Home); }, 60.0f),
                 "a second start comes home");
    ClearHome(player);
    player.Shot("01-home");
    const Kept now = KeptNow();
    // is_object() must come first, as indexing a discarded value would throw. A missing key reads
    // as null, which equals no number, so it fails the check too.
    player.Check(expected.is_object() && expected["bike"] == now.bike, "the bought bike is kept");
    player.Check(expected.is_object() && expected["helmet"] == now.helmet, "the helmet is kept");
    player.Check(expected.is_object() && expected["speed"] == now.speedLevel,
                 "the upgrade is kept");
    player.Check(expected.is_object() && expected["coins"] == now.coins, "the balance is kept");
    player.CloseWindow();
    flow.Finish();
    return player.failures();
}

}  // namespace

// Exits with 0 when every check passed, 1 on failures, and 2 for a wrong command line or an output
// folder that cannot be made.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: garage_window_check OUTPUT-FOLDER\n");
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path data = out / "data";
    std::error_code error;
    // Last time's save and kept.json go, so that the first run begins as a new player. Only the
    // data subfolder is cleared; screenshots beside it stay until overwritten.
    fs::remove_all(data, error);
    fs::create_directories(data, error);
    if (error) {
        std::fprintf(stderr, "garage_window_check: cannot create %s\n", data.c_str());
        return 2;
    }
    int failures = 0;
    // The order matters, since RunAgain reads what RunFirst saved. Both have the same signature,
    // so one loop can call either.
    for (auto run : {RunFirst, RunAgain})
        failures += InChild([&] {
            // Set inside the child and before the run creates its GameFlow, so the game finds its
            // folder from the start and the parent process is not affected.
            engine::SetDataFolderOverride(data);
            return run(out, data);
        });
    std::printf("%s: %d failure(s)\n", failures == 0 ? "PASS" : "FAIL", failures);
    // The count is reduced to 0 or 1 because a POSIX exit status keeps only eight bits: 256
    // failures would otherwise read as success.
    return failures == 0 ? 0 : 1;
}
