// One person on the floor: a guest, a clerk or a passer-by. Each step the store runs Control (walking, talking) and
// then Update (the behaviour script, effects, position). Others steer a person by queueing commands; a Proc_
// procedure runs once a step on behalf of a command and answers true when the command is finished.
#pragma once

#include "framework/base/array.h"
#include "framework/base/object.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "game/sim/floor_labels.h"
#include "game/sim/human_tables.h"
#include "game/sim/route_node.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class GameData;
class GameMachine;
class Group;
class GuestData;
class Mapchip;
struct BenchTask;

// The plate that counts a play's experience into the bar.
struct ExpDisplay {
    enum State { kIdle, kWaiting, kOpening, kShowing, kPausing, kCounting, kClosing };

    int state = kIdle;
    int count = 0;
    int points = 0;
    int pointsBefore = 0;
    int stock = 0;  // not yet counted in
    int stockTotal = 0;
    int levelUpShown = 0;
    int levelUpCount = 0;
    LabelLift lift;  // over the floor's other labels while it shows
};

// The medals in a person's cup, and the plate that counts a gain or a loss.
struct MedalDisplay {
    enum Phase { kIdle, kWaiting, kOpening, kRising, kPausing, kCounting, kClosing };

    int held = 0;
    int phase = kIdle;
    int count = 0;
    int change = 0;
    int target = 0;
    int reserved = 0;
    int stock = 0;  // won and not yet shown
    int wonThisPlay = 0;
    LabelLift lift;  // over the floor's other labels while it shows
};

// Something that floats over a person's head. The values are, for
//   a balloon:     its kind, the index of its line, what fills "<0>" (or -1)
//   a value icon:  icon kind, icon index, amount, digit set
//   a heart:       its frame
//   the fire bar:  the fire before and after
struct HumanEffect {
    int id = 0;
    int count = 0;     // negative while the effect waits
    int duration = 0;  // balloons only
    int x = 0;
    int y = 0;
    int speed = 0;
    int acceleration = 0;
    int value = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
    LabelLift lift;  // value icons, hearts and the fire gauge
};

class Human : public Object, public HumanTables {
public:
    // A command id and its arguments. The running command may change itself and clear the queue.
    using Command = Array<int>;
    using PlayingNum = Table<int, PLAYINFO_MAX>;

    // Life cycle and state

    Human();
    // As newly constructed.
    void Init() { *this = Human(); }
    void Init(int objType, int objIndex, int charaDataId);
    void Clear();
    // Leaves every line and machine and heads for the exit.
    void GoHome();
    // Dismisses a clerk for good.
    void DeleteChara();

    void ChangeState(int next_state);
    void ChangeStateStep(int stateStep);
    void ChangeGamePlayState(int state);
    void ChangeBenchState(int state);
    void ChangeClerkState(int state);
    void ChangeSeb(int seb);
    void ChangeDirect(int direct);
    void OnFlag(int flag) { flag_ |= flag; }
    void OffFlag(int flag) { flag_ &= ~flag; }
    bool CheckFlag(int flag) const { return (flag_ & flag) != 0; }

    Ref<GuestData> Get_guestData() const;
    bool Is_charaType_guest() const { return charaType_ == CHARATYPE_GUEST; }
    bool Is_charaType_clerk() const { return charaType_ == CHARATYPE_CLERK; }
    bool Is_charaType_passer() const { return charaType_ == CHARATYPE_PASSER; }
    bool Is_inStore() const;
    bool Is_gameEventClerk() const;
    bool IsLeader() const;
    bool IsAlone() const;
    int GetParam(int paramId) const { return param_[paramId]; }
    bool IsAura() const;

    int Get_haveMoney() const { return paramI_[PARAMI_HAVEMONEY]; }
    void Set_haveMoney(int money) { paramI_[PARAMI_HAVEMONEY] = money; }
    void Add_haveMoney(int add) { paramI_[PARAMI_HAVEMONEY] += add; }
    void Sub_haveMoney(int sub);
    bool IsPay_money(int money) const { return Get_haveMoney() >= money; }
    int GetHaveObj() const { return haveObj_; }
    void SetHaveObj(int haveObjId) { haveObj_ = haveObjId; }
    bool IsHaveObject() const { return haveObj_ != HAVEOBJ_NONE; }

