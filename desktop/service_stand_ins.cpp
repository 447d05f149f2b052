/*
 * Creates the local service objects, fits the simulated adverts to the options and then hands raw
 * pointers to five of them to the engine's SetCurrent calls. The members keep ownership, so the
 * destructor withdraws the pointers first.
 */
#include "desktop/service_stand_ins.h"

#include "platform/services/dialog_consent.h"
#include "platform/services/file_remote_settings.h"
#include "platform/services/json_lines_services.h"
#include "platform/services/simulated_ad_network.h"
#include "platform/services/simulated_ad_overlay.h"
#include "platform/storage/data_folder.h"

ServiceStandIns::ServiceStandIns(engine::Runtime& runtime, const Options& options) {
    const auto folder = engine::DataFolder();
    remoteSettings_ = std::make_unique<engine::FileRemoteSettings>(folder / "remote_settings.json");
    analytics_ = std::make_unique<engine::JsonLinesAnalytics>(folder / "analytics.jsonl");
    attribution_ = std::make_unique<engine::JsonLinesAttribution>(folder / "attribution.jsonl");
    // Without a window the dialog flag is false whatever `consentDialog` says.
    consent_ = std::make_unique<engine::DialogConsent>(engine::DialogConsent::Settings{
        options.regionNeedsConsent, options.window && options.consentDialog,
        options.headlessAccepts});
    adverts_ = std::make_unique<engine::SimulatedAdNetwork>(&runtime);
    // The overlay refers to the network, so it is created after it; declared last, it is also
    // destroyed first.
    if (options.window) overlay_ = std::make_unique<engine::SimulatedAdOverlay>(runtime, *adverts_);
    if (!options.window || options.autoCloseAdverts)
        adverts_->autoCloseSeconds = options.window ? 1.5f : 0.5f;  // nobody to close them
    // Zero counts as given. This must follow the block above, since headless it replaces the 0.5:
    // an adWait of 2 means 2 s to load and 2 s on screen.
    if (options.adWait >= 0.0f) {
        adverts_->defaultScript.latencySeconds = options.adWait;
        if (!options.window) adverts_->autoCloseSeconds = options.adWait;
    }
    engine::RemoteSettingsService::SetCurrent(remoteSettings_.get());
    engine::AnalyticsService::SetCurrent(analytics_.get());
    engine::AttributionService::SetCurrent(attribution_.get());
    engine::ConsentService::SetCurrent(consent_.get());
    engine::AdvertService::SetCurrent(adverts_.get());
}

ServiceStandIns::~ServiceStandIns() {
    // The members are freed after this body, so the pointers must be gone by then.
    engine::AdvertService::SetCurrent(nullptr);
    engine::ConsentService::SetCurrent(nullptr);
    engine::AttributionService::SetCurrent(nullptr);
    engine::AnalyticsService::SetCurrent(nullptr);
    engine::RemoteSettingsService::SetCurrent(nullptr);
}
