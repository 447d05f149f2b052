/*
 * Turns advert callbacks into analytics events and passes paid impressions on as revenue. A
 * typical sender first prints a debug line when the manager's switch is on, then builds the
 * parameter list and hands both name and list to SendLog. SendLog is the single gate to the
 * analytics service and drops whatever arrives before FirebaseManager has set AnalyticStatus to
 * Initialized. Families of near-identical senders are generated by macros, so a change to one
 * macro changes each method it expands to. OnImpressAds also reports straight to the attribution
 * service, outside that gate.
 */
#include "game/services/firebase_logger.h"

#include <exception>
#include <utility>

#include "game/services/firebase_manager.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Tolvane {

namespace {

using engine::AnalyticsParameter;
using Labels = std::vector<std::pair<const char*, std::string>>;

// "===[Firebase Log] Send event: <name>, Parameter (<label>: <value>, ...)", with the debug
// switch only.
void DebugLine(const std::string& name, const Labels& labels, const char* opening = "") {
    // Leaves before any text is joined, so with the switch off the cost is only the labels the
    // caller has built.
    if (!FirebaseLogger::LogDebug()) return;
    std::string line = std::string(FirebaseLogger::prefix) + name + ", Parameter (" + opening;
    // The separator goes before each label but the first. BannerCall("b", "u1") ends its line with
    // "Ad_banner_call, Parameter (typeAds: b, adUnit: u1)".
    for (size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) line += ", ";
        line += labels[i].first;
        line += ": ";
        line += labels[i].second;
    }
    engine::Log::Info(line + ")");
}

// Yields the unit's id only while the logAdUnit switch is on. Callers add the ad_id parameter
// either way, so an event keeps the same set of parameters whatever the switch says.
std::string AdId(const std::string& adUnit) {
    return FirebaseLogger::LogAdUnit() ? adUnit : "";
}

// Takes the value by copy and moves it into the parameter, so temporaries such as the result of
// std::to_string are not copied again here.
AnalyticsParameter Text(const char* name, std::string value) {
    return {name, std::move(value)};
}

// Shared debug line of the call and ready events. It prints the unit as passed in; the logAdUnit
// switch governs only the event's parameter.
void UnitEvent(const char* event, const std::string& typeAds, const std::string& adUnit) {
    DebugLine(event, {{"typeAds", typeAds}, {"adUnit", adUnit}});
}

}  // namespace

// Looks the manager up on each call, so flipping the switch during a run takes effect from the
// next event.
bool FirebaseLogger::LogDebug() {
    const FirebaseManager* manager = FirebaseManager::Instance();
    return manager && manager->logDebug;
}

bool FirebaseLogger::LogAdUnit() {
    const FirebaseManager* manager = FirebaseManager::Instance();
    return manager && manager->logAdUnit;
}

// Keeps the component's object across scene changes. The senders are static and do not need an
// instance to work.
void FirebaseLogger::Awake() {
    engine::Object::DontDestroyOnLoad(&gameObject());
}

// Last step of the analytics senders here and in the level and screen events.
void FirebaseLogger::SendLog(const std::string& logName,
                             const std::vector<AnalyticsParameter>& parameters) {
    const std::vector<AnalyticsParameter> list(parameters.begin(), parameters.end());
    // Events that come too early are dropped, not queued for later. The senders print their debug
    // line before this check, so a printed line does not prove that the event went out.
    if (FirebaseManager::AnalyticStatus != FirebaseStatus::Initialized) return;
    // A std::exception from the service ends here as a log entry, so reporting an event does not
    // interrupt the gameplay or advert code that called it.
    try {
        if (engine::AnalyticsService* analytics = engine::AnalyticsService::Current())
            analytics->LogEvent(logName, list);
    } catch (const std::exception& failure) {
        engine::Log::Exception(failure);
    }
}

// Defines three methods per advert kind. The mixed-case arguments are method names and the
// upper-case ones are event constants, which resolve without a qualifier because they are used
// inside member functions. CallFail writes its own debug line because it has an error code to
// show.
#define MC_UNIT_LOAD_EVENTS(Call, Ready, CallFail, CALL, READY, CALL_FAIL)                         \
    void FirebaseLogger::Call(const std::string& typeAds, const std::string& adUnit) {             \
        UnitEvent(CALL, typeAds, adUnit);                                                          \
        SendLog(CALL, {Text(TYPE_AD, typeAds), Text(AD_ID, AdId(adUnit))});                        \
    }                                                                                              \
    void FirebaseLogger::Ready(const std::string& typeAds, const std::string& adUnit) {            \
        UnitEvent(READY, typeAds, adUnit);                                                         \
        SendLog(READY, {Text(TYPE_AD, typeAds), Text(AD_ID, AdId(adUnit))});                       \
    }                                                                                              \
    void FirebaseLogger::CallFail(const std::string& typeAds, const std::string& errorCode,        \
                                  const std::string& adUnit) {                                     \
        DebugLine(CALL_FAIL,                                                                       \
                  {{"typeAds", typeAds}, {"errorCode", errorCode}, {"adUnit", adUnit}});           \
        SendLog(CALL_FAIL,                                                                         \
                {Text(TYPE_AD, typeAds), Text(ERROR_CODE, errorCode), Text(AD_ID, AdId(adUnit))}); \
    }

