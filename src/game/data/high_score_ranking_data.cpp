/*
 * Sets up the high-score rankings of the coming season, gives the rival stores their scores and
 * keeps both in the save. Each ranking gets a machine, its entrants and a money prize, and joins
 * the store's list, which the challenge methods search and reset. Rival scores grow out of
 * popularity, repute and the match between rival and machine. Setting has to fill RANK_BASEVALUE
 * beforehand, since ranks, and so prizes, are measured against it.
 */
#include "game/data/high_score_ranking_data.h"

#include "framework/base/arithmetic.h"
#include "game/app/app_data.h"
#include "game/app/calendar.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/game_util.h"
#include "game/app/reward_kind.h"
#include "game/data/event_data.h"
#include "game/data/game_data.h"
#include "game/data/rank_up_term.h"
#include "game/data/rival_data.h"
#include "game/data/row_queries.h"
#include "game/data/save_block.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "ids/common.h"

namespace brix::game {

using namespace SaveBlock;

namespace {

constexpr int kRankingsPerSeason = 3;
constexpr int kLeastEntrants = 3;
constexpr int kSeasons = SEASON_NAME.Length();
// As a wish for a ranking's machine: any will do.
constexpr int kAnyPlayHow = -1;

// The prize's script line is (SCR_ASSO_PRESENT, what, how much).
constexpr int kPrizeKind = 1;
constexpr int kPrizeAmount = 2;

// Those that the player has or could buy, shuffled.
Vector<Ref<GameData>> DrawMachines() {
    const int storeRank = store::NowRank();
    Vector<Ref<GameData>> machines;
    for (const auto& kind : AppData::GetInstance().gameData_) {
        if (!kind->Is_playInfo_gameMachine() || !kind->IsPlayed()) continue;
        if (kind->state_ == GameData::STATE_FINDED || kind->IsSoldAtRank(storeRank)) machines.Add(kind);
    }
    // Thanks to the shuffle, taking the first match or the front machine is a random pick.
    GameUtil::Shuffle(machines);
    return machines;
}

// Gives null when nothing matches, which is how kAnyPlayHow leaves the choice open.
Ref<GameData> FindByPlayHow(const Vector<Ref<GameData>>& machines, int playHow) {
    return FindRow(machines, [=](const GameData& kind) { return kind.playHow_ == playHow; });
}

// What each ranking would like to be played on, the last ranking first.
Vector<int> DrawWishes(const Vector<Ref<GameData>>& machines) {
    Vector<int> wishes;
    const auto wishByChance = [&](int playHow, int percent) {
        // A wish needs a machine that can meet it. The two chances are rolled separately, so a
        // season may have both wishes, one or neither.
        if (FindByPlayHow(machines, playHow) && GameUtil::Random(100) < percent) wishes.Add(playHow);
    };
    wishByChance(GameData::PLAYHOW_UFO, 40);
    wishByChance(GameData::PLAYHOW_MEDAL, 20);
    while (wishes.Size() < kRankingsPerSeason) wishes.Add(kAnyPlayHow);
    return wishes;
}

Vector<HighScoreRankingData::Entrant> DrawEntrants() {
    Vector<int> rivalIds;
    for (const auto& rival : AppData::GetInstance().rivalData_) {
        if (rival->IsCompetitor()) rivalIds.Add(rival->id_);
    }
    GameUtil::Shuffle(rivalIds);

    const auto& weights = HighScoreRankingData::HIGHSCORERANKING_RIVALNUM;
    const int storeRank = Clamp(store::NowRank(), 0, weights.Length() - 1);
    // The weighted index is added to three, so index 2 means five entrants, unless fewer rivals
    // compete. Taking them from the front of the shuffled ids keeps a rival from entering twice.
    const int count = Min(kLeastEntrants + GameUtil::GetAryRateIndex2(weights[storeRank]), rivalIds.Size());
    Vector<HighScoreRankingData::Entrant> entrants;
    for (int i = 0; i < count; ++i) entrants.Add({rivalIds[i], 0});
    return entrants;
}

Ref<RivalData> RivalOf(const HighScoreRankingData::Entrant& entrant) {
    return AppData::GetInstance().rivalData_[entrant[HighScoreRankingData::RIVALDATAIDX_DATAID]];
}

}  // namespace

void HighScoreRankingData::Setting() {
    const auto& steps = AppData::GetInstance().rankUpTerm_;
    RANK_BASEVALUE = Array<int>(steps.Length());
    for (const auto& step : steps) {
        // terms_ and termValues_ run in parallel, so the place of the popularity term also finds
        // its value. A step without that term leaves its slot as the array was made.
        const int slot = Vector<int>::From(step->terms_).IndexOf(RankUpTerm::TERMTYPE_TOWNPOPULAR);
        if (slot >= 0) RANK_BASEVALUE[step->id_] = step->termValues_[slot];
    }
}

void HighScoreRankingData::Init() {
    paramI_ = {};
    execsScript_ = Script(0);
    rivalDataList_.Clear();
}

void HighScoreRankingData::Serialize(OutputStream& os) const {
    WriteState(os);
    WriteCountedInts(os, paramI_);
    WriteShort(os, execsScript_.Length());
    for (const ScriptLine& line : execsScript_) WriteCountedInts(os, line);
    WriteShort(os, rivalDataList_.Size());
    for (const Entrant& entrant : rivalDataList_) WriteCountedInts(os, entrant);
}

void HighScoreRankingData::Deserialize(InputStream& stream) {
    const AppData& app = AppData::GetInstance();
    ReadState(stream);
    ReadCountedInts(stream, paramI_);
    // Checked on loading because Get_gameData indexes the table without a check of its own, as
    // RivalOf does with the entrants' ids below.
    RequireIndex(paramI_[PARAMI_GAMEDATAID], app.gameData_.Length(), "machine");
    RequireIndex(Get_season(), kSeasons, "season");

    execsScript_ = Script(Max(ReadShort(stream), 0));
    for (ScriptLine& line : execsScript_) line = ReadIntList(stream).ToArray();

    rivalDataList_.Clear();
    for (int left = ReadShort(stream); left > 0; --left) {
        Entrant entrant;
        ReadCountedInts(stream, entrant);
        RequireIndex(entrant[RIVALDATAIDX_DATAID], app.rivalData_.Length(), "rival");
        rivalDataList_.Add(entrant);
    }
}

void HighScoreRankingData::Create_highScoreRankingData(int nowSeason) {
    auto& rankings = store::HighScoreRankingDataList();
    // Adding kSeasons keeps the remainder from going negative in season 0. The present season's
    // rankings stay, and the new ones are for the next.
    const int lastSeason = (nowSeason + kSeasons - 1) % kSeasons;
    rankings.RemoveIf([=](const auto& ranking) { return ranking->Get_season() == lastSeason; });

    Vector<Ref<GameData>> machines = DrawMachines();
    const Vector<int> wishes = DrawWishes(machines);
    // Going down from the last ranking serves the open wishes first, and they may take the very
    // machine that a later wish wants. That wish then falls back on the front machine. The loop
    // ends early when no machines are left.
    for (int i = kRankingsPerSeason - 1; i >= 0 && !machines.IsEmpty(); --i) {
        const Ref<GameData> wished = FindByPlayHow(machines, wishes[i]);
        const Ref<GameData> machine = wished ? wished : machines[0];
        // Taking the machine out keeps two rankings from sharing it.
        machines.RemoveElement(machine);

        const auto ranking = MakeRef<HighScoreRankingData>();
        ranking->paramI_[PARAMI_GAMEDATAID] = machine->id_;
        ranking->paramI_[PARAMI_SEASON] = (nowSeason + 1) % kSeasons;
        ranking->rivalDataList_ = DrawEntrants();
        // The entrants have to be drawn by now, because the rank comes from the most popular of
        // them. A rank beyond the prizes gets the last one.
        const int prize = HIGHSCORERANKING_PRIZE[Min(ranking->Get_dispRank(), HIGHSCORERANKING_PRIZE.Length() - 1)];
        ranking->execsScript_ = Script(1, ScriptLine{EventData::SCR_ASSO_PRESENT, ITEMGETTYPE_MONEY, prize});
        rankings.Add(ranking);
    }
}

Ref<HighScoreRankingData> HighScoreRankingData::Get_challenge_highScoreRankingData() {
    return FindRow(store::HighScoreRankingDataList(), [](const HighScoreRankingData& ranking) {
        return ranking.paramI_[PARAMI_ACTSTATE] == ACTSTATE_ACT;
    });
}

void HighScoreRankingData::Reset_challenge_highScoreRankingData() {
    for (const auto& ranking : store::HighScoreRankingDataList()) {
        ranking->paramI_[PARAMI_ACTSTATE] = ACTSTATE_NONE;
    }
}

Ref<GameData> HighScoreRankingData::Get_gameData() const {
    return AppData::GetInstance().gameData_[paramI_[PARAMI_GAMEDATAID]];
}

int HighScoreRankingData::Get_dispRank() const {
    int best = 0;
    for (const Entrant& entrant : rivalDataList_) best = Max(best, RivalOf(entrant)->Get_storePopular());
    return Get_rank(best);
}

// Counts the thresholds reached and stops at the first one above the popularity, so they have to
// rise. With 100, 300 and 600, a popularity of 300 gives rank 2.
int HighScoreRankingData::Get_rank(int popularity) {
    int rank = 0;
    while (rank < RANK_BASEVALUE.Length() && RANK_BASEVALUE[rank] <= popularity) ++rank;
    return rank;
}

float HighScoreRankingData::Get_gameAndRivalDataRate(const Ref<RivalData>& rivalData, const Ref<GameData>& gameData) {
    // Goes by the ids alone, so a rival keeps the same rate on a machine and nothing needs saving.
    return GAME_AND_RIVALDATA_RATE[(rivalData->id_ + gameData->id_) % GAME_AND_RIVALDATA_RATE.Length()];
}

int HighScoreRankingData::GetAttemptScore(int playHow, int popularity, int form, float affinity) {
    // What a thousand popularity is worth to a small store, and to a large one.
    using Worth = Table<float, 2>;
    const Worth worth = playHow == GameData::PLAYHOW_MEDAL ? Worth{2700, 1350}
                        : playHow == GameData::PLAYHOW_UFO ? Worth{10, 7}
                                                           : Worth{400, 200};
    // On an ordinary machine a popularity of 3000 lies halfway between 400 and 200, so a thousand
    // is worth 300 and the usual score is 900. A form of 80 percent makes it 720, which affinity
    // then multiplies.
    const int perThousand = ToInt(GameUtil::RateConvert(popularity, 1000, 5000, worth[0], worth[1]));
    const int usual = ToInt(static_cast<float>(popularity) * static_cast<float>(perThousand) / 1000);
    return Max(ToInt(affinity * static_cast<float>(usual * form / 100)), 1);
}

void HighScoreRankingData::Proc_createRivalScore() {
    const Ref<GameData> machine = Get_gameData();
    for (Entrant& entrant : rivalDataList_) {
        const Ref<RivalData> rival = RivalOf(entrant);
        const int reputeClass = GameData::Get_reputeIconIndex(rival->Get_storeRepute());
        const auto& [worst, best] = CREATERIVALSCORE_REPUTE_RATE[reputeClass].elements;
        // A roll of 0 gives the worst form for the store's repute, and 99 the best.
        const int form = GameUtil::RateConvert(GameUtil::Random(100), 0, 99, worst, best);
        const int attempt = GetAttemptScore(machine->playHow_, rival->Get_storePopular(), form,
                                            Get_gameAndRivalDataRate(rival, machine));

        int& score = entrant[RIVALDATAIDX_SCORE];
        // Medal and UFO scores add up from call to call, while on other machines only the best
        // attempt stands.
        if (machine->playHow_ == GameData::PLAYHOW_MEDAL) {
            score += attempt;
        } else if (machine->playHow_ == GameData::PLAYHOW_UFO) {
            // The roll shifts the attempt by -3 to 3; an attempt of 2 shifted to -1 still counts
            // as 1.
            score += Max(attempt + GameUtil::Random(7) - 3, 1);
        } else {
            score = Max(score, attempt);
        }
    }
}

void HighScoreRankingData::Draw_topPrize(Graphics& g, int ox, int oy, int anchor) const {
    // Prizes other than money are passed over.
    for (const ScriptLine& line : execsScript_) {
        if (line[kPrizeKind] == ITEMGETTYPE_MONEY)
            Draw_money(g, ox, oy, line[kPrizeAmount], RESCOM_SEB_NUMBER05, anchor, 0, kCommaColumn);
    }
}

}  // namespace brix::game
