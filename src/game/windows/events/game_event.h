// One game event, from the stage to the farewell: who came and what they won. Its windows hand this record on.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class GuestData;
class SubForm;

enum GameEventBonusType : int {
    GAMEROOM_BONUSTYPE_ITEM,
    GAMEROOM_BONUSTYPE_EXP,
    GAMEROOM_BONUSTYPE_HEART,
    GAMEROOM_BONUSTYPE_TICKET,
};

// Their places in the status and research icon sets.
inline constexpr int kHeartPicture = 0;
inline constexpr int kTicketPicture = 2;

// What one person on the stage gets.
struct GameEventBonus {
    // The frame of the show at which the person jumps and the gift appears.
    int jumpStart = 0;
    int fireUp = 0;
    int type = GAMEROOM_BONUSTYPE_ITEM;
    int itemId = 0;
    int num = 0;
    // Besides the gift.
    int exp = 0;
};

struct GameEventRecord {
    // Those on the stage; the friendship list appends the spectators.
    Vector<Ref<GuestData>> participants;
    // One for each person on the stage, in their order.
    Vector<GameEventBonus> bonuses;
    Vector<Ref<GuestData>> spectators;
    // Everybody, as often as they came; the friendship list fills it.
    Vector<Ref<GuestData>> occurrences;
};

// Puts the first who signed up and the lead host on the stage, and everybody else among the spectators.
void Proc_gameEvent_listUpChara(GameEventRecord& event);
// Draws the lots of those on the stage.
void RollGameEventBonuses(GameEventRecord& event);
// Leaves in each person's `tempPoint_` the score that they would make on the event's machine.
void RollGameEventScores();

// Hands out the gifts, the store's popularity and the friendship.
void Proc_gameEvent_getBonus(const GameEventRecord& event);
// Grants the window's `gameEvent_` and opens the farewell. The caller closes its window.
void Proc_gameEvent_end(SubForm& window);

void Draw_gameEvent_getBonus(Graphics& g, int ox, int oy, const GameEventBonus& bonus);

}  // namespace brix::game
