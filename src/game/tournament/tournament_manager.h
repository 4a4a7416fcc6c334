// The fight scene of a tournament: a tag battle of two fighters a side on the stage's big screen. The show starts it,
// steps it, draws it and reads its result; the fighters and counters stay as they ended until the next set-up.
#pragma once

#include <vector>

#include "framework/base/point.h"
#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/table.h"
#include "framework/graphics/rectangle.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class TournamentData;
class TournamentPlayer;

class TournamentManager {
public:
    // The first and the second fighter of a side.
    using Team = Table<Ref<TournamentPlayer>, 2>;

    static constexpr int STATE_NONE = 0, STATE_START = 1, STATE_START2 = 2, STATE_FIGHT = 3, STATE_KO = 4,
                         STATE_FINISH = 5;
    static constexpr int SIDE_USER = 0, SIDE_ENEMY = 1;
    static constexpr int STARTFORM_USERDATA = 0, STARTFORM_GAMEFORM = 1;
    static constexpr int TOUCHID_BUTTON00 = 10, TOUCHID_BUTTON01 = 11, TOUCHID_BUTTON02 = 12;
    static constexpr int BUTTON_ATTACK = 0, BUTTON_SPECIAL = 1, BUTTON_GUARD = 2;

    static constexpr int FIREPOINT_STATE = 0, FIREPOINT_STATECNT = 1, FIREPOINT_POINT = 2;
    static constexpr int FIREPOINTSTATE_NORMAL = 0, FIREPOINTSTATE_AURA = 1;
    static constexpr int FIREPOINT_AURA_POINT = 100;
    static constexpr Table FIREPOINT_AURA_TIME = {128, 160};

    static constexpr int GOGO_STATE = 0, GOGO_STATECNT = 1, GOGO_NUM = 2;
    static constexpr int GOGOSTATE_NORMAL = 0, GOGOSTATE_GOGO = 1;
    static constexpr int GOGOTIME = 100;

    static constexpr int CHEER_STATE = 0, CHEER_STATECNT = 1, CHEER_FUKIDASHIID = 2, CHEER_GUESTID = 3;
    static constexpr int CHEERSTATE_NONE = 0, CHEERSTATE_CHEER = 1;
    static constexpr Table CHEER_ANIME = {8, 11, 41, 44, 52, 57};

    static constexpr int PARAMI_FUKIDASHI_ID = 0, PARAMI_FUKIDASHI_INDEX = 1, PARAMI_FUKIDASHI_CNT = 2,
                         PARAMI_COUNT_ONLYONE = 3, PARAMI_USER_CHARGE_POINT = 4, PARAMI_USER_CHARGE_CNT = 5,
                         PARAMI_USER_CHARGE_WAIT = 6, PARAMI_USER_CHARGE_AURACNT = 7, PARAMI_MAX = 8;
    static constexpr int USERCHARGEPOINT_MIN = -60, USERCHARGEPOINT_MAX = 60;
    static constexpr Table USERCHARGEPOINT_ADDDATA = {2, 3, -5};
    static constexpr int PARAMFUKIDASHIID_00_ATK1 = 0, PARAMFUKIDASHIID_01_ATK2 = 1, PARAMFUKIDASHIID_02_ATK3 = 2,
                         PARAMFUKIDASHIID_03_ATKSP = 3, PARAMFUKIDASHIID_04_GUARD = 4;

    // The frame marks of the banners; each state ends at its last.
    static constexpr Table START2_ANIME = {37, 67, 77, 102, 107};
    static constexpr Table KO_ANIME_MAIN = {2, 4, 31};
    static constexpr Table KO_ANIME = {5, KO_ANIME_MAIN[2] + 5, KO_ANIME_MAIN[2] + 15};
    static constexpr Table FINISH_ANIME = {0, 70, 80};
    static constexpr int kFightFrames = 2475;

    static constexpr bool BATTLE_TAGBATTLE = true;
    static constexpr int OPERATIONMODE_CPU = 0, OPERATIONMODE_10KEY = 2;
    static constexpr int BGMODE_NORMAL = 0, BGMODE_SCROLL = 1;
    static constexpr int BG_SCREEN_LEFT = 30, BG_SCREEN_RIGHT = 210, BG_SCREEN_W = 180;
    static constexpr int COLLISIONMODE_DIV = 0, COLLISIONMODE_PUSH = 1;

    // The columns of the arena that are in view.
    struct View {
        int left;
        int right;
    };

    static TournamentManager& GetInstance();
    // Ends a fight left under way, as a game that is put away does; it sets up no fighters when none have been.
    static void EndFight();

    // Entering STATE_START sets a new match up.
    void ChangeState(int state);
    void Init();
    void Update();
    void Update_firePoint(int side);
    void Update_gogo(int side);
    void Update_cheer();
    void ChangeCheerState(int state);