// The first expansion defines BannerCall, BannerReady and BannerCallFail. The names must match the
// declarations in the class, or the build fails.
MC_UNIT_LOAD_EVENTS(BannerCall, BannerReady, BannerCallFail, AD_BANNER_CALL, AD_BANNER_READY,
                    AD_BANNER_CALL_FAIL)
MC_UNIT_LOAD_EVENTS(InterCall, InterReady, InterCallFail, AD_INTER_CALL, AD_INTER_READY,
                    AD_INTER_CALL_FAIL)
MC_UNIT_LOAD_EVENTS(RewardCall, RewardReady, RewardCallFail, AD_REWARD_CALL, AD_REWARD_READY,
                    AD_REWARD_CALL_FAIL)
#undef MC_UNIT_LOAD_EVENTS

namespace {

// Labels for the debug line only. They differ from the names sent to analytics: "place" here is
// "Placement" in the event.
Labels ShowLabels(const std::string& typeAds, const std::string& place, int level_id, int mode_id) {
    return {{"typeAds", typeAds},
            {"place", place},
            {"level_id", std::to_string(level_id)},
            {"mode_id", std::to_string(mode_id)}};
}

// Level and mode go out as text, so level 7 is sent as "7". The failure senders append to this
// list, which is why it is returned by value.
std::vector<AnalyticsParameter> ShowParameters(const std::string& typeAds, const std::string& place,
                                               int level_id, int mode_id) {
    return {Text(FirebaseLogger::TYPE_AD, typeAds), Text(FirebaseLogger::PLACEMENT, place),
            Text(FirebaseLogger::LEVEL_ID, std::to_string(level_id)),
            Text(FirebaseLogger::MODE_ID, std::to_string(mode_id))};
}

}  // namespace

// Defines one show-stage sender with four fixed parameters. The failure stages carry an error code
// as well and are written out by hand below.
#define MC_SHOW_EVENT(Name, EVENT)                                                                \
    void FirebaseLogger::Name(const std::string& typeAds, const std::string& place, int level_id, \
                              int mode_id) {                                                      \
        DebugLine(EVENT, ShowLabels(typeAds, place, level_id, mode_id));                          \
        SendLog(EVENT, ShowParameters(typeAds, place, level_id, mode_id));                        \
    }

MC_SHOW_EVENT(InterShow, AD_INTER_SHOW)
MC_SHOW_EVENT(InterShowNotReady, AD_INTER_SHOW_NOT_READY)
MC_SHOW_EVENT(InterShowSuccess, AD_INTER_SHOW_SUCCESS)
MC_SHOW_EVENT(RewardShow, AD_REWARD_SHOW)
MC_SHOW_EVENT(RewardShowNotReady, AD_REWARD_SHOW_NOT_READY)
MC_SHOW_EVENT(RewardShowSuccess, AD_REWARD_SHOW_SUCCESS)
#undef MC_SHOW_EVENT

void FirebaseLogger::InterShowFail(const std::string& typeAds, const std::string& place,
                                   int level_id, int mode_id, const std::string& errorCode) {
    // The interstitial's line leaves the error code out; the event carries it.
    DebugLine(AD_INTER_SHOW_FAIL, ShowLabels(typeAds, place, level_id, mode_id));
    // The common four parameters come first and the error code is added as the fifth.
    auto parameters = ShowParameters(typeAds, place, level_id, mode_id);
    parameters.push_back(Text(ERROR_CODE, errorCode));
    SendLog(AD_INTER_SHOW_FAIL, parameters);
}

void FirebaseLogger::RewardShowFail(const std::string& typeAds, const std::string& place,
                                    int level_id, int mode_id, const std::string& errorCode) {
    // Unlike the interstitial's version, the debug line here shows the error code too.
    Labels labels = ShowLabels(typeAds, place, level_id, mode_id);
    labels.emplace_back("errorCode", errorCode);
    DebugLine(AD_REWARD_SHOW_FAIL, labels);
    auto parameters = ShowParameters(typeAds, place, level_id, mode_id);
    parameters.push_back(Text(ERROR_CODE, errorCode));
    SendLog(AD_REWARD_SHOW_FAIL, parameters);
}

