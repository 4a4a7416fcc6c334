// A row of "guestData.txt": one named character, a guest, a clerk or a passer-by, with all that the game remembers of
// them between visits. The people who walk the floor point back to their row.
// Its rules that reach the people on the floor are defined with them, in sim/guest_data_rules.cpp.
#pragma once

#include "game/data/base_data.h"
#include "game/data/guest_data_constants.h"

namespace brix::game {

class GameData;
class Human;

class GuestData final : public BaseData, public GuestDataConstants {
public:
    struct WorkRank {
        int rank;
        int meter;  // percent of the way to the next rank
    };

    GuestData() = default;
    explicit GuestData(const String& line);

    void Load(const String& line);
    // Notes the default heroes.
    static void Setting();
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);

    bool Is_charaType_guest() const { return charaType_ == CHARATYPE_GUEST; }
    bool Is_charaType_clerk() const { return charaType_ == CHARATYPE_CLERK; }
    bool Is_charaType_passer() const { return charaType_ == CHARATYPE_PASSER; }
    static Ref<GuestData> GetHeroData(int heroIndex);
    void SetGameInfo(const String& name, int faceImg, int faceIndex, int gender, int fighter);
    // Marks whether the manager's name is still a hero's default, which a loaded game then gives in its language.
    void Note_builtInName();
    // What a player may say: while struggling (0), enjoying (1) or losing (2).
    static Array<String> PLAY_FUKIDASHI(int mood);

    // --- Parameters and level ---

    void UpdateParam();
    int GetParam(int index) const { return param_[index]; }
    void AddParam(int index, int amount);
    int GetParamEva(int index) const;
    void SetFireParam(int value) { param_[PARAM_FIRE] = value; }
    bool IsAura() const { return !Is_charaType_clerk() && param_[PARAM_FIRE] >= PARAM_VALUE_MAX2[PARAM_FIRE]; }
    void AddHeart(int points) { heartNum_ += points; }

    static int GetNextLvUpExp(int level);
    void AddExp(int amount) { exp_[EXP_VALUE_NOW] += amount; }
    // By the person's own copy of the experience, if one is given.
    bool IsLvUp(const Ref<Human>& person = nullptr) const;
    void LvUp();

    // --- Friendship ---

    void AddGoodFriendPoint(int otherId, int points);
    static bool IsBeGoodFriend(const Ref<GuestData>& a, const Ref<GuestData>& b);
    static void Proc_goodFriendEvent(const Ref<GuestData>& a, const Ref<GuestData>& b);
    // The rewards of a first, fifth or tenth friend.
    static void Proc_goodFriend_event(const Ref<GuestData>& a, int friendsOfA, const Ref<GuestData>& b, int friendsOfB);
    int GetGoodFriendNum() const;
    void Draw_goodFriendNum(Graphics& g, int x, int y, bool withEffect = true) const;
    // Where the friends' badge that the count drawn at x begins, for what stands left of it to keep off; x itself when
    // the count has no badge.
    int GetFriendBadgeLeft(int x) const;
    // Where the badge's star begins, which in English stands some columns into its picture: a name before the badge
    // may reach up to it.
    int GetFriendStarLeft(int x) const;
    static int Get_convertAddFriendPoint(int value);

    // --- Money and medals ---

    int Get_haveMoney() const;
    Table<int, 2> GetUfoGetParam() const;
    void Add_playMoney(int amount, int type);
    int GetBuyMedalNum() const;

    // --- Clerks. `work` is one of the WORK_ kinds ---

    int GetClerkData(int index) const { return clerkData_[index]; }
    int GetClerkPopular() const { return clerkPopular_; }
    void AddClerkPopular(int amount) { clerkPopular_ += amount; }
    int Get_clerkWorkPolicy() const { return paramI_[PARAMI_CLERK_POLICY]; }
    bool Is_clerkWorkPolicy(int policy) const { return Get_clerkWorkPolicy() == policy; }
    int Get_clerkWorkNum(int work) const;
    void Add_clerkWorkNum(int action, int work);
    WorkRank Get_clerkWorkNum_rankAndMeter(int work) const;
    int Get_uniformId() const;
    int GetSalary() const;
    int GetActivityJoinCost() const;
    int Get_gameRoomCost() const;
    int GetClerkGreetingHeart() const;
    int GetClerkMaintenanceGenre() const;
    // How many clerks could apply, and the two or three who do.
    static int GetEmployClerkNum();
    static Vector<Ref<GuestData>> GetClerkList();

