/*
 * Carries a map place through a game: Load fills the columns of its row, Init and NewGame set up
 * what changes in play, and Serialize and Deserialize take that through a save. Init sizes its
 * flags from the loaded bonus list, so it needs Load before it. The save holds the bonus lists
 * too, and reading one replaces those from the row. The functions at the end measure and animate
 * the net battle bonus.
 */
#include "game/data/world_map_data.h"

#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/base/j_integer.h"
#include "framework/graphics/graphics.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/game_util.h"
#include "game/data/item_data.h"
#include "game/data/row_reader.h"
#include "game/data/save_block.h"

namespace brix::game {

using namespace SaveBlock;

namespace {

// Takes a pointer to member, so one loop serves both marks; a null table has nothing to clear.
void ClearOnEveryRow(bool WorldMapData::*mark) {
    const auto& places = AppData::GetInstance().worldMapData_;
    if (places.IsNull()) return;
    for (const auto& place : places) (*place).*mark = false;
}

}  // namespace

void WorldMapData::Load(const String& line) {
    RowReader(line).Read(id_, name_, mapId_, objectIndex_, team_, tenant_, leagueData_, questData_, nationalFlag_,
                         winBonus_type_, winBonus_typeValue_, winBonus_prizeType_, winBonus_prizeValue_, explain_,
                         flag_);
}

void WorldMapData::Init() {
    ResetState();
    // One flag for each win bonus, all false, since a new array starts zeroed.
    winBonus_isGet_ = Array<bool>(winBonus_type_.Length());
    isDiscoverEff_ = isRevenge_ = false;
    const bool isNetBattle = mapId_ == WORLDMAPID_FRIEND || mapId_ == WORLDMAPID_NETBATTLE;
    // Only the friend and net battle maps, 8 and 9, start without an opponent's state; other
    // places are NORMAL at once.
    netBattleState_ = isNetBattle ? NETBATTLESTATE_NONE : NETBATTLESTATE_NORMAL;
    netBattleFriendId_ = netBattleFriendName_ = "";
    nbBonus_ = {};
    isFriendDataUpdate_ = isFriendDataUpdateAfterDl_ = false;
}

void WorldMapData::NewGame() {
    Init();
    StartState();
    // Must follow Init, which clears this mark.
    isDiscoverEff_ = Check(FLAG_INIT);
}

void WorldMapData::ChangeState(int state) {
    MarkNewIfFound(state);
    EnterState(state);
}

void WorldMapData::Serialize(OutputStream& os) const {
    const auto lists = {winBonus_type_, winBonus_typeValue_, winBonus_prizeType_, winBonus_prizeValue_};
    WriteState(os);
    WriteBoolean(os, isDiscoverEff_);
    WriteShort(os, netBattleState_);
    WriteString(os, netBattleFriendId_);
    WriteString(os, netBattleFriendName_);
    // The five lengths go ahead of the values because Deserialize allocates every array before it
    // fills one. The nbBonus_ table has a fixed size and needs no length.
    for (const auto& list : lists) WriteShort(os, list.Length());
    WriteShort(os, winBonus_isGet_.Length());
    for (const auto& list : lists) WriteInts(os, list);
    for (bool isGet : winBonus_isGet_) WriteBoolean(os, isGet);
    WriteInts(os, nbBonus_);
}

bool WorldMapData::Deserialize(InputStream& stream) {
    isFriendDataUpdate_ = isFriendDataUpdateAfterDl_ = false;
    ReadState(stream);
    isDiscoverEff_ = ReadBoolean(stream);
    netBattleState_ = ReadShort(stream);
    netBattleFriendId_ = ReadString(stream);
    if (Config::PRINT) Log::Info("■WorldMapData deserialize() netBattleFriendId_ = " + netBattleFriendId_);
    // An empty id passes. On a false return the fields read so far are already overwritten, while
    // the name and the bonus lists keep their earlier values.
    if (!netBattleFriendId_.IsNullOrEmpty() && !JLong::TryParse(netBattleFriendId_)) {
        Log::Info("WorldMapData: the saved friend id is no number");
        return false;
    }
    netBattleFriendName_ = ReadString(stream);

    // Pointers, because the loops below replace and fill the members themselves.
    const auto lists = {&winBonus_type_, &winBonus_typeValue_, &winBonus_prizeType_, &winBonus_prizeValue_};
    for (Array<int>* list : lists) *list = Array<int>(ReadShort(stream));
    winBonus_isGet_ = Array<bool>(ReadShort(stream));
    for (Array<int>* list : lists) ReadInts(stream, *list);
    for (bool& isGet : winBonus_isGet_) isGet = ReadBoolean(stream);
    ReadInts(stream, nbBonus_);
    return true;
}

bool WorldMapData::IsQuestData() const {
    // The range relies on the three coat tenants being numbered in a row, 2 to 4; they count as
    // quests even without quest data.
    return questData_ != DATA_NONE || (tenant_ >= TENANT_COAT_PRACTICE && tenant_ <= TENANT_COAT_STREN);
}

int WorldMapData::GetLeagueArchiveValue(int /*mapId*/) {
    wmList.Clear();
    achiveParam = {};
    return 100;
}

void WorldMapData::RemoveNew() {
    ClearOnEveryRow(&WorldMapData::new_);
}

void WorldMapData::RemoveRevenge() {
    ClearOnEveryRow(&WorldMapData::isRevenge_);
}

int WorldMapData::GetNbBonusLen(Graphics& g) const {
    const Font font = g.GetFont();
    // Digit pictures are 8 wide where the font's digits are 6.
    const int valueWidth = font.StringWidth(Concat(nbBonus_[NBB_VALUE1])) * 8 / 6;
    switch (nbBonus_[NBB_TYPE]) {
        case NBBTYPE_NBSTAMINA: return 81;
        case NBBTYPE_MONEY: return 40 + valueWidth;
        case NBBTYPE_RP_MANAGE:
        case NBBTYPE_RP_TAC:
        case NBBTYPE_RP_COIN: return 29 + valueWidth;
        // For an item the value is an index into itemData_, not an amount.
        case NBBTYPE_ITEM: return font.StringWidth(AppData::GetInstance().itemData_[nbBonus_[NBB_VALUE1]]->name_) + 41;
        case NBBTYPE_LTT: return font.StringWidth(NBB_LTT_STR) + 13;
        default: return 0;
    }
}

// Returns a negative offset during a hop and 0 at rest. The cycle is the table's last entry, 124
// frames, with hops at 100 to 105 and 112 to 117. Frame 239 becomes 115, step 3 of the second hop;
// frame 230 becomes 106, between the hops, and gives 0.
int WorldMapData::GetNBBFAy(int frame) {
    const int time = frame % NBB_FUKIDASHI_ANIME[NBB_FUKIDASHI_ANIME.Length() - 1];
    for (int hopStart : {NBB_FUKIDASHI_ANIME[0], NBB_FUKIDASHI_ANIME[2]}) {
        if (time < hopStart || time >= hopStart + NBB_FA_M) continue;
        return -ToInt(GameUtil::GetParabolaValue(NBB_FA_DIS, NBB_FA_M, time - hopStart));
    }
    return 0;
}

}  // namespace brix::game
