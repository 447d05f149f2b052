/*
 * Ranks the racers during the race and turns their state into result rows at the end. SortOrder
 * runs in each race step and leaves its result in sortedList and in the fake players' ranks.
 * OnComplete later walks sortedList to build the rows and hands them to the route controller with
 * the player's rank. It runs its work once, guarded by isComplete, and can be called from inside a
 * race step, so SortOrder may still run after it.
 */
#include <exception>
#include <memory>

#include "game/bike/tressik.h"
#include "game/frontend/kit/ads_gateway.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/game_controller.h"
#include "game/race/core/race_sounds.h"
#include "game/race/core/route_controller_link.h"
#include "game/race/core/ui_fake_player.h"
#include "game/race/drivers/kart_input.h"
#include "game/race/rules/race_ranking.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace {

// A racer without a bike or input keeps the RacerStanding defaults for those fields, so it still
// takes a place in the order.
RacerStanding StandingOf(const CarPropManager& racer) {
    RacerStanding s;
    if (const Tressik* bike = racer.m_controller.get()) {
        s.finished = bike->finish;
        s.waypointOrder = bike->waypointOrder;
        s.distantWaypoint = bike->distantWaypoint;
    }
    if (const Ferrowin::KartInput* input = racer.m_input.get()) s.lapCount = input->lapCount;
    return s;
}

}  // namespace

void GameController::SortOrder() {
    rankRacers_.clear();
    rankStandings_.clear();
    // rankRacers_ and rankStandings_ stay parallel, and empty entries are skipped in both. The
    // indices in rankOrder_ therefore point into these two lists, not into lstRacer: an order of
    // 2, 0, 1 puts the third racer kept here in first place.
    for (const auto& racer : lstRacer) {
        if (!racer) continue;
        rankRacers_.push_back(racer.get());
        rankStandings_.push_back(StandingOf(*racer));
    }
    RaceRanking::Order(rankStandings_, rankOrder_);
    // Most steps leave the order as it was.
    bool unchanged = sortedList.size() == rankOrder_.size();
    for (size_t i = 0; unchanged && i < rankOrder_.size(); ++i)
        unchanged = sortedList[i].get() == rankRacers_[static_cast<size_t>(rankOrder_[i])];
    if (!unchanged) {
        sortedList.clear();
        for (int index : rankOrder_)
            sortedList.emplace_back(rankRacers_[static_cast<size_t>(index)]);
    }
    for (size_t i = 0; i < sortedList.size(); ++i) {
        try {
            CarPropManager* racer = sortedList[i].get();
            const Tressik* bike = racer->m_controller.get();
            // A finished racer keeps the rank it already had, even if its position in sortedList
            // changes. The others get their index plus one.
            if (bike && bike->finish) continue;
            if (racer->fakePlayer) racer->fakePlayer->SetRank(static_cast<int>(i) + 1);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[GameController] ranking: ") + e.what());
        }
    }
    if (uiGameplay && player && player->fakePlayer)
        uiGameplay->SetRankText(player->fakePlayer->rank());
}

void GameController::CheckTopLap() {
    const Ferrowin::KartInput* input = player ? player->m_input.get() : nullptr;
    if (!input) return;
    const int laps = input->lapCount;
    bool led = true;
    // A tie costs the lead: with the player on lap 2, one opponent also on lap 2 clears it, while
    // opponents still on lap 1 do not.
    for (const auto& racer : aIControllers)
        if (racer && racer->m_input && racer->m_input->lapCount >= laps) led = false;
    // The local laps is the player's count, the member lapCount the race's. In a race of 3, counts
    // up to 3 are shown and 3 is flagged as the last lap; a count of 4 leaves the display alone.
    if (laps <= lapCount && uiGameplay) {
        uiGameplay->SetLapText(laps);
        uiGameplay->ShowInforLap(laps == lapCount);
    }
    if (led && player->fakePlayer && player->fakePlayer->fakePlayerData)
        player->fakePlayer->fakePlayerData->topCount += 1;
}

void GameController::OnComplete() {
    if (isComplete) return;
    // The result screen's medium rectangle loads while the finish plays out.
    if (AdsGateway* ads = AdsGateway::Current()) ads->LoadMrec(Tolvane::MrecName::Mrec_End_Level);
    RaceSounds::Complete();
    SetIsRace(false);
    isComplete = true;
    SetIsBoosting(false);
    if (RaceCamera* camera = cameraController.get()) {
        camera->SetNitroEffect(false);
    }
    SetCurrentBoostAmount(0.0f);
    if (player && player->fakePlayer) player->fakePlayer->OnComplete();

    if (routeController) {
        const bool eventRace = routeController->raceType() != EventsType::None;
        std::vector<std::shared_ptr<FakePlayerData>> live;
        for (const auto& racer : sortedList) {
            if (!racer || !racer->fakePlayer || !racer->fakePlayer->fakePlayerData) continue;
            FakePlayerData& row = *racer->fakePlayer->fakePlayerData;
            const Ferrowin::KartInput* input = racer->m_input.get();
            if (eventRace) {
                // Marking the bikes finished freezes their ranks, since the SortOrder that still
                // follows in this race step skips finished bikes.
                if (Tressik* bike = racer->m_controller.get()) bike->finish = true;
                if (input) row.distance = input->totalDistance;
            }
            // The count includes the lap in progress, so a count of 4 is stored as 3 completed
            // laps.
            if (input) row.lapComplete = input->lapCount - 1;
            live.push_back(racer->fakePlayer->fakePlayerData);
        }
        std::vector<FakePlayerData> rows;
        for (const auto& row : live) rows.push_back(*row);
        if (eventRace) {
            RaceRanking::OrderByDistance(rows);
        } else {
            // The player's own time is the base for the fill-in times; the race clock stands in
            // when there is no player data.
            const float x = player && player->fakePlayer && player->fakePlayer->fakePlayerData
                                ? player->fakePlayer->fakePlayerData->time
                                : raceTime;
            RaceRanking::AssignFillInTimes(rows, x, engine::GlobalRandom());
            // Times go back to the shared data by index, so this must come before OrderByTime,
            // while rows still has the order of live. Sorting the copies leaves the shared data in
            // place.
            for (size_t i = 0; i < rows.size(); ++i) live[i]->time = rows[i].time;
            RaceRanking::OrderByTime(rows);
        }
        const int rank = player && player->fakePlayer ? player->fakePlayer->rank() : 0;
        routeController->OnCompleteLevel(std::move(rows), rank, _coinCollected, _cashCollected);
    }
    if (RaceCamera* camera = cameraController.get()) camera->OnComplete();
    if (uiGameplay) uiGameplay->ShowResult();
}
