/*
 * Starts advert-revenue tracking through the attribution service from a coroutine, with a static
 * flag letting the start step run once however many components wake.
 */
#include "game/services/att_helper.h"

#include "platform/core/log.h"
#include "platform/services/analytics.h"

void ATTHelper::Awake() {
    if (checkOnAwake) StartCoroutine(DOCheckATT());
}

engine::Routine ATTHelper::DOCheckATT() {
    if (!isAppsFlyerAdRevenueStarted) {
        if (engine::AttributionService* attribution = engine::AttributionService::Current())
            attribution->StartAdRevenue();
        engine::Log::Info("[ATTHelper] AppsFlyerAdRevenue Start");
        // Being static, the flag also covers direct calls to DOCheckATT, which then only wait 0.1
        // seconds.
        isAppsFlyerAdRevenueStarted = true;
    }
    co_await engine::WaitForSeconds(0.1f);
}
