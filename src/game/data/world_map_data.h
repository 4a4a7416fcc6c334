// A place on a world map of leagues, quests and net battles. No table of this game holds such rows, and the operations
// on prizes and their drawing are empty.
#pragma once

#include "game/data/base_data.h"

namespace brix::game {

class WorldMapData final : public BaseData {
public:
    static constexpr int WORLDMAPID_FRIEND = 8, WORLDMAPID_NETBATTLE = 9;
    static constexpr int TENANT_NONE = 0, TENANT_ASSOCIATION = 1, TENANT_COAT_PRACTICE = 2, TENANT_COAT_ADJUST = 3,
                         TENANT_COAT_STREN = 4;
    static constexpr Table RANK_STR = {"F", "E", "D", "C", "B", "A", "S", "SS"};
    static constexpr Table RANK_STR_EN = {"G", "F", "E", "D", "C", "B", "A", "A+"};
    // The weights of the kinds of achievement.
    static constexpr int AP_LEAGUE = 0, AP_TRESURE = 3;
    static constexpr Table W_AP = {0.2f, 0.15f, 0.15f, 0.5f};
    static constexpr int APIDX_NUM = 0, APIDX_SUM = 1;

    // --- Win bonuses ---

    static constexpr int WB_TYPE_WIN_SCORE = 0, WB_TYPE_WIN_TEAM = 1, WB_TYPE_HATTRICK = 2, WB_TYPE_WIN_DEF0 = 3,
                         WB_TYPE_CATEGORY_SENIOR = 4, WB_TYPE_CATEGORY_PINK = 5, WB_TYPE_CATEGORY_KIDS = 6,
                         WB_TYPE_TOTAL_SCORE = 7;
    static constexpr Table WB_TYPE_MSG = {"<0>点差以上で勝利",     "<0>に勝利",      "ﾊｯﾄﾄﾘｯｸ達成",
                                          "無失点で勝利",          "ｼﾆｱ<0>人出場",   "なでしこ<0>人出場で勝利",
                                          "お子様<0>人出場で勝利", "総得点<0>点達成"};
    static constexpr int WB_PRIZETYPE_MONEY = 0, WB_PRIZETYPE_MANAGEP = 1, WB_PRIZETYPE_TACP = 2, WB_PRIZETYPE_COIN = 3,
                         WB_PRIZETYPE_ITEM = 4, WB_PRIZETYPE_RANDITEM = 5, WB_PRIZETYPE_SPONSOR = 6;

    // --- Net battles ---

    static constexpr int NETBATTLESTATE_NONE = 0, NETBATTLESTATE_NEED_DOWNLOAD = 1, NETBATTLESTATE_NORMAL = 2;
    static constexpr int NBB_EXIST = 0, NBB_TYPE = 1, NBB_VALUE1 = 2, NBB_VALUE2 = 3, NBB_MAX = 4;
    static constexpr int NBBTYPE_NBSTAMINA = 0, NBBTYPE_MONEY = 1, NBBTYPE_RP_MANAGE = 2, NBBTYPE_RP_TAC = 3,
                         NBBTYPE_RP_COIN = 4, NBBTYPE_ITEM = 5, NBBTYPE_LTT = 6;
    static constexpr Table NBBTYPE_NAME = {"NBSTAMINA", "MONEY", "RP_MANAGE", "RP_TAC", "RP_COIN", "ITEM", "LTT"};
    static constexpr Table NBBTYPE_RATE = {5, 10, 15, 10, 5, 15, 10};
    // Pairs of kind and value.
    static constexpr Table<Table<int, 2>, 5> NETBATTLE_BONUS = {{{0, 10}, {2, 10}, {3, 5}, {5, 5}, {6, 5}}};
    static constexpr Table<Table<int, 2>, 2> NBB_SETRATE = {{{80, 90}, {45, 60}}};
    static constexpr Table NBB_GETITEM_RATE = {20, 40, 15, 5, 1};
    static constexpr const char* NBB_LTT_STR = "お試しﾀｰｹﾞｯﾄ";
    static constexpr int DRAWNBB_FROM_FANBONUS = 0, DRAWNBB_FROM_WORLDMAP = 1;
    // The balloon rests, then hops twice: the height and length of a hop, the two waits, and where each stage ends.
    static constexpr int NBB_FA_DIS = 4, NBB_FA_M = 6, NBB_FA_W1 = 6, NBB_FA_W2 = 100;
    static constexpr Table NBB_FUKIDASHI_ANIME = {100, 106, 112, 118, 124, 124};

