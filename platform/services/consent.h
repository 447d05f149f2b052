#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };
enum class PrivacyOptionsRequirementStatus { Unknown, Required, NotRequired };

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentError {
    std::string message;
};

using ConsentCallback = std::function<void(const std::optional<ConsentError>& error)>;

// The consent platform: the stored consent, its update for this player's region, and the
// consent and privacy-options forms. Callbacks may come later, on the main thread.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    virtual ConsentStatus consentStatus() const = 0;
    // Whether adverts may be requested on the strength of the stored consent.
    virtual bool canRequestAds() const = 0;
    virtual PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const = 0;

    virtual void Reset() = 0;
    virtual void Update(const ConsentRequestParameters& parameters, ConsentCallback onDone) = 0;
    virtual void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(ConsentCallback onDismissed) = 0;

    static ConsentService* Current() { return current_; }
    static void SetCurrent(ConsentService* service) { current_ = service; }

private:
    static inline ConsentService* current_ = nullptr;
};

const char* ConsentStatusName(ConsentStatus status);  // "Unknown", "NotRequired", ...

}  // namespace engine
