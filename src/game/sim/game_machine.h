// One machine or facility on the floor: its place, its users, its balloons, its books and its own adjustments to the
// catalogue row that describes it.
#pragma once

#include <memory>
#include <optional>

#include "framework/base/array.h"
#include "framework/base/object.h"
#include "framework/base/point.h"
#include "framework/base/rect.h"
#include "framework/base/table.h"
#include "framework/base/vector.h"
#include "game/data/game_display.h"
#include "game/sim/game_anime.h"

namespace brix::game {

class GameData;
class Human;
class Mapchip;

class GameMachine final : public Object {
public:
    enum { STATE_BUILD, STATE_NORMAL, STATE_FADEOUT };
    enum { COOPERATESTATE_NONE, COOPERATESTATE_ACT };
    enum { COOPERATE_ID_NORMAL, COOPERATE_ID_FIGHT };

    static constexpr int FLAG_NOT_ROUTE = 1;
    static constexpr int FLAG_BREAKDOWN = 2;
    static constexpr int ENDURANCE_MIN = 0;
    static constexpr int ENDURANCE_MAX = 100;
    static constexpr int kDifficultySettings = 5;
    static constexpr int kNormalDifficulty = 2;

    // Indexes of paramI_.
    enum {
        PARAMI_COOPERATE_STATE,
        PARAMI_COOPERATE_ID,
        PARAMI_COOPERATE_CONTINUEWINNUM,
        PARAMI_COOPERATE_INCOMEPASS,  // 1: the next play is free
        PARAMI_DAY_POPULARPOINT,
        PARAMI_BUILDBONUSAROUND_CNT,
        PARAMI_ENDURANCE,
        PARAMI_MAX,
    };

    // Indexes of calP_.
    enum {
        CALP_GAME_CONTINUENUM,
        CALP_GAME_USERNUM,
        CALP_MEDAL_MEDALNUM,
        CALP_MEDAL_USERNUM,
        CALP_CRANE_GETNUM,
        CALP_CRANE_USERNUM,
        CALP_MAX,
    };

    // Kinds of balloon.
    enum {
        TF_TYPE_OPEN,
        TF_TYPE_OPEN_MOVEFINISH,
        TF_TYPE_GENEUP,
        TF_TYPE_CLEAR,
        TF_TYPE_UP_PRICE,
        TF_TYPE_UP_QUALITY,
        TF_TYPE_UP_CHARM,
        TF_TYPE_DOWN_PRICE,
        TF_TYPE_DOWN_QUALITY,
        TF_TYPE_DOWN_CHARM,
        TF_TYPE_EQUIP_STOCK,
        TF_TYPE_POPULAR_UP,
        TF_TYPE_SPCORNER,
        TF_TYPE_UP_POPULAR,
        TF_TYPE_COOPERATE,
        TF_TYPE_COOPERATE_START,
        TF_TYPE_COOPERATE_CONTINUEWIN,
        TF_TYPE_LVUP,
    };
    static constexpr Table TF_END_TIME = {44, 44, 40, 44, 43, 43, 43, 43, 43, 43, 60, 40, 38, 40, 40, 40, 40, 40};
    // What the screen does in each common state of a play.
    static constexpr Table DISPLAYANIME_DATA = {DANIME_OFF,  DANIME_OFF,  DANIME_UPDATE, DANIME_UPDATE,
                                                DANIME_STOP, DANIME_STOP, DANIME_UPDATE, DANIME_STOP,
                                                DANIME_STOP, DANIME_STOP, DANIME_OFF};
    // As a place in the balloon queue.
    static constexpr int kLastInQueue = -1;

    // The heart's jump, one row for two frames: icon, rise, frame.
    static constexpr Table<Table<int, 3>, 8> COMMON_GAME_HEARTGET_DATA = {
        {{13, 6, 0}, {13, 22, 0}, {13, 28, 0}, {13, 32, 1}, {13, 35, 2}, {13, 29, 3}, {13, 31, 3}, {13, 30, 3}}};

    struct Fukidashi {
        int type = 0;
        int count = 0;  // Negative while the balloon waits.
        int value = 0;
    };
    // A neighbour that this machine can be played with.
    struct Partner {
        int cooperateId = 0;
        int uid = 0;
        Point address;

