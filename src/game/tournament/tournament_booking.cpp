#include "game/tournament/tournament_booking.h"

#include <optional>
#include <utility>

#include "game/app/app_data.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/game_util.h"
#include "game/app/popup_ids.h"
#include "game/app/reward_kind.h"
#include "game/data/act_chara_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/rival_data.h"
#include "game/data/tournament_data.h"
#include "game/screens/game_form.h"
#include "game/screens/menu_windows.h"
#include "game/state/user_data.h"
#include "game/tournament/tournament_manager.h"
#include "game/tournament/tournament_show.h"
#include "game/windows/sub_form.h"
#include "game/windows/tournament/tournament_widgets.h"
#include "ids/events.h"

namespace brix::game {
namespace {

using Cup = TournamentData;

// What the entry to the show under way paid and marked, with the marks as they stood before it, until the show is
// booked. Put back for the last save, the marks and what they stood at trade places again. The two fighters' wins
// are among them: a match won in a show that the save does not hold is no win of theirs.
struct ShowEntry {
    int ticketsPaid = 0;
    Ref<GuestData> hero;
    decltype(GuestData::tmInfo_) heroRest{};
    bool exhibitionJoined = false;
    int trophy = 0;
    Table<Ref<ActCharaData>, 2> fighters{};
    Table<int, 2> fighterWins{};
    int ticketsGivenBack = 0;
    bool withdrawn = false;
};
std::optional<ShowEntry> showEntry;

void TradeEntryMarks(ShowEntry& entry) {
    UserData& store = UserData::GetInstance();
    std::swap(entry.hero->tmInfo_, entry.heroRest);
    std::swap(store.isTmJoin_exhibitionMatch_, entry.exhibitionJoined);
    std::swap(TournamentShow::GetTournament()->tm_[Cup::TM_TROPHY], entry.trophy);
    for (int k = 0; k < entry.fighters.Length(); ++k) {
        if (entry.fighters[k]) std::swap(entry.fighters[k]->winNum_, entry.fighterWins[k]);
    }
    const int count = entry.withdrawn ? 1 : -1;
    store.paramI_[PARAMI_MONTH_TOURNAMENT_JOINNUM] += count;
    store.Count_testLogParam(TESTLOG_32_BATTLE_NUM, count);
    entry.withdrawn = !entry.withdrawn;
}

// In the order of TMDATA_ADDPOINT.
enum Outcome { kLostFirstMatch, kLostFinal, kChampion };

constexpr int kHeroComments = 7;
constexpr int kRivalComments = 3;

void OpenPrize(int kind, int value, const Ref<RivalData>& host) {
    const auto window = MakeRef<SubForm>(TYPE_GET_OBJ_FROM_TMAWARD);
    window->getObjType_ = kind;
    window->getObjValue_ = value;
    window->rivalData_ = host;
    AppData::GetInstance().Push(window);
}

// The win's news and its window name the popularity gained at once, but it reaches the gauge only after a wait of the
// store's steps, as the cup's rule sets; the windows of the win hold the game still, so the gauge rises once play goes
// on after them.
void Crown(Cup& cup, const Ref<RivalData>& host, GuestData& leader) {
    constexpr int kPopularityWait = 96;
    AppData& app = AppData::GetInstance();
    cup.ChangeTrophy(Cup::TROPHY_04_GOLD);
    const String news = (host ? GetStoreLabel(*host) : cup.name_) + "\t" + cup.addPopular_;
    app.ExecEvent(EVENT_TM_WIN, news);
    UserData::GetInstance().Add_storePopularCommon(cup.addPopular_, kPopularityWait);
    AddPopupMessage(PUPID_TOURNAMENT_WIN, news);
    OpenPrize(ITEMGETTYPE_MONEY, cup.prize_, host);

    if (cup.tm_[Cup::TM_VICTORYNUM] == 0) {
        // The host's game is the prize of a first win in its cup, as the cup's rule sets, whether the store has the
        // game already or not: it comes with one machine of it in stock.
        if (host && !host->extraMainData_.IsNullOrEmpty()) {
            OpenPrize(ITEMGETTYPE_GAMEMACHINE, host->extraMainData_[0], host);
        }
        app.ExecuteScript(cup.execsScript_prize_, app.GetStoreName());
    }
    if (leader.Is_charaType_clerk()) leader.AddClerkPopular(1);
}

void RecordVictory(Cup& cup, const Ref<RivalData>& host, GuestData& leader) {
    auto& totals = UserData::GetInstance().tmTotalData_;
    ++cup.tm_[Cup::TM_VICTORYNUM];
    ++cup.tm_[Cup::TM_VICTORYNUM_CONTINUE];
    ++totals[TTD_NUM_VICTORY];
    ++leader.tmResult_[GuestData::TMRET_WINNUM];
    if (cup.dispRank_ >= 0 && cup.dispRank_ <= TTD_WINNUM_RANK_S - TTD_WINNUM_RANK_F) {
        ++totals[TTD_WINNUM_RANK_F + cup.dispRank_];
    }
    if (host && host->Is_tournamentHold()) {
        ++host->paramI_[RivalData::PARAMI_HOLDTOURNAMENT_WINNUM];
        host->paramI_[RivalData::PARAMI_HOLDTOURNAMENT_WIN_MONTHNUM] = AppData::GetInstance().Get_monthNum();
    }
    totals[TTD_NUM_LOSE_CONTINUE] = 0;
    totals[TTD_DATA_RANK] = Max(totals[TTD_DATA_RANK], cup.rankUp_);
    if (cup.type_ != Cup::TYPE_EXHIBITION) cup.ChangeState(Cup::STATE_FINISH);
}

void RecordDefeat(Cup& cup, GuestData& leader) {
    ++leader.tmResult_[GuestData::TMRET_LOSENUM];
    ++UserData::GetInstance().tmTotalData_[TTD_NUM_LOSE_CONTINUE];
    cup.tm_[Cup::TM_VICTORYNUM_CONTINUE] = 0;
}

// An upset moves the rating most. `lead` is how far the store's rating lies above the tournament's level.
int GetBattlePoints(bool won, int lead) {
    if (won) return lead < -99 ? 25 : lead < -29 ? 15 : 5;
    return lead > 99 ? -15 : lead < 30 ? -3 : -7;
}

void SettleWithHost(const Ref<RivalData>& host, bool won) {
    AppData& app = AppData::GetInstance();
    const bool challenged = host->Is_rivalChallengeMatch();
    if (const Ref<ItemData> item = host->Get_bonusItemData(); item && !challenged) {
        OpenPrize(ITEMGETTYPE_ITEM, item->id_, host);
        host->Set_bonusItemData(nullptr);
    }
    const int comment = (won ? EVENT_RIVALBATTLE_WIN1 : EVENT_RIVALBATTLE_LOSE1) + GameUtil::Random(kRivalComments);
    app.ExecEvent(comment, nullptr, nullptr, SPEAKER_RIVAL, host->id_);

    const auto result = MakeRef<SubForm>(TYPE_TM_RESULT, won ? 1 : 0);
    result->rivalData_ = host;
    app.Push(result);

    host->paramI_[RivalData::PARAMI_HOLDTOURNAMENT_ACT] = 0;
    if (!challenged) host->Add_challengeSelectRate(-1);
    host->Set_rivalChallengeMatch(0);
}

}  // namespace

void EnterTournament(TournamentData& tournament, int route) {
    AppData& app = AppData::GetInstance();
    UserData& store = UserData::GetInstance();
    const Ref<GuestData> hero = GuestData::GetHeroData(0);
    ShowEntry& entry = showEntry.emplace(ShowEntry{.hero = hero,
                                                   .heroRest = hero->tmInfo_,
                                                   .exhibitionJoined = store.isTmJoin_exhibitionMatch_,
                                                   .trophy = tournament.tm_[Cup::TM_TROPHY]});
    for (int k = 0; k < entry.fighters.Length(); ++k) {
        const Ref<ActCharaData>& fighter = app.actCharaData_[store.paramI_[PARAMI_BATTLECHARA1 + k]];
        if (k > 0 && fighter == entry.fighters[0]) break;
        entry.fighters[k] = fighter;
        entry.fighterWins[k] = fighter->winNum_;
    }
    if (route == ENTRY_PAID_CHALLENGE &&
        store.CheckPay_costType_value(COSTTYPE_RP_TICKET, kChallengeTickets, false, true, 0)) {
        entry.ticketsPaid = kChallengeTickets;
    }
    if (tournament.type_ == Cup::TYPE_EXHIBITION) store.isTmJoin_exhibitionMatch_ = true;
    store.tHold_[THOLD_TM_MAKER] = tournament.id_;
    store.tHold_[THOLD_TM_TMINDEX] = 0;
    store.tHold_[THOLD_TM_MONTH] = Cup::GetTmMonth() - 1;
    if (tournament.tm_[Cup::TM_TROPHY] == Cup::TROPHY_00_INIT) tournament.ChangeTrophy(Cup::TROPHY_01_NONE);

    store.tHoldList_ = {hero};
    app.ExecEvent(EVENT_TM_GUEST_COMMENT + GameUtil::Random(kHeroComments), nullptr, nullptr, SPEAKER_GUEST, hero->id_);
    hero->tmInfo_ = {GuestData::TMINFOSTATE_HOLIDAY, 0};
    ++store.paramI_[PARAMI_MONTH_TOURNAMENT_JOINNUM];

    TournamentManager::GetInstance().fromStartForm_ = TournamentManager::STARTFORM_GAMEFORM;
    TournamentShow::GetInstance().Init_tm();
    app.Push(MakeRef<SubForm>(TYPE_TM));
    RivalData::Remove_new();
    store.Count_testLogParam(TESTLOG_32_BATTLE_NUM, 1);
}

void BookTournament() {
    AppData& app = AppData::GetInstance();
    UserData& store = UserData::GetInstance();
    TournamentManager& fight = TournamentManager::GetInstance();
    Cup& cup = *TournamentShow::GetTournament();
    const Ref<RivalData> host = cup.Get_rivalData();
    GuestData& leader = *TournamentShow::GetInstance().GetLeader();
    showEntry.reset();
    // A show only ends on a won match when there is none left to play.
    const bool won = fight.IsWin1P();
    const Outcome outcome = won ? kChampion : IsFinalState(TournamentShow::GetState()) ? kLostFinal : kLostFirstMatch;

    if (fight.state_ != TournamentManager::STATE_NONE) fight.ChangeState(TournamentManager::STATE_NONE);
    app.PlayBgmMain();
    if (outcome == kLostFirstMatch && !app.ExecEventOnce(EVENT_INIT_TM_LOSE1)) app.ExecEvent(EVENT_TM_LOSE1);
    if (outcome == kLostFinal) app.ExecEvent(EVENT_TM_LOSE2);
    if (won) Crown(cup, host, leader);

    store.AddTmDataPoint(outcome);
    ++cup.tm_[Cup::TM_HOLDNUM];
    if (store.tmTotalData_[TTD_NUM_JOIN]++ == 0) app.ExecEvent(won ? EVENT_NEWS_INITTM_WIN : EVENT_NEWS_INITTM_LOSE);
    if (won) {
        RecordVictory(cup, host, leader);
    } else {
        RecordDefeat(cup, leader);
    }
    cup.tm_[Cup::TM_STATE] = Cup::TMSTATE_PREPARE;
    cup.tm_[Cup::TM_PREPAREWEEK] = 0;
    int& rating = store.tmTotalData_[TTD_DATA_BATTLEPOINT];
    rating += GetBattlePoints(won, rating - cup.GetTMLv(0, false));

    if (host) SettleWithHost(host, won);
    store.OnGameFlag(GAMEFLAG_RIVAL_CHALLENGE_MATCH);
    app.Push(MakeRef<SubForm>(TYPE_CHANGE_WORLDMAPFORM));
    GameForm::GetInstance().SetAllDraw();
}

// The tickets held stop at their most, so what is taken back is what came back, not what was paid.
void Withdraw_showEntryForTheLastSave() {
    if (!showEntry || showEntry->withdrawn || !FindWindow(TYPE_TM)) return;
    UserData& store = UserData::GetInstance();
    const int held = store.researchPoint_[RESEARCHPOINT_TICKET];
    store.Add_researchPoint(RESEARCHPOINT_TICKET, showEntry->ticketsPaid);
    showEntry->ticketsGivenBack = store.researchPoint_[RESEARCHPOINT_TICKET] - held;
    TradeEntryMarks(*showEntry);
}

void Reenter_show() {
    if (!showEntry || !showEntry->withdrawn) return;
    UserData::GetInstance().Add_researchPoint(RESEARCHPOINT_TICKET, -std::exchange(showEntry->ticketsGivenBack, 0));
    TradeEntryMarks(*showEntry);
}

}  // namespace brix::game
