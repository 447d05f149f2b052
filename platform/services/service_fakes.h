/*
 * Gives tests in-memory versions of the remote settings, consent, analytics and attribution
 * services. The scripted ones take their outcomes from public fields that a test sets beforehand,
 * and can hold an answer back until the test releases it. The recording ones append each call to
 * public lists for the test to inspect. Nothing here starts a thread or touches a file.
 */
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/analytics.h"
#include "platform/services/consent.h"
#include "platform/services/remote_settings.h"

namespace engine {

// Remote settings whose answers a test scripts: whether the dependencies are there, and the
// fetch result with its values, delivered when the test calls `CompleteFetch` (standing in for
// the worker thread).
class ScriptedRemoteSettings final : public RemoteSettingsService {
public:
    bool available = true;
    std::string unavailableStatus = "UnavailableOther";
    // Handed to onResult as it stands. Any status but Success leaves the active values alone.
    RemoteFetchResult result{RemoteFetchStatus::Success};
    std::map<std::string, RemoteValue> remoteValues;  // take effect on a successful fetch
    int fetchCount = 0;

    void CheckDependencies(
        std::function<void(bool available, const std::string& statusName)> onResult) override {
        if (onResult) onResult(available, available ? "Available" : unavailableStatus);
    }
    // Replaces the earlier defaults as a whole. Duplicates stay in the list, and GetValue takes
    // the first match.
    void SetDefaults(std::vector<std::pair<std::string, RemoteValue>> defaults) override {
        std::lock_guard lock(mutex_);
        defaults_.assign(defaults.begin(), defaults.end());
    }
    // There is one slot: a second fetch before CompleteFetch replaces the first callback, which
    // then never runs, though fetchCount counts both.
    void FetchAndActivate(std::function<void(const RemoteFetchResult&)> onResult) override {
        ++fetchCount;
        pending_ = std::move(onResult);
    }
    bool fetchPending() const { return static_cast<bool>(pending_); }
    void CompleteFetch() {
        auto onResult = std::move(pending_);
        // Emptied before the callback runs, so a fetch started inside onResult stays pending. The
        // explicit null is needed because a moved-from std::function has an unspecified state.
        pending_ = nullptr;
        // The lock ends with this block, so onResult may call GetValue. The copy replaces the
        // whole active set: a key absent from remoteValues falls back to its default.
        if (result.status == RemoteFetchStatus::Success) {
            std::lock_guard lock(mutex_);
            active_ = remoteValues;
        }
        if (onResult) onResult(result);
    }
    std::optional<RemoteValue> GetValue(const std::string& key) const override {
        std::lock_guard lock(mutex_);
        if (const auto found = active_.find(key); found != active_.end()) return found->second;
        for (const auto& [name, value] : defaults_)
            if (name == key) return value;
        return std::nullopt;
    }
    // Returns a copy, which the test can read without the lock.
    std::vector<std::pair<std::string, RemoteValue>> defaults() const {
        std::lock_guard lock(mutex_);
        return defaults_;
    }

private:
    // Guards defaults_ and active_ only; the scripted fields, fetchCount and pending_ are used
    // without it.
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, RemoteValue>> defaults_;
    std::map<std::string, RemoteValue> active_;
    std::function<void(const RemoteFetchResult&)> pending_;
};

// Consent a test scripts: the region's rule, the player's answer in the form, and errors.
// Answers come at once unless `deferAnswers` is set; then `Answer()` delivers them.
class ScriptedConsent final : public ConsentService {
public:
    bool regionNeedsConsent = false;
    bool playerAccepts = true;
    // When set, Update passes it on and leaves the status as it was.
    std::optional<ConsentError> updateError;
    // When set, no form is counted and the status stays.
    std::optional<ConsentError> formError;
    bool deferAnswers = false;
    int resets = 0;
    // Counts forms shown because consent was required; the privacy options form does not add to
    // it.
    int formsShown = 0;

    ConsentStatus consentStatus() const override { return status_; }
    bool canRequestAds() const override {
        // Unknown also gives false, so adverts stay off until an Update has been answered.
        return status_ == ConsentStatus::NotRequired || status_ == ConsentStatus::Obtained;
    }
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override {
        // Follows the region setting rather than status_, so it holds even before an Update.
        return regionNeedsConsent ? PrivacyOptionsRequirementStatus::Required
                                  : PrivacyOptionsRequirementStatus::NotRequired;
    }
    void Reset() override;
    void Update(const ConsentRequestParameters& parameters, ConsentCallback onDone) override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) override;
    void ShowPrivacyOptionsForm(ConsentCallback onDismissed) override;
    // Delivers the answers held back by `deferAnswers`.
    void Answer();

    // Public, so a test can start from a chosen status without running Update.
    ConsentStatus status_ = ConsentStatus::Unknown;

private:
    void Deliver(std::function<void()> answer);
    // Held in the order of the requests, which is the order Answer runs them in.
    std::vector<std::function<void()>> held_;
};

// Keeps every event it is given, for tests.
class RecordingAnalytics final : public AnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };
    std::vector<Event> events;

    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override {
        // Stores copies, which outlive the caller's arguments.
        events.push_back({name, parameters});
    }
};

class RecordingAttribution final : public AttributionService {
public:
    int adRevenueStarts = 0;
    std::vector<AdRevenueReport> reports;
    // Each entry is an event's name with its values, in call order.
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;

    void StartAdRevenue() override { ++adRevenueStarts; }
    void LogAdRevenue(const AdRevenueReport& report) override { reports.push_back(report); }
    void LogEvent(const std::string& name,
                  const std::map<std::string, std::string>& values) override {
        events.emplace_back(name, values);
    }
};

}  // namespace engine
