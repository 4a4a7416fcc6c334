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
    // The gifts, friendships and scores have been given.
    bool settled = false;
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
// Whether the event's scores count in the running high-score challenge, whose list then follows the friendships.
bool Is_gameEventForTheChallenge();
// Enters the scores of the guests on the stage in the high scores of the event's machine.
void Regist_gameEventScores(const GameEventRecord& event);

// The save holds no windows, so an event under way as the game is saved on its way out would go with them, though
// the plan was paid for. For that save an event whose show has not yet given its results is put back to be held as
// soon as the clock moves, so that the load shows it from its opening talk; one whose closing lists are showing is
// settled as those lists would settle it, with its gifts, its friendships and its scores. The friendships are made but
// not shown, and the first-time words and news of the event's end, which give nothing, come at the next event's end.
// True when it was put back: should the game go on after the save, `Drop_gameEventHeldAgain` takes it away again.
bool Keep_gameEventForTheLastSave();
void Drop_gameEventHeldAgain();

// An item's name is written at `nameSize` where it fits its room, as a list of gifts sets all of its own.
void Draw_gameEvent_getBonus(Graphics& g, int ox, int oy, const GameEventBonus& bonus, int nameSize = 11);
// The one size for the names of the items among `bonuses`: the one at which the longest fits.
int GameEventGiftNameSize(Graphics& g, const Vector<GameEventBonus>& bonuses);

}  // namespace brix::game
