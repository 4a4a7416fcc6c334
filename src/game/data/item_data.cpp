/*
 * Carries an item from its table row through discovery, sale and stock to the effect it has on the
 * store. Setting runs once the table is loaded, since the random draw and the speed-up's name rest
 * on what it gathers. State changes go through ChangeState, where entering STATE_BUY_SPITEM
 * unlocks a fighter, a corner or a uniform. The shop list is built afresh on each request, and
 * building it moves unfound items to found.
 */
#include "game/data/item_data.h"

#include <cstdlib>

#include "framework/base/arithmetic.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/game_util.h"
#include "game/data/act_chara_data.h"
#include "game/data/row_queries.h"
#include "game/data/row_reader.h"
#include "game/data/save_block.h"
#include "game/data/sp_corner_data.h"
#include "game/data/store.h"
#include "game/data/store_params.h"

namespace brix::game {

using namespace SaveBlock;

namespace {

// Gives null for an id outside the table, negative ones included, so callers test the result
// before using it.
Ref<ActCharaData> FindFighter(int id) {
    const auto& fighters = AppData::GetInstance().actCharaData_;
    return id >= 0 && id < fighters.Length() ? fighters[id] : nullptr;
}

}  // namespace

void ItemData::Load(const String& line) {
    RowReader(line).Read(id_, name_, category_, icon_, spCorner_, actCharaDataId_, type_, initSellNum_, initHaveNum_,
                         rareRank_, rankShop_, termsScript_, costType_, price_, makerAddPoint_, ufoParam_, ufoItemType_,
                         ufoItemGetParam_, tenantItemUp_, develGenerationPopular_, develGenderPopular_, tmJoinPrizeLv_,
                         explain_, itemStrenInfo_, develGenreCost_, flag_);
}

void ItemData::Setting() {
    for (const auto& item : AppData::GetInstance().itemData_) {
        // Should several rows carry the flag, the last one is kept.
        if (item->Check(FLAG_GAMESPEEDUP)) data_gameSpeedUp = item;
    }
    Set_rankItemList();
}

void ItemData::Set_rankItemList() {
    const auto& items = AppData::GetInstance().itemData_;
    int rarest = 0;
    for (const auto& item : items) rarest = Max(rarest, item->rareRank_);
    // One list for each rank from 0 to the rarest, hence the extra one. A rank that no item has
    // keeps an empty list.
    rankItemList_ = Array<Vector<Ref<ItemData>>>(rarest + 1);
    for (const auto& item : items) {
        if (item->rareRank_ != DATA_NONE) rankItemList_[item->rareRank_].Add(item);
    }
}

void ItemData::NewGame() {
    ResetState();
    haveNum_ = initHaveNum_;
    isAutoStock_ = false;
    // An item is known from the start by its flag or by a positive initSellNum_. If it is also a
    // buy-once item it starts as bought, so its effect is applied during the new game's setup.
    isShopSee_ = Check(FLAG_INIT) || initSellNum_ > 0;
    if (isShopSee_) ChangeState(Check(FLAG_BUY_ONCE) ? STATE_BUY_SPITEM : STATE_FINDED);
    // Comes after ChangeState, which may mark the item as new; what the player starts with should
    // carry no such mark.
    new_ = false;
}

void ItemData::ChangeState(int state) {
    MarkNewIfFound(state);
    EnterState(state);
    // Loading a save restores the state through ReadState instead, so the effect does not run
    // again there.
    if (state == STATE_BUY_SPITEM) TakeEffect();
}

void ItemData::TakeEffect() const {
    if (category_ == CATEGORY_ACTCHARA) {
        if (const Ref<ActCharaData> fighter = FindFighter(actCharaDataId_)) fighter->ChangeState(STATE_FINDED);
    } else if (category_ == CATEGORY_SPCORNER) {
        const Ref<SpCornerData> corner = AppData::GetInstance().spCornerData_[spCorner_];
        corner->ChangeState(STATE_FINDED);
    } else if (category_ == CATEGORY_UNIFORM) {
        constexpr int kFlagBitMask = 31;
        // Each uniform has one bit, counted from the first uniform icon: icon 103 sets bit 3. The
        // mask keeps the shift within 0 to 31.
        store::UniformFlag() |= 1 << ((icon_ - ICON_FIRST_UNIFORM) & kFlagBitMask);
    }
}

void ItemData::Serialize(OutputStream& os) const {
    WriteState(os);
    WriteInt(os, haveNum_);
    WriteBoolean(os, isShopSee_);
    WriteBoolean(os, isAutoStock_);
}

void ItemData::Deserialize(InputStream& stream) {
    ReadState(stream);
    haveNum_ = ReadInt(stream);
    isShopSee_ = ReadBoolean(stream);
    isAutoStock_ = ReadBoolean(stream);
}

void ItemData::AddItem(int num) {
    haveNum_ = Min(haveNum_ + num, HAVENUM_MAX);
    // An unfound buy-once item passes through both changes in one call, found first and then
    // bought, and the second applies its effect.
    if (state_ == STATE_UNFINDED) ChangeState(STATE_FINDED);
    if (Check(FLAG_BUY_ONCE)) ChangeState(STATE_BUY_SPITEM);
}

void ItemData::SubItem(int num) {
    haveNum_ = Max(haveNum_ - num, 0);
}

bool ItemData::IsSoldByRank() const {
    return rankShop_ != DATA_NONE && rankShop_ <= store::NowRank();
}

bool ItemData::IsAutoStockChangeAble() const {
    return IsRepeatablePrize() && IsSoldByRank();
}

bool ItemData::IsLackPrize() const {
    // An item restocked automatically does not count as lacking, even at zero.
    return IsRepeatablePrize() && haveNum_ <= 0 && !isAutoStock_;
}

// The offer asks only for the item's terms or rank, so prizes are sold to an arcade with no crane yet: a new game
// starts with prizes in stock before its first crane, and those bought keep until a crane can use them.
bool ItemData::IsOnSale() const {
    const AppData& app = AppData::GetInstance();
    if (category_ == CATEGORY_ACTCHARA) {
        const Ref<ActCharaData> fighter = FindFighter(actCharaDataId_);
        if (!store::ChEventFlg(EVENTFLG_MENU_RIVAL)) return false;
        // A fighter already unlocked by other means is not offered, though this item itself was
        // never bought.
        if (!fighter || fighter->state_ == STATE_FINDED) return false;
    }
    if (category_ == CATEGORY_SPCORNER && app.spCornerData_[spCorner_]->state_ == STATE_FINDED) return false;
    // Meeting either the terms or the shop rank is enough, but a special item once bought does not
    // return.
    return state_ != STATE_BUY_SPITEM && (app.CheckTermScript(termsScript_) || IsSoldByRank());
}

Vector<Ref<ItemData>> ItemData::GetShopItemList() {
    Vector<Ref<ItemData>> list;
    // Two passes over the table put the speed-up items after all the others, with table order kept
    // within each group.
    for (bool speedUps : {false, true}) {
        for (const auto& item : AppData::GetInstance().itemData_) {
            if (item->Check(FLAG_GAMESPEEDUP) != speedUps || !item->IsOnSale()) continue;
            if (item->state_ == STATE_UNFINDED) item->ChangeState(STATE_FINDED);
            list.Add(item);
        }
    }
    return list;
}

bool ItemData::IsExistShopItemNew() {
    // Goes through the full listing, so merely asking also turns unfound items on sale into found
    // ones.
    return FindRow(GetShopItemList(), [](const ItemData& item) { return item.new_; }) != nullptr;
}

Array<int> ItemData::GetRankWeights(int eva) {
    constexpr int kWeightOnTarget = 30;
    const int rarest = rankItemList_.Length() - 1;
    // Splits the scale evenly among the ranks. With ranks 0 to 6 and a scale of 1000, each step is
    // 1000 / 7 = 142, so an eva of 500 aims at rank 3.
    const int target = Div(eva, EVA_MAX / rankItemList_.Length());
    Array<int> weights(rarest);
    for (int rank = 0; rank < rarest; ++rank) {
        // The weight is 30 on the target rank and falls towards 1 with distance. The array has no
        // entry for the rarest rank, which is why that rank cannot be drawn.
        weights[rank] = GameUtil::RateConvert(std::abs(target - rank), 0, rarest, kWeightOnTarget, 1);
    }
    return weights;
}

Ref<ItemData> ItemData::Get_rankItem(int eva) {
    const int rank = GameUtil::GetAryRateIndex2(GetRankWeights(eva).Span());
    // Every rank below the rarest needs at least one item, because the rank is drawn without
    // looking at whether its list is empty.
    return GameUtil::RandomElement(rankItemList_[rank]);
}

int ItemData::Get_rank() const {
    return rareRank_ == DATA_NONE ? DATA_NONE : Clamp(rareRank_, 0, RARERANK_MAX);
}

int ItemData::Get_itemBackIndex() const {
    // Ranked items use 0 to 6, and unranked ones take the index after them, 7.
    return rareRank_ == DATA_NONE ? RARERANK_MAX + 1 : Get_rank();
}

String ItemData::Get_gameSpeedUpItemName() {
    return Concat("<pic=pic_tresureIcon", data_gameSpeedUp->icon_, ">", data_gameSpeedUp->name_);
}

}  // namespace brix::game
