/*
 * Carries a business plan from its table row through being offered, prepared and finished. Init
 * and NewGame set the starting state, ChangeActState moves the plan on, and Serialize and
 * Deserialize keep that progress together with the items found. The static methods work beyond a
 * single plan: they open and close the seasonal ones through AppData, hand a bonus to a guest or
 * the store, and do the sums of the activity meter.
 */
#include "game/data/activity_data.h"

#include "framework/base/arithmetic.h"
#include "framework/base/exceptions.h"
#include "framework/i18n/language.h"
#include "game/app/app_data.h"
#include "game/app/calendar.h"
#include "game/app/clamp.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/popup_ids.h"
#include "game/app/translate.h"
#include "game/data/extend_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/row_reader.h"
#include "game/data/save_block.h"
#include "game/data/store.h"
#include "game/data/store_params.h"

namespace brix::game {

using namespace SaveBlock;

void ActivityData::Load(const String& line) {
    // The order of the arguments is the order of the row's columns.
    RowReader(line).Read(id_, name_, type_, costType_, cost_, upKeep_, effect_, pripareHour_, vacationEffect_,
                         vacationValue_, dispPattern_, dispFukidashiType_, appearRank_, discoverDevelItem_, seasonInfo_,
                         explain_, flag_);
    // The list takes its length from the row, and the season methods index both entries unchecked,
    // so a short row has to fail here.
    if (seasonInfo_.Length() != 2) throw FormatException("the season needs a season and a rank");
}

void ActivityData::Init() {
    ResetState();
    paramI_ = {};
    GetItemList_.Clear();
}

void ActivityData::NewGame() {
    Init();
    // Comes after Init, which would otherwise undo the found state that a FLAG_INIT row gets here.
    StartState();
}

void ActivityData::ChangeActState(int next) {
    paramI_[PARAMI_ACTSTATE] = next;
    paramI_[PARAMI_ACTSTATECNT] = 0;
    paramI_[PARAMI_ACTSTATE_MINUTE] = 0;
    // Other changes leave the week count of the last finish standing.
    if (next == ACTSTATE_FINISH) paramI_[PARAMI_ACTSTATEFINISHWEEK] = 0;
}

void ActivityData::Serialize(OutputStream& os) const {
    WriteState(os, Counter::Saved);
    WriteCountedInts(os, paramI_);
    WriteShort(os, GetItemList_.Size());
    // Deserialize uses the stored id as an index into itemData_, so an item's id must equal its
    // position in that table.
    for (const Ref<ItemData>& item : GetItemList_) WriteShort(os, item->id_);
}

void ActivityData::Deserialize(InputStream& stream) {
    const auto& items = AppData::GetInstance().itemData_;
    ReadState(stream, Counter::Saved);
    ReadCountedInts(stream, paramI_);
    GetItemList_.Clear();
    for (int id : ReadShortList(stream)) {
        RequireIndex(id, items.Length(), "item");
        GetItemList_.Add(items[id]);
    }
}

int ActivityData::GetActivityProcessRate() const {
    // 90 minutes of a 3-hour preparation give 9000 / 180 = 50.
    return Div(paramI_[PARAMI_ACTSTATE_MINUTE] * 100, pripareHour_ * 60);
}

int ActivityData::GetCost() const {
    if (type_ != TYPE_SHOP_EXTENSION) return cost_;
    const Array<Ref<ExtendData>>& steps = AppData::GetInstance().extendData_;
    // Once ExtendNum reaches the number of steps, the clamp holds the price at the last step's.
    return steps[Clamp(store::ExtendNum(), 0, steps.Length() - 1)]->cost_;
}

void ActivityData::SetDataAfterSetUp() const {
    if (effect_[EFFECTIDX_ROOT] != EFFECTROOT_SET_GAMEROOM) return;
    store::OnEventFlg(EVENTFLG_MENU_GAMEROOM | EVENTFLG_MENU_GAMEROOM_NEW);
    AddPopupMessage(PUPID_ADD_MENU, Language::LT("ゲーム教室"));
}

void ActivityData::RegistDiscoverItem(const Ref<ItemData>& itemData) {
    if (!GetItemList_.Contains(itemData)) GetItemList_.Add(itemData);
}

// Only the guest cases touch guestData. The friend bonus is assigned, so it replaces an earlier
// one.
void ActivityData::AddBonusValue(int vacationEffect, int value, const Ref<GuestData>& guestData) {
    switch (vacationEffect) {
        case VAEFF_GUEST_P_GAME: guestData->AddParam(GuestData::PARAM_GAME, value); break;
        case VAEFF_GUEST_P_BRAIN: guestData->AddParam(GuestData::PARAM_BRAIN, value); break;
        case VAEFF_GUEST_P_FIRE: guestData->AddParam(GuestData::PARAM_FIRE, value); break;
        case VAEFF_GUEST_P_LUCK: guestData->AddParam(GuestData::PARAM_LUCK, value); break;
        case VAEFF_GUEST_GFRIEND: guestData->addGoodFriendPoint_ = value; break;
        case VAEFF_STORE_POPULAR:
        case VAEFF_STORE_STOREPOPULAR: store::Add_storePopularCommon(value); break;
        case VAEFF_STORE_ACTIVITY: store::AddActivityMeter(0, value); break;
        case VAEFF_STORE_HEART: store::Add_researchPoint(RESEARCHPOINT_HEART, value); break;
        default: break;
    }
}

Array<String> ActivityData::DISP_COMMENT(int group) {
    const Table<Array<String>, 3> comments = {{{"いいね!", "うれしい", "楽しみ", "わくわく", "ふむふむ"},
                                               {"やるぞ!", "がんばる!", "いいね"},
                                               {"なんだって!?", "びっくり!", "凄い!"}}};
    return comments[group];
}

int ActivityData::GetNextLvUpValue(int lv) {
    constexpr int kSteepestLevel = 25;
    // Level 1 asks for 17 + 23 = 40 points and level 25 for 448, as does each level above it.
    return Min(lv, kSteepestLevel) * 17 + 23;
}

Table<int, 2> ActivityData::UpdateMeterValue(int lv, int value) {
    // Level 1 with 100 points pays 40, then 57, and ends at level 3 with 3 left over, if
    // ACTMLV_MAX allows. At the top level the points stay unspent.
    for (; lv < ACTMLV_MAX && value >= GetNextLvUpValue(lv); ++lv) value -= GetNextLvUpValue(lv);
    return {lv, value};
}

void ActivityData::Proc_updateSeasonService(int season) {
    const AppData& app = AppData::GetInstance();
    // The first year has neither summer offers nor their popup.
    if (app.GetYear() == 0 && season == SEASON_SUMMER) return;

    bool offered = false;
    for (const auto& plan : app.activityData_) {
        if (plan->seasonInfo_[SEASONINFO_SEASON] != season) continue;
        if (plan->seasonInfo_[SEASONINFO_RANK] > store::NowRank()) continue;
        // Sets the new mark only on a plan that was still unfound, so one offered again in a later
        // year does not get it afresh.
        plan->ChangeState(STATE_FINDED);
        plan->ChangeActState(ACTSTATE_YET);
        offered = true;
    }
    // One popup announces the season, however many plans it brings.
    if (!offered) return;
    AddPopupMessage(PUPID_GET_ACTIVITY_SEASON, Concat("<pic=pic_icon_season", season, ">", LT(SEASON_NAME[season])));
}

void ActivityData::Proc_updateSeasonService_updateMonth(int season) {
    for (const auto& plan : AppData::GetInstance().activityData_) {
        const int own = plan->seasonInfo_[SEASONINFO_SEASON];
        if (own == DATA_NONE || own == season) continue;
        // Closes only plans still waiting; one in preparation runs on past its season.
        if (plan->paramI_[PARAMI_ACTSTATE] == ACTSTATE_YET) plan->ChangeActState(ACTSTATE_FINISH);
    }
}

}  // namespace brix::game
