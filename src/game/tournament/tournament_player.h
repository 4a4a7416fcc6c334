// One fighter of the fight scene: a state machine over the eighteen actions of the battle tables. It chooses its
// actions itself; the one that the user commands also takes orders, which its assist gauge pays for.
// Positions are arena pixels, y upwards from the floor.
#pragma once

#include <optional>
#include <span>

#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/table.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "framework/graphics/rectangle.h"
#include "game/tournament/fight_actions.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class ActCharaData;
class ActData;

class TournamentPlayer {
public:
    static constexpr int POWERP_NOW = 0, POWERP_OLD = 1, POWERP_METER = 2, POWERP_CNT = 3, POWERP_EFFRED_CNT = 4,
                         POWERP_EFFICON_CNT = 5, POWERP_MAX = 6;
    static constexpr int POWERMAX = 650, STAMINA_MAX = 3000, TP_LVRATE_POWER = 10, TP_LVRATE_ATK = 10;
    static constexpr int kAbilityMax = 1000;

    static constexpr int HIT_STATE = 0, HIT_CNT = 1, HIT_VALUE = 2, HIT_SEB = 3, HIT_MAX = 4;
    static constexpr int HITSTATE_NONE = 0, HITSTATE_EFF = 1;
    // A damage number rises so high, in so many frames, and shows so long.
    static constexpr Table HITDATA = {10, 5, 10};

    static constexpr int ASSISTIDX_FUKIDASHIID = 0, ASSISTIDX_FUKIDASHIINDEX = 1, ASSISTIDX_FUKIDASHICNT = 2,
                         ASSISTIDX_INPUT_ACTID = 3, ASSISTIDX_INPUT_TOUCHID = 4, ASSISTIDX_COMBO_NUM = 5,
                         ASSISTIDX_COMBO_CNT = 6, ASSISTIDX_GAGE_STATE = 7, ASSISTIDX_GAGE_STATECNT = 8,
                         ASSISTIDX_GAGE_POWER = 9, ASSISTIDX_GUARD_STATE = 10, ASSISTIDX_GUARD_STATECNT = 11,
                         ASSISTIDX_GUARD_ACTID = 12, ASSISTIDX_GAGE0_TOUCHNUM = 13, ASSISTIDX_MAX = 14;
    // No balloon, or no pending command.
    static constexpr int kNone = -1;
    static constexpr int ASSIST_STRID_ATK1 = 0, ASSIST_STRID_ATK2 = 1, ASSIST_STRID_ATK3 = 2, ASSIST_STRID_ATKSP = 3,
                         ASSIST_STRID_GUARD = 4, ASSIST_STRID_DOWN = 5;
    static constexpr Table ASSIST_FUKIDASHI_DOWN = {"やられたー", "ぎゃふん", "ぎゃー"};
    static constexpr int ASSISTGAGE_STATE_RECOVER = 0, ASSISTGAGE_STATE_WAIT = 1, ASSISTGAGE_STATE_GAGE0 = 2;
    static constexpr int ASSISTGAGE_POWERMAX = 300, ASSISTGAGE_RECOVER = 7, ASSISTGAGETIME_WAIT = 20,
                         ASSISTGAGETIME_GAGE0 = 30, ASSISTGUARD_COST = 2, ASSIST_GAGE0_RECOVERFAST_NUM = 4;
    static constexpr int ASSISTGUARD_STATE_NONE = 0, ASSISTGUARD_STATE_GUARD = 1;

    static constexpr int PARAMI_ARMORCNT = 0, PARAMI_NOTYARARE_CNT = 1;
    static constexpr int ARMOR_TIME = 4;
    static constexpr int DRAW_BODY_OX = 0, DRAW_BODY_OY = 1, DRAW_BODY_SEB = 2, DRAW_BODY_IMG = 3, DRAW_BODY_F = 4;
    static constexpr int IMGIDOFF_2PCOLOR = 400;

    TournamentPlayer(int teamId, int teamIndex, int charaId, int ability);

    void Init();
    void Update();
    void ChangeAct(int actId, bool withMotion = true);
    void ChangeAnimeSeb(int animeState);

    Ref<ActCharaData> GetChara() const;
    Ref<ActData> GetAct(int actId) const;
    Ref<ActData> GetAct() const { return GetAct(actId_); }
    bool IsFacingLeft() const;
    bool IsInAir() const;
    static constexpr bool isYarare(int actId) { return actId >= ACT_YARARE && actId <= ACT_YARARE_BLOWN3; }
    bool isYarare() const { return isYarare(actId_); }
    bool IsAttackCollision() const;
    bool IsAura() const;
    int GetHitEffIndex() const;

