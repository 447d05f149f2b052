#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/frontend/kit/ad_types.h"
#include "platform/core/date_time.h"
#include "platform/services/adverts.h"

namespace Tolvane {

class AdsController;

// One medium-rectangle slot: a waterfall of unit ids; a loaded banner that has not been shown
// stays good for `timeExpire` seconds.
class MrecBanner : public std::enable_shared_from_this<MrecBanner> {
public:
    MrecName mrecName = MrecName::None;
    bool ForceLoadOnCall = false;
    RectanglePosition mrec_pos = RectanglePosition::BottomLeft;
    std::pair<int, int> mrec_offset{0, 0};
    std::vector<std::string> mrec_android;
    std::vector<std::string> mrec_ios;  // kept for the other platform, never read here
    float timeExpire = 90.0f;
    bool cappingFail = false;
    float cappingTime = 30.0f;
    int failCount = 0;
    std::string logPrefix = "[AdsController] ";
    bool showMrec = false;
    engine::BannerViewPtr mrecBanner;
    int mrecRetry = 0;
    bool isDisplayed = false;
    bool isAvailable = false;
    bool isLoading = false;
    engine::DateTime timeLoad = engine::DateTime::MinValue();

    std::string Mrec_name() const { return NameOf(mrecName); }
    bool IsReady() const { return mrecBanner != nullptr; }
    // The larger of width over height and height over width.
    static float ScreenRatio();

    void ShowMrecBanner(bool reload, RectanglePosition showPos);
    void HideMrecBanner();
    void LoadMrecBanner(bool reset);

    AdsController* controller = nullptr;  // set when the controller starts

private:
    void SetBannerPos(engine::BannerView* view, RectanglePosition position,
                      std::pair<int, int> offset) const;
    void Log(const std::string& rest) const;
};

}  // namespace Tolvane
