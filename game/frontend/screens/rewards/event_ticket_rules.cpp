#include "game/frontend/screens/rewards/event_ticket_rules.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/format.h"

namespace {

const engine::TimeSpan kRefill = engine::TimeSpan::FromMinutes(EventTickets::kRefillMinutes);

}  // namespace

bool EventTickets::RefillOnOpen(TicketWallet wallet) const {
    if (wallet.tickets >= kMax) return false;
    const engine::DateTime now = clock_.UtcNow();
    // Whole periods, rounded down; none while the clock stands before the last refill.
    int64_t periods = (now - wallet.lastRefill).Ticks() / kRefill.Ticks();
    bool changed = false;
    while (periods > 0) {
        ++wallet.tickets;
        wallet.lastRefill = wallet.lastRefill + kRefill;
        --periods;
        changed = true;
        if (wallet.tickets > kMax) {
            wallet.tickets = kMax;
            wallet.lastRefill = now;
            periods = 0;
        }
    }
    return changed;
}

bool EventTickets::Tick(TicketWallet wallet) const {
    if (wallet.tickets >= kMax) return false;
    if (clock_.UtcNow() - wallet.lastRefill < kRefill) return false;
    ++wallet.tickets;
    wallet.lastRefill = wallet.lastRefill + kRefill;
    return true;
}

bool EventTickets::Spend(TicketWallet wallet) const {
    if (wallet.tickets <= 0) return false;
    // The first refill comes 10 minutes after the first ticket of a full wallet is spent.
    if (wallet.tickets >= kMax) wallet.lastRefill = clock_.UtcNow();
    --wallet.tickets;
    return true;
}

bool EventTickets::FillByAdvert(TicketWallet wallet) const {
    wallet.tickets = kMax;
    return true;
}

std::string EventTickets::CountdownText(TicketWallet wallet) const {
    if (wallet.tickets >= kMax) return "Full";
    // Held within one period, so a clock set back shows a full wait rather than nonsense.
    const engine::TimeSpan since =
        std::clamp(clock_.UtcNow() - wallet.lastRefill, engine::TimeSpan::Zero(),
                   kRefill - engine::TimeSpan::FromSeconds(1));
    return engine::Format("{0:00}:{1:00}", 9 - since.Minutes(), 59 - since.Seconds());
}

std::string EventTickets::CountText(int tickets) {
    return engine::Format("<color=#6DE34B>{0}</color>/5", tickets);
}