    int GetPowerMax() const;
    bool Is_powerP_0() const { return powerP_[POWERP_NOW] == 0; }
    void UpdatePowerBar();
    void AddDamage(int damage);
    void Start_armorCnt() { paramI_[PARAMI_ARMORCNT] = ARMOR_TIME; }

    // The nearest opponent that stands, else the last one aimed at.
    Ref<TournamentPlayer> Get_target_tournamentPlayer();
    Ref<TournamentPlayer> Get_saveTarget_tournamentPlayer();
    bool Is_userChara() const;
    bool Is_npc() const { return !Is_enemyTeam() && !Is_userChara(); }
    bool Is_enemyTeam() const { return teamId_ == 1; }
    bool Is_samePlayer(const TournamentPlayer& other) const {
        return teamId_ == other.teamId_ && teamIndex_ == other.teamIndex_;
    }

    // --- Commands, their gauge, guarding and shouts (tournament_player_assist.cpp) ---

    void Update_AssistGage();
    void SetAssistGageTouch(int touchId);
    void ChangeAssistGageState(int state);
    bool IsAssistStateGage0() const;
    bool IsAssistGage0SpeedUp() const { return assist_[ASSISTIDX_GAGE0_TOUCHNUM] >= ASSIST_GAGE0_RECOVERFAST_NUM; }
    void SetAssistInput(int actId) { assist_[ASSISTIDX_INPUT_ACTID] = actId; }
    bool HasAssistInput() const { return assist_[ASSISTIDX_INPUT_ACTID] != kNone; }
    // What a button would order now, or null.
    Ref<ActData> GetAssistActionData(int touchId) const;
    void Update_guardButton(bool held);
    void ChangeActAtkGuard(int attackerActId);
    void ChangeAssistGuardState(int state);
    void ResetComboData();
    void SetAssistFukidashi(const ActData& act);
    void SetAssistFukidashi(int id, int line);

    // --- Choosing an action (tournament_player_decide.cpp) ---

    bool IsAbleCancel(const ActData& current, const ActData& next) const;
    bool IsAbleCancel_Assist(const ActData& current, const ActData& next) const;
    bool isAbleAirCancel(const ActData& current) const;
    void DecideAct();
    int GetDecideInterval() const;
    void ActWay(int way, std::span<const Ref<ActData>> candidates);

    // --- Drawing (tournament_player_draw.cpp) ---

    void SetDrawParam();
    void SetDrawParam2(int sheet, int frame, int actId);
    static int GetAnimeIndex(int animeState, int count, int charaId);
    int Get_drawImgId(int sheet, int frame) const;
    // Answers where its shout's balloon stands on the screen, in its own pixels; empty when it shows none.
    RectangleF Draw(Graphics& g, int x, int y, int floorY) const;
    void Draw_eff(Graphics& g, int x, int y) const;
    // While the spark of a guard shows ahead of the fighter standing at (x, y), what its pictures reach; none
    // otherwise.
    std::optional<Rect> GuardSparkReach(int x, int y) const;

    int teamId_;
    int teamIndex_;
    int charaId_;
    String name_;
    Vector3D pos_;
    Vector3D oldPos_;
    Vector3D v_;
    Vector3D a_;
    int direct_ = 0;
    int updateCnt_ = 0;
    int actId_ = ACT_TATI;
    int actCnt_ = 0;
    int actAttackHitNum_ = 0;
    int animeState_ = ANIMESEB_TATI;
    int animeStateCnt_ = 0;
    float battleLen_ = 0;  // to the target
    int decideActCnt_ = 0;
    Table<int, POWERP_MAX> powerP_{};
    int stamina_ = 0;
    Vector<float> targetingPosList_;
    float targetingPosAverage_ = 0;
    int playerAbilityEva_;
    int score_ = 0;
    Table<int, HIT_MAX> hit_{};
    Table<int, ASSISTIDX_MAX> assist_{};
    Table<int, 2> paramI_{};
    Table<int, 5> draw_param{};
    Table<Table<int, 15>, 2> coatPosEva_{};

private:
    void StartMotion(const ActData& act);
    void SetHorizontalSpeed(float forward);
    void FaceTarget();
    void UpdateGuardRecoil(const ActData& act);
    void StartPendingCommand();
    void AgeDisplays();
    void Move(const ActData& act);
    void EndActWhenDue(const ActData& act);
    int ChooseWay() const;
    void RaiseDust();

    WeakRef<TournamentPlayer> save_targetTournamentPlayer;
};

}  // namespace brix::game
