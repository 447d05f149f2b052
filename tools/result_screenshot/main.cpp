// Shows the race result screen in the game window for a win and a loss with sample standings,
// with the end-of-race medium rectangle where the game's advert slot puts it, and saves a frame
// of the finishing order and of the reward panel for each. Under Xvfb:
//   xvfb-run -s "-screen 0 1280x720x24" result_screenshot 1280 720 out-folder
//
//   result_screenshot WIDTH HEIGHT OUTPUT-FOLDER [LANGUAGE]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "desktop/game_window.h"
#include "desktop/gl.h"
#include "desktop/gl_ui_renderer.h"
#include "game/app/data/game_data.h"
#include "game/app/data/table_loader.h"
#include "game/frontend/kit/ads_gateway.h"
#include "game/frontend/screens/main/main_ui_builder.h"
#include "game/frontend/screens/ui_complete.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/localization/localization.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/services/simulated_ad_network.h"
#include "platform/services/simulated_ad_overlay.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_library.h"
#include "platform/ui/png_image.h"
#include "platform/ui/ui_system.h"
#include "tools/shared/ui_shots.h"

namespace {

// Six rows come out in finishing order, the player at `place` and the five names given to the
// others from the front, so place has to be 1 to 6: any other value would ask for a sixth name.
// With place 5 the first four names fill rows 1 to 4, the player's time is 154.37 + 4 * 2.61 =
// 164.81 and "Sam Okafor" comes sixth.
std::vector<FakePlayerData> Standings(int place) {
    const char* names[] = {"Marco Vell", "Aiko Tan", "Lena Brandt", "Rui Costa", "Sam Okafor"};
    const char* bikes[] = {"Viper 600", "Storm R1", "Falcon GT",
                           "Blaze 450", "Nova X",   "Rogue 900"};
    std::vector<FakePlayerData> rows;
    int opponent = 0;
    for (int i = 1; i <= 6; ++i) {
        FakePlayerData row;
        row.isPlayer = i == place;
        row.name = row.isPlayer ? "You" : names[opponent++];
        // The bike belongs to the finishing position, not to the rider, so the player's bike
        // differs between the win and the loss.
        row.carName = bikes[i - 1];
        row.order = i;
        row.lapComplete = 3;
        row.topCount = row.isPlayer && place == 1 ? 2 : 0;
        row.time = 154.37f + static_cast<float>(i - 1) * 2.61f;
        rows.push_back(row);
    }
    return rows;
}

// The result screen's medium rectangle on the simulated network, at the corner its slot names.
class ResultAdvert : public AdsGateway {
public:
    explicit ResultAdvert(engine::Runtime& runtime)
        : network_(&runtime), overlay_(runtime, network_) {
        // The gateway is registered for the life of this object and the destructor clears it. A
        // copy would clear the registration when it died, so copying is deleted.
        SetCurrent(this);
    }
    ~ResultAdvert() override { SetCurrent(nullptr); }
    ResultAdvert(const ResultAdvert&) = delete;
    ResultAdvert& operator=(const ResultAdvert&) = delete;

    bool UseAdmobInterCompleted() const override { return false; }
    // The callback runs at once, so whatever waits for the interstitial to end goes on without
    // one.
    void ShowInter(const std::string&, std::function<void()> done) override {
        if (done) done();
    }
    void ShowMrec(Tolvane::MrecName, bool) override {
        // The banner is created and loaded on the first show only; HideMrec keeps it, and the
        // second race shows the same one again.
        if (!view_) {
            view_ = network_.CreateBanner(engine::AdFormat::MediumRectangle, "sim-mrec-end",
                                          engine::AdPosition::BottomLeft);
            view_->LoadAd();
        }
        view_->Show();
    }
    void HideMrec(Tolvane::MrecName) override {
        if (view_) view_->Hide();
    }

private:
    engine::SimulatedAdNetwork network_;
    // Built from network_, so it has to stay declared below it.
    engine::SimulatedAdOverlay overlay_;
    engine::BannerViewPtr view_;
};

class ResultShots {
public:
    explicit ResultShots(UiShotWindow& shots)
        : shots_(shots),
          advert_(shots.runtime()),
          data_(store_, clock_, random_, engine::PlayerPrefs::Store()) {}

    int Run() {
        data_.tableAssets = LoadTableAssets().tables;
        // _player is dereferenced right after this, so the load has to come first.
        data_.LoadData();
        data_._player->playerLevel = 5;
        data_._player->coinCurrency = 12500;
        {
            engine::BuildScope scope;
            ui_ = BuildMainUI();
        }
        engine::Canvas::ForceUpdateCanvases();
        Frames(UiShotWindow::kFrame);
        ui_.manager->StartCoroutine(ui_.manager->InitGame(nullptr, nullptr));
        Frames(1.2f);
        ui_.complete->Init(&data_, nullptr, ui_.manager);
        level_.id = 4;
        level_.reward = 500;
        level_.expReward = 10;

        Race("win", 1);
        // With the limit at third place, the fifth place of the next race counts as a loss.
        data_.remoteConfig.MinRankToWin = 3;
        Race("loss", 5);
        // Each race saves three frames, so two races make 6; a single failed save turns the exit
        // code into 1.
        return saved_ == 6 ? 0 : 1;
    }

private:
    void Race(const std::string& name, int place) {
        // The level is passed by address and the screen then runs for seconds, which is why it is
        // a member and not a local.
        ui_.manager->ShowComplete(&level_, Standings(place), 150, 5);
        Frames(4.4f);
        Save(name + "-order");
        ui_.complete->btnContinue->onClick.Invoke();
        // Short enough to catch the amounts still counting; the reward frame follows 0.55 + 2.0 =
        // 2.55 seconds after the continue press.
        Frames(0.55f);
        Save(name + "-counting");
        Frames(2.0f);
        Save(name + "-reward");
        ui_.manager->HideCurrentState();
        Frames(1.2f);
    }
    void Frames(float seconds) { shots_.Frames(seconds); }
    void Save(const std::string& name) {
        if (shots_.Save(name)) ++saved_;
    }

    UiShotWindow& shots_;
    ResultAdvert advert_;
    InMemoryRecordStore store_;
    engine::ManualClock clock_{engine::DateTime(2024, 6, 9, 10, 0, 0, engine::DateTimeKind::Utc)};
    engine::Random random_{7};
    // Constructed from store_, clock_ and random_, and members are built in the order of
    // declaration, so those three have to stay above it.
    GameData data_;
    MainUI ui_;
    LevelData level_;
    int saved_ = 0;
};

}  // namespace

// Exits with 2 for bad arguments, 1 when the window does not open or a frame is not saved, and 0
// otherwise.
int main(int argc, char** argv) {
    const auto options = ParseUiShotOptions(argc, argv, "result_screenshot", true);
    if (!options) return 2;
    UiShotWindow shots("result_screenshot", *options);
    if (!shots.open()) return 1;
    return ResultShots(shots).Run();
}
