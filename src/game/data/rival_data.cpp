/*
 * Keeps each rival store's lasting state: its reset, saving, appearance in town, cups, challenges
 * and bonus item. Most of that state sits in paramI_, indexed by the PARAMI_ constants, while the
 * loaded columns supply its starting values. Load fills the rows, Setting then finds the two
 * special ones, and NewGame or Deserialize sets the state that the other methods read and change.
 */
#include "game/data/rival_data.h"

#include "framework/i18n/language.h"
#include "game/app/app_data.h"
#include "game/app/game_util.h"
#include "game/data/act_chara_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/row_queries.h"
#include "game/data/row_reader.h"
#include "game/data/save_block.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/data/tournament_data.h"
#include "ids/events.h"

namespace brix::game {

using namespace SaveBlock;

namespace {

constexpr int kStartSelectRate = 10;
constexpr int kMatchResultsKept = 3;
constexpr int kCostumeUniform = 6;

const Array<Ref<RivalData>>& Rivals() {
    return AppData::GetInstance().rivalData_;
}

}  // namespace

void RivalData::Load(const String& line) {
    RowReader(line).Read(id_, name_, actType_, drawPattern_, seb_, img_, ntmPlayerName_, ntmGuestData_, ntmLv_,
                         ntmChara_, execsScript_pre_, execsScript_win_, execsScript_lose_, ntmData_lvMulti_,
                         tmJoinCost_, victoryMoney_, extraMainData_, extraSubData_, getRankPoint_, fukidashiOff_,
                         tournamentDataId_, tournamentCharaDataId_, tournamentCharaLv_, xls_clerkUniform_, popularInfo_,
                         outLine_, termsScript_, execsScript_, bonusItemEva_, explain_, flag_);
}

void RivalData::Setting() {
    // The loop runs to the end, so if several rows carry a flag the last one is kept.
    for (const auto& rival : Rivals()) {
        if (rival->Check(FLAG_MYSTORE)) data_myStore = rival;
        if (rival->Check(FLAG_FIRST_TOURNAMENT)) data_firstTournament = rival;
    }
}

void RivalData::Init() {
    ResetState();
    meter_ = {0, METERLV_MIN};
    tm_ = {};
    popular_ = 0;
    paramI_ = {};
    storeSaleList_.Clear();
    matchResultList_.Clear();
}

void RivalData::NewGame() {
    // Clears paramI_, so it has to come before the starting values are written.
    Init();
    StartState();
    Proc_storeRepute_setInitValue();
    paramI_[PARAMI_STOREPOPULAR] = popularInfo_[POPULARINFO_INIT];
    // Without two fighters in the row both ids keep the 0 from Init.
    if (HasFighters()) {
        paramI_[PARAMI_TOURNAMENT_BATTLECHARA_ID1] = tournamentCharaDataId_[0];
        paramI_[PARAMI_TOURNAMENT_BATTLECHARA_ID2] = tournamentCharaDataId_[1];
    }
    paramI_[PARAMI_TOURNAMENT_BATTLECHARA_LV] = tournamentCharaLv_;
    Set_challengeSelectRate(kStartSelectRate);
    Set_clerkUniform(xls_clerkUniform_);
}

// Deserialize reads the fields in this same order, so a change to one needs the same change to the
// other.
void RivalData::Serialize(OutputStream& os) const {
    WriteState(os);
    WriteInts(os, meter_);
    WriteShorts(os, tm_);
    WriteShort(os, popular_);
    WriteCountedInts(os, paramI_);
    WriteCountedInts(os, storeSaleList_.List());
    WriteCountedInts(os, matchResultList_.List());
}

void RivalData::Deserialize(InputStream& stream) {
    ReadState(stream);
    ReadInts(stream, meter_);
    ReadShorts(stream, tm_);
    popular_ = ReadShort(stream);
    ReadCountedInts(stream, paramI_);
    storeSaleList_ = ReadIntList(stream);
    matchResultList_ = ReadIntList(stream);
    // The phase picks a row of a four-row table, so a loaded value outside 0 to 3 is refused.
    RequireIndex(paramI_[PARAMI_STOREREPUTE_PHASE], STOREREPUTE_TERMVALUE_DATA.Length(), "repute phase");
    // The item id counts only while the bubble is on; Set_bonusItemData leaves the old id in place
    // when it turns the bubble off.
    if (paramI_[PARAMI_BONUSITEM_FUKIDASHI] != OFF) {
        RequireIndex(paramI_[PARAMI_BONUSITEM_DATAID], AppData::GetInstance().itemData_.Length(), "item");
    }
}

String RivalData::Get_name() const {
    return Is_userStoreData() ? AppData::GetInstance().GetStoreName() : name_;
}

bool RivalData::Is_existNew() {
    // Until this event flag is set, new rivals are not reported.
    if (!store::ChEventFlg(EVENTFLG_MENU_RIVAL)) return false;
    return FindRow(Rivals(), [](const RivalData& rival) { return rival.state_ == STATE_FINDED && rival.new_; }) !=
           nullptr;
}

void RivalData::Remove_new() {
    for (const auto& rival : Rivals()) rival->new_ = false;
}

bool RivalData::Proc_checkAppearRival() {
    AppData& app = AppData::GetInstance();
    Vector<Ref<RivalData>> newcomers;
    for (const auto& rival : Rivals()) {
        // All conditions are tested before any script runs, so one newcomer's script cannot decide
        // whether another appears in the same call. The state is not changed here, so a rival
        // qualifies again until something sets it to STATE_FINDED.
        if (rival->state_ != STATE_FINDED && app.CheckTermScript(rival->termsScript_)) newcomers.Add(rival);
    }
    if (newcomers.IsEmpty()) return false;
    app.ExecEvent(EVENT_RIVAL_APPEAR2);
    for (const auto& rival : newcomers) app.ExecuteScript(rival->execsScript_);
    return true;
}

String RivalData::GetTmName() const {
    // TM_HOLDNUM counts the cups already held, so with 0 held the next is named number 1.
    return Language::LT("第<0>回 <1>杯", Concat(tm_[TM_HOLDNUM] + 1, '\t', name_));
}

Ref<TournamentData> RivalData::Get_tournamentData() const {
    return RowOrNone(AppData::GetInstance().tournamentData_, tournamentDataId_);
}

Ref<GuestData> RivalData::Get_topGuestData() const {
    const Ref<TournamentData> cup = Get_tournamentData();
    return cup ? AppData::GetInstance().guestData_[cup->ntmGuestData_[0]] : GuestData::GetHeroData(0);
}

Ref<RivalData> RivalData::Get_tournamentHoldRival() {
    return FindRow(Rivals(), [](const RivalData& rival) { return rival.Is_tournamentHold(); });
}

void RivalData::Add_challengeSelectRate(int add) {
    // The rate stops at 0: 5 with -8 added gives 0, not -3.
    Set_challengeSelectRate(Max(paramI_[PARAMI_CHALLENGE_SELECTRATE] + add, 0));
}

// Draws by weight, then shifts the weights for the next draw. From rates 10, 10, 10 the chosen
// rival drops to 10 * 20 / 100 = 2 and the others rise to 20. Returns null if no competitor is
// present.
Ref<RivalData> RivalData::Get_challengeRival() {
    constexpr int kChosenKeepsPercent = 20;
    constexpr int kPassedOverGain = 10;

    Vector<Ref<RivalData>> candidates;
    Vector<int> rates;
    int sum = 0;
    for (const auto& rival : Rivals()) {
        if (!rival->IsCompetitor()) continue;
        candidates.Add(rival);
        rates.Add(rival->paramI_[PARAMI_CHALLENGE_SELECTRATE]);
        sum += rates.LastElement();
    }
    if (candidates.IsEmpty()) return nullptr;
    // With all rates at 0 there is no weight to draw by, so each gets 1. After the draw the chosen
    // one is back at 0, since 20 / 100 rounds down, and the others have 11.
    if (sum == 0) rates.List().assign(rates.size(), 1);

    const int chosen = GameUtil::GetAryRateIndex2(rates);
    for (int i = 0; i < candidates.Size(); ++i) {
        const int rate = i == chosen ? rates[i] * kChosenKeepsPercent / 100 : Max(rates[i] + kPassedOverGain, 0);
        candidates[i]->Set_challengeSelectRate(rate);
    }
    return candidates[chosen];
}

// True while the cup's level-up count is behind the wins and the recorded win month has passed.
// With 2 wins, 1 level-up and a win in month 5, it is false in month 5 and true from month 6.
bool RivalData::Is_revenge() const {
    const Ref<TournamentData> cup = Get_tournamentData();
    return cup && cup->tm_[TournamentData::TM_LVUPNUM] < paramI_[PARAMI_HOLDTOURNAMENT_WINNUM] &&
           paramI_[PARAMI_HOLDTOURNAMENT_WIN_MONTHNUM] < AppData::GetInstance().Get_monthNum();
}

void RivalData::Proc_rivalLvUp() {
    constexpr int kLevelsGained = 30;
    if (Is_tournamentHold()) paramI_[PARAMI_TOURNAMENT_BATTLECHARA_LV] += kLevelsGained;
}

void RivalData::Proc_setBattleCharaSub() {
    if (!HasFighters()) return;
    const int own = tournamentCharaDataId_[1];
    // The row's own second fighter is always a candidate, so the list is never empty; the loop
    // skips that id to keep its chance equal to the others'.
    Vector<int> candidates = {own};
    for (const Ref<ActCharaData>& fighter : AppData::GetInstance().actCharaData_) {
        if (fighter->state_ != STATE_UNFINDED && fighter->id_ != own) candidates.Add(fighter->id_);
    }
    paramI_[PARAMI_TOURNAMENT_BATTLECHARA_ID2] = GameUtil::RandomElement(candidates);
}

// The flag is used as a number, so it must be 0 or 1: a win adds 1 to the wins and 0 to the
// losses.
void RivalData::Set_result(int isUserWin) {
    paramI_[PARAMI_WIN_NUM] += isUserWin;
    paramI_[PARAMI_LOSE_NUM] += 1 - isUserWin;
    matchResultList_.Add(isUserWin);
    // One result is added per call, so dropping the oldest is enough to keep the last three.
    if (matchResultList_.Size() > kMatchResultsKept) matchResultList_.RemoveElementAt(0);
    if (isUserWin == YES && Get_topGuestData()->uniform_ == kCostumeUniform) {
        store::OnGameFlag(GAMEFLAG_SPUNIFORM);
    }
}

Ref<ItemData> RivalData::Get_bonusItemData() const {
    if (paramI_[PARAMI_BONUSITEM_FUKIDASHI] == OFF) return nullptr;
    return AppData::GetInstance().itemData_[paramI_[PARAMI_BONUSITEM_DATAID]];
}

void RivalData::Set_bonusItemData(const Ref<ItemData>& itemData) {
    paramI_[PARAMI_BONUSITEM_FUKIDASHI] = itemData ? ON : OFF;
    // Null changes only the bubble, so the id must not be read without checking it, as
    // Get_bonusItemData does.
    if (itemData) paramI_[PARAMI_BONUSITEM_DATAID] = itemData->id_;
}

}  // namespace brix::game
