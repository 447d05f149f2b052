#pragma once

#include <cstdint>
#include <string>

#include "platform/core/date_time.h"

namespace engine {
class Clock;
}

// One event's race tickets as saved: the count and the time of the last credited refill (UTC).
struct TicketWallet {
    int32_t& tickets;
    engine::DateTime& lastRefill;
};

// Tickets refill by one every 10 minutes (UTC) up to 5; a race spends one, a rewarded advert
// fills them all. Every change returns true so the caller saves the event record. A clock set
// back before the last refill credits nothing until it has passed that refill again.
class EventTickets {
public:
    static constexpr int kMax = 5;
    static constexpr int kRefillMinutes = 10;

    explicit EventTickets(const engine::Clock& clock) : clock_(clock) {}

    // On opening: each full 10 minutes since the last refill credits one; refills that would
    // pass 5 are dropped and the countdown starts from now.
    bool RefillOnOpen(TicketWallet wallet) const;
    // Once a frame while below 5: one ticket when 10 minutes have passed.
    bool Tick(TicketWallet wallet) const;
    // A race accepted with at least one ticket: a full wallet starts its countdown now.
    bool Spend(TicketWallet wallet) const;
    bool FillByAdvert(TicketWallet wallet) const;

    // "Full", or the time to the next ticket as "09:59".
    std::string CountdownText(TicketWallet wallet) const;
    static std::string CountText(int tickets);

private:
    const engine::Clock& clock_;
};
