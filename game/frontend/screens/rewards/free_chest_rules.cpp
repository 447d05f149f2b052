/*
 * Moves the free chest between its three offers using only the clock and the player record, so
 * nothing is kept here between calls. A free claim stamps the time, closes the free offer and
 * hands out the advert claims. Once the wait has run, either ReopenWhenDue or CountdownOver opens
 * the free offer again.
 */
#include "game/frontend/screens/rewards/free_chest_rules.h"

#include "game/app/data/player_model.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"

namespace {

const engine::TimeSpan kWait = engine::TimeSpan::FromHours(FreeChest::kWaitHours);

}  // namespace

bool FreeChest::ReopenWhenDue(PlayerModel& player) const {
    // A clock set back before the last claim leaves the countdown standing.
    if (clock_.UtcNow() - player.lastClaimFreeGold < kWait) return false;
    player.freeGold = true;
    return true;
}

ChestOffer FreeChest::Offer(const PlayerModel& player) const {
    if (player.freeGold) return ChestOffer::Free;
    return player.freeGoldbyAds > 0 ? ChestOffer::Advert : ChestOffer::Countdown;
}

bool FreeChest::ClaimFree(PlayerModel& player) const {
    if (!player.freeGold) return false;
    player.lastClaimFreeGold = clock_.UtcNow();
    player.freeGold = false;
    // Set, not added, so adverts left over from the last round do not pile up.
    player.freeGoldbyAds = kAdvertClaims;
    return true;
}

bool FreeChest::ClaimAdvert(PlayerModel& player) const {
    if (player.freeGold || player.freeGoldbyAds <= 0) return false;
    --player.freeGoldbyAds;
    return true;
}

engine::DateTime FreeChest::EndTime(const PlayerModel& player) const {
    return player.lastClaimFreeGold + kWait;
}

std::string FreeChest::CountdownText(const PlayerModel& player) const {
    engine::TimeSpan left = EndTime(player) - clock_.UtcNow();
    if (left < engine::TimeSpan::Zero()) left = engine::TimeSpan::Zero();
    return engine::Format("{0}h{1}m{2}s", left.Hours(), left.Minutes(), left.Seconds());
}

bool FreeChest::CountdownOver(PlayerModel& player) const {
    // At 1 s past the end the difference is exactly -1 s and the check passes; just before that
    // the countdown text rests at 0h0m0s.
    if (EndTime(player) - clock_.UtcNow() > engine::TimeSpan::FromSeconds(-1)) return false;
    player.freeGold = true;
    return true;
}
