/*
 * Keeps a kind of game machine: its table row, and what the current game has made of it, such as
 * its name, numbers owned and parameters raised. Load fills the row's part, and NewGame clears the
 * rest and derives the starting values from the row, so the table must be loaded first. Serialize
 * and Deserialize then carry the changing part, field by field in the same order.
 */
#include "game/data/game_data.h"

#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/data/mapchip_data.h"
#include "game/data/row_queries.h"
#include "game/data/row_reader.h"
#include "game/data/save_block.h"
#include "game/data/store.h"
#include "game/data/store_params.h"

namespace brix::game {

using namespace SaveBlock;

// Goes through the default constructor first, so that fields without a column have their defaults
// before Load runs.
GameData::GameData(const String& line) : GameData() {
    Load(line);
}

void GameData::Load(const String& line) {
    // The xls_ fields keep the row's own values; NewGame copies the name from there into name_,
    // which the save then carries.
    RowReader(line).Read(id_, tag_, genreName_, xls_initName_, spProcType_, icon_, playInfo_, type_, buildTabType_,
                         itemStrenType_, buildType_, preparation_, playHow_, viewFukidashiIndex_, capacityNum_,
                         capacityGroupNum_, mapchipDataId_, mapchipPattern_, buyCost_, shop_sellRank_, xls_buildCost_,
                         develCost_, buildTime_, initParam_, upkeepAround_, xls_generationPopular_,
                         xls_generationGenderPopular_, playNeedParam_, gameRoomUpValue_, recoverFire_, getHeartNum_,
                         initHaveNum_, outGroundInfo_, useDirectInfo_, xls_lvUpNum_, flag_);
    UpdateParam();
}

// Clears what belongs to the current game and leaves the loaded columns alone. A new field of that
// sort needs its reset here, or it leaks into the next game.
void GameData::Init() {
    constexpr int kStartFavorPoints = 5;

    ResetState();
    buildNum_ = 0;
    weekDisCover_ = RELEASEINFO_OLD_WEEK;
    guestFavorPoint_ = kStartFavorPoints;
    haveNum_ = 0;
    param_ = {};
    paramUp_ = {};
    generationUp_ = {};
    genderUp_ = {};
    develItemList_.Clear();
    flagInfo_ = 0;
    upKeepAround_ = 0;
    data_ = {};
    develNum_ = 0;
    paramI_ = {};
    saveParamUp_ = {};
    buildNumInStore_ = 0;
    baseGameNum_ = 0;
    reputeGuestDataList.Clear();
    inStoreBuildNum_fast = 0;
}

void GameData::NewGame() {
    Init();
    name_ = xls_initName_;
    paramI_[PARAMI_LV] = 1;
    // Each parameter starts from the first number of its entry in initParam_.
    for (int i = 0; i < PARAM_MAX; ++i) paramUp_[i] = initParam_[i][0];
    if (Check(FLAG_INIT) || initHaveNum_ > 0) {
        // EnterState rather than ChangeState, so that the starting machines are not marked new.
        EnterState(STATE_FINDED);
        // A row may be found through FLAG_INIT with a negative initHaveNum_; it then starts with 0
        // owned.
        haveNum_ = Max(initHaveNum_, 0);
        paramI_[PARAMI_GAMEFLAG] |= GAMEFLAG_SHOPSEE;
    }
    // Runs last, once the level and the raised parameters are set.
    UpdateParam();
}

void GameData::ChangeState(int state) {
    // Arriving at found from any other state sets the mark; being found again does not, though
    // EnterState still restarts stateCnt_.
    if (state == STATE_FINDED && state_ != STATE_FINDED) new_ = true;
    EnterState(state);
}

// The id is used directly as the position in gameData_, so it must be a valid one.
Ref<GameData> GameData::GetGame(int id) {
    Ref<GameData> kind = AppData::GetInstance().gameData_[id];
    kind->ChangeState(STATE_FINDED);
    return kind;
}

// buildNumInStore_, baseGameNum_, reputeGuestDataList and inStoreBuildNum_fast are cleared by Init
// but not written here.
void GameData::Serialize(OutputStream& os) const {
    WriteState(os, Counter::Saved);
    WriteString(os, name_);
    WriteShort(os, buildNum_);
    WriteShort(os, weekDisCover_);
    WriteInt(os, guestFavorPoint_);
    WriteShort(os, haveNum_);
    WriteInts(os, param_);
    WriteInts(os, paramUp_);
    WriteShorts(os, generationUp_);
    WriteShorts(os, genderUp_);
    WriteCountedShorts(os, develItemList_.List());
    WriteInt(os, flagInfo_);
    WriteInt(os, upKeepAround_);
    WriteInts(os, data_);
    WriteShort(os, develNum_);
    WriteCountedInts(os, paramI_);
    WriteInts(os, saveParamUp_);
}

void GameData::Deserialize(InputStream& stream) {
    ReadState(stream, Counter::Saved);
    // The save keeps the name in the language it was played in; the table's name follows the language now chosen.
    const String saved = ReadString(stream);
    // The saved name has to be read even when unused, since the fields after it follow in the
    // stream.
    name_ = xls_initName_.IsNullOrEmpty() ? saved : xls_initName_;
    buildNum_ = ReadShort(stream);
    weekDisCover_ = ReadShort(stream);
    guestFavorPoint_ = ReadInt(stream);
    haveNum_ = ReadShort(stream);
    ReadInts(stream, param_);
    ReadInts(stream, paramUp_);
    ReadShorts(stream, generationUp_);
    ReadShorts(stream, genderUp_);
    develItemList_ = ReadShortList(stream);
    flagInfo_ = ReadInt(stream);
    upKeepAround_ = ReadInt(stream);
    ReadInts(stream, data_);
    develNum_ = ReadShort(stream);
    ReadCountedInts(stream, paramI_);
    ReadInts(stream, saveParamUp_);
}

Ref<MapchipData> GameData::GetMapchipData() const {
    return RowOrNone(AppData::GetInstance().mapchipData_, mapchipDataId_);
}

int GameData::Get_buildCost(bool inTickets) const {
    // Both prices come from the first number of xls_buildCost_; tickets are converted from it.
    return inTickets ? store::Get_enConvertTicket(xls_buildCost_[0]) : xls_buildCost_[0];
}

}  // namespace brix::game
