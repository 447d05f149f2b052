#pragma once

#include <cstdint>

#include "game/app/data/nullable_string.h"

// Remotely tuned settings with their built-in defaults; also saved inside the player record.
// Members keep the names of their remote keys.
struct RemoteConfig {
    float UpgradeScaleValue = 0.025f;
    float DecreaseSpeed = -20.0f;
    int32_t MinRankToWin = 6;
    bool ShowInterComplete = false;
    float BonusRate = 0.0f;
    float LevelToShowRate = 3.0f;
    int32_t LogLevelDetail = 10;
    float TimeWaitInter = 3.0f;
    float TimeWaitReward = 5.0f;
    NullableString Version = "1.0";
    bool ShowUMP = false;
    bool MoreGame = false;
    int32_t ShowRemoveAds = 50;
    bool ShowInter = true;
    bool UseAdmobInter = true;
    bool UseAdmobReward = true;
    bool UseAdmobBanner = true;
    bool UseAdmobMrec = true;
    bool UseAdmobInterSplash = true;
    bool UseOpenAd = true;
    float TimeLoadBanner = 30.0f;
    float TimeLoadNative = 15.0f;
    float BannerSizeScale = 1.0f;
    int32_t BannerSize = 240;
    bool DecreaseNativeBanner = false;
    float TimeLoadInter = 6.0f;
    bool InterStartLevel = false;
    int32_t InterStartFromLevel = 100;
    float DurationBetweenAds = 0.0f;
    float TimeFirstInter = 1.0f;
    int32_t InterCompletedFromLevel = 1;
    int32_t InterCrash = 0;
    float TimeLoadOpenAds = 5.0f;
    float TimeAutoCloseAge = 10.0f;
    float TimeShowCloseAge = 0.5f;

    bool operator==(const RemoteConfig&) const = default;
};
