/*
 * Checks the rival stores, the tournaments they host and the high score rankings they appear in. A
 * rival keeps its changing state in the array paramI_, and the tests write to it directly to put a
 * rival at a chosen point instead of playing up to it. Tournament figures come from the cup's own
 * row until a rival is there to host it, so the order in which rows are added matters. Where a
 * result is drawn by chance, a test repeats the draw and compares the set or the bounds of what
 * came up.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/app/save_slot.h"
#include "game/data/act_chara_data.h"
#include "game/data/game_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/rank_up_term.h"
#include "game/data/rival_data.h"
#include "game/data/tournament_data.h"
#include "game/state/user_data.h"
#include "table_rows.h"

namespace brix::test {
namespace {

using namespace game;
using Ranking = HighScoreRankingData;

// The flags 1 and 8 together: 1 makes the rival present, and 8 makes it one that can challenge.
// With 1 alone it sells and is ranked but is never chosen.
constexpr const char* kPresentChallenger = "9";

// NewGame is called once the row is in the table, and for this rival alone, so those added earlier
// keep their state.
Ref<RivalData> AddRival(const char* flags = kPresentChallenger, const char* popularity = "0&0&0") {
    Ref<RivalData> rival = AddRow(App().rivalData_, {{26, popularity}, {32, flags}});
    rival->NewGame();
    return rival;
}

TEST(RivalDataTest, ReputeFollowsItsWave) {
    const auto rival = AddRival();
    // A reference to the rival's own array, so that writes reach the rival and later reads see
    // what its methods changed.
    auto& words = rival->paramI_;
    // The repute swings by 60 round 40, and each phase is a quarter of the wave. Phase 1 begins at
    // the top, 100, and phase 3 at the bottom, -20. Halfway through phase 0 it is 40 + 60 x sin
    // 45° = 82, with the fraction dropped.
    const struct { int phase, progress, repute; } points[] = {{0, 0, 40}, {1, 0, 100}, {3, 0, -20}, {0, 100, 82}};
    for (const auto& [phase, progress, repute] : points) {
        words[RivalData::PARAMI_STOREREPUTE_PHASE] = phase;
        words[RivalData::PARAMI_STOREREPUTE_PHASEPROCESS] = progress;
        words[RivalData::PARAMI_STOREREPUTE_PHASEPROCESS_GOAL] = 200;
        // A step of 0 works the repute out again without moving the wave on.
        rival->Proc_storeRepute_processPhase(0);
        EXPECT_EQ(rival->Get_storeRepute(), repute);
    }

    // The loop left phase 0 at progress 100. Another 70 makes 170, which passes the goal of 150,
    // so phase 1 begins with the 20 left over.
    words[RivalData::PARAMI_STOREREPUTE_PHASEPROCESS_GOAL] = 150;
    rival->Proc_storeRepute_processPhase(70);
    EXPECT_EQ(words[RivalData::PARAMI_STOREREPUTE_PHASE], 1);
    EXPECT_EQ(words[RivalData::PARAMI_STOREREPUTE_PHASEPROCESS], 20);

    // The extra repute fades by 2 a month towards zero, from -7 to -5.
    rival->Add_reputeElse(-7);
    rival->Progress_month_reputeElse();
    EXPECT_EQ(words[RivalData::PARAMI_STOREREPUTE_RANGE], -5);
}

TEST(RivalDataTest, AnAbsentRivalSellsLessAndIsNotRanked) {
    UserData::GetInstance().Add_userStoreSaleInfo(1, 12345);
    const auto absent = AddRival("0", "1&0&0"), small = AddRival("1", "0&0&0"), large = AddRival("1", "1&0&0");
    for (const auto& rival : App().rivalData_) {
        rival->paramI_[RivalData::PARAMI_STOREREPUTE_BASEVALUE] = 500;
        // Closing two months shows that the month's figure is replaced while the year's adds up:
        // 11720 becomes 23440.
        rival->Proc_updateMonth_storeClose();
        rival->Proc_updateMonth_storeClose();
    }
    // It has the popularity of the large store but sells about two fifths as much, because it is
    // absent.
    EXPECT_EQ(absent->Get_storeSaleMonth(), 4690);
    EXPECT_EQ(large->Get_storeSaleYear(), 2 * 11720);
    EXPECT_EQ(large->Get_storeSaleOrder(), 1);
    // The small store comes second, right behind the large one. The absent store takes no place
    // among them, and its own order is reported as 1.
    EXPECT_EQ(small->Get_storeSaleOrder(), 2);
    EXPECT_EQ(absent->Get_storeSaleOrder(), 1);
}

TEST(RivalDataTest, TheChallengerMakesWayForTheOthers) {
    AddRival("1");
    // The one rival so far is present but no challenger, and the answer is null, which a caller
    // has to expect.
    EXPECT_EQ(RivalData::Get_challengeRival(), nullptr);
    const auto a = AddRival(), b = AddRival();
    a->Set_challengeSelectRate(0);
    b->Set_challengeSelectRate(0);
    const auto chosen = RivalData::Get_challengeRival();
    // With both rates at 0 either may be chosen, so the test goes on from whichever it was. The
    // one passed over gets a rate of 11 while the chosen one stays at 0, and that decides the next
    // choice.
    const auto other = chosen == a ? b : a;
    EXPECT_EQ(chosen->paramI_[RivalData::PARAMI_CHALLENGE_SELECTRATE], 0);
    EXPECT_EQ(other->paramI_[RivalData::PARAMI_CHALLENGE_SELECTRATE], 11);
    EXPECT_EQ(RivalData::Get_challengeRival(), other);

    // The results are kept for three matches only, so the fourth doesn't lengthen the list.
    for (int i = 0; i < 4; ++i) a->Set_result(NO);
    EXPECT_EQ(a->matchResultList_.Size(), 3);
}

TEST(RivalDataTest, TheSecondFighterIsDrawnFromItsOwnAndThoseFound) {
    for (int i = 0; i < 4; ++i) AddRow(App().actCharaData_);
    App().actCharaData_[3]->state_ = ActCharaData::STATE_FINDED;
    // One number in column 23 is not a pair. Both fighter ids stay 0, also after a draw, but the
    // level from column 24 is still taken.
    const auto loner = AddRow(App().rivalData_, {{23, "2"}, {24, "7"}});
    loner->NewGame();
    loner->Proc_setBattleCharaSub();
    EXPECT_EQ(loner->paramI_[RivalData::PARAMI_TOURNAMENT_BATTLECHARA_ID1], 0);
    EXPECT_EQ(loner->paramI_[RivalData::PARAMI_TOURNAMENT_BATTLECHARA_ID2], 0);
    EXPECT_EQ(loner->paramI_[RivalData::PARAMI_TOURNAMENT_BATTLECHARA_LV], 7);

    const auto pair = AddRow(App().rivalData_, {{23, "1&2"}});
    pair->NewGame();
    EXPECT_EQ(pair->paramI_[RivalData::PARAMI_TOURNAMENT_BATTLECHARA_ID2], 2);
    std::set<int> seconds;
    // Fighter 2 is the rival's own second and fighter 3 has been found, so both must come up in
    // 200 draws. Fighter 1 is already its first, and fighter 0 is neither its own nor found.
    for (int i = 0; i < 200; ++i) {
        pair->Proc_setBattleCharaSub();
        seconds.insert(pair->paramI_[RivalData::PARAMI_TOURNAMENT_BATTLECHARA_ID2]);
    }
    EXPECT_EQ(seconds, (std::set{2, 3}));
}

TEST(TournamentDataTest, ARevengeRaisesTheHostByAShareOfItsLevel) {
    const auto cup = AddRow(App().tournamentData_);
    const auto host = AddRival();
    // The raise is drawn from three below to three above a middle value: 28, 10 and 60 in these
    // cases. It is held within limits, as level 20 still gives about 10 and level 1000 no more
    // than 63.
    const struct { int level, defeats, least, most; } cases[] = {{200, 2, 25, 31}, {20, 0, 7, 13}, {1000, 5, 57, 63}};
    for (const auto& [level, defeats, least, most] : cases) {
        host->paramI_[RivalData::PARAMI_TOURNAMENT_BATTLECHARA_LV] = level;
        cup->tm_[TournamentData::TM_LVUPNUM] = defeats;
        std::set<int> raises;
        // Both ends of the range are compared exactly, so there must be enough draws for each end
        // to come up.
        for (int i = 0; i < 500; ++i) raises.insert(cup->GetTMLvUpAddValue());
        EXPECT_EQ(*raises.begin(), least);
        EXPECT_EQ(*raises.rbegin(), most);
    }
}

TEST(TournamentDataTest, OpponentsComeFromTheRowUnlessARivalOrThePlayersStoreHosts) {
    // With no rivals in the table the cup has no host, and levels and fighters come from its row.
    // Columns 13 and 14 hold the first and the second fighter of each opponent.
    App().rivalData_ = Array<Ref<RivalData>>(0);
    const auto cup = AddRow(App().tournamentData_, {{12, "30&40"}, {13, "1&2"}, {14, "3&4"}});
    EXPECT_EQ(cup->Get_battleCharaLv(1), 40);
    EXPECT_EQ(cup->GetTMLv(1, true), 80);
    EXPECT_EQ(cup->Get_battleCharaId(1, true), 4);

    // Adding the rival is enough to make it the host of the same cup, and from here on the row's
    // columns no longer count.
    const auto host = AddRival();
    auto& words = host->paramI_;
    words[RivalData::PARAMI_TOURNAMENT_BATTLECHARA_LV] = 990;
    words[RivalData::PARAMI_TOURNAMENT_BATTLECHARA_ID1] = 5;
    words[RivalData::PARAMI_TOURNAMENT_BATTLECHARA_ID2] = 6;
    cup->tm_[TournamentData::TM_LVUP_ADD_SUM] = 20;
    // The raises gathered so far are added to the host's level, 990 + 20 = 1010, but the boss's
    // level stops at 1000.
    EXPECT_EQ(cup->Get_battleCharaLv(1), 1010);
    EXPECT_EQ(cup->GetTournamentBossLv(), 1000);
    EXPECT_EQ(cup->Get_battleCharaId(1, false), 5);
    EXPECT_EQ(cup->Get_battleCharaId(1, true), 6);

    // The flag is added to those the rival has. The level then comes from the player's own
    // fighters instead of the host's 990.
    host->flag_ |= RivalData::FLAG_MYSTORE;
    UserData::GetInstance().SetTmCharaEva(321);
    EXPECT_EQ(cup->Get_battleCharaLv(0), 321);
}

TEST(TournamentDataTest, TheSeasonsCupIsHeldAtTheEndOfEachQuarter) {
    // A new save is put in place before its month is written, so that the save the listener
    // restores is left untouched.
    App().save_ = MakeDefaultGameSave();
    // The month counts from 0 and the cup's month from 1. Month 2 is thus the last of its quarter
    // and gives 3, while month 3 already belongs to the next and gives 6.
    for (const auto& [month, cupMonth] : {std::pair{0, 3}, {2, 3}, {3, 6}, {9, 12}, {11, 12}}) {
        App().save_->ints[SAVEI_MONTH] = month;
        EXPECT_EQ(TournamentData::GetTmMonth(), cupMonth) << month;
    }
}

TEST(HighScoreRankingTest, AnAttemptIsWorthLessPerPopularityAsAStoreGrows) {
    EXPECT_EQ(Ranking::GetAttemptScore(GameData::PLAYHOW_MEDAL, 3000, 80, 0.5f), 2430);
    EXPECT_EQ(Ranking::GetAttemptScore(GameData::PLAYHOW_GAMEPLAY, 500, 100, 1), 200);
    EXPECT_EQ(Ranking::GetAttemptScore(GameData::PLAYHOW_UFO, 8000, 100, 1), 56);
    // Even with no popularity an attempt is worth at least 1.
    EXPECT_EQ(Ranking::GetAttemptScore(GameData::PLAYHOW_UFO, 0, 100, 1), 1);
}

TEST(HighScoreRankingTest, ASeasonChangeDropsTheLastSeasonAndDrawsUpTheNext) {
    for (const char* targets : {"0&300&0&0", "0&800&0&0", "0&1500&0&0"}) {
        AddRow(App().rankUpTerm_, {{2, "0&4&1&2"}, {3, targets}});
    }
    // Setting is called after the three rank rows are in the table and before the first ranking is
    // made.
    Ranking::Setting();
    for (const char* playHow : {"0", "2", "4", "1"}) AddRow(App().gameData_, {{6, "1"}, {12, playHow}});
    AddRow(App().gameData_, {{6, "1"}, {19, "1"}});
    for (int i = 0; i < 5; ++i) AddRival(kPresentChallenger, "900&0&0");

    // Each call leaves the given season and the one after it, round the end of the year: after 2,
    // 3 and 0 only seasons 0 and 1 remain, with three kinds each.
    for (int season : {2, 3, 0}) Ranking::Create_highScoreRankingData(season);
    const auto& rankings = UserData::GetInstance().highScoreRankingDataList_;
    ASSERT_EQ(rankings.Size(), 6);
    // Comparing the pairs as a set, next to the count of six, shows that no season has the same
    // kind twice. Kind 3, with play type 1, and kind 4, with column 19 set, get no ranking.
    std::set<std::pair<int, int>> seasonsAndKinds;
    for (const auto& ranking : rankings) {
        seasonsAndKinds.emplace(ranking->Get_season(), ranking->Get_gameData()->id_);
        // Five rivals are on hand, but a ranking takes three.
        EXPECT_EQ(ranking->rivalDataList_.Size(), 3);
        EXPECT_EQ(ranking->execsScript_[0][2], 7000);
    }
    EXPECT_EQ(seasonsAndKinds, (std::set<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
}

}  // namespace
}  // namespace brix::test
