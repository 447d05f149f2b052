#pragma once

#include <string>

#include "platform/scene/weak_ref.h"
#include "platform/services/consent.h"

namespace engine {

class GameObject;

// The desktop's consent platform. Whether the player's region needs consent is a setting;
// the player's answer is kept in the preferences ("ConsentChoice": "Obtained" or "Refused").
// The consent form is a dialog over the game (with a window), or the configured answer
// (headless). A reset forgets the answer, so the dialog asks again.
class DialogConsent final : public ConsentService {
public:
    struct Settings {
        bool regionNeedsConsent = false;
        bool window = true;  // false: no dialog, `headlessAnswer` instead
        bool headlessAccepts = true;
    };
    explicit DialogConsent(Settings settings);
    ~DialogConsent() override;

    ConsentStatus consentStatus() const override { return status_; }
    bool canRequestAds() const override;
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override;
    void Reset() override;
    void Update(const ConsentRequestParameters& parameters, ConsentCallback onDone) override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) override;
    void ShowPrivacyOptionsForm(ConsentCallback onDismissed) override;

    // The dialog on screen, for tests; null when there is none.
    GameObject* dialog() const { return dialog_.get(); }
    // The player's answer in the dialog on screen.
    void Answer(bool accepts);

    static constexpr const char* kChoiceKey = "ConsentChoice";

private:
    void ShowDialog(ConsentCallback onDismissed, bool privacyOptions);
    void Store(bool accepts);

    Settings settings_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    WeakRef<GameObject> dialog_;
    ConsentCallback pending_;
};

}  // namespace engine
