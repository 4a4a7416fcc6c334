// One play of a machine from the coin to the result: it takes the payment, settles win or loss, pays out medals and
// runs the crane. Each machine owns one and uses it for all its plays.
#pragma once

#include <optional>

#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/table.h"

namespace brix {
class Graphics;
class InputStream;
class OutputStream;
}  // namespace brix

namespace brix::game {

class GameData;
class GameMachine;
class Human;

class GameAnime {
public:
    enum { GAMEANIMEID_NONE, GAMEANIMEID_BASEGAME, GAMEANIMEID_MEDAL, GAMEANIMEID_UFO };
    enum { RESULT_WIN, RESULT_LOSE };

    // Indexes of paramI_.
    enum { PARAMI_GAMEANIMEID, PARAMI_GAMEDATAID, PARAMI_MAX };

    // Indexes of game_.
    enum {
        COMMON_RESULT,
        COMMON_STATE,
        COMMON_STATECNT,
        COMMON_METER_VALUE,
        COMMON_EVENT_RESULT,
        COMMON_GAME_STATE,  // of the crane
        COMMON_GAME_STATECNT,
        COMMON_GAME_MEOCR_ID,
        COMMON_GAME_MEOCR_V1,
        COMMON_GAME_MEOCR_V2,
        COMMON_GAME_ME_ID,
        COMMON_GAME_ME_V1,
        COMMON_GAME_ME_V2,
        COMMON_GAME_ROOP,      // repeats so far
        COMMON_GAME_ROOPNUM,   // repeats wanted
        COMMON_GAME_HITFLG,    // bit i: turn i of a medal game hits
        COMMON_GAME_PLAYTIME,  // frames of this turn
        COMMON_RESULT_COOPERATE_STATE,
        COMMON_RESULT_COOPERATE_ID,
        COMMON_RESULT_COOPERATE_PARTNER_DATAID,
        COMMON_GAME_PLAYNUM,  // turns completed
        COMMON_MAX,
    };

    enum {
        COMMONSTATE_NONE,
        COMMONSTATE_INCOMEWAIT,
        COMMONSTATE_METER,
        COMMONSTATE_PLAY_NEW,
        COMMONSTATE_EVENT_OCCUR,
        COMMONSTATE_EVENT,
        COMMONSTATE_EVENT_FUKIDASHI,
        COMMONSTATE_CLEAR,
        COMMONSTATE_GAMEOVER,
        COMMONSTATE_GETBONUS,
        COMMONSTATE_FINISH,
    };
    static constexpr int COMMONGAMESTATE_FINISH = 999;

    // Indexes of ufo_. The box is 10000 units wide and high, with y growing upwards.
    enum {
        UFO_UFORESULT,
        UFO_PX,
        UFO_PY,
        UFO_GOALPX,
        UFO_GOALPY,
        UFO_VX,
        UFO_VY,
        UFO_ENDTIME,
        UFO_PRIZE_PHASE,
        UFO_PRIZE_STATECNT,
        UFO_PRIZE_PX,
        UFO_PRIZE_PY,
        UFO_PRIZEINDEX,
        UFO_PRIZEINDEX_LAST,
        UFO_MAX,
    };

    // The marks of a play's event (heart, development, capture): the capture's rise by step, the marks' sway by step,
    // and the height of each kind of mark over the screen.
    static constexpr Table COMMON_GAME_CAPTUREGET_DATA = {32, 38, 42, 41};
    static constexpr Table<Table<int, 2>, 4> GP_GAMEEFFPOS_MARK = {{{-4, -29}, {-3, -29}, {-5, -29}, {-4, -29}}};
    static constexpr Table GP_GAMEEFFPOSY_MARK = {-12, -16, -14};

    static constexpr int UFO_GET_GLADJUMP_TIME = 12;
    static constexpr int UFO_GET_GLADJUMP_HEIGHT = 12;
    static constexpr Table UFO_GET_GLADJUMP_ANIME = {UFO_GET_GLADJUMP_TIME, 34};