    bool IsRunning() const { return state_ != STATE_NONE; }
    // A tie goes to the user.
    bool Is_1PWin() const { return GetPowerSum(SIDE_USER) >= GetPowerSum(SIDE_ENEMY); }
    bool IsWin1P() const { return Is_1PWin(); }
    bool IsTimeUp() const { return fightCnt_ >= kFightFrames; }
    // The timer, 99 to 0.
    int GetDispCnt() const;
    int GetPowerSum(int side) const;
    static constexpr bool Is_tagBattle() { return BATTLE_TAGBATTLE; }
    bool IsGoGo(int side) const { return goGo_[side][GOGO_STATE] == GOGOSTATE_GOGO; }
    // The row of the tournament being shown.
    static Ref<TournamentData> GetTournament();

    // The first fighter of the user's side that still stands.
    const Ref<TournamentPlayer>& Get_user_tournamentPlayer() const;
    Team GetTeam(int side) const { return {bp_[2 * side], bp_[2 * side + 1]}; }
    Team Get_tournamentPlayerList1() const { return GetTeam(SIDE_USER); }
    Team Get_tournamentPlayerList2() const { return GetTeam(SIDE_ENEMY); }

    void AddScore(int side, int points);
    void Add_firePoint(int side, int points);
    void Proc_countOnlyOne();

    // --- The user's buttons (tournament_manager_buttons.cpp) ---

    void Proc_touchButton(int touchId);
    void Add_userChargePoint(int button);
    void Update_userChargePoint();
    void Init_userChargePoint() { paramI_[PARAMI_USER_CHARGE_POINT] = 0; }
    bool Is_userChargeAura() const { return paramI_[PARAMI_USER_CHARGE_AURACNT] > 0; }
    void SetPlayerFukidashi(int row, int line);
    // The untranslated line of the user's shouts that is showing; null when none is.
    const char* GetPlayerFukidashi() const;

    // --- Hits, bodies, walls and the view (tournament_manager_collision.cpp) ---

    void Collision();
    void Collision_attack(TournamentPlayer& attacker, TournamentPlayer& target);
    void Collision_proc(TournamentPlayer& p1, TournamentPlayer& p2, int mode) const;
    void Collision_wall(TournamentPlayer& p1, TournamentPlayer& p2) const;
    void Collision_wall_cameraTarget(TournamentPlayer& user, TournamentPlayer& target);
    // The centre of two rectangles' overlap.
    static Point GetHitEffect(const Rect& a, const Rect& b);

    // --- Drawing (tournament_manager_draw.cpp) ---

    // The floor line, below the top of the scene.
    static constexpr int kFloorY = 73;
    // The big screen that the fight is seen on, and its left edge.
    static constexpr int kWindowWidth = 178, kWindowHeight = 79;
    static int GetWindowLeft();

    // The top of the scene, below the top of the stage.
    int GetBaseDrawY() const;
    // Where the top left corner of the stage lies in the game view, and an arena x on that stage.
    static Point GetStageOrigin();
    static int ToStageX(int arenaX) { return arenaX - bgCameraPos.left + BG_SCREEN_LEFT; }
    void Draw(Graphics& g, int top, bool debug = false) const;
    void Draw_back(Graphics& g, int top, bool debug = false) const;

    // The user's two fighters, then the opponents'.
    Table<Ref<TournamentPlayer>, 4> bp_{};
    int state_ = STATE_NONE;
    int stateCnt_ = 0;
    Table<Table<int, 3>, 2> firePoint_{};
    Table<Table<int, 3>, 2> goGo_{};
    int fromStartForm_ = STARTFORM_USERDATA;
    Table<int, 4> cheer_{};
    int fightCnt_ = 0;
    int cheerNum_ = 0;
    int comboNumMax_ = 0;
    // Whether a touch rests on the attack, special and guard buttons; the game view keeps these.
    static inline Table<bool, 3> isOnButton_{};
    Table<bool, 3> isOnKeyPad_{};
    Table<int, PARAMI_MAX> paramI_{};
    Ref<TournamentPlayer> testP_;
    // The TOUCHID of the button touched in this frame, or 0.
    int buttonTouchIndex = 0;
    int old_buttonTouchIndex = 0;

    static inline int operationMode = OPERATIONMODE_CPU;
    static inline int bgMode_ = BGMODE_SCROLL;
    static inline int WALLPX_LEFT = 0;
    static inline int WALLPX_RIGHT = 0;
    static inline View bgCameraPos = {BG_SCREEN_LEFT, BG_SCREEN_RIGHT};
    // Where the show last drew the three buttons.
    static inline Table<Point, 3> button_pos{};
    // The abilities of the user's side, the first opponent and the boss.
    static inline Table<int, 3> setLv = {1, 1, 1};

private:
    TournamentManager() = default;
    static TournamentManager& Instance();

    static bool IsFirstMatch();
    void CreateFighters();
    void AdvanceState();
    void UpdateButtons();
    void DrawArena(Graphics& g, int top) const;
    // Answers where the shouts stand, in the screen's pixels.
    std::vector<RectangleF> DrawFighters(Graphics& g, int top) const;
    void LandHit(TournamentPlayer& attacker, TournamentPlayer& target);
    bool AreSolid(TournamentPlayer& p1, TournamentPlayer& p2) const;
    void PushOffWall(TournamentPlayer& cornered, TournamentPlayer& other, int push) const;
};

}  // namespace brix::game
