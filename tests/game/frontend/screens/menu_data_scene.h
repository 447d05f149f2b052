#pragma once

#include <string>
#include <vector>

#include "game/app/data/car_data.h"
#include "game/frontend/kit/ads_gateway.h"
#include "game/frontend/kit/route_flow_link.h"
#include "tests/game/app/data/game_data_fixture.h"
#include "tests/game/frontend/screens/frontend_scene.h"

namespace frontend_testing {

// Records the routes the menus take.
class FakeRouter : public RouteFlowLink {
public:
    FakeRouter() { SetCurrent(this); }
    ~FakeRouter() override { SetCurrent(nullptr); }
    FakeRouter(const FakeRouter&) = delete;
    FakeRouter& operator=(const FakeRouter&) = delete;

    bool gameLoaded() const override { return true; }
    bool isOnRace() const override { return false; }
    bool OnRace(EventsType typeEvent) override {
        if (!acceptRaces) return false;
        races.push_back(typeEvent);
        return true;
    }
    void OnRestartGame() override { ++restarts; }
    void OnBuyCar(const CarData& carmodel) override { boughtBikes.push_back(carmodel.id); }

    bool acceptRaces = true;  // false: every race is refused, as offline
    std::vector<EventsType> races;
    int restarts = 0;
    std::vector<int> boughtBikes;
};

// Records advert requests; the test pays rewards through `rewards`.
class FakeAds : public AdsGateway {
public:
    FakeAds() { SetCurrent(this); }
    ~FakeAds() override { SetCurrent(nullptr); }
    FakeAds(const FakeAds&) = delete;
    FakeAds& operator=(const FakeAds&) = delete;

    bool UseAdmobInterCompleted() const override { return false; }
    void ShowInter(const std::string&, std::function<void()> done) override {
        if (done) done();
    }
    void ShowReward(Tolvane::ADTYPE type, std::function<void()>) override {
        requested.push_back(type);
    }
    void HideMrec(Tolvane::MrecName name) override { hiddenMrecs.push_back(name); }
    engine::Event<Tolvane::ADTYPE>* RewardCompleted() override { return &rewards; }

    engine::Event<Tolvane::ADTYPE> rewards;
    std::vector<Tolvane::ADTYPE> requested;
    std::vector<Tolvane::MrecName> hiddenMrecs;
};

// The main UI after start-up over a started game of the authored tables, with a fake router
// and advert controller.
class MenuDataScene : public GameDataTest {
protected:
    MenuDataScene() {
        data_->LoadData();
        scene.StartUp();
    }

    FakeAds ads;
    FakeRouter router;
    FrontendScene scene{false};
};

}  // namespace frontend_testing
