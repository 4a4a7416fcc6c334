// Turns a new game into one that looks years old, without playing those years: a grown store with every kind of
// machine, staff, regulars, stock and books, in the middle of a business day. Every event counts as seen, so that the
// story keeps out of the way.
#pragma once

#include "game/data/guest_data.h"
#include "lab/driver.h"

namespace brix::lab {

struct Staging {
    int rank = 3;
    int extensions = 3;
    int machines = 60;
    // Besides the staff.
    int guests = 40;
};

void StageGame(Driver& driver, const Staging& staging = {});
// As their meetings on the floor would make them good friends: points each way up to what the pair needs, the mark on
// both and the money that a friendship brings, without the news of it.
void Befriend(const Ref<game::GuestData>& one, const Ref<game::GuestData>& other);
// They start in the aisles rather than queue at the door for hours.
void LetGuestsIn(int count);
// The first service found and in preparation, and a game event taking sign-ups: each with its meter on the time bar.
void PrepareTheFirstServiceAndAGameEvent();

}  // namespace brix::lab
