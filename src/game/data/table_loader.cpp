/*
 * Rebuilds the application's tables from text: a source gives each file's lines, each line becomes
 * one row object, and the finished array replaces the old one in AppData. References to the
 * previous rows are dropped first, and the checks between tables come last, when every table they
 * look into is there. Later code can then use the ids and list positions checked here without
 * testing them again. A fault stops the load where it is found; tables already replaced by then
 * keep their new rows.
 */
#include "game/data/table_loader.h"

#include "framework/base/exceptions.h"
#include "game/app/app_data.h"
#include "game/data/act_chara_data.h"
#include "game/data/act_data.h"
#include "game/data/activity_data.h"
#include "game/data/attack_data.h"
#include "game/data/event_data.h"
#include "game/data/extend_data.h"
#include "game/data/game_data.h"
#include "game/data/generation_data.h"
#include "game/data/guest_data.h"
#include "game/data/hsc_data.h"
#include "game/data/item_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/mapchip_data_rival.h"
#include "game/data/popular_bonus_data.h"
#include "game/data/rank_up_term.h"
#include "game/data/rival_data.h"
#include "game/data/row_queries.h"
#include "game/data/sp_corner_data.h"
#include "game/data/tournament_bonus_data.h"
#include "game/data/tournament_data.h"
#include "game/data/tutorial_data.h"
#include "game/data/year_awards_bonus_data.h"

namespace brix::game {
namespace {

// The checks below name these files in their messages too, so the names are shared. A table that
// is loaded but never blamed by a check has its name written at its LoadTable call.
constexpr const char* kTournamentFile = "tm.txt";
constexpr const char* kBonusFile = "tmBonusData.txt";
constexpr const char* kActivityFile = "activityPlan.txt";
constexpr const char* kRankUpFile = "rankUpTerm.txt";
constexpr const char* kPopularBonusFile = "popularBonusData.txt";
constexpr const char* kItemFile = "item.txt";
constexpr const char* kFighterFile = "battleChara.txt";
constexpr const char* kGenerationFile = "generationData.txt";
constexpr const char* kRivalFile = "rivalData.txt";
constexpr const char* kActionFile = "battleData.txt";
constexpr const char* kAttackFile = "attackData.txt";
constexpr const char* kAwardFile = "yearAwardsBonusData.txt";

// Rows count from 0, as their ids do.
[[noreturn]] void Refuse(const char* file, int row, const String& fault) {
    // A fault in the fifth line of the item table begins with "item.txt, row 4: ".
    throw FormatException(Concat(file, ", row ", row, ": ", fault));
}

// The rows are built in a local array and reach `table` after the last line has passed, so a fault
// in the middle leaves this one table as it was.
template <class Row>
void LoadTable(const TableSource& source, const char* file, Array<Ref<Row>>& table) {
    const Array<String> lines = source(file);
    // Null means that the file is missing. A file without lines is no fault at this point and
    // gives an empty table; where at least one row is needed, a later check says so.
    if (lines.IsNull()) throw FormatException(Concat(file, " is missing"));
    const Array<Ref<Row>> rows(lines.Length());
    for (int i = 0; i < lines.Length(); ++i) {
        try {
            rows[i] = MakeRef<Row>(lines[i]);
        } catch (const FormatException& error) {
            // The row's parser sees nothing but its own line, so the file and the row number are
            // added here. Exceptions of other types pass through unchanged.
            Refuse(file, i, error.Message());
        }
        const int id = rows[i]->id_;
        // Other tables find a row by using its id as the index, so the id must equal the position:
        // id 5 in row 4 is refused. Events may leave gaps between their ids, so for them a
        // negative id is the one thing refused.
        if (std::is_same_v<Row, EventData> ? id < 0 : id != i) Refuse(file, i, Concat("the id cannot be ", id));
    }
    table = rows;
}

// A change of language boots again, and nothing may go on pointing at the old rows.
void ForgetRows() {
    // These references are static and outlive a load. Left alone, they would still lead to rows
    // that the tables no longer hold.
    for (Ref<GameData>* kind :
         {&GameData::data_ufoData, &GameData::data_oshiboriData, &GameData::data_takoyakiData,
          &GameData::data_driveData, &GameData::data_raceData, &GameData::data_shotingData,
          &GameData::gameData_initBaseRoad, &GameData::gameData_tmUse, &GameData::gameData_battleGame,
          &GameData::gameData_actionGame, &GameData::buildGameData}) {
        *kind = nullptr;
    }
    GameData::gameData_outGround = {};

    for (Ref<MapchipData>* chip : {&MapchipData::mapchipData_outMap, &MapchipData::clerkUsePosMapchipData,
                                   &MapchipData::baseOut_tree_mapchipData, &MapchipData::baseOut_road_mapchipData,
                                   &MapchipData::baseRoadOutMapchipData, &MapchipData::baseRoadOutWalkMapchipData}) {
        *chip = nullptr;
    }
    MapchipData::baseRoadMapchipData = MapchipData::buildAreaMapchipData = nullptr;
    MapchipData::wallDatas = MapchipData::autoDoorDatas = {};

    ItemData::data_gameSpeedUp = ItemData::itemData_trophy_ = nullptr;
    ItemData::ufoInitList.Clear();
    ItemData::ufoSweetInitList.Clear();
    RivalData::data_myStore = RivalData::data_firstTournament = nullptr;
    ActData::actDataList = nullptr;
    ActData::actData_atkGuardMoveData = nullptr;
}

// One row's references to other tables.
struct References {
    // Where the reference stands, not where it leads, so that the message points to the line that
    // has to be corrected.
    const char* file;
    int row;

