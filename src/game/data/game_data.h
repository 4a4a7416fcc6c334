// A row of "tenantData.txt": one kind of thing that can be placed, be it a game machine, a counter, a bench or a floor.
// Level, parameters and repute belong to the kind, so all its placed machines share them.
// The rules that reach the machines on the floor are defined with the floor, by the groups below: parameters, repute
// and development in sim/game_data_growth.cpp, play in sim/game_data_play.cpp, and placing, with
// Get_inStore_buildNum, in sim/game_data_building.cpp.
#pragma once

#include "game/app/clamp.h"
#include "game/data/base_data.h"
#include "game/data/game_data_constants.h"

namespace brix::game {

class GameMachine;
class GenerationData;
class GuestData;
class ItemData;
class Mapchip;
class MapchipData;

class GameData final : public BaseData, public GameDataConstants {
public:
    // A tile beside a machine from which it can be used.
    struct BuildInfo {
        Point offset;
        int type;
        int direct;  // the way a person standing there faces
        bool mark;   // the main entrance
    };

    GameData() { Init(); }
    explicit GameData(const String& line);

    void Load(const String& line);
    void Init();
    void NewGame();
    void ChangeState(int state);
    // Makes the kind available.
    static Ref<GameData> GetGame(int id);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);

    String Get_name() const { return name_; }
    String Get_genreName() const { return genreName_; }
    bool Is_playInfo_gameMachine() const { return playInfo_ == PLAYINFO_GAMEMACHINE; }
    bool Is_playInfo_tenant() const { return playInfo_ == PLAYINFO_TENANT; }
    // A video, medal or crane game.
    bool IsPlayed() const { return playHow_ == PLAYHOW_GAMEPLAY || HasRunningScore(); }
    bool IsSoldAtRank(int storeRank) const { return shop_sellRank_ != DATA_NONE && shop_sellRank_ <= storeRank; }
    bool IsSpProc(int bits) const { return (spProcType_ & bits) != 0; }
    Ref<MapchipData> GetMapchipData() const;
    int Get_buildCost(bool inTickets = false) const;
    void AddNum(int count) { haveNum_ += count; }
    void AddGuestFavorPoint(int points) { guestFavorPoint_ += points; }
    int Get_inStore_buildNum() const;
    void Set_inStore_buildNum_fast() { inStoreBuildNum_fast = Get_inStore_buildNum(); }
    int Get_inStore_buildNum_fast() const { return inStoreBuildNum_fast; }

    // --- Parameters, level and popularity ---

    // Applies the caps to the gains.
    void UpdateParam();
    int GetParam(int index) const;
    void AddParam(int index, int amount);
    int GetParamEva(int index) const;
    static String Get_paramName(int index, bool isMedal = false);
    static int Get_paramRank(int index, int value, bool isMedal = false);

    int Get_lv() const { return paramI_[PARAMI_LV]; }
    int Get_exp() const { return paramI_[PARAMI_EXP]; }
    void Add_exp(int amount) { paramI_[PARAMI_EXP] += amount; }
    int Get_needLvUpExp() const;
    bool Is_lvUpAble() const;
    // With the machine that the player touched, the level-up is also celebrated on the floor.
    void Proc_lvUp(const Ref<GameMachine>& touched = nullptr);
    // The parameter list of the notice of the last level-up: this row, its level and what that level-up added.
    Array<int> Get_lvUpNoticeParam() const;
    int Get_expMeterRate() const { return Get_expMeterRate_2(Get_exp()); }
    int Get_expMeterRate_2(int exp) const;

    int Get_generationPopular(int generation) const;
    int Get_genderPopular(int gender) const;
    void AddGenerationPopuar(int generation, int amount);
    void AddGenderPopuar(int gender, int amount);
    int GetPopular() const;
    // What one more machine of the kind would start with.
    int Get_dispPopular() const;

    // --- Repute ---

