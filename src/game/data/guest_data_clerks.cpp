/*
 * Works out what a clerk costs and yields, and draws the clerks who apply for a job. Work points
 * gather in paramI_ by kind of work, and the rank they reach sets the salary and the charges for
 * activities and the game room. The rolled amounts go by the fixed skill columns instead.
 * Applicants are drawn by weight from clerks not yet employed whose rank the store has reached.
 */
#include "game/data/guest_data.h"

#include "game/app/app_data.h"
#include "game/app/app_util.h"
#include "game/app/game_util.h"
#include "game/data/rival_data.h"
#include "game/data/row_queries.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/data/tournament_data.h"

namespace brix::game {
namespace {

bool IsWork(int work) {
    return work >= GuestData::WORK_GAME && work <= GuestData::WORK_MAINTENANCE;
}

// Relies on the kinds of work and their slots standing in the same order: service, 2, gives slot
// 3.
int WorkSlot(int work) {
    return GuestData::PARAMI_CLERK_WORKNUM_GAME + work - GuestData::WORK_GAME;
}

// From 1 to 5.
int RollAmount(int skill) {
    // A skill of 47 falls in band 4, whose weights 52, 36, 8, 4 and 0 allow amounts from 1 to 4.
    // Skills above 99 share the last band.
    const int band = Clamp(skill / 10, 0, GuestData::CLERK_HEART_DATA.Length() - 1);
    return GameUtil::GetAryRateIndex2(GuestData::CLERK_HEART_DATA[band]) + 1;
}

Vector<Ref<GuestData>> GetCandidates() {
    Vector<Ref<GuestData>> candidates;
    for (const auto& row : AppData::GetInstance().guestData_) {
        if (!row->Is_charaType_clerk() || store::EmployClerkDataList().Contains(row)) continue;
        const int rank = row->GetClerkData(GuestData::CLERKDATA_APPEARRANK);
        if (rank != DATA_NONE && rank <= store::NowRank()) candidates.Add(row);
    }
    return candidates;
}

// The clerks of the higher ranks are the likelier.
Ref<GuestData> TakeCandidate(Vector<Ref<GuestData>>& candidates) {
    const auto weightOf = [&](int i) { return candidates[i]->GetClerkData(GuestData::CLERKDATA_APPEARRANK) + 1; };
    int sum = 0;
    for (int i = 0; i < candidates.Size(); ++i) sum += weightOf(i);

    int index = 0;
    // Ranks 0, 2 and 3 weigh 1, 3 and 4; a roll of 5 passes the first two, leaving 1, and stops at
    // the third. The list must not be empty.
    for (int roll = AppUtil::Random(sum); roll >= weightOf(index); ++index) roll -= weightOf(index);
    Ref<GuestData> taken = candidates[index];
    candidates.RemoveElementAt(index);
    return taken;
}

}  // namespace

int GuestData::Get_clerkWorkNum(int work) const {
    return IsWork(work) ? paramI_[WorkSlot(work)] : 0;
}

void GuestData::Add_clerkWorkNum(int action, int work) {
    if (!IsWork(work)) return;
    // The speciality is the table's policy, so changing the policy in force does not move the
    // bonus. A GAMEEVENT earns 20 points, or 40 for the speciality.
    const bool isSpeciality = work == paramI_[PARAMI_CLERK_POLICY_XLSVALUE];
    paramI_[WorkSlot(work)] += CLERKWORKNUM_DATA[action] * (isSpeciality ? 2 : 1);
}

// The meter is the way from the grade's own threshold to the next one, as the clerks' rule sets, not the count on one
// scale: a D near its next grade shows a longer bar than a C just reached. Kept.
GuestData::WorkRank GuestData::Get_clerkWorkNum_rankAndMeter(int work) const {
    const int count = Get_clerkWorkNum(work);
    const int rank = RankByThresholds(CLERKWORKNUM_RANK_DATA, count);
    const int start = rank == 0 ? 0 : CLERKWORKNUM_RANK_DATA[rank - 1];
    // A count of 250 has rank 2, between 200 and 400, so the meter shows 25.
    return {rank, GameUtil::RateConvert(count, start, CLERKWORKNUM_RANK_DATA[rank], 0, 100)};
}

int GuestData::Get_uniformId() const {
    const auto isLedByThis = [this](const RivalData& rival) {
        const Ref<TournamentData> cup = rival.Get_tournamentData();
        return cup && cup->ntmGuestData_[0] == id_;
    };
    const Ref<RivalData> employer = FindRow(AppData::GetInstance().rivalData_, isLedByThis);
    // A clerk who stands first in no rival's cup gets uniform 0.
    return employer ? employer->Get_clerkUniform() : 0;
}

int GuestData::GetSalary() const {
    if (!Is_charaType_clerk()) return 0;
    int forSkill = 0;
    for (int work = WORK_GAME; work <= WORK_MAINTENANCE; ++work) {
        // Even the lowest rank adds 100. Ranks 2, 0 and 1 make 600, of which 80 percent, 480, goes
        // on top of the base: 1005 gives 1485, rounded down to 1480.
        forSkill += Get_clerkWorkNum_rankAndMeter(work).rank * 100 + 100;
    }
    return RoundDownTo(clerkData_[CLERKDATA_SALARY] + forSkill * 80 / 100, 10);
}

int GuestData::GetActivityJoinCost() const {
    return Get_clerkWorkNum_rankAndMeter(WORK_GAME).rank * 100 + 300;
}

int GuestData::Get_gameRoomCost() const {
    return Get_clerkWorkNum_rankAndMeter(WORK_GAME).rank * 2 + 5;
}

int GuestData::GetClerkGreetingHeart() const {
    return RollAmount(clerkData_[CLERKDATA_GAME]);
}

int GuestData::GetClerkMaintenanceGenre() const {
    return RollAmount(clerkData_[CLERKDATA_SERVICE]);
}

int GuestData::GetEmployClerkNum() {
    return GetCandidates().Size();
}

Vector<Ref<GuestData>> GuestData::GetClerkList() {
    Vector<Ref<GuestData>> candidates = GetCandidates();
    // Two or three apply, or fewer if candidates run short; the cap also keeps TakeCandidate from
    // an empty list.
    const int count = Min(2 + GameUtil::Random(2), candidates.Size());
    Vector<Ref<GuestData>> applicants;
    while (applicants.Size() < count) applicants.Add(TakeCandidate(candidates));
    return applicants;
}

}  // namespace brix::game
