#pragma once

#include <memory>

namespace engine {
class DialogConsent;
class FileRemoteSettings;
class JsonLinesAnalytics;
class JsonLinesAttribution;
class Runtime;
class SimulatedAdNetwork;
class SimulatedAdOverlay;
}  // namespace engine

// The SDK services of this machine, installed as the current ones while the object lives:
// remote settings from "remote_settings.json" of the data folder, analytics and attribution
// as JSON lines in "analytics.jsonl" and "attribution.jsonl" there, the simulated advert
// network (drawn over the game in a window; closing itself headless) and the consent dialog.
class ServiceStandIns {
public:
    struct Options {
        bool window = true;
        bool regionNeedsConsent = false;
        // The consent dialog asks (in a window); otherwise `headlessAccepts` is the answer.
        bool consentDialog = true;
        bool headlessAccepts = true;
        // Seconds an advert takes to load and, headless, stays on screen; negative: the
        // network's own.
        float adWait = -1.0f;
        // Full-screen adverts in the window close by themselves (a pilot plays); headless
        // they always do.
        bool autoCloseAdverts = false;
    };
    ServiceStandIns(engine::Runtime& runtime, const Options& options);
    ~ServiceStandIns();
    ServiceStandIns(const ServiceStandIns&) = delete;
    ServiceStandIns& operator=(const ServiceStandIns&) = delete;

    engine::SimulatedAdNetwork& adverts() { return *adverts_; }

private:
    std::unique_ptr<engine::FileRemoteSettings> remoteSettings_;
    std::unique_ptr<engine::JsonLinesAnalytics> analytics_;
    std::unique_ptr<engine::JsonLinesAttribution> attribution_;
    std::unique_ptr<engine::DialogConsent> consent_;
    std::unique_ptr<engine::SimulatedAdNetwork> adverts_;
    std::unique_ptr<engine::SimulatedAdOverlay> overlay_;
};
