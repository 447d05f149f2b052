#pragma once

#include <string>

#include "platform/core/date_time.h"

namespace engine {
class Clock;
}
struct PlayerModel;

// What the chest offers.
enum class ChestOffer { Free, Advert, Countdown };

// The free coin chest: 5000 coins free once every 3 hours (UTC), then three more by rewarded
// adverts, then a countdown to the next free claim. The claims change the record; the caller
// pays the coins (which saves) straight after.
class FreeChest {
public:
    static constexpr int kReward = 5000;
    static constexpr int kAdvertClaims = 3;
    static constexpr int kWaitHours = 3;

    explicit FreeChest(const engine::Clock& clock) : clock_(clock) {}

    // On opening: 3 hours after the last free claim the free claim is back (true: save).
    bool ReopenWhenDue(PlayerModel& player) const;
    ChestOffer Offer(const PlayerModel& player) const;
    // The free claim when available; false otherwise.
    bool ClaimFree(PlayerModel& player) const;
    // One advert claim when any is left; false otherwise.
    bool ClaimAdvert(PlayerModel& player) const;

    engine::DateTime EndTime(const PlayerModel& player) const;
    // "{0}h{1}m{2}s" of the time left.
    std::string CountdownText(const PlayerModel& player) const;
    // A full second past the end: the free claim is back (the caller saves).
    bool CountdownOver(PlayerModel& player) const;

private:
    const engine::Clock& clock_;
};