        bool operator==(const Partner&) const = default;
    };
    // A person who has set out for this machine.
    struct Reservation {
        int uid = 0;
        int guestDataId = 0;

        bool operator==(const Reservation&) const = default;
    };
    struct MonthRecord {
        int income = 0;
        int expense = 0;
    };

    GameMachine();
    static void Setting() {}
    // Makes a fresh machine a new copy of the row.
    void Init(const Ref<GameData>& gameData, Point baseAddress);
    void SetGameData(const Ref<GameData>& gameData);
    Ref<GameData> Get_gameData() const;

    // --- Life cycle ---

    static int GetUniqueId();
    static int GetGameMachineUniqueId(int gameDataId);
    static Ref<GameMachine> Get_gameMachine_fromUid(int uid);
    void ChangeState(int nextState);
    void Update();
    void BuildFinish();
    // False when a balloon of that kind is already queued.
    bool RegistFukidashi(int type, int insertIndex, int value, int wait);
    void Update_fukidashi();
    // The direction in which its player faces.
    int Get_direct() const { return Get_direct(mapchipFrame_); }
    static constexpr int Get_direct(int frame) { return frame == 1 || frame == 3 ? 4 - frame : frame; }
    static constexpr int GetUseDirect(int direct, int inversion) { return inversion != 0 ? 3 - direct : direct; }
    bool Is_breakDown() const { return (flag_ & FLAG_BREAKDOWN) != 0; }
    bool IsUnreachable() const { return (flag_ & FLAG_NOT_ROUTE) != 0; }

    void Serialize(OutputStream& out) const;
    void Deserialize(InputStream& in);
    // Once the map, the people and all machines are loaded.
    void DeserializeFinal();

    // --- Users ---

    void Add_orderHuman(const Ref<Human>& human) { orderHumanList_.AddElement(human); }
    void Add_playHuman(const Ref<Human>& human) { playList_.AddElement(human); }
    // Forgets the person and the person's whole group.
    void Remove_useInfo(Ref<Human> human);
    void Remove_reserveList(Reservation reservation);
    // The player, or null.
    Ref<Human> GetTopHuman() const { return playList_.FirstElement(); }
    void Set_humanSelectRateValue(const Ref<Human>& human, bool isRateFix, const Ref<GameData>& gameData_lastUse);
    // Whether another clerk is on the way.
    bool Is_existClerk(const Ref<Human>& notCheck_clerk) const;
    // Drops those who have strayed from a talking corner.
    void Proc_checkUserAddress();
    void Start_gameAnime();

    // Points at which a kind of machine could add rules of its own. None does.
    void GameWin() {}
    void GameLose() {}
    void SetVideoGamePlayParam(const Ref<Human>& /*human*/) {}
    void Init_gameAnimeParamParts(const Ref<GameData>& /*gameData*/) {}
    static bool IsGameAnime(int /*id*/) { return true; }
    static Ref<GameData> GetGameAnimeGameData(int /*id*/) { return nullptr; }

    // --- Pair play ---

    void Backup_cooperateList() { backup_cooperateList = cooperateList_; }
    bool Is_exist_backupCooperateList(const Partner& partner) const { return backup_cooperateList.Contains(partner); }
    void Check_cooperatePlay();
    bool Is_cooperateAble() const;
    void Start_cooperatePlay(GameMachine& partner);
    void Change_cooperateState(int cooperateState, int cooperateId);
    // Whether somebody is at, or on the way to, one of its partners.
    bool Is_cooperateGameMachineAndPlaying() const;

    // --- Parameters, by GameData's ids ---

    int GetParam(int paramId) const;
    int GetParamEva(int paramId) const;
    void UpdateParam();
    void AddParam(int paramId, int add);
    // The figure plus `add`, capped; it leaves out the lean of the setting and the floor of 1.
    int GetVirtualUpParam(int paramId, int add) const;
    // The figure that AddParam(paramId, add) would leave, setting, corners and caps and all.
    int GetRaisedParam(int paramId, int add) const;
    int GetDataParam(int dataId) const { return GetVirtualAddData(dataId, 0); }
    int GetVirtualAddData(int dataId, int add) const;
    void AddDataParam(int dataId, int add);
    // In percent.
    int GetUpkeepCutRate() const;
    // Damps the gains that an item offers, once they outgrow the row's own values.
    void Proc_updateItemAddValue(int& addPrice, int& addPopular, int& addDifficult) const;

