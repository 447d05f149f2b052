#pragma once

// What follows the crash overlay.
enum class ReviveChoice {
    Free,    // a free revive is used and the player is back at once
    Advert,  // the "Crash" interstitial, and the player is back when it reports back
    Resume,  // no advert controller to ask: the player is back at once all the same
};

class ReviveRules {
public:
    static constexpr int kNewPlayerRevives = 3;
    static constexpr int kNewPlayerRaces = 3;

    // Free revives of one race: 3 while fewer than 3 races are finished, else the remote
    // setting; never below 0.
    static int FreeRevives(int totalWin, int interCrash) {
        const int revives = totalWin < kNewPlayerRaces ? kNewPlayerRevives : interCrash;
        return revives > 0 ? revives : 0;
    }

    // The choice after a crash; a free revive is taken from `reviveFree`. A crash never ends
    // the race, so a player without free revives and without adverts still gets up.
    static ReviveChoice Decide(int& reviveFree, bool hasAdverts) {
        if (reviveFree > 0) {
            --reviveFree;
            return ReviveChoice::Free;
        }
        return hasAdverts ? ReviveChoice::Advert : ReviveChoice::Resume;
    }
};