    void To(const auto& table, const char* what, int id) const {
        // Valid ids run from 0 to the length less one: in a table of 10 rows both -1 and 10 are
        // refused. There is no exemption for an optional reference; the caller has to test for
        // that before it asks.
        if (id < 0 || id >= table.Length()) Refuse(file, row, Concat("there is no ", what, " ", id));
    }
    void To(const auto& table, const char* what, const Array<int>& ids) const {
        // The first bad id ends the check, and an empty list passes.
        for (int id : ids) To(table, what, id);
    }
};

// The references run both ways, from actions to attacks and from attacks back to actions, so no
// loading order would allow a table to be checked as it is read.
void CheckReferences(const AppData& app) {
    for (const auto& rival : app.rivalData_) {
        const References refers = {kRivalFile, rival->id_};
        // A rival may have no tournament, but its fighter and its guest are checked in either
        // case.
        if (rival->tournamentDataId_ != DATA_NONE)
            refers.To(app.tournamentData_, "tournament", rival->tournamentDataId_);
        refers.To(app.actCharaData_, "fighter", rival->tournamentCharaDataId_);
        refers.To(app.guestData_, "guest", rival->ntmGuestData_);
    }
    for (const auto& action : app.actData_) {
        const References refers = {kActionFile, action->id_};
        refers.To(app.actCharaData_, "fighter", action->charaId_);
        // With an attackJudge_ of 0 the action's attackData_ is not looked at and may hold any
        // number.
        if (action->attackJudge_ != 0) refers.To(app.attackData_, "attack", action->attackData_);
    }
    for (const auto& attack : app.attackData_) {
        const References refers = {kAttackFile, attack->id_};
        refers.To(app.actData_, "action", attack->atk_yarareGround_);
        refers.To(app.actData_, "action", attack->atk_yarareAir_);
    }
    for (const auto& award : app.yearAwardsBonusData_) {
        References{kAwardFile, award->id_}.To(app.itemData_, "item", award->prizeItem_);
    }
    for (const auto& item : app.itemData_) {
        // In items of other categories spCorner_ is not taken as an id, whatever it holds.
        if (item->category_ != ItemData::CATEGORY_SPCORNER) continue;
        References{kItemFile, item->id_}.To(app.spCornerData_, "special corner", item->spCorner_);
    }
    for (const auto& plan : app.activityData_) {
        References{kActivityFile, plan->id_}.To(app.itemData_, "item", plan->discoverDevelItem_);
    }
}

// The fight takes each opponent's guest, level and two fighters from lists of the same length.
void CheckTournaments(const AppData& app) {
    for (const auto& cup : app.tournamentData_) {
        const References refers = {kTournamentFile, cup->id_};
        // The names set the number of opponents, and the other four lists have to agree with it:
        // three names with four levels are refused.
        const int opponents = cup->ntmPlayerName_.Length();
        for (const Array<int>& list : {cup->ntmGuestData_, cup->ntmLv_, cup->ntmChara_, cup->ntmChara2_}) {
            // A cup without names would match four empty lists, so zero opponents is refused
            // separately.
            if (opponents == 0 || list.Length() != opponents) {
                Refuse(kTournamentFile, cup->id_, "each opponent needs a name, a guest, a level and two fighters");
            }
        }
        refers.To(app.guestData_, "guest", cup->ntmGuestData_);
        refers.To(app.actCharaData_, "fighter", cup->ntmChara_);
        refers.To(app.actCharaData_, "fighter", cup->ntmChara2_);
    }
    for (const auto& bonus : app.tournamentBonusData_) {
        const References refers = {kBonusFile, bonus->id_};
        refers.To(app.actCharaData_, "fighter", bonus->actChara_);
        // For other kinds of prize, prize_dataId_ is not an item's id and stays unchecked.
        if (bonus->prize_type_ == TournamentBonusData::PRIZETYPE_ITEM)
            refers.To(app.itemData_, "item", bonus->prize_dataId_);
    }
}

// The fight reads these lists by position.
void CheckFighters(const Array<Ref<ActCharaData>>& fighters) {
    for (const auto& fighter : fighters) {
        // The lengths must match exactly, so a list that is too long is refused as well.
        const bool whole = fighter->dispRank_.Length() == 3 && fighter->assistFukidashi_.Length() == 5 &&
                           fighter->costParsent_.Length() == 3 && fighter->actRate_lenFar_.Length() == 4 &&
                           fighter->actRate_lenNear_.Length() == 4;
        if (!whole) Refuse(kFighterFile, fighter->id_, "a fighter needs 3 grades, 5 shouts, 3 costs and 4 + 4 weights");
    }
}

// A friendship between two guests takes the rate of one's age group from the row of the other's.
void CheckGenerations(const Array<Ref<GenerationData>>& generations) {
    for (const auto& generation : generations) {
        // The rates form a square. With 6 age groups each row needs exactly 6 rates, so adding a
        // seventh group means adding a rate to the six old rows too.
        if (generation->generationFriendRate_.Length() == generations.Length()) continue;
        Refuse(kGenerationFile, generation->id_,
               Concat("a friendship rate is needed for each of the ", generations.Length(), " age groups"));
    }
}

// The rules reach these rows without asking whether they are there.
void CheckRequiredRows(const AppData& app) {
    // Ids equal positions by now, so the length alone proves that the rows from 0 to RANK_MAX - 1
    // exist. Further rows are allowed.
    if (app.rankUpTerm_.Length() < RankUpTerm::RANK_MAX) {
        throw FormatException(Concat(kRankUpFile, " needs a row for each rank below ", RankUpTerm::RANK_MAX));
    }
    if (app.popularBonusData_.Length() == 0) throw FormatException(Concat(kPopularBonusFile, " has no rows"));
    if (app.yearAwardsBonusData_.Length() == 0) throw FormatException(Concat(kAwardFile, " has no rows"));
}

// A draw by rarity can land on any rank below the highest.
void CheckRarities(const Array<Ref<ItemData>>& items) {
    for (const auto& item : items) {
        // DATA_NONE itself is allowed; what lies under it is refused.
        if (item->rareRank_ < DATA_NONE) Refuse(kItemFile, item->id_, Concat("the rarity cannot be ", item->rareRank_));
        // Asking for the next lower rank is enough to rule out gaps: an item of rarity 3 needs one
        // of 2, which in its turn needs one of 1, and that one needs one of 0.
        const int below = item->rareRank_ - 1;
        if (below < 0 || FindRow(items, [=](const ItemData& other) { return other.rareRank_ == below; })) continue;
        Refuse(kItemFile, item->id_, Concat("no item has the rarity ", below, " below this one's"));
    }
    // The loop accepts an empty table, and one whose items all have a negative rarity. Both end
    // here.
    if (!FindRow(items, [](const ItemData& item) { return item.rareRank_ == 0; })) {
        throw FormatException(Concat(kItemFile, " has no item of rarity 0"));
    }
}

}  // namespace

void LoadTables(const TableSource& source) {
    AppData& app = AppData::GetInstance();
    // This comes before the first table is replaced, so that even a load that fails halfway leaves
    // none of these references to old rows.
    ForgetRows();
    LoadTable(source, kTournamentFile, app.tournamentData_);
    LoadTable(source, kBonusFile, app.tournamentBonusData_);
    LoadTable(source, "mapchip_main.txt", app.mapchipData_);
    LoadTable(source, "tenantData.txt", app.gameData_);
    LoadTable(source, "guestData.txt", app.guestData_);
    LoadTable(source, kActivityFile, app.activityData_);
    LoadTable(source, kGenerationFile, app.generationData_);
    LoadTable(source, kRankUpFile, app.rankUpTerm_);
    LoadTable(source, "hscData.txt", app.hscData_);
    LoadTable(source, kActionFile, app.actData_);
    LoadTable(source, kAttackFile, app.attackData_);
    LoadTable(source, kFighterFile, app.actCharaData_);
    LoadTable(source, kItemFile, app.itemData_);
    LoadTable(source, "spCornerData.txt", app.spCornerData_);
    LoadTable(source, "extendData.txt", app.extendData_);
    LoadTable(source, kRivalFile, app.rivalData_);
    LoadTable(source, "mapchip_rival.txt", app.mapchipDataRival_);
    LoadTable(source, kPopularBonusFile, app.popularBonusData_);
    LoadTable(source, "tutorialData.txt", app.tutorialData_);
    LoadTable(source, kAwardFile, app.yearAwardsBonusData_);

    // The event rows stand in file order at first, where an id need not match its position, so
    // they go through a local array before AdjustDataList places them.
    Array<Ref<EventData>> events;
    LoadTable(source, "events.txt", events);
    app.eventData_ = AppData::AdjustDataList(events);

    // These need the loads above to be complete. When the data has several faults, the order of
    // the calls decides which one is reported.
    CheckRequiredRows(app);
    CheckReferences(app);
    CheckTournaments(app);
    CheckFighters(app.actCharaData_);
    CheckGenerations(app.generationData_);
    CheckRarities(app.itemData_);
}

}  // namespace brix::game
