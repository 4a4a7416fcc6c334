// The store's block of the game save.
#include <type_traits>

#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/item_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/store_streams.h"
#include "game/state/popularity_gauge.h"
#include "game/state/user_data.h"

namespace brix::game {
namespace {

// One template serves both directions: io is a StoreWriter or a StoreReader, and u the matching
// const or mutable UserData. The order and kind of the calls are therefore the save format itself.
// Moving, adding or dropping one shifts everything behind it, and saves written before the change
// would be read wrongly.
void TransferStore(auto& io, auto& u) {
    const AppData& app = AppData::GetInstance();
    io.Counted(u.paramI_);
    io.Ints(u.timeDay_);
    // Lists of references to rows go through Rows() together with the table that the rows belong
    // to.
    io.Rows(u.employClerkDataList_, app.guestData_);
    io.Ints(u.nowRank_, u.monthWindowState_, u.monthWindowStateCnt_, u.eventActFlg_);
    io.Ints(u.records_, u.monthSellTop, u.appear_rate_, u.tpplay_stock);
    io.Shorts(u.tpClear_);
    // The function describes a single element, and List() applies it to the entries in either
    // direction.
    io.List(u.benchTask_, [&](auto& bench) { io.Shorts(bench.uid, bench.num); });
    io.Ints(u.researchPoint_);
    io.Shorts(u.develPointNum_);
    io.Ints(u.gameClearNum_);
    io.Rows(u.tHoldList_, app.guestData_);
    io.Ints(u.tHold_, u.tm_, u.tmTotalData_, u.buildNum_, u.storePopularCommon_, u.activityCapData_);
    io.Rows(u.activityCapList_, app.guestData_);
    io.Ints(u.actMeter_, u.shopMeter_);
    io.Block(u.doors_);
    io.Ints(u.mapchipFloorId_, u.grGuestAry_, u.grData_, u.hscGuestAry_, u.activityEffUp_);
    io.Ints(u.upKeep_, u.mPlan_, u.monthDispData_, u.monthDispDataHigh_);
    io.Bools(u.monthDispDataHighFlg_);
    io.Shorts(u.extendNum_, u.extendAbleNum_);
    io.Bools(u.isTmJoin_exhibitionMatch_);
    io.Shorts(u.hscAchieveNum_, u.grNum_);
}

void TransferDevelopment(auto& io, auto& u) {
    io.Shorts(u.develParam_);
    io.List(u.develBtmItemList_, [&](auto& item) { io.Ints(item); });
    // Decided at compile time, so only reading logs the size. It stands after the list's transfer
    // because the size is not known earlier.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(io)>, StoreReader>) {
        Log::Info(String("■UserData deserialize() develBtmItemList_.Size = ") + u.develBtmItemList_.Size());
    }
    io.List(u.develRoadItemList, [&](auto& item) { io.Ints(item); });
    io.Ints(u.ary_develAdd_, u.uniformFlag_);
    io.Shorts(u.pRankMonth_);
    // Each entry is a yearly snapshot that RegistDParam() appended: its figures first, then the
    // months spent by rank.
    io.List(u.dList_, [&](auto& year) {
        io.Ints(year.values);
        io.Shorts(year.rankMonth);
    });
    io.List(u.locationTestParamList_, [&](auto& p) {
        io.Ints(p.guestDataId, p.aspect, p.grade, p.comment, p.upIconType, p.upIconTypeIndex, p.upIconValue, p.score);
    });
}

// Covers what is still under way when the game is saved, such as the time bar, the month-end
// report, waiting popularity and the current month's log counters.
void TransferRunningAffairs(auto& io, auto& u) {
    auto& report = u.monthEnd_;
    io.Rows(u.creanItemAutoStockList_, AppData::GetInstance().itemData_);
    io.Ints(u.miniMenu_);
    io.List(report.endMonthIncomeRecordList_, [&](auto& month) { io.Record(month.sales, month.upkeep); });
    io.List(report.endMonthCustomerNumRecordList_, [&](auto& month) { io.Record(month.num, month.reputeIcon); });
    io.Ints(u.customerNumRecord_);
    io.List(u.timeBar_.timeBarList_, [&](auto& e) {
        io.Record(e.dataType, e.dataTypeIndex, e.dataId, e.time, e.goal, e.state, e.stateCnt, e.holdMonth);
    });
    io.List(report.dayPopularGameList_, [&](auto& game) { io.Record(game.gameDataId, game.points, game.repute); });
    io.List(report.dayRivalSaleList_, [&](auto& r) { io.Record(r.rivalDataId, r.repute, r.yearSale, r.monthSale); });
    io.List(report.dayRivalScoreList_, [&](auto& r) { io.Record(r.rivalDataId, r.repute, r.score); });
    io.List(u.addStorePopularList_, [&](auto& delayed) { io.Record(delayed.amount, delayed.wait); });
    io.List(u.friendBonus_.friendBonusList_,
            [&](auto& n) { io.Record(n.type, n.cnt, n.dataId1, n.dataId2, n.value1, n.value2, n.addHaveMoney); });
    io.List(u.timeBar_.gameEventJoinDataList_, [&](auto& guestId) { io.Ints(guestId); });
    io.List(u.userStoreSaleInfoList_, [&](auto& month) { io.Record(month.popular, month.sale); });
    io.Counted(u.speedUp_.speedUpAry_);
    io.Objects(u.highScoreRankingDataList_);
    // The log text and the counters of the unfinished month are both kept, so the monthly line
    // still covers the whole month after a reload.
    io.Text(u.testLog_);
    io.Counted(u.testLogParam_);
}

// The three parts follow each other in the stream without any marker here, so their order is as
// fixed as the order of the fields inside them.
void Transfer(auto& io, auto& user) {
    TransferStore(io, user);
    TransferDevelopment(io, user);
    TransferRunningAffairs(io, user);
}

// DATA_NONE passes as "nothing chosen"; any other id has to be a row of the table.
void CheckOptionalRow(int id, const auto& table) {
    if (id != DATA_NONE) CheckIndex(id, table.Length());
}

// The rows that the store remembers for its game room, its outing and its development, and the panels' guests.
void CheckChosenRows(const UserData& user) {
    const AppData& app = AppData::GetInstance();
    // These three ids may be unset, as may the developer and the panels' guests below, so they go
    // through the optional check.
    for (const int gameId : {user.grData_[GRDATA_GAMEDATAID], user.activityCapData_[ACTCAP_GAMEDATAID],
                             user.develParam_[DEVELPARAM_GAMEDATAID]}) {
        CheckOptionalRow(gameId, app.gameData_);
    }
    CheckOptionalRow(user.develParam_[DEVELPARAM_DEVELOPER], app.guestData_);
    for (const int guestId : user.grGuestAry_) CheckOptionalRow(guestId, app.guestData_);
    for (const int guestId : user.hscGuestAry_) CheckOptionalRow(guestId, app.guestData_);
    // An impression always needs its guest, so DATA_NONE gets no exemption here.
    for (const LocationTestParam& impression : user.locationTestParamList_) {
        CheckIndex(impression.guestDataId, app.guestData_.Length());
    }
    for (const DevelBtmItem& entry : user.develBtmItemList_) {
        // The id is held to the item table only when the entry is marked as a shop item; for other
        // entries it is not checked as one.
        if (entry[1][DEVELBTMITEM_IS_SHOPITEM] == YES)
            CheckIndex(entry[1][DEVELBTMITEM_ITEMID], app.itemData_.Length());
    }
    // The table's length is the number of floor colours that UserData::Setting() counts, so
    // Setting() must have run before a save is read.
    CheckIndex(user.mapchipFloorId_, MapchipData::buildAreaMapchipData.Length());
}

// Throws for a value that would index outside its table in the middle of the game.
void CheckIndexes(const UserData& user) {
    const AppData& app = AppData::GetInstance();
    // The strict form of the check, with no exemption for DATA_NONE.
    const auto checkRow = [](int id, const auto& table) { CheckIndex(id, table.Length()); };
    CheckChosenRows(user);
    // The rank is held to the length of the clerk capacity table, one entry for each rank.
    checkRow(user.nowRank_, CLERK_CAPACITY);
    checkRow(user.paramI_[PARAMI_POPULARALL_ANIMESTATE], POPULARALL_ANIME);
    checkRow(user.paramI_[PARAMI_ENDMONTH_SEASON], SEASON_NAME);
    // An enumeration has no table to measure, so its last value plus one serves as the length.
    // ENDMONTHSTATE_FADEOUT itself is still accepted. The time bar and notice types below are
    // checked in the same way.
    CheckIndex(user.paramI_[PARAMI_ENDMONTH_STATE], ENDMONTHSTATE_FADEOUT + 1);
    for (const auto& game : user.monthEnd_.dayPopularGameList_) checkRow(game.gameDataId, app.gameData_);
    for (const auto& rival : user.monthEnd_.dayRivalSaleList_) checkRow(rival.rivalDataId, app.rivalData_);
    for (const auto& rival : user.monthEnd_.dayRivalScoreList_) checkRow(rival.rivalDataId, app.rivalData_);
    for (const int guestId : user.timeBar_.gameEventJoinDataList_) checkRow(guestId, app.guestData_);
    for (const TimeBarEntry& entry : user.timeBar_.timeBarList_) {
        CheckIndex(entry.dataType, TIMEBAR_TYPE_HIGHSCORE_CHALLENGE + 1);
        // What dataId refers to depends on the entry's type; only for a business action is it
        // checked as a row of the activities.
        if (entry.dataType == TIMEBAR_TYPE_BUSINESSACTION) checkRow(entry.dataId, app.activityData_);
    }
    for (const auto& notice : user.friendBonus_.friendBonusList_) {
        CheckIndex(notice.type, FRIENDBONUSTYPE_REQUESTOK + 1);
        checkRow(notice.dataId1, app.guestData_);
        checkRow(notice.dataId2, app.guestData_);
    }
}

}  // namespace

// Runs the same Transfer() as Deserialize(), so a field added to the templates is written and read
// without a change here.
void UserData::Serialize(OutputStream& out) const {
    StoreWriter writer(out);
    Transfer(writer, *this);
}

// The checks come after the whole block is read, because they look at fields from all three parts.
// If they throw, this object has already taken over the loaded values, and the caller must not
// play on with it.
void UserData::Deserialize(InputStream& in) {
    StoreReader reader(in);
    Transfer(reader, *this);
    CheckIndexes(*this);
}

}  // namespace brix::game