    // `value` is the change for ADDREPUTE::GAMEEVENT; the other reasons have their own.
    void Add_repute(int reason, int value = 0);
    int Get_repute() const;
    static constexpr int ClampRepute(int repute) { return Clamp(repute, REPUTE_MIN, REPUTE_MAX); }
    void Progress_month_repute();
    static void Set_createStoreRepute();
    static int Get_reputeIconIndex(int value);
    void Set_reputeGuestDataList();
    const Vector<Ref<GuestData>>& Get_reputeGuestDataList() const { return reputeGuestDataList; }

    // --- Development and game events ---

    int GetDataParam(int index) const { return data_[index]; }
    void AddDataParam(int index, int amount);
    int GetVirtualAddData(int index, int amount) const;
    int GetDevelItemNum() const { return develItemList_.Size(); }
    int GetDevelCost() const;
    int GetDevelCapacity() const;
    bool IsLocationTestGameData() const { return (flagInfo_ & FLAGINFO_DEVELDATA) != 0; }
    // No kind of this game is developed from another.
    bool IsDevelopGameData() const { return false; }
    static Ref<GameData> Get_develGameData() { return nullptr; }
    static void Create_develGameData() {}
    static void Update_gameDevelItemList(const Ref<GameData>& /*kind*/) {}
    int Get_gameRoomCost() const;
    int GetActivityJoinCost() const;

    // --- Play and high scores ---

    int GetGamePlayEva(const Ref<GuestData>& guest) const;
    int Get_difficultEva(int setting) const;
    // In percent.
    int Get_gameClearRate(const Ref<GuestData>& guest) const;
    // Negative for a miss.
    int GetMedalNum(bool hit) const;
    int GetHscNeedParamId() const;
    int Get_highScore() const { return paramI_[PARAMI_HIGHSCORE]; }
    void Regist_highScore(int score, int guestId);
    bool Is_highScoreChallengeData() const;
    void Reset_highScore();
    int Get_highScore_ufoMedalPriData() const;
    String Get_highScoreUnitStr() const;

    // --- Placing and removing. Addresses are tiles ---

    static Ref<GameMachine> Build(Point address, const Ref<GameData>& kind, int frame, bool startConstruction);
    static void BuildRoadFirstSelect(Point address) { firstSelectAddress = address; }
    static void DestructRoadFirstSelect(Point address) { firstSelectAddress = address; }
    static void MoveTenantFirstSelect(Point address) { firstSelectAddress = address; }
    // Counts the tiles of the rectangle that would change; lays them too with `isBuild`.
    static int BuildRoad(Point end, const Ref<GameData>& floor, bool isBuild);
    // Whether laying `floor` changes the tile: its chip takes a floor, and not this one already.
    static bool TakesRoad(const Mapchip& tile, const GameData& floor);
    static int DestructRoad(Point end);
    static void DestructTenant(Point address, bool withEffect);
    static void CopyGameMachine(const Ref<GameMachine>& source, const Ref<GameMachine>& target);
    Vector<BuildInfo> Get_entranceAddressList(int addressType, int direct) const;
    Vector<BuildInfo> Get_buildInfoList(int direct) const;
    int Get_massNum() const;

    static void ChangeTBMode(int mode);
    static void SetHelpMsgInit();
    // Replaces the mode's prompt for a second. Both are kept untranslated.
    static void SetHelpMsg(const String& text);
    // Keeps the text up past its second while it shows, without starting its second again; shows it when it does not.
    static void HoldHelpMsg(const String& text);
    static void UpdateHelpMsg();

    // --- Texts and drawings ---

    int GetInfoType() const;
    int GetInfoTypeIndex() const;
    static int Get_difficultIconIndex_fromDifficultSetting(const Ref<GameData>& /*kind*/, int setting) {
        return setting;
    }
    Vector<Ref<GenerationData>> GetGenerationPlusList() const;
    String Get_gameEventName() const;
    String Get_iconAndName() const;
    static String Get_battleStr();
    static bool IsExistShopGameNew();
    static void Draw_roadDestructLine(Graphics& g, Point end);
    static void Draw_paramIcon(Graphics& g, int x, int y, int index);
    void Draw_scoreValue(Graphics& g, int x, int y, int value, int numberSeb, int anchor, bool withPlus = false) const;
    // How far left of a right-anchored point Draw_scoreValue starts the score, its unit and the medals' word included.
    int Get_scoreWidth(int value, int numberSeb) const;
    static void Draw_explain(Graphics& g, int y, const Ref<GameMachine>& machine, const Ref<GameData>& kind);
    static void Draw_ufoItemExplain(Graphics& g, int y, const Ref<ItemData>& item);