    int Get_difficultEva() const;
    int Get_difficultIconIndex() const { return Get_difficultIconIndex(difficultSetting_); }
    static constexpr int Get_difficultIconIndex(int setting) { return setting; }
    // In percent; 0 for nobody.
    int Get_gameClearRate(const Ref<Human>& human) const;
    // The same two rules without a machine, for previews. The evaluations run from 0 to 1000.
    static int Get_difficultEva(int paramEva, int setting);
    static int Get_gameClearRate(int playHow, int setting, int playerEva, int difficultEva);
    // What the play just finished teaches its player.
    int GetAddExp() const;

    // --- Books, popularity and wear ---

    void RecordAddValue(int value, int month);
    void RecordSubValue(int value, int month);
    void RecordReset() { records_ = {}; }
    // All income since it was built, or else this year's profit.
    int GetRecordIncome(bool isTotal) const;
    int GetPopular() const;
    void AddPopular(int addValue);
    void Add_dayPopularPoint();
    void Reset_dayPopularPoint() { paramI_[PARAMI_DAY_POPULARPOINT] = 0; }
    void Add_repute(int addReputeId);
    void Add_endurance(int value);
    // No rule makes a machine break down; only the flag is honoured.
    void Proc_check_breakDown() {}
    static int Get_recoverEndurance(const Ref<Human>& clerk);
    static Ref<GameMachine> Get_breakDownGameMachine();
    bool IsCreanGameLackPrize() const;
    int GetUfoItem() const { return ufoItem_; }
    void SetUfoItem(int item) { ufoItem_ = item; }
    int GetPlayUfoItem() const { return playUfoItem_; }
    void SetPlayUfoItem(int item) { playUfoItem_ = item; }

    // --- Drawing ---

    Point GetCenterSpos() const;
    // Where the level-up mark is drawn, in screen units with y upward: the rectangle's top left corner, and its size.
    // It takes the mark's hops in too.
    Rect GetLvUpMarkRect() const;
    // In camera coordinates: the level-up mark and the prize balloon that stand above the machine now, with the
    // room they take while they hop.
    Vector<Rect> GetStandingMarkRects() const;
    // Where the clear or game-over mark of the play is drawn, at its place over the machine's middle at (x, y) in
    // camera coordinates, slid out from under what covers the floor, beside a nearer machine's, a neighbour's prize
    // balloon or location test's sign that it would stand over, and clear of a guest's plate or a neighbour's level-up
    // mark where it came up over one and there is room near by. `isDrawn` as it is drawn, when a mark drawn for the
    // first time looks for its spot once more, after the plates of the paint.
    Point PlaceEndMark(int x, int y, bool isDrawn = false) const;
    // Every mark that stands over the machine now, where it stands in camera coordinates: those that stand above it,
    // its clear or game-over mark and its location test's sign; none while it is out of sight.
    Vector<Rect> GetShownMarkRects() const;
    // The room of the clear or game-over mark that shows now, where it stands in camera coordinates; none while neither
    // shows or the machine is not drawn.
    std::optional<Rect> GetEndMarkRoom() const;
    // The rooms of the location test's sign in both its pictures, where it stands in camera coordinates; none while it
    // does not show.
    Vector<Rect> GetLocationSignRooms() const;
    // The prize balloon's, with the room that it hops in; none while it does not show.
    std::optional<Rect> GetPrizeBalloonRoom() const;
    // The room of a crane's "GET!" burst over its screen, where it stands in camera coordinates; none while it does not
    // show.
    std::optional<Rect> GetPrizeBurstRoom() const;
    // What lies over the floor: the play's marks, then a balloon or the status marks.
    void Draw_afterZSort(Graphics& g) const;
    // Its two halves: a crane's claw and prizes over its cabinet; then the clear or game-over mark of any other play,
    // and the balloon or the status marks above it.
    void Draw_screenAfterZSort(Graphics& g) const;
    void Draw_marksAfterZSort(Graphics& g) const;
    void Draw_gameAnime(Graphics& g, bool isTournament, int ox, int oy) const;
    // The marks of a play's event over the machine's screen at (ox, oy); see the definition for why none shows.
    void Draw_commonGameAnime(Graphics& g, int ox, int oy) const;
    static void Draw_fukidashi(Graphics& g, const String& text, int x, int y, int color);
    void Draw_creanPrizeInfo(Graphics& g, int ox, int oy) const;
    void Draw_highScoreInfo(Graphics& g, int ox, int oy) const;
    // Nothing for a chip that does not move.
    std::optional<GameDisplay> GetGameDisplayMode() const;
    // For windows, which show a row's chip as if it were being played.
    static GameDisplay GetGameDisplayModeUpdate(const Ref<GameData>& gameData, int frame);
    void Start_buildAroundBonusEff();
    void Draw_insert_buildAroundBonusEff() const;