    // --- Machines and contests ---

    int GetGameFavor(int kindId) const { return gamePlayAddExp_[kindId]; }
    void Add_gamePlayExp(int kindId, int amount) { gamePlayAddExp_[kindId] += amount; }
    // `reason` is one of GameData::ADDREPUTE.
    void Add_repute(int reason, const Ref<GameData>& kind, const Ref<Human>& person = nullptr);
    void Progress_month_repute();
    // Goes by the kinds' cached counts.
    void Set_mostReputeHighGameData();
    Ref<GameData> Get_mostReputeHighGameData() const;
    bool IsTmHoliday() const { return tmInfo_[TMINFOIDX_STATE] == TMINFOSTATE_HOLIDAY; }
    static int GetTmCharaRankIndex(int evaluation);
    int Get_highScoreValue(const Ref<GameData>& kind, bool cleared, const Ref<Human>& person = nullptr) const;

    // --- Columns. The player chooses a hero's name, looks and fighter, so those are saved ---

    String tag_;
    String name_;
    String xls_initName_;  // the table's, in the language chosen
    int faceImg_ = 0;
    int faceIndex_ = 0;
    int bodyImg_ = 0;
    int gender_ = 0;
    int generation_ = 0;
    int charaType_ = 0;
    Table<int, 2> xlsInit_haveMoney_{};                // at the first level, and more with each
    Table<Table<int, 2>, PARAM_MAX> xlsInit_param_{};  // at the first level and at the last
    int needFriendHeart_ = 0;
    Array<int> w_goSelect_;
    Script execsScript_appear;
    Script execsScript_goodFriend1_;
    Script execsScript_goodFriend2_;
    Script execsScript_goodFriend3_;
    Table<int, 2> appearActGroup_{};
    int tmUseChara_ = 0;
    int tmJoinCommentId_ = 0;
    Array<int> clerkData_;
    int xls_clerkInit_popular_ = 0;
    int xls_clerkInit_policy_ = 0;
    Array<int> xls_clerkInit_param_;
    Array<String> tmExhibitionName_;

    // --- The current game ---

    Array<int> gamePlayAddExp_;         // by machine kind
    Array<int> goodFriend_;             // by character: points towards a friendship
    Array<bool> goodFriend_appearWin_;  // by character: friends already
    int gameLv_ = GAMELV_MIN;
    Table<int, EXP_MAX> exp_{};
    int favorGenreClearNum_ = 0;
    int haveItem_ = DATA_NONE;
    Table<int, PARAM_MAX> param_{};
    Table<int, PARAM_MAX> addParam_{};
    int heartNum_ = 0;
    int playMoneyAdd_goodFriend_ = 0;
    int playMoneyAdd_else_ = 0;
    Table<int, 2> playFukidashi_{};
    Table<int, TMRET_MAX> tmResult_{};
    Table<int, JOINNUM_MAX> joinNum_{};
    Table<int, MEDAL_MAX> medal_{};
    Array<bool> ufoGetItem_;  // by item
    int uniform_ = 0;
    int clerkPopular_ = 0;
    int battleExp_ = 0;
    bool isJoinGameRoom_ = false;
    Table<int, TMINFOIDX_MAX> tmInfo_{};
    int battleRankUpPopupFlag_ = 0;
    Table<int, PARAMI_MAX> paramI_{};
    Array<int> repute_;  // by machine kind

    // --- Working values of the windows and the arrivals; not saved ---

    Table<int, D_MAX> drawParam_{};
    int activityBonusContent_ = 0;
    int activityBonusValue_ = 0;
    int activityBonusCommentData_ = 0;
    int activityBonusCommentIndex_ = 0;
    int addGoodFriendPoint_ = 0;
    int tempPoint_ = 0;
    int appearAbleNum_ = 0;
    Array<int> workI_;
    Array<int> workI2_;
    int mostReputeHighGameDataId = DATA_NONE;

    // The row of the passers-by, which the store's setup picks.
    static inline Ref<GuestData> passerData_;
    static inline Table<String, HERO_NUM> DEFAULT_HERO_NAME;
    static inline Table<int, HERO_NUM> DEFAULT_HERO_FACEIMG, DEFAULT_HERO_FACEINDEX, DEFAULT_HERO_GENDER,
        DEFAULT_HERO_TMUSERCHARA;

private:
    void MakeArraysByTable();
    String LoadedName(const String& saved) const;
};

}  // namespace brix::game