    explicit GameAnime(GameMachine& owner) : gameMachine_(owner) {}
    static void Setting() {}
    void Init();
    void Set_gameData(const Ref<GameData>& gameData);
    Ref<GameData> Get_gameData() const;

    bool Is_gameAnime_none() const { return paramI_[PARAMI_GAMEANIMEID] == GAMEANIMEID_NONE; }
    bool Is_gameAnime_baseGame() const { return paramI_[PARAMI_GAMEANIMEID] == GAMEANIMEID_BASEGAME; }
    bool Is_gameAnime_medal() const { return paramI_[PARAMI_GAMEANIMEID] == GAMEANIMEID_MEDAL; }
    bool Is_gameAnime_ufo() const { return paramI_[PARAMI_GAMEANIMEID] == GAMEANIMEID_UFO; }

    void Init_main();
    void Start_main();
    // True when a turn begins and when the play ends.
    bool Update_main();
    // (ox, oy) is the machine's centre in the view.
    void Draw_main(Graphics& g, bool isTournament, int ox, int oy) const;
    // The common package's sprite of the clear or game-over mark that the play shows now over the machine's screen;
    // none while it shows neither.
    std::optional<int> GetEndMarkSeb() const;
    // The frame that the end mark shows now.
    int GetEndMarkFrame() const;
    // Where a crane's "GET!" burst stands over its screen, in camera coordinates, the whole of it in every frame, with
    // the machine's middle at (ox, oy); none while it does not show.
    std::optional<Rect> GetPrizeBurstRoom(int ox, int oy) const;

    int GetCommonState() const { return game_[COMMON_STATE]; }
    void ChangeCommonState(int state);
    void ChangeCommonGameState(int state);
    // Also notes whether, and how, the machine is paired.
    void SetCommonResult(int result);
    void SetCommonEventResult(int result) { game_[COMMON_EVENT_RESULT] = result; }

    bool Is_resultWin() const { return game_[COMMON_RESULT] == RESULT_WIN; }
    bool Is_resultCooperateFight() const;
    bool Is_resultCooperateNormal() const;
    // Whether another turn follows.
    bool Is_baseGame_roop() const;
    // Whether the crane's play, which is decided at its start, wins the prize.
    bool Is_ufoPrizeWon() const;

    void Serialize(OutputStream& out) const;
    void Deserialize(InputStream& in);
    // Throws when the record belonged to another machine.
    void DeserializeFinal() const;

    Table<int, PARAMI_MAX> paramI_{};
    Table<int, COMMON_MAX> game_{};
    Table<int, UFO_MAX> ufo_{};

private:
    void Init_baseGame();
    void Init_medal();
    void Start_baseGame();
    void Start_medal();
    bool Update_baseGame();
    bool UpdateLeadIn();
    void UpdateTurn();
    bool UpdateClear();
    bool Finish();
    void BookResult();
    void Draw_baseGame(Graphics& g, bool isTournament, int ox, int oy) const;
    bool IsPairResult(int kind) const;
    bool IsMedalHit(int turn) const;
    void TakePayment();
    void PayOutMedals(const Ref<Human>& player);

    void Init_ufo();
    void Start_ufo();
    bool Update_ufo();
    void ChangeUfoState(int state);
    void ChangePrizeState(int phase);
    void DecideUfoPlay();
    int PickUfoAim() const;
    void MoveArmTo(int x, int y, int vx, int vy);
    // The frame of a won prize's "GET!" burst over the crane's screen; none while it does not show.
    std::optional<int> PrizeBurstFrame() const;
    bool UpdateArm();
    bool DoesPrizeDrop() const;
    void UpdatePrize();
    void GivePrizeEffect(const Ref<Human>& winner);
    void FinishUfo();
    void Draw_ufo(Graphics& g, bool isTournament, int x, int y) const;

    GameMachine& gameMachine_;
    int deserialize_gameMachineUid_ = 0;
};

}  // namespace brix::game