    // The machine that the group's leader (or the given person) is headed for, or stands at; null if there is none.
    Ref<GameMachine> GetUsingGameMachine() const;
    static Ref<GameMachine> GetUsingGameMachine(const Ref<Human>& human);
    Ref<GameMachine> Get_usingGameMachine_fromAddress() const;
    static Ref<GameMachine> Get_usingGameMachine_fromAddress(const Ref<Human>& human);
    // Beware: true when the group's machine is GONE.
    bool IsExistGameMachine() const;

    static int GetHumanUniqueId();
    static Ref<Human> Get_humanFromUid(int uid);
    static bool SetTogether(const Ref<Human>& humanA, const Ref<Human>& humanB);

    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);
    // Once the map, the people and the groups have all been read.
    void DeserializeFinal();

    // The two passes of a step. True: the person leaves the floor.

    bool Control();
    bool Update();
    // How far the first pass of the current person got; the store's error line shows it.
    static inline int E_LINE = 0;
    // Four points that the store's setting-up makes zero; no rule reads them.
    static inline Array<Vector3D> HIT_POS;
    void SetFirstParam();
    // Works out the tile, half tile and screen position from pos_.
    void UpdateAddress();

    // The behaviour script

    bool Script();
    void ClearScript();
    Command GetFirstScript() const { return script_.FirstElement(); }
    void AddCommand(const Command& script);
    void AddCommandMoveGoalPos(int goalPos_x, int goalPos_z) { AddCommand({SCR_MOVE_GOALPOS, goalPos_x, goalPos_z}); }
    void AddCommandWait(int wait, bool flg_disp = true) { AddCommand({SCR_WAIT, wait, flg_disp ? 0 : 1}); }
    void AddCommandWaitStop(int wait);
    void AddCommandChangeState(int state) { AddCommand({SCR_CHANGE_STATE, state}); }
    void AddCommandChangeSeb(int seb) { AddCommand({SCR_CHANGE_SEB, seb}); }
    void AddCommandChangeDirect(int direct) { AddCommand({SCR_CHANGE_DIRECT, direct}); }
    void AddCommandFlag(int flag) { AddCommand({SCR_FLAG, flag}); }
    void AddCommandFlagOn(int bits) { AddCommand({SCR_FLAG_ON, bits}); }
    void AddCommandFlagOff(int bits) { AddCommand({SCR_FLAG_OFF, bits}); }
    void AddCommandGoTenant(int goMode) { AddCommand({SCR_GOTENANT, goMode}); }
    void AddCommandGoOutTown() { AddBareCommand(SCR_GOOUTTOWN); }
    void AddCommandEfTenantUse(int wait, int type, int value) { AddCommand({SCR_CAHRA_EFTUSE, wait, type, value}); }
    void AddCommandGetRankUpPoint(int rankUpActId) { AddCommand({SCR_GETRANKUPPOINT, rankUpActId}); }
    void AddCommandTenantUse() { AddBareCommand(SCR_TENANTUSE); }
    void AddCommandSetPosY(int posy, int cnt) { AddCommand({SCR_SETPOSY, posy, cnt}); }
    void AddCommandSetParabolaData() { AddBareCommand(SCR_SETPARABOLADATA); }
    void AddCommandFinishTenantUse() { AddBareCommand(SCR_FINISHTENANTUSE); }
    void AddCommandReturnTown() { AddBareCommand(SCR_RETURN_TOWN); }
    void AddCommandGetNicoValue(int frame) { AddCommand({SCR_GETNICOVALUE, frame}); }
    void AddCommandSetJAMPGLADVY() { AddBareCommand(SCR_JAMPGLADVY); }
    void AddCommandItemOpenSe() { AddBareCommand(SCR_ITEMOPEN); }
    void AddCommandProcUseObj() { AddBareCommand(SCR_USEOBJ); }
    void AddCommandProcBench() { AddBareCommand(SCR_BENCH2); }
    void AddCommandProcTalk() { AddBareCommand(SCR_TALK); }
    void AddCommandSubBench() { AddBareCommand(SCR_BENCH_SUB); }
    void AddCommandProcBench_friend() { AddBareCommand(SCR_BENCH_FRIEND); }
    // The first forms of play, kept for their callers' sake: each queues nothing.
    void AddCommandProcGamePlay() {}
    void AddCommandProcMedalPlay() {}
    void AddCommandProcUFO() {}
    void AddCommandSubGamePlay() {}
    void AddCommandSubMedal() {}
    void AddCommandProcGamePlay2() { AddBareCommand(SCR_NEW_GAMEPLAY); }
    void AddCommandProcSubGamePlay2() { AddBareCommand(SCR_NEW_GAMEPLAY_SUB); }
    void AddCommandLineUp() { AddBareCommand(SCR_ORDER); }
    void AddCommandSubLineUp() { AddBareCommand(SCR_ORDER_SUB); }
    void AddCommand_orderEntrance() { AddBareCommand(SCR_ORDER_ENTRANCE); }
    void AddCommandSubMove() { AddBareCommand(SCR_MOVE_SUB); }
    void AddCommandClerkWorkWalk() { AddBareCommand(SCR_CLERKWORK_WALK); }
    void AddCommandClerkWorkMaintenance() { AddBareCommand(SCR_CLERKWORK_MAINTENANCE); }
    void AddCommandClerkWorkGreeting() { AddBareCommand(SCR_CLERKWORK_GREETING); }
    void AddCommandClerkWorkAdvertise() { AddBareCommand(SCR_CLERKWORK_ADVERTISE); }
    void AddCommandClerkWorkShutter(bool open) { AddCommand({SCR_CLERKWORK_SHUTTER, 0, open ? 1 : 0}); }
    void AddCommandClerkWorkMoveShutterPos() { AddBareCommand(SCR_CLERKWORK_MOVE_SHUTTERPOS); }
    void AddCommandTalkWaitClerk(int endTime, int pattern) { AddCommand({SCR_TALK_WAIT_CLERK, 0, endTime, pattern}); }
    void AddCommand_effect_getValueIcon(int iconId, int iconIndex, int value, int numberSeb);
    void AddCommand_addFriendPoint(int guestDataId, int add) { AddCommand({SCR_ADD_FRIENDPOINT, guestDataId, add}); }

    // Choosing a destination

    int Proc_updateGoMode(int goMode);
    bool IsReturn() const;
    // Plans the walk. A clerk with nowhere to go falls back on GOMODE_MOVEONLY.
    bool SetGoTenant2(int& goMode);
    Ref<Mapchip> DecideNextPoint(int goMode);
    void SetCharaUseTenantData(const Mapchip& goal);
    Point GetDestination() const { return {useTenant_[USET_AX], useTenant_[USET_AY]}; }
    // Whether the tile is still the destination, with the machine that was there when the walk was planned.
    bool IsPurposeTenant(int x, int y) const;
    int GetGoRatePoint(int useId) const;
    int GetUseTenantRate() const;
    bool IsBench() const;
    bool IsUseObj() const;
    // The first bench with one sitter, for somebody who is alone; else null.
    const BenchTask* IsSpBenchTerm() const;
    bool IsExistNowPosBenchPurpose(const Ref<GameMachine>& bench) const;
    static Ref<Human> GetBenchPartner(const Ref<GameMachine>& gameMachine);

    // Movement

    bool Proc_moveRoute();
    // The number of pass points that the step has passed.
    int Proc_move_pass(const Vector<PassPoint>& routeNodeList, int routeIndex);
    bool Proc_move(const Vector3D& goalPos, int speedEva = kWalkRating);
    void Move(const Vector3D& go_pos, int speed_eva);
    bool MoveGameMachinePos(const Ref<GameMachine>& gameMachine);
    void Proc_moveInStore();
    void Proc_subMove();
    void ResetRouteData();
    static bool Check_arriveAppearPoint(const Point& address);
    static int GetAddressDis(const Point& a, const Point& b);
    static float GetDis(const Human& c1, const Human& c2);
    static int GetDirect(const Point& spos1, const Point& spos2);
    static int GetGreetingDirect(const Human& greetingHuman, const Human& guestHuman);

    // Places at a machine

    PlayingNum SetGameMahinePlayingNum(const Ref<GameMachine>& machine) const;
    bool IsGamePlayable(const Ref<GameMachine>& machine) const;
    float GetGamePlayYoko(float len, const Ref<GameMachine>& machine) const;
    static float GetGamePlayYoko(float len, int older, int joinMax);
    // An offset of `tate` towards the machine and `yoko` sideways, turned to the side it is used from.
    static Vector3D Get_gamePlayOffPos(int tenantInDirect, float tate, float yoko);
    // The screen position of one of `joinMax` players at a machine on tile (0, 0).
    static Point GetMoveGameMachinePos(const Ref<GameData>& gameData, int older, int joinMax, int mapchipFrame);

    // Using machines and facilities

    void Proc_setPlayGameMachineInfo(const Ref<GameMachine>& gameMachine);
    void InitGamePlayParam();
    void SetPreparation(const Ref<GameData>& gameData, const Ref<GameMachine>& gameMachine, bool isStop);
    bool Proc_order();
    bool Proc_orderEntrance();
    // Steps out of the line of every door.
    void LeaveDoorLines();
    bool Proc_gamePlay2();
    void Proc_subGamePlay();
    void Proc_subGamePlay2();
    bool Proc_useObj();
    bool Proc_bench2();
    void Proc_subBench();
    // A bench gives its hearts in Proc_bench2; this older step has nothing left to do.
    static bool Proc_benchHeart() { return true; }
    // The line's waiting command holds without calling this.
    static void Proc_subOrder() {}
    void Proc_finishGameMachineUse();

    // Clerk work

    void Decide_clerkWork();
    bool Proc_clerkWorkWalk();
    bool Proc_clerkWorkMaintenance();
    bool Proc_clerkWorkGreeting(int scriptId);
    bool Proc_clerkWorkShutter(int& cnt, bool isOpen);
    bool Proc_clerkWorkMoveShutterPos();
    void Proc_registJoin_gameEvent();

    // Talk

    void Proc_setTalkAction(int& goMode, bool first_notMove);
    void Proc_talk();
    bool Proc_talkWaitClerk(const Command& script);
    void Update_talk();
    void Finish_talk();

    // Evaluation, fire, experience and medals

    int GetGamePlayEva(const Ref<GameMachine>& gameMachine) const;
    int GetPlayGameEva(const Ref<GameMachine>& gameMachine) const;
    int GetPlayGameRoopNum(const Ref<GameMachine>& gameMachine) const;
    int GetMedalHitRate(const Ref<GameMachine>& gameMachine);
    static int GetMedalNum(const Ref<GameMachine>& gameMachine, bool isHit);
    bool Is_fightPlayWin(const Ref<GameMachine>& gameMachine, const Ref<Human>& enemy) const;
    bool GetAfterPlayHeart(const Ref<GameMachine>& gameMachine) const;

    void SetFireParam(int value);
    void AddFireParam(int add);
    void SubFireParam(int sub);
    int GetUpFireValue(const Ref<GameMachine>& gameMachine) const;
    void ReflectFireParam() const;

    void SetExpData();
    void StockExp(int addExp);
    void StartExp();
    void ChangeExpState(int state);
    void ReflectExpData(int addValue) const;
    // True when the person has just gone up a level.
    bool Update_exp();

    void SetMedalData();
    void ReflectMedalData() const;
    void AddMedal(int add);
    void StockMedal(int add) { medal_.stock += add; }
    void AddMedalEffect();
    void ChangeMedalPhase(int phase);
    void UpdateMedal();

    // Balloons and effects

    // Shows one of the kind's lines, by its chance if `rateTerm` is set, and never over another balloon.
    void Regist_charaFukidashi(int charaFukidashiId, int wait = 0, bool rateTerm = true, int value1 = -1);
    void AddEffectFukidashi(int fukidashiTime, int fukidashiId, int fukidashiIndex, int wait, int value1);
    void AddEffectHeart(int id, int sx, int sy, int wait, int type);
    void AddEffectAnime(int id, int sx, int sy, int wait, int value, int value2 = 0);
    void AddEffectVelocity(int id, int sx, int sy, int wait, int value);
    void AddEffectVStop(int id, int sx, int sy, int wait, int value, int value2 = 0, int value3 = 0);
    void AddEffectVStop(int id, int sx, int sy, int wait, int value, int value2, int value3, int value4);
    // Hearts rise over the person and go to the store.
    void GiveHearts(int hearts);
    bool IsExist_fukidashi() const;
    bool IsExist_effHeart() const;
    bool Check_effStop(int effStopId) const;
    void Remove_fukidashiAll();
    void Remove_fukidashi(int charaFukidashiId);
    void RemoveeEffect() { effect_.Clear(); }
    void UpdateEffect();

    // Drawing. The gauges and balloons that need no person are in human_overlays.h.

    // Files the person's pieces in the depth-sorted list; `index` is its place in the people list.
    void Draw(Graphics& g, int index);
    // The depth at which the floor draws the body: a larger one stands in front.
    int GetBodyDepth() const;
    void SetDrawParam();
    void SetDrawParam(int faceImg, int faceIndex, int bodyImg, int seb, int animeIndex);
    // The slot of a sequence that shows `frame` steps after its start.
    static int GetAnimeIndex(int anime, int frame);
    // The figure as last set by SetDrawParam, with its feet at (x, y); in a window, without marks and overlays.
    void Draw_human(Graphics& g, int x, int y, int layer, bool isSubForm);

    int charaDataId_ = 0;
    int uid_ = 0;
    int charaType_ = CHARATYPE_GUEST;
    int faceImg_ = 0;
    int faceIndex_ = 0;
    int bodyImg_ = 0;
    int animeIndex_ = 0;
    int direct_ = FACING_PLUS_Z;
    int directCnt_ = 0;
    int seb_ = SEB_H_WALK;
    int sebCnt_ = 0;
    Vector<Command> script_;
    Vector3D pos_;
    Vector3D shadowPos_;
    Vector3D goalPos_;
    Vector3D goalPos2_;
    Vector3D v_;
    float ay_ = 0;
    Point address_;
    Point address2_;  // in half tiles
    Point screen_pos_;
    Point old_screen_pos_;
    int flag_ = 0;
    int state_ = STATE_GOTENANT;
    int stateCnt_ = 0;
    int stateStep_ = 0;
    int stateStepCnt_ = 0;
    int moveState_ = 0;
    Vector<PassPoint> routeData_;
    int routeIndex_ = 0;
    Table<int, USE_MAX> cntUsePlace_{};
    int lastUseTenantUID_ = 0;
    int cntUseTenant_ = 0;
    Table<int, USET_MAX> useTenant_{};
    int gender_ = 0;
    int lineNo_ = 0;
    int tenantInDirect_ = 0;
    Ref<Group> group_;
    int groupOlder_ = 0;  // the place in the group; 0 leads
    int continueCoinNum_ = 0;
    Table<int, GAMEPLAY_MAX> gamePlay_{};
    Table<int, BP_MAX> benchParam_{};
    Table<int, CLERKPARAM_MAX> clerkParam_{};
    int haveObj_ = HAVEOBJ_NONE;
    int handMotion_ = GAMEPLAY_HANDMOTION_NONE;
    int handMotionCnt_ = 0;
    int passerGuestDataId_ = 0;  // the row whose looks a passer-by borrows
    Table<int, VIDEOP_MAX> videoP_{};
    ExpDisplay exp_;
    Table<int, 4> param_{};  // game, brain, fire, luck
    MedalDisplay medal_;
    Table<int, PARAMI_MAX> paramI_{};

    // Not saved.
    Table<int, DRAW_MAX> draw_param{};
    Point camera_pos;
    Point effect_pos;  // where the figure was last drawn
    Vector3D old_pos;
    int insertScriptIndex_ = -1;  // where AddCommand inserts; -1 appends
    Vector<HumanEffect> effect_;

private:
    void FaceMovement();
    void WatchForStall();
    void UpdateJump();
    void AddBareCommand(CommandId id) { AddCommand(Command(1, id)); }

    int old_direct_ = FACING_PLUS_Z;  // at the start of this Update
    int temp_stopCnt_ = 0;            // steps spent idle on the tile below
    Point temp_stopAddress_;
    int deserialize_group_ = -1;
};

}  // namespace brix::game
