/*
 * Checks the rules that table rows apply in play: drawing and selling items, levels, costs and
 * caps, prize money, battle timing, and the machine sets that make a special corner. Where a rule
 * needs tables, the test fills the application's shared ones through AddRow, then asks a row or a
 * static lookup of its class. AddRow numbers rows from 0 in the order they are added, and other
 * rows' cells refer to those ids.
 */
#include <gtest/gtest.h>

#include "framework/base/exceptions.h"
#include "game/data/act_chara_data.h"
#include "game/data/act_data.h"
#include "game/data/activity_data.h"
#include "game/data/attack_data.h"
#include "game/data/extend_data.h"
#include "game/data/game_data.h"
#include "game/data/generation_data.h"
#include "game/data/hsc_data.h"
#include "game/data/item_data.h"
#include "game/data/sp_corner_data.h"
#include "game/data/year_awards_bonus_data.h"
#include "game/state/user_data.h"
#include "support/bytes.h"
#include "table_rows.h"

namespace brix::test {
namespace {

using namespace game;

TEST(ItemDataTest, TheRarityDrawLeansToItsTargetAndSparesTheRarest) {
    for (const char* rarity : {"0", "1", "2", "3", "4", "5", "6", "-1"}) AddRow(App().itemData_, {{9, rarity}});
    ItemData::Setting();
    EXPECT_EQ(ElementsOf(ItemData::GetRankWeights(500)), (std::vector{16, 21, 26, 30, 26, 21}));
    EXPECT_EQ(ItemData::GetRankWeights(1000)[0], 1);
    // The first seven ids equal their rarities, so an id below 6 rules out both rarity 6 and the
    // row with -1, even at 1000.
    for (int i = 0; i < 200; ++i) ASSERT_LT(ItemData::Get_rankItem(1000)->id_, 6);
}

TEST(ItemDataTest, AcquiringAnItemStocksItAndHasItsEffect) {
    const auto uniform = AddRow(App().itemData_, {{2, "6"}, {3, "103"}, {29, "5"}});
    uniform->NewGame();
    EXPECT_EQ(uniform->state_, ItemData::STATE_BUY_SPITEM);
    EXPECT_EQ(UserData::GetInstance().uniformFlag_, 1 << 3);

    const auto prize = AddRow(App().itemData_, {{8, "998"}});
    prize->NewGame();
    prize->AddItem(5);
    // 998 in stock plus 5 would be 1003; the stock stops at 999.
    EXPECT_EQ(prize->haveNum_, 999);
    EXPECT_TRUE(prize->new_);

    const auto fighter = AddRow(App().actCharaData_);
    AddRow(App().itemData_, {{2, "8"}, {29, "4"}})->AddItem();
    EXPECT_EQ(fighter->state_, ActCharaData::STATE_FINDED);
}

TEST(ItemDataTest, TheShopSellsByTermsOrRankWithTheFastModeLast) {
    const auto corner = AddRow(App().spCornerData_);
    const auto fastMode = AddRow(App().itemData_, {{11, ""}, {29, "16"}});
    const auto byRank = AddRow(App().itemData_, {{10, "1"}, {11, "0,0"}});
    const auto cornerHint = AddRow(App().itemData_, {{2, "7"}, {11, ""}});
    AddRow(App().itemData_, {{10, "-1"}, {11, "0,0"}});
    // An empty cell 11 puts a row on sale at once, while "0,0" waits for the rank in cell 10. The
    // fast mode is row 0 and still comes last.
    EXPECT_EQ(ItemData::GetShopItemList().List(), (std::vector{cornerHint, fastMode}));
    EXPECT_FALSE(byRank->new_);

    UserData::GetInstance().nowRank_ = 1;
    corner->ChangeState(SpCornerData::STATE_FINDED);
    // The hint goes once no corner is left to find, and rank 1 brings in byRank, now marked new.
    // The row with -1 in cell 10 stays out.
    EXPECT_EQ(ItemData::GetShopItemList().List(), (std::vector{byRank, fastMode}));
    EXPECT_TRUE(byRank->new_);
}

TEST(ActivityDataTest, TheMeterSpendsPointsOnLevelsUpToTheLast) {
    // Two levels cost 97 of the 100 points, and the 3 left over do not buy another. From 98, one
    // level costs 448 and the rest is kept, since 99 is the last.
    EXPECT_EQ(ActivityData::UpdateMeterValue(1, 100), (Table{3, 3}));
    EXPECT_EQ(ActivityData::UpdateMeterValue(98, 10000), (Table{99, 10000 - 448}));
    EXPECT_EQ(ActivityData().GetActivityProcessRate(), 0);
}

TEST(ActivityDataTest, AnExtensionCostsWhatItsNextStepCostsAndTheLastOneAfterwards) {
    AddRow(App().extendData_, {{5, "100"}});
    AddRow(App().extendData_, {{5, "200"}});
    ActivityData extension(Line(0, {{2, "10"}, {4, "7"}, {16, "-1&0"}}));
    EXPECT_EQ(extension.GetCost(), 100);
    UserData::GetInstance().extendNum_ = 5;
    EXPECT_EQ(extension.GetCost(), 200);
    extension.type_ = ActivityData::TYPE_SERVICE;
    EXPECT_EQ(extension.GetCost(), 7);
}

TEST(SmallTablesTest, ChallengeTargetsGenerationBonusesAndTheirCaps) {
    const auto machine = AddRow(App().gameData_);
    const auto other = AddRow(App().gameData_);
    const auto challenge = AddRow(App().hscData_, {{2, "0"}, {5, "500&800"}});
    EXPECT_EQ(HscData::GetHscDataFromGameData(*machine), challenge);
    EXPECT_EQ(HscData::GetHscDataFromGameData(*other), nullptr);
    EXPECT_EQ(challenge->GetPurposValue(), 500);
    challenge->rank_ = HscData::RANKMAX;
    EXPECT_EQ(challenge->GetPurposValue(), 800);

    GenerationData generation(Line(1));
    EXPECT_EQ(generation.GetUpPriceBonus(), 0);
    generation.eventOccurIndex_ = 5;
    EXPECT_EQ(generation.GetUpPriceBonus(), 250);
    UserData::storePopularData_[STOREPOPULAR_GENE00 + 1] = 1500;
    EXPECT_EQ(GenerationData::GetGenerationEva(1), 1000);
}

TEST(YearAwardsTest, EachPlaceGetsLessDownToAThousand) {
    const YearAwardsBonusData award(Line(0, {{2, "9000"}, {3, "5000&1500"}}));
    // After second place the prize falls by 1500 a place: 5000, 3500, 2000. Fifth would get 500
    // and is raised to 1000.
    for (const auto& [place, money] : {std::pair{1, 9000}, {2, 5000}, {4, 2000}, {5, 1000}}) {
        EXPECT_EQ(award.GetPrizeMoney(place), money);
    }
}

TEST(BattleTablesTest, ReactionsAreSharedAndOtherActionsAreAFightersOwn) {
    AddRow(App().actCharaData_);
    AddRow(App().actCharaData_);
    const auto reaction = AddRow(App().actData_, {{3, "12"}, {20, "2"}});
    const auto punch = AddRow(App().actData_, {{2, "1"}, {3, "6"}, {4, "1"}, {5, "7&8"}, {6, "3&5"}});
    EXPECT_EQ(ActData::GetActData(1, 12), reaction);
    EXPECT_EQ(ActData::GetActDataFromAnime(1, 1), punch);
    // Action 6 belongs to fighter 1 alone, so fighter 0 gets null; action 9 is in no row at all
    // and throws.
    EXPECT_EQ(ActData::GetActData(0, 6), nullptr);
    EXPECT_THROW(ActData::GetActData(0, 9), InvalidOperationException);

    // Cell 6 holds the times at which the frames end, not their lengths: 7 shows before time 3, 8
    // before time 5, and at 5 it is 7 again.
    for (const auto& [time, frame] : {std::pair{2, 7}, {3, 8}, {5, 7}}) EXPECT_EQ(punch->GetSebFrame(time), frame);
    const AttackData attack(Line(0, {{2, "5"}, {3, "3"}, {4, "1"}}));
    // The hit window opens at 5 and includes its end, 5 + 3 = 8.
    for (int time = 4; time <= 9; ++time) EXPECT_EQ(attack.CanHit(time, 0), time >= 5 && time <= 8);
    EXPECT_FALSE(attack.CanHit(5, 1));
}

TEST(SpCornerDataTest, AKindListedTwiceIsNeededTwice) {
    const auto a = AddRow(App().gameData_), b = AddRow(App().gameData_);
    AddRow(App().spCornerData_, {{2, "0&0&1"}});
    EXPECT_EQ(SpCornerData::Get_spCornerNum({a, b, a}), 1);
    // A single a is not enough for 0&0&1; passing a as an extra machine, as the next line does,
    // completes the set.
    EXPECT_EQ(SpCornerData::Get_spCornerNum({a, b, b}), 0);
    EXPECT_EQ(SpCornerData::Get_spCornerNum({a, b, b}, a), 1);

    AddRow(App().spCornerData_, {{2, "0&1&1"}});
    EXPECT_EQ(SpCornerData::ChOverLapData(), "--- 重複チェック ---\nなし");
    // These are the kinds of row 0 in another order, which counts as a duplicate, and the pair is
    // reported from both sides.
    AddRow(App().spCornerData_, {{2, "0&1&0"}});
    EXPECT_EQ(SpCornerData::ChOverLapData(), "--- 重複チェック ---\nid1 = 0, id2 = 2\nid1 = 2, id2 = 0\n");
}

}  // namespace
}  // namespace brix::test
