#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/app/shared/singleton.h"
#include "platform/loop/routine.h"
#include "platform/scene/weak_ref.h"
#include "platform/services/consent.h"
#include "platform/ui/button.h"

namespace Tolvane {

// Gathers the player's consent before any advert is requested: resets the stored consent,
// updates it for the player's region, shows the form when one is required, and runs the
// continuation only when adverts may be requested. Every step is an "ump_" analytics event.
class UMP : public Singleton<UMP> {
public:
    std::string logPrefix = "UMP ";
    bool HasUnknownError = false;  // read by nothing
    engine::DebugGeography debugGeography = engine::DebugGeography::Disabled;
    std::vector<std::string> testDeviceIds;
    engine::WeakRef<engine::Button> buttonReset;  // optional
    // Makes the continuation of the check under way; it runs once, from the gathering routine.
    std::function<engine::Routine()> OnCanRequestAd;
    bool isChecking = false;

    void Awake() override;

    // The check; the caller starts it on its own component. `onCanRequestAd` may be empty.
    static engine::Routine DOGatherConsent(std::function<engine::Routine()> onCanRequestAd);

    // The platform's answer; false without a consent platform.
    static bool CanRequestAds();
    void ResetConsentInformation();
    void ShowPrivacyOptionsForm(engine::Button* privacyButton,
                                std::function<void(const std::string&)> onComplete);

private:
    engine::Routine GatherConsent(std::function<engine::Routine()> onCanRequestAd);
    void OnUpdated(const std::optional<engine::ConsentError>& error);
    void OnFormDismissed(const std::optional<engine::ConsentError>& error);
    // "UNKNOWN", "NOTREQUIRED", ...
    static std::string StatusText();
    static std::string StatusName();
    static void Send(const std::string& event);
};

}  // namespace Tolvane
