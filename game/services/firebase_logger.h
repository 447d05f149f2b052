/*
 * Declares the game's catalogue of event and parameter names together with the static methods that
 * send them. Callers pick a method for the moment being reported, and the method chooses the name,
 * fills in the parameters and passes them to the private SendLog. Methods are static, so no
 * instance is needed, but the switches they obey live in FirebaseManager. The constants are the
 * names the analytics service receives, so editing a string starts a separate event or parameter
 * there while the old data stays under the old name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/services/analytics.h"

namespace Tolvane {

// An advert's paid event: the value in micros and its currency.
struct AdValue {
    // Whole millionths of a currency unit: 2500000 stands for 2.5.
    int64_t valueMicros = 0;
    // Passed on unchanged to both the attribution and the analytics service; no conversion takes
    // place.
    std::string currencyCode;
};

// The game's one way to report analytics events and advert revenue. Events go out only while
// analytics is initialised; a failing send is logged and dropped.
class FirebaseLogger : public engine::Component {
public:
    // A float, used for the amount in the debug line. The reported revenue is divided by a double
    // instead.
    static constexpr float microValue = 1000000.0f;
    static constexpr const char* AD_INGAME_ID = "ad_adverty_id";
    static constexpr const char* AD_INGAME_NAME = "ad_adverty_name";
    static constexpr const char* AD_INGAME_ACTIVE = "Ad_adverty_active";
    static constexpr const char* AD_INGAME_ACTIVE_FAIL = "Ad_adverty_active_fail";
    static constexpr const char* AD_INGAME_DEACTIVE = "Ad_adverty_deactive";
    static constexpr const char* AD_INGAME_VIEWED = "Ad_adverty_viewed";
    // Banner events, sent by the method of the matching name with the advert type and unit.
    static constexpr const char* AD_BANNER_CALL = "Ad_banner_call";
    static constexpr const char* AD_BANNER_READY = "Ad_banner_ready";
    static constexpr const char* AD_BANNER_CALL_FAIL = "Ad_banner_call_fail";
    // Parameter names for level and show events. Their values are integers sent as text.
    static constexpr const char* MODE_ID = "mode_id";
    static constexpr const char* LEVEL_ID = "level_id";
    static constexpr const char* CAR_ID = "car_id";
    // Added only by LevelSuccess, together with the play time.
    static constexpr const char* STAR = "star";
    static constexpr const char* TIME_PLAY = "time_play";
    // The spelling differs from the "typeAds" label of the debug lines; this one is what analytics
    // receives.
    static constexpr const char* TYPE_AD = "TypeAds";
    // Carries the error code in the call and show failure events that are given one.
    // NativeCallFail takes none.
    static constexpr const char* ERROR_CODE = "Error";
    static constexpr const char* PLACEMENT = "Placement";
    static constexpr const char* BUTTON_NAME = "name";
    static constexpr const char* ITEM_NAME = "name_item";
    static constexpr const char* BUY_TYPE = "type_buy";
    // Present in the unit events even when the logAdUnit switch withholds the unit itself.
    static constexpr const char* AD_ID = "ad_id";
    // The string says "fail_type", matching the argument of the level failure methods rather than
    // the constant's name.
    static constexpr const char* FAIL_REASON = "fail_type";
    // Not used for paid impressions, which take their currency from AdValue.
    static constexpr const char* CURRENCY = "USD";
    static constexpr const char* CLICK_BUTTON = "ClickButton";
    static constexpr const char* RETENTION = "Retention";
    static constexpr const char* BUY_ITEM = "BuyItem_Character";
    static constexpr const char* BUY_CAR = "Buy_Car_";
    static constexpr const char* IR_INIT_SUCCESS = "Init_irons_success";
    static constexpr const char* IR_INIT_FAIL = "Init_irons_failed";
    static constexpr const char* MAX_INIT_SUCCESS = "Init_max_success";
    static constexpr const char* MAX_INIT_FAIL = "Init_max_failed";
    // Sent for a paid impression when PushAdmobRev is on.
    static constexpr const char* AD_PAID = "ad_impression";
    static constexpr const char* AD_ROAS_DAILY = "Daily_Ads_Revenue";
    // Has the same parameters as AD_PAID but its own switch, PushAdmobAndroid.
    static constexpr const char* AD_PAID_ANDROID = "ad_impression_android";
    // Goes to the attribution service rather than to analytics, when PushAFCustom is on.
    static constexpr const char* AD_PAID_CUSTOM = "ad_imperssion_custom";  // spelling kept
    // Starts each debug line; the event name follows directly, so the trailing space matters.
    static constexpr const char* prefix = "===[Firebase Log] Send event: ";
    // Highest level that still gets its own per-level event, inclusive. With 10, level 10 sends
    // both "Level_all_start" and "Level_10_start", while level 11 sends only the first. It is a
    // variable, so it can be changed during a run, and that affects later events only.
    static inline int LogLevelDetail = 10;
    // For interstitials the strings do not follow the constants: ready is reported as
    // "call_available" and not-ready as "show_unavailable". Search by string when matching reports
    // to code.
    static constexpr const char* AD_INTER_CALL = "Ad_inters_call";
    static constexpr const char* AD_INTER_READY = "Ad_inters_call_available";
    static constexpr const char* AD_INTER_CALL_FAIL = "Ad_inters_call_failed";
    static constexpr const char* AD_INTER_SHOW = "Ad_inters_show_Active";
    static constexpr const char* AD_INTER_SHOW_SUCCESS = "Ad_inters_show_Success";
    static constexpr const char* AD_INTER_SHOW_FAIL = "Ad_inters_show_Failed";
    static constexpr const char* AD_INTER_SHOW_NOT_READY = "Ad_inters_show_unavailable";
    // Totals over all levels. SendLevel pairs each of them with a per-level name built from the
    // level number.
    static constexpr const char* LEVEL_START = "Level_all_start";
    static constexpr const char* LEVEL_RESTART = "Level_all_restart";
    static constexpr const char* LEVEL_FAIL = "Level_all_fail";
    // Time-up and crash failures have totals of their own and do not also count under LEVEL_FAIL.
    static constexpr const char* LEVEL_FAIL_TIMEUP = "Level_all_failed_timeup";
    static constexpr const char* LEVEL_FAIL_CRASHED = "Level_all_failed_crashed";
    static constexpr const char* LEVEL_SUCCESS = "Level_all_win";
    static constexpr const char* LEVEL_REVIVE = "Level_all_revive";
    // Native events carry the advert unit and nothing else.
    static constexpr const char* NATIVE_CALL = "Ad_native_call";
    static constexpr const char* NATIVE_READY = "Ad_native_ready";
    static constexpr const char* NATIVE_CALL_FAIL = "Ad_native_call_fail";
    static constexpr const char* NATIVE_IMPRESSION = "Ad_native_impression";
    // Of the app-open events, only the two failures carry a parameter, the error code.
    static constexpr const char* AD_OPEN_CALL = "Ad_open_call";
    static constexpr const char* AD_OPEN_READY = "Ad_open_ready";
    static constexpr const char* AD_OPEN_CALL_FAIL = "Ad_open_call_fail";
    static constexpr const char* AD_OPEN_SHOW = "Ad_open_show";
    static constexpr const char* AD_OPEN_SHOW_FAIL = "Ad_open_show_fail";
    static constexpr const char* AD_OPEN_SHOW_SUCCESS = "Ad_open_show_success";
    static constexpr const char* AD_OPEN_NOT_READY = "Ad_open_not_ready";
    // Same wording pattern as the interstitial names, with "reward" in place of "inters".
    static constexpr const char* AD_REWARD_CALL = "Ad_reward_call";
    static constexpr const char* AD_REWARD_READY = "Ad_reward_call_available";
    static constexpr const char* AD_REWARD_CALL_FAIL = "Ad_reward_call_failed";
    static constexpr const char* AD_REWARD_SHOW = "Ad_reward_show_Active";
    static constexpr const char* AD_REWARD_SHOW_SUCCESS = "Ad_reward_show_Success";
    static constexpr const char* AD_REWARD_SHOW_FAIL = "Ad_reward_show_Failed";
    static constexpr const char* AD_REWARD_SHOW_NOT_READY = "Ad_reward_show_unavailable";
    // Screen events are sent without parameters, so the name alone has to tell the screen and the
    // button.
    static constexpr const char* SCREEN_WIN_SHOW = "Screen_win_show";
    static constexpr const char* SCREEN_WIN_X3 = "Screen_win_x3";
    static constexpr const char* SCREEN_WIN_NEXT = "Screen_win_next";
    static constexpr const char* SCREEN_HOME_CLICK = "Screen_home_click";
    static constexpr const char* SCREEN_GET_CAR_ADS = "Screen_GetCarAds";
    static constexpr const char* SCREEN_FAIL = "Screen_failed";
    static constexpr const char* SCREEN_FAIL_RESUMEADS = "Screen_failed_resumeAds";
    static constexpr const char* SCREEN_FAIL_REPLAY = "Screen_failed_replay";
    static constexpr const char* SCREEN_FAIL_HOME = "Screen_failed_home";
    static constexpr const char* SCREEN_TIMEUP = "Screen_timeup";
    static constexpr const char* SCREEN_TIMEUP_CONTINUEADS = "Screen_timeup_continueAds";
    static constexpr const char* SCREEN_TIMEUP_HOME = "Screen_timeup_home";
    static constexpr const char* SCREEN_TIMEUP_REPLAY = "Screen_timeup_replay";

    // The manager's switches; false without a manager.
    static bool LogDebug();
    // Decides whether advert events carry the real unit; the debug lines show it regardless.
    static bool LogAdUnit();

    // Marks the object to survive scene loads.
    void Awake() override;

    // For each advert kind, Call, Ready and CallFail report the loading stage and identify the
    // advert by unit.
    static void BannerCall(const std::string& typeAds, const std::string& adUnit);
    static void BannerReady(const std::string& typeAds, const std::string& adUnit);
    // The error code comes before the unit. Both are strings, so the compiler will not notice them
    // swapped.
    static void BannerCallFail(const std::string& typeAds, const std::string& errorCode,
                               const std::string& adUnit);
    static void InterCall(const std::string& typeAds, const std::string& adUnit);
    static void InterReady(const std::string& typeAds, const std::string& adUnit);
    static void InterCallFail(const std::string& typeAds, const std::string& errorCode,
                              const std::string& adUnit);
    // The show stage is identified by placement, level and mode instead of the unit. Level comes
    // before mode here, while the level events below take mode first.
    static void InterShow(const std::string& typeAds, const std::string& place, int level_id,
                          int mode_id);
    static void InterShowNotReady(const std::string& typeAds, const std::string& place,
                                  int level_id, int mode_id);
    static void InterShowSuccess(const std::string& typeAds, const std::string& place, int level_id,
                                 int mode_id);
    // The error code reaches the event but not the debug line.
    static void InterShowFail(const std::string& typeAds, const std::string& place, int level_id,
                              int mode_id, const std::string& errorCode);
    static void RewardCall(const std::string& typeAds, const std::string& adUnit);
    static void RewardReady(const std::string& typeAds, const std::string& adUnit);
    static void RewardCallFail(const std::string& typeAds, const std::string& errorCode,
                               const std::string& adUnit);
    static void RewardShow(const std::string& typeAds, const std::string& place, int level_id,
                           int mode_id);
    static void RewardShowNotReady(const std::string& typeAds, const std::string& place,
                                   int level_id, int mode_id);
    static void RewardShowSuccess(const std::string& typeAds, const std::string& place,
                                  int level_id, int mode_id);
    // The error code appears in both the event and the debug line.
    static void RewardShowFail(const std::string& typeAds, const std::string& place, int level_id,
                               int mode_id, const std::string& errorCode);
    // Native methods have no advert type argument.
    static void NativeCall(const std::string& adUnit);
    static void NativeReady(const std::string& adUnit);
    static void NativeCallFail(const std::string& adUnit);
    static void NativeImpression(const std::string& adUnit);
    static void OpenadsCall();
    static void OpenadsReady();
    static void OpenadsShow();
    static void OpenadsNotReady();
    static void OpenadsShowSuccess();
    // Reports a failed load, under AD_OPEN_CALL_FAIL; a failed display belongs to OpenadsShowFail.
    static void OpenadsFail(const std::string& errorCode);
    static void OpenadsShowFail(const std::string& errorCode);
    // Sends an event under a name chosen by the caller, with one number. FirebaseManager uses it
    // to report how long the remote settings took.
    static void RegularEvent(const std::string& name, int time);

    // Level and screen events, kept as entry points: no part of the game sends them yet. The
    // per-level event goes with the "Level_all_" one for levels up to `LogLevelDetail`; a win
    // also sends the level with its stars, for every level.
    static void LevelUp(int level_id, int car_id);
    // Mode, level and car are all plain integers, so a wrong order compiles and only shows up in
    // the reports.
    static void LevelStart(int mode_id, int level_id, int car_id);
    // Sends up to three events: the total, the per-level win and the level with its stars.
    static void LevelSuccess(int mode_id, int level_id, int car_id, int star, int time_play);
    static void LevelFail(int mode_id, int level_id, int car_id, const std::string& fail_type);
    static void LevelFailTimeup(int mode_id, int level_id, int car_id,
                                const std::string& fail_type);
    static void LevelFailCrashed(int mode_id, int level_id, int car_id,
                                 const std::string& fail_type);
    static void LevelRestart(int mode_id, int level_id, int car_id);
    // The failure type becomes part of the per-level event's name as well as a parameter.
    static void LevelRevive(int mode_id, int level_id, int car_id, const std::string& fail_type);
    static void ScreenWinShow();
    static void ScreenWinX3();
    static void ScreenWinNext();
    static void ScreenHomeClick();
    static void ScreenGetCarAds();
    static void ScreenFail();
    static void ScreenFailResumeAds();
    static void ScreenFailReplay();
    static void ScreenFailHome();
    static void ScreenTimeup();
    static void ScreenTimeupContinueAds();
    static void ScreenTimeupHome();
    static void ScreenTimeupReplay();
    // Call once per paid impression: nothing here filters out repeats, so a second call reports
    // the revenue again.
    static void OnImpressAds(const AdValue& adValue, const std::string& adType);

private:
    // Private, so other classes have to go through a named method or RegularEvent.
    static void SendLog(const std::string& logName,
                        const std::vector<engine::AnalyticsParameter>& parameters);
    // Sends `all` and, for a level up to `LogLevelDetail`, `perLevel` with the same parameters.
    static void SendLevel(const char* all, const std::string& perLevel, int level_id,
                          const std::vector<engine::AnalyticsParameter>& parameters);
};

}  // namespace Tolvane