    WorldMapData() = default;
    explicit WorldMapData(const String& line) { Load(line); }

    void Load(const String& line);
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    // False, with the rest of the block unread, when the friend's id is no number.
    bool Deserialize(InputStream& stream);

    bool IsQuestData() const;
    bool IsLeagueData() const { return leagueData_ != DATA_NONE; }
    bool IsDiscover() const { return state_ == STATE_FINDED; }
    bool IsNew() const { return new_; }
    bool IsRevenge() const { return isRevenge_; }
    static void RemoveNew();
    static void RemoveRevenge();
    static bool IsExistNew() { return false; }
    // In percent. Nothing is counted, so nothing is missing.
    static int GetLeagueArchiveValue(int mapId);
    static int GetRankId(int mapId) { return mapId; }

    void SetNetBattleFriendId(const String& id) { netBattleFriendId_ = id; }
    void SetNetBattleFriendName(const String& name) { netBattleFriendName_ = name; }
    void ChangeNetBattleState(int state) { netBattleState_ = state; }
    static Ref<WorldMapData> GetSetableFriendWorldMapData() { return friendWorldMapData.FirstElement(); }
    // The width of the bonus's label, and the height of its balloon.
    int GetNbBonusLen(Graphics& g) const;
    static int GetNBBFAy(int frame);

    String GetWBonusTermMsg() const { return ""; }
    String GetPrizeName() const { return ""; }
    String GetNbBonusName() const { return ""; }
    void Add_prize() {}
    void SetNBBonus() {}
    void AddNbBonus() {}
    void Draw_prize(Graphics& /*g*/) const {}
    void DrawNbBonus(Graphics& /*g*/) const {}
    void Draw_standChara(Graphics& /*g*/) const {}
    void Draw_nbbFukidashi(Graphics& /*g*/) const {}
    void Draw_battleBonus(Graphics& /*g*/) const {}

    String name_;
    int mapId_ = 0;
    int objectIndex_ = 0;
    int team_ = 0;
    int tenant_ = TENANT_NONE;
    int leagueData_ = DATA_NONE;
    int questData_ = DATA_NONE;
    int nationalFlag_ = 0;
    // Parallel lists.
    Array<int> winBonus_type_;
    Array<int> winBonus_typeValue_;
    Array<int> winBonus_prizeType_;
    Array<int> winBonus_prizeValue_;
    String explain_;

    Array<bool> winBonus_isGet_;
    bool isDiscoverEff_ = false;
    int netBattleState_ = NETBATTLESTATE_NONE;
    String netBattleFriendId_;
    String netBattleFriendName_;
    Table<int, NBB_MAX> nbBonus_{};
    bool isRevenge_ = false;
    bool isFriendDataUpdate_ = false;
    bool isFriendDataUpdateAfterDl_ = false;

    static inline Vector<Ref<WorldMapData>> friendWorldMapData;
    // Work areas of the achievement score: the places of the map, and by kind of achievement how many are achieved
    // out of how many there are, and the score.
    static inline Vector<Ref<WorldMapData>> wmList;
    static inline Table<Table<int, 2>, 4> achiveParam{};
    static inline Table<int, 4> eva_apAry{};
};

}  // namespace brix::game