    int uid_ = 0;
    // Among the copies of its row.
    int gameMachineUId_ = 0;
    int mapchipFrame_ = 0;
    int gameDataId_ = 0;
    int state_ = STATE_BUILD;
    int stateCnt_ = 0;
    int flag_ = 0;
    Vector<Ref<Human>> orderHumanList_;
    Vector<Ref<Human>> playList_;
    // Only the first is shown and aged.
    Vector<Fukidashi> gameMachineFukidashi;
    int inversion_ = 0;
    Point baseAddress_;
    Table<MonthRecord, 12> records_{};
    int recordsTotal_ = 0;
    Table<int, 1> data_{};
    Table<int, 5> param_{};
    Table<int, 5> paramUp_{};
    Table<int, 1> popular_{};
    int gameLoseNum_ = 0;
    Table<int, 2> playData_{};
    // The tiles it covers, the base tile first.
    Array<Ref<Mapchip>> mapchips_;
    // Bit c: it belongs to special corner c.
    Table<int, 10> spCornerFlag_{};
    Table<int, 10> temp_spCornerFlag_{};
    int difficultSetting_ = kNormalDifficulty;
    // A crane's prize, and that of the play in progress.
    int ufoItem_ = 0;
    int playUfoItem_ = 0;
    int yearMedal_ = 0;
    int yearMedalTotal_ = 0;
    int yearPrize_ = 0;
    Table<int, CALP_MAX> calP_{};
    const std::unique_ptr<GameAnime> gameAnime_;
    Table<int, PARAMI_MAX> paramI_{};
    Vector<Partner> cooperateList_;
    Vector<Reservation> reserveList_;
    bool isGameAnimeWin_ = false;
    bool isTenantMove_ = false;
    // Its weight in the last choice that a person made.
    int selectRateValue = 0;
    int selectRateValue_dispRate = 0;

private:
    Table<int, 5> ParamsWith(const Table<int, 5>& raises) const;
    void ChooseFirstPrize(const GameData& row);
    void AnnounceOpening();
    void SettleVersus(GameMachine& partner);
    bool ShowsLvUpMark() const;
    bool ShowsPrizeBalloon() const;
    bool IsPointedAt() const;
    void DrawStatus(Graphics& g, int cx, int cy) const;
    void DrawInformation(Graphics& g, int cx, int cy) const;
    void DrawFrontBalloon(Graphics& g, int cx, int cy) const;
    // Where the level-up mark and the prize balloon stand, from where the game sets them at (x, y) in camera
    // coordinates: slid into the view and out from under what covers the floor.
    Point PlaceLvUpMark(int x, int y) const;
    Point PlacePrizeBalloon(int x, int y) const;
    // Lower in the view, where a level-up mark is nearer; of two level, the one with the lower id.
    bool StandsNearerThan(const GameMachine& other) const;

    // The save has room for these, but no rule uses them.
    int buildTime_ = 0;
    Array<int> game_ = Array<int>(0);
    Array<Array<int>> gameStage_ = Array<Array<int>>(0);
    Array<Array<int>> meterEvent_ = Array<Array<int>>(0);
    Table<int, 1> videoP_{};
    Table<int, 4> goSelectEva_{};

    Vector<Partner> backup_cooperateList;
    Vector<int> deserialize_orderHumanUidAry_;
    Vector<int> deserialize_playHumanUidAry_;
    Vector<Point> deserialize_mapchips_;
};

}  // namespace brix::game