// Native adverts are reported by unit alone, without type, placement or level.
#define MC_NATIVE_EVENT(Name, EVENT)                       \
    void FirebaseLogger::Name(const std::string& adUnit) { \
        DebugLine(EVENT, {{"adUnit", adUnit}});            \
        SendLog(EVENT, {Text(AD_ID, AdId(adUnit))});       \
    }

MC_NATIVE_EVENT(NativeCall, NATIVE_CALL)
MC_NATIVE_EVENT(NativeReady, NATIVE_READY)
MC_NATIVE_EVENT(NativeCallFail, NATIVE_CALL_FAIL)
MC_NATIVE_EVENT(NativeImpression, NATIVE_IMPRESSION)
#undef MC_NATIVE_EVENT

#define MC_OPEN_EVENT(Name, EVENT) \
    void FirebaseLogger::Name() {  \
        DebugLine(EVENT, {});      \
        SendLog(EVENT, {});        \
    }

MC_OPEN_EVENT(OpenadsCall, AD_OPEN_CALL)
MC_OPEN_EVENT(OpenadsReady, AD_OPEN_READY)
MC_OPEN_EVENT(OpenadsShow, AD_OPEN_SHOW)
MC_OPEN_EVENT(OpenadsNotReady, AD_OPEN_NOT_READY)
MC_OPEN_EVENT(OpenadsShowSuccess, AD_OPEN_SHOW_SUCCESS)
#undef MC_OPEN_EVENT

void FirebaseLogger::OpenadsFail(const std::string& errorCode) {
    // The extra opening space gives "Parameter ( errorCode: 3)" for code "3", where
    // OpenadsShowFail prints "Parameter (errorCode: 3)".
    DebugLine(AD_OPEN_CALL_FAIL, {{"errorCode", errorCode}}, " ");
    SendLog(AD_OPEN_CALL_FAIL, {Text(ERROR_CODE, errorCode)});
}

void FirebaseLogger::OpenadsShowFail(const std::string& errorCode) {
    DebugLine(AD_OPEN_SHOW_FAIL, {{"errorCode", errorCode}});
    SendLog(AD_OPEN_SHOW_FAIL, {Text(ERROR_CODE, errorCode)});
}

// The debug line shows the name only; the time is sent as text under "time_wait".
void FirebaseLogger::RegularEvent(const std::string& name, int time) {
    DebugLine(name, {});
    SendLog(name, {Text("time_wait", std::to_string(time))});
}

void FirebaseLogger::OnImpressAds(const AdValue& adValue, const std::string& adType) {
    // Micros are millionths of a currency unit, so 1250000 becomes 1.25. The division is done in
    // double, and this is the figure that gets reported.
    const double revenue = static_cast<double>(adValue.valueMicros) / 1000000.0;
    if (LogDebug()) {
        // Single precision serves the debug line only.
        const float shown = static_cast<float>(adValue.valueMicros) / microValue;
        engine::Log::Info(engine::Format(std::string(prefix) + "Admob ad paid {0} {1}.", shown,
                                         std::string_view(adValue.currencyCode)));
    }
    // This path does not look at AnalyticStatus, so revenue can reach the attribution service
    // while analytics is still starting.
    engine::AttributionService* attribution = engine::AttributionService::Current();
    if (attribution) {
        attribution->LogAdRevenue(
            {"admob", "GoogleAdMob", revenue, adValue.currencyCode, {{"ad_type", adType}}});
        const FirebaseManager* manager = FirebaseManager::Instance();
        // The custom event is an addition to the revenue report above, not a replacement, and
        // carries the amount as text without the currency.
        if (manager && manager->PushAFCustom)
            attribution->LogEvent(AD_PAID_CUSTOM, {{"af_revenue", engine::ToString(revenue)}});
    }
    // Here the amount is passed as a double, unlike the numbers in the other events, which are
    // turned into text first.
    const std::vector<AnalyticsParameter> parameters = {{"currency", adValue.currencyCode},
                                                        {"value", revenue}};
    const FirebaseManager* manager = FirebaseManager::Instance();
    // The two switches are independent. With both on, one impression sends two events with the
    // same parameters under different names; with both off, or without a manager, it sends
    // neither.
    if (manager && manager->PushAdmobRev) SendLog(AD_PAID, parameters);
    if (manager && manager->PushAdmobAndroid) SendLog(AD_PAID_ANDROID, parameters);
}

}  // namespace Tolvane
