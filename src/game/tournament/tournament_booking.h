// The two ends of a tournament in the store's books: the entry, and all that follows from the show.
#pragma once

#include "framework/base/ref.h"

namespace brix::game {

class TournamentData;

// By which way a tournament is entered. The three that have a dialog also number it.
enum EntryRoute : int {
    ENTRY_HELD_TOURNAMENT = 0,
    ENTRY_ACCEPT_CHALLENGE = 100,
    ENTRY_DECLINE_CHALLENGE = 101,
    ENTRY_PAID_CHALLENGE = 102,
};

inline constexpr int kChallengeTickets = 5;

// Pays and records the entry, then opens the hero's comment and the show above the current window.
void EnterTournament(TournamentData& tournament, int route);
// For the show that has just ended: records, prizes, and the windows that tell of them.
void BookTournament();

// The save holds no windows, so a show under way as the game is saved on its way out is not played again after the
// load, while its cup, or the challenge that it was paid for, stays on offer. For that save the show counts as not
// entered: the tickets of a paid challenge are given back, the hero is not resting from it, the month has not used its
// entry, and its fighters have won none of its matches. Should the game go on after the save, `Reenter_show` enters it
// again as it stood.
void Withdraw_showEntryForTheLastSave();
void Reenter_show();

}  // namespace brix::game