    // --- Columns ---

    String tag_;
    String genreName_;
    String xls_initName_;
    int spProcType_ = 0;
    int icon_ = 0;
    int playInfo_ = 0;
    int type_ = 0;
    int buildTabType_ = 0;
    int itemStrenType_ = 0;
    int buildType_ = 0;
    int preparation_ = 0;
    int playHow_ = 0;
    int viewFukidashiIndex_ = 0;
    int capacityNum_ = 0;
    int capacityGroupNum_ = 0;
    int mapchipDataId_ = 0;
    int mapchipPattern_ = 0;
    int buyCost_ = 0;
    int shop_sellRank_ = 0;
    Array<int> xls_buildCost_;
    int develCost_ = 0;
    int buildTime_ = 0;
    Table<Table<int, 2>, PARAM_MAX> initParam_{};  // at the first level and at the last
    int upkeepAround_ = 0;
    Array<int> xls_generationPopular_;
    Array<int> xls_generationGenderPopular_;
    Array<int> playNeedParam_;  // the weight of each guest parameter
    Table<int, GRUPVALUE_MAX> gameRoomUpValue_{};
    int recoverFire_ = 0;
    int getHeartNum_ = 0;
    int initHaveNum_ = 0;
    int outGroundInfo_ = 0;
    int useDirectInfo_ = 0;
    Array<int> xls_lvUpNum_;  // experience needed at level 1 and from level 10

    // --- The current game ---

    String name_;
    int buildNum_ = 0;  // ever built
    int weekDisCover_ = 0;
    int guestFavorPoint_ = 0;
    int haveNum_ = 0;  // owned and not placed
    Table<int, PARAM_MAX> param_{};
    Table<int, PARAM_MAX> paramUp_{};  // before the caps
    Table<int, 6> generationUp_{};
    Table<int, 2> genderUp_{};
    Vector<int> develItemList_;
    int flagInfo_ = 0;
    int upKeepAround_ = 0;
    Table<int, DATA_MAX> data_{};
    int develNum_ = 0;
    Table<int, PARAMI_MAX> paramI_{};
    Table<int, PARAM_MAX> saveParamUp_{};  // the gains of the last level-up
    int buildNumInStore_ = 0;
    int baseGameNum_ = 0;
    Vector<Ref<GuestData>> reputeGuestDataList;
    int inStoreBuildNum_fast = 0;

    // --- Rows with a role, which the store's setup picks ---

    static inline Ref<GameData> data_ufoData, data_oshiboriData, data_takoyakiData, data_driveData, data_raceData,
        data_shotingData;
    static inline Ref<GameData> gameData_initBaseRoad, gameData_tmUse, gameData_battleGame, gameData_actionGame;
    static inline Table<Ref<GameData>, OUTGROUNDINFO_MAX> gameData_outGround;

    // --- The build tool ---

    static inline int buildGameDataId = 0;
    static inline int buildMode = TBMODE_B_TENANT;
    static inline int buildMapchipFrame = 0;
    static inline Point firstSelectAddress;
    static inline Ref<GameData> buildGameData;
    static inline String tbmode_helpMsg;
    static inline int tbmode_helpMsgCnt = 0;
    static inline int tbmode_helpMsgId = 0;  // 0 for the prompt and the refusals, else -1

private:
    // Medal and crane games add their scores up; the others keep the best.
    bool HasRunningScore() const { return playHow_ == PLAYHOW_MEDAL || playHow_ == PLAYHOW_UFO; }
    int RollLvUpGain(int index, int oldLevel) const;
    void CelebrateLvUp(GameMachine& touched) const;
};

}  // namespace brix::game
