// A row of "events.txt": a story event with its terms and its actions. The codes here are the vocabulary of every
// script of every table.
#pragma once

#include "game/data/base_data.h"

namespace brix::game {

// Scripts reach the game as plain numbers, so the codes below are part of the content's format:
// renumbering one changes every script that uses it. Terms and actions differ in layout. The term
// "0,3,1" has 0 in the negate place, the code TERM_YEAR at index 1 and the argument 1, while the
// action "0,500" begins with its code, SCR_MONEY, and has the argument 500.
class EventData final : public BaseData {
public:
    // The type that an event has until its row is read.
    static constexpr int TYPE_SYSTEM = 0;

    // A term is (negate, code, arguments...).
    static constexpr int TERM_NG = 0, TERM_MONEY = 1, TERM_EVENT = 2, TERM_YEAR = 3, TERM_MONTH = 4, TERM_WEEK = 5,
                         TERM_HOUR = 6, TERM_STOREPOPULAR = 7, TERM_ACTIVITYLV = 8, TERM_STORERANK = 9,
                         TERM_RIVAL_WINNUM = 10, TERM_TM_WINNUM = 11, TERM_TM_WINNUM_RANK = 12, TERM_TM_RANK = 13,
                         TERM_TM_POINT = 14, TERM_TM_WIN_ALL_EXCEPTINGBOSS = 15, TERM_TM_JOINNUM = 16,
                         TERM_EXIST_AURACHARA = 17, TERM_GAMESETTING_LVMIN = 18, TERM_GAMESETTING_LVMAX = 19,
                         TERM_GAMEDATA = 20, TERM_GAME_BUILDNUM = 21, TERM_EVENT_EXECUTE = 22, TERM_GAMEEVENT_NUM = 23,
                         TERM_PRIZE_SETNUM = 24, TERM_TUTORIAL_USEITEMNUM = 25;

    // An action is (code, arguments...).
    static constexpr int SCR_MONEY = 0, SCR_EVENT = 1, SCR_TALK = 2, SCR_TALK_CHARA = 3, SCR_NEWS = 4, SCR_EVTMSG = 5,
                         SCR_DELAY = 6, SCR_WAIT = 7, SCR_FLAG_ON = 8, SCR_FLAG_OFF = 9, SCR_GET_GUEST = 10,
                         SCR_GET_GUEST_TOGATHER = 11, SCR_GET_GUEST_ANIME = 12, SCR_GET_GAMEDATA = 13,
                         SCR_GET_ITEM = 14, SCR_GET_POPULAR_WIN = 15, SCR_GET_ACTIVITY = 16, SCR_ASSOCIATION_PRIZE = 17,
                         SCR_RIVAL_APPEAR = 18, SCR_RANKUP = 19, SCR_MENUOPEN = 20, SCR_GAMEDEVELKIT = 21,
                         SCR_MOVETENANT = 22, SCR_HSC_MONEY = 23, SCR_HSC_GAME = 24, SCR_HSC_ITEM = 25,
                         SCR_HSC_HSC = 26, SCR_GUEST_GF_HEART = 27, SCR_GUEST_GF_TICKET = 28, SCR_GUEST_GF_DEVEL = 29,
                         SCR_GUEST_GF_ACTIVITY = 30, SCR_GUEST_GF_GAME = 31, SCR_GUEST_GF_MONEY = 32,
                         SCR_GUEST_GF_ITEM = 33, SCR_ASSO_GAME = 34, SCR_ASSO_ITEM_MANY = 35, SCR_ASSO_PRESENT = 36,
                         SCR_PRIZE_GUEST = 37, SCR_PRIZE_GAME = 38, SCR_PRIZE_SPCORNER = 39, SCR_PRIZE_ACTIVITY = 40,
                         SCR_PRIZE_ITEM_MANY = 41, SCR_PRIZE_HEART = 42, SCR_PRIZE_TICKET = 43, SCR_PRIZE_MONEY = 44,
                         SCR_TM_JOINNUM = 45, SCR_GET_EXTEND = 46, SCR_CAMERACHASE_AURACHARA = 47,
                         SCR_GUEST_APPEAR_POPULARGAME = 48, SCR_GUEST_APPEAR_STOREPOPULAR = 49, SCR_SHOP_OPEN = 50,
                         SCR_GUEST_FORCUS = 51, SCR_STOREPOPULAR_LOCKOFF = 52, SCR_PLAY_BGMMAIN = 53, SCR_BOOM = 54,
                         SCR_CREATE_CONTINUEDATA = 55, SCR_EVENT_REVIEW = 56;

    EventData() = default;
    // Explicit, so that a bare string never turns into an event unnoticed.
    explicit EventData(const String& line) { Load(line); }

    // Takes five columns: id, name, type, terms and actions. No flags are among them, so flag_
    // keeps its 0 and Check answers false for each bit.
    void Load(const String& line);
    // "1,2&3" is the two commands {1, 2} and {3}.
    static Script ReadScript(const String& text);

    // The texts that a talk line may cite by index; the content has none.
    static inline Vector<String> stringTable_;

    String name_;
    int type_ = TYPE_SYSTEM;
    // One line per term, with the code second.
    Script termsScript_;
    // One line per action, with the code first. A line of terms read as an action would take its
    // negate number for the code.
    Script execsScript_;
};

}  // namespace brix::game
