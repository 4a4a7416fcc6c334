// The rivals' challenges, cups and bonus items, and the player's standing in tournaments.
#include "framework/platform/log.h"
#include "game/app/game_util.h"
#include "game/app/my_config.h"
#include "game/app/window_request.h"
#include "game/data/item_data.h"
#include "game/data/rival_data.h"
#include "game/state/icon_tag.h"
#include "game/state/store_rows.h"
#include "game/state/user_data.h"
#include "ids/events.h"
#include "ids/rows.h"

namespace brix::game {
namespace {

// The weights of one, two and three cups, by the number of rivals who could hold one.
constexpr Table<Table<int, 3>, 10> HOLDTOURNAMENT_NUM_RATE = {{{0, 0, 0},
                                                               {1, 0, 0},
                                                               {1, 0, 0},
                                                               {10, 0, 0},
                                                               {10, 1, 0},
                                                               {10, 1, 0},
                                                               {10, 2, 0},
                                                               {10, 2, 0},
                                                               {10, 2, 1},
                                                               {10, 2, 1}}};

// The chance in percent that two rivals carry a bonus item, not one, from one candidate up.
constexpr int SETBONUSITEM_ADD = 10;
// The row is the number of candidates less one, and the last entry serves for eight or more. With
// three candidates the chance is 5 + 10 = 15 percent.
constexpr Table SETBONUSITEM_RIVALNUM_RATE = {0, 1, 5, 15, 21, 27, 33, 40};

// A notice appears, shows and disappears.
constexpr Table RTWINTIME = {20, 60, 20};

// Taken from the last entry of the rank table, so the ceiling on battle experience moves with the
// top rank.
constexpr int kMaxBattleExp = GuestData::RANK_VALUE[GuestData::RANK_VALUE.Length() - 1];
constexpr int kHoldingEntry = 1;

// The player's own store has a row among the rivals too, and it must not be drawn as a host or
// given a bonus item.
bool IsOpenRival(const RivalData& rival) {
    return IsFound(rival) && !rival.Is_userStoreData();
}

// Hands out a reference into the rival's row, so that callers can add to the weight or overwrite
// it in place.
int& HostingWeight(const Ref<RivalData>& rival) {
    return rival->paramI_[RivalData::PARAMI_HOLDTOURNAMENT_VALUE];
}

void LogChallengeRoll(bool hit, int rate) {
    String line = String("Rival challenge: ") + (hit ? "hit" : "miss") + " at " + rate + "%";
    for (const Ref<RivalData>& rival : AppData::GetInstance().rivalData_) {
        if (!rival->IsCompetitor()) continue;
        line = line + ", " + rival->Get_name() + " " + rival->paramI_[RivalData::PARAMI_CHALLENGE_SELECTRATE];
    }
    Log::Info(line);
}

// The talk may come back null, in which case only the speaker is left unset; the tournament window
// opens either way.
void IssueChallenge(const Ref<RivalData>& rival) {
    AppData& app = AppData::GetInstance();
    rival->Set_rivalChallengeMatch(ON);
    app.ExecEvent(EVENT_RIVAL_CHALLENGE0);
    const String args = IconTag("area", rival->id_) + rival->Get_name() + "\t" + app.GetStoreName();
    if (const Ref<SubForm> talk = app.ExecEvent(EVENT_RIVAL_CHALLENGE, args)) {
        SetTalkSpeaker(*talk, SPEAKER_RIVAL, rival->id_);
    }
    OpenWindow({.type = TYPE_TM_P2_RIVAL, .tmData = rival->Get_tournamentData(), .rivalData = rival});
}

}  // namespace

void UserData::Init_rivalChallengeRate() {
    paramI_[PARAMI_RIVAL_CHALLENGE_RATE] = 10;
}

// A hit is a draw below the current percentage. The debug switch stands in for both the menu flag
// and the draw, but even then nothing happens while GAMEFLAG_RIVAL_CHALLENGE_MATCH is on.
void UserData::Proc_rivalChallengeRate() {
    constexpr int kKeptPercent = 30;
    const bool forced = MyConfig::DEBUG_RIVAL_CHALLENGE_FORCE;
    if (!(forced || ChEventFlg(EVENTFLG_MENU_RIVAL)) || CheckGameFlag(GAMEFLAG_RIVAL_CHALLENGE_MATCH)) return;
    int& rate = paramI_[PARAMI_RIVAL_CHALLENGE_RATE];
    const bool hit = forced || GameUtil::Random(100) < rate;
    LogChallengeRoll(hit, rate);
    if (!hit) return;
    if (const Ref<RivalData> rival = RivalData::Get_challengeRival()) {
        IssueChallenge(rival);
        // The rate falls only once a challenge has really gone out; a hit that finds no rival
        // leaves it as it was. The division drops the fraction, so 17 becomes 5.
        rate = rate * kKeptPercent / 100;
    }
}

// The flag chooses the step and must be read before it is cleared. Clearing it also lets
// Proc_rivalChallengeRate() roll again. From 10, a call without the flag gives 13, and one with it
// then gives 20.
void UserData::Add_rivalChallengeRate() {
    paramI_[PARAMI_RIVAL_CHALLENGE_RATE] += CheckGameFlag(GAMEFLAG_RIVAL_CHALLENGE_MATCH) ? 7 : 3;
    OffGameFlag(GAMEFLAG_RIVAL_CHALLENGE_MATCH);
}

// Every month without a cup makes a rival a likelier host, so the hosts take turns.
void UserData::Proc_progressMonth_rivalTournament() {
    constexpr int kMonthlyWeight = 100;
    constexpr int kHostKeepsPercent = 25;
    Vector<Ref<RivalData>> candidates = SelectRows(AppData::GetInstance().rivalData_, IsOpenRival);
    Vector<int> weights;
    for (const Ref<RivalData>& rival : candidates) {
        rival->paramI_[RivalData::PARAMI_HOLDTOURNAMENT_ACT] = OFF;
        // The sum is stored in the rival's row and copied to the list in one step, so weights[i]
        // belongs to candidates[i] from here on.
        weights.AddElement(HostingWeight(rival) += kMonthlyWeight);
    }
    // Nine or more candidates share the last row of the table.
    const int row = Min(candidates.Size(), HOLDTOURNAMENT_NUM_RATE.Length() - 1);
    for (int cups = 1 + GameUtil::GetAryRateIndex2(HOLDTOURNAMENT_NUM_RATE[row]); cups > 0; --cups) {
        // Ends the draw when the candidates run out, so that no pick is made from an empty list.
        if (candidates.IsEmpty()) break;
        const int pick = GameUtil::GetAryRateIndex2(weights);
        // The host starts the next month with a quarter of its weight. One drawn at 300 drops to
        // 75 and stands at 175 a month later, while a rival passed over at 300 has 400.
        HostingWeight(candidates[pick]) = weights[pick] * kHostKeepsPercent / 100;
        candidates[pick]->paramI_[RivalData::PARAMI_HOLDTOURNAMENT_ACT] = ON;
        // Both lists lose the same index, which keeps them in step and stops one rival from
        // getting two cups in a month.
        candidates.RemoveElementAt(pick);
        weights.RemoveElementAt(pick);
    }
}

// Last month's items are taken from every rival first, so whoever is not drawn now ends up with
// none. Rivals holding a tournament are left out of the draw.
void UserData::Proc_progressMonth_rivalSetBonusItem() {
    const auto& rivals = AppData::GetInstance().rivalData_;
    for (const Ref<RivalData>& rival : rivals) rival->Set_bonusItemData(nullptr);
    Vector<Ref<RivalData>> candidates =
        SelectRows(rivals, [](const RivalData& rival) { return IsOpenRival(rival) && !rival.Is_tournamentHold(); });
    GameUtil::Shuffle(candidates);

    // The lower bound matters when there are no candidates: the row would otherwise be -1.
    const int row = Clamp(candidates.Size() - 1, 0, SETBONUSITEM_RIVALNUM_RATE.Length() - 1);
    const int twoPercent = SETBONUSITEM_RIVALNUM_RATE[row] + SETBONUSITEM_ADD;
    const int carriers = 1 + GameUtil::GetAryRateIndex2({100 - twoPercent, twoPercent});
    // The list is already shuffled, so its first entries are a random choice. Min() covers a draw
    // of two with a single candidate, and an empty list.
    for (int i = 0; i < Min(carriers, candidates.Size()); ++i) {
        candidates[i]->Set_bonusItemData(ItemData::Get_rankItem(candidates[i]->bonusItemEva_));
    }
}

// With all weights at zero, the named rival has no handicap in the next monthly draw. An id that
// matches no row leaves every rival without a cup.
void UserData::Init_setRivalTournament(int hold_rivalDataId) {
    for (const Ref<RivalData>& rival : AppData::GetInstance().rivalData_) {
        HostingWeight(rival) = 0;
        rival->paramI_[RivalData::PARAMI_HOLDTOURNAMENT_ACT] = rival->id_ == hold_rivalDataId ? ON : OFF;
    }
}

// A value outside the range is ignored and the old one stays; it is not pulled to the nearest
// limit.
void UserData::SetTmCharaEva(int setExp) {
    if (setExp >= 0 && setExp <= kMaxBattleExp) paramI_[PARAMI_BATTLE_EXP] = setExp;
}

void UserData::AddBattleExp(int add) {
    // Clamped beforehand because the setter would drop a sum beyond the limit, and the whole gain
    // with it. This way a gain past the top lands on the top.
    SetTmCharaEva(Clamp(GetTmCharaEva() + add, 0, kMaxBattleExp));
}

void UserData::ChangeAnimeState(int state) {
    animeData_[ANIME_STATE] = state;
    animeData_[ANIME_STATECNT] = 0;
}

// The list of the previous tournament goes first; then the entry state begins with its own
// countdown of 300.
void UserData::RegistTournamentHolding() {
    tHoldList_.Clear();
    ChangeTHoldState(kHoldingEntry);
    tHold_[THOLD_ENTRYCH_CNT] = 300;
}

void UserData::ChangeTHoldState(int state) {
    tHold_[THOLD_STATE] = state;
    tHold_[THOLD_STATECNT] = 0;
}

// The lower position applies only during the entry state and for a nonzero id; every other case
// gets 15.
int UserData::GetMainRTOY(int mainRtId) const {
    return mainRtId != 0 && tHold_[THOLD_STATE] == kHoldingEntry ? 51 : 15;
}

void UserData::AddRTWindow(int type, int data1, int data2) {
    trwin_.AddElement({.type = type, .value1 = data1, .value2 = data2});
}

// Only the notice at the front advances, so later ones wait their turn. Each call counts one step,
// and a notice leaves after 20 + 60 + 20 = 100 calls.
void UserData::UpdateRTWindow() {
    if (trwin_.IsEmpty()) return;
    NoticeWindow& notice = trwin_[0];
    if (++notice.stateCnt < RTWINTIME[notice.state]) return;
    notice.stateCnt = 0;
    // The removal has to come last, since the reference to the notice is no longer valid after it.
    if (++notice.state == RTWINTIME.Length()) trwin_.RemoveElementAt(0);
}

void UserData::Proc_testBattle(int /*mode*/) {
    AppData& app = AppData::GetInstance();
    const auto clerks = SelectRows(app.guestData_, [](const GuestData& row) { return row.Is_charaType_clerk(); });
    tHoldList_ = {GameUtil::RandomElement(clerks)};
    tHold_[THOLD_TM_MAKER] = ROW_TOURNAMENT_DEBUG;
    OpenTournamentShow(app.tournamentData_[ROW_TOURNAMENT_DEBUG]);
}

}  // namespace brix::game
