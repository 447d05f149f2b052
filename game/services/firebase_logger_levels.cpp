// The catalogue's level and screen events.
#include "game/services/firebase_logger.h"
#include "platform/core/format.h"

namespace Tolvane {

namespace {

using engine::AnalyticsParameter;

// Sends the integer as text, like the numbers in the advert events.
AnalyticsParameter Number(const char* name, int value) {
    return {name, std::to_string(value)};
}

// The three parameters common to the level events that go through SendLevel. LevelUp builds its
// own list.
std::vector<AnalyticsParameter> LevelParameters(int mode_id, int level_id, int car_id) {
    return {Number(FirebaseLogger::MODE_ID, mode_id), Number(FirebaseLogger::LEVEL_ID, level_id),
            Number(FirebaseLogger::CAR_ID, car_id)};
}

// Takes the list by value, so it extends its own copy and the caller can pass a temporary straight
// in.
std::vector<AnalyticsParameter> WithFailure(std::vector<AnalyticsParameter> parameters,
                                            const std::string& fail_type) {
    parameters.push_back({FirebaseLogger::FAIL_REASON, fail_type});
    return parameters;
}

// "Level_07_start": the level number in two digits, or three with `wide`.
std::string PerLevel(int level_id, const std::string& rest, bool wide = false) {
    // Level 7 gives "Level_07" plus the rest, or "Level_007" when wide. The leading zeros keep the
    // names in level order when sorted as text.
    return engine::Format(wide ? "Level_{0:000}" : "Level_{0:00}", level_id) + rest;
}

}  // namespace

// The caller builds the per-level name in advance, even for levels where it ends up unused.
void FirebaseLogger::SendLevel(const char* all, const std::string& perLevel, int level_id,
                               const std::vector<AnalyticsParameter>& parameters) {
    SendLog(all, parameters);
    // The limit is inclusive and there is no lower bound, so level 0 passes as well.
    if (level_id <= LogLevelDetail) SendLog(perLevel, parameters);
}

void FirebaseLogger::LevelUp(int level_id, int car_id) {
    // Uses the keys "level" and "character", not LEVEL_ID and CAR_ID, and sends no mode.
    SendLog("level_up", {Number("level", level_id), Number("character", car_id)});
}

void FirebaseLogger::LevelStart(int mode_id, int level_id, int car_id) {
    SendLevel(LEVEL_START, PerLevel(level_id, "_start"), level_id,
              LevelParameters(mode_id, level_id, car_id));
}

// Winning level 7 with 3 stars sends "Level_all_win", "Level_07_win" and "Level_07_03". Level 12
// with 3 stars, above the default limit of 10, sends "Level_all_win" and "Level_12_03".
void FirebaseLogger::LevelSuccess(int mode_id, int level_id, int car_id, int star, int time_play) {
    auto parameters = LevelParameters(mode_id, level_id, car_id);
    parameters.push_back(Number(STAR, star));
    parameters.push_back(Number(TIME_PLAY, time_play));
    SendLevel(LEVEL_SUCCESS, PerLevel(level_id, "_win"), level_id, parameters);
    // Bypasses SendLevel because the star event is wanted for every level, not just those up to
    // the limit.
    SendLog(PerLevel(level_id, engine::Format("_{0:00}", star)), parameters);
}

void FirebaseLogger::LevelFail(int mode_id, int level_id, int car_id,
                               const std::string& fail_type) {
    // A failure on level 4 sends "Level_all_fail" and "Level_04_failed", both with the failure
    // type as fourth parameter.
    SendLevel(LEVEL_FAIL, PerLevel(level_id, "_failed"), level_id,
              WithFailure(LevelParameters(mode_id, level_id, car_id), fail_type));
}

void FirebaseLogger::LevelFailTimeup(int mode_id, int level_id, int car_id,
                                     const std::string& fail_type) {
    // Sends the time-up names only. A caller that also calls LevelFail for the same loss counts it
    // under both totals.
    SendLevel(LEVEL_FAIL_TIMEUP, PerLevel(level_id, "_failed_timeup"), level_id,
              WithFailure(LevelParameters(mode_id, level_id, car_id), fail_type));
}

void FirebaseLogger::LevelFailCrashed(int mode_id, int level_id, int car_id,
                                      const std::string& fail_type) {
    // For level 4 the second name is "Level_04_failed_crashed".
    SendLevel(LEVEL_FAIL_CRASHED, PerLevel(level_id, "_failed_crashed"), level_id,
              WithFailure(LevelParameters(mode_id, level_id, car_id), fail_type));
}

void FirebaseLogger::LevelRestart(int mode_id, int level_id, int car_id) {
    // No failure type is attached, so a restart cannot be told apart by its cause.
    SendLevel(LEVEL_RESTART, PerLevel(level_id, "_restart"), level_id,
              LevelParameters(mode_id, level_id, car_id));
}

void FirebaseLogger::LevelRevive(int mode_id, int level_id, int car_id,
                                 const std::string& fail_type) {
    // The only per-level name with three digits: level 7 and type "timeup" give
    // "Level_007_revive_timeup". Each distinct failure type therefore creates a separate event
    // name.
    SendLevel(LEVEL_REVIVE, PerLevel(level_id, "_revive_" + fail_type, true), level_id,
              WithFailure(LevelParameters(mode_id, level_id, car_id), fail_type));
}

// These senders print no debug line, unlike the advert events; they go straight to SendLog and its
// status check.
#define MC_SCREEN_EVENT(Name, EVENT) \
    void FirebaseLogger::Name() {    \
        SendLog(EVENT, {});          \
    }

// One expansion per screen event; a new one also needs its constant and declaration in the class.
MC_SCREEN_EVENT(ScreenWinShow, SCREEN_WIN_SHOW)
MC_SCREEN_EVENT(ScreenWinX3, SCREEN_WIN_X3)
MC_SCREEN_EVENT(ScreenWinNext, SCREEN_WIN_NEXT)
MC_SCREEN_EVENT(ScreenHomeClick, SCREEN_HOME_CLICK)
MC_SCREEN_EVENT(ScreenGetCarAds, SCREEN_GET_CAR_ADS)
MC_SCREEN_EVENT(ScreenFail, SCREEN_FAIL)
MC_SCREEN_EVENT(ScreenFailResumeAds, SCREEN_FAIL_RESUMEADS)
MC_SCREEN_EVENT(ScreenFailReplay, SCREEN_FAIL_REPLAY)
MC_SCREEN_EVENT(ScreenFailHome, SCREEN_FAIL_HOME)
MC_SCREEN_EVENT(ScreenTimeup, SCREEN_TIMEUP)
MC_SCREEN_EVENT(ScreenTimeupContinueAds, SCREEN_TIMEUP_CONTINUEADS)
MC_SCREEN_EVENT(ScreenTimeupHome, SCREEN_TIMEUP_HOME)
MC_SCREEN_EVENT(ScreenTimeupReplay, SCREEN_TIMEUP_REPLAY)
#undef MC_SCREEN_EVENT

}  // namespace Tolvane
