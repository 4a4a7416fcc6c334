/*
 * Checks the rules for the kinds of machine: when a kind is available, how it levels, and how
 * repute and popularity follow from what stands in the store. AddKind puts a kind into the table
 * and starts it, and Place adds machines of that kind to the store without a map or a building
 * site. The tests then call GameData and compare its figures. The kinds and the store are put back
 * between tests by the listener in fresh_tables.cpp, but the static prompt of the last test is not
 * among the things it restores, so that test sets it first.
 */
#include <gtest/gtest.h>

#include "game/data/game_data.h"
#include "game/data/generation_data.h"
#include "game/data/guest_data.h"
#include "game/data/hsc_data.h"
#include "game/sim/game_machine.h"
#include "game/state/user_data.h"
#include "table_rows.h"

namespace brix::test {
namespace {

using namespace game;
using Reason = GameData::ADDREPUTE;

// NewGame is called on this row alone and right away, so a kind can be used as soon as it is
// returned, and the kinds added before it keep what a test has changed.
Ref<GameData> AddKind(Cells cells) {
    Ref<GameData> kind = AddRow(App().gameData_, cells);
    kind->NewGame();
    return kind;
}

// A machine knows its kind just by the id. The store's list and the kind's buildNum_ are raised
// together, since nothing here would bring them back into step.
void Place(const Ref<GameData>& kind, int count) {
    for (int i = 0; i < count; ++i) {
        const auto machine = MakeRef<GameMachine>();
        machine->gameDataId_ = kind->id_;
        UserData::GetInstance().gameMachineList_.Add(machine);
        ++kind->buildNum_;
    }
}

TEST(MachineRulesTest, AKindIsAvailableByFlagOrStockAndNewOnlyWhenItArrives) {
    const auto flagged = AddKind({{45, "1"}}), stocked = AddKind({{41, "3"}}), later = AddKind({});
    // Column 45 makes a kind available by flag and column 41 by the number in stock; one of them
    // is enough.
    EXPECT_EQ(flagged->state_ + stocked->state_, 2 * GameData::STATE_FINDED);
    EXPECT_EQ(stocked->haveNum_, 3);
    EXPECT_EQ(later->state_, GameData::STATE_UNFINDED);
    // GetGame on a kind that was there from the start leaves it unmarked, while one that was still
    // unfound becomes new.
    EXPECT_FALSE(GameData::GetGame(flagged->id_)->new_);
    EXPECT_TRUE(GameData::GetGame(later->id_)->new_);
}

TEST(MachineRulesTest, ALoadedKindIsNamedInTheLanguageNowChosen) {
    const auto kind = AddKind({{3, "Star Shooter"}});
    ASSERT_EQ(kind->name_, "Star Shooter");
    // Stands for a save made in the other language: this name goes into the bytes, and loading
    // must put the table's name back.
    kind->name_ = "ｽﾀｰｼｭｰﾀｰ";
    ByteArrayOutputStream out;
    kind->Serialize(out);
    ByteArrayInputStream in(out.ToByteArray());
    kind->Deserialize(in);
    EXPECT_EQ(kind->name_, "Star Shooter");
}

// The cost rises by 10 a level up to 100 at level 10 and then stays. The 29 steps cost 550 for
// levels 1 to 10 and 19 x 100 = 1900 for the rest, 2450 in all.
TEST(MachineRulesTest, LevelsCostMoreUpToTheTenthAndEndAtTheThirtieth) {
    const auto kind = AddKind({{6, "1"}, {23, "10"}, {24, "300"}, {29, "100"}, {30, "535"}, {44, "10&100"}});
    kind->Add_exp(100000);
    for (int level = 1; level < GameData::GAMELV_MAX; ++level) {
        ASSERT_EQ(kind->Get_needLvUpExp(), std::min(level, 10) * 10);
        kind->Proc_lvUp();
        EXPECT_EQ(kind->saveParamUp_[GameData::PARAM_PRICE], 10);
        // The gain in quality is drawn anew at each level, so it is held to a range, while the
        // gain in price is fixed.
        EXPECT_GE(kind->saveParamUp_[GameData::PARAM_QUALITY], 9);
        EXPECT_LE(kind->saveParamUp_[GameData::PARAM_QUALITY], 12);
    }
    // At level 30 there is experience to spare, yet a further call must neither raise the level
    // nor take any of it.
    kind->Proc_lvUp();
    EXPECT_EQ(kind->Get_lv(), 30);
    EXPECT_EQ(kind->Get_exp(), 100000 - 2450);

    // The largest int shows that the sum is bounded at 999 and doesn't wrap round to a negative
    // value.
    kind->AddParam(GameData::PARAM_QUALITY, INT_MAX);
    kind->UpdateParam();
    EXPECT_EQ(kind->GetParam(GameData::PARAM_QUALITY), 999);
}

TEST(MachineRulesTest, ReputeIsBoundedFadesAndAveragesOverThePlacedKinds) {
    const auto crane = AddKind({{6, "1"}, {12, "4"}}), video = AddKind({{6, "1"}}), bench = AddKind({});
    EXPECT_EQ(crane->Get_repute(), 60);
    Place(crane, 3);
    Place(video, 1);
    Place(bench, 1);

    crane->paramI_[GameData::PARAMI_GAMEVENTBONUS_REPUTE] = 1;
    crane->Add_repute(Reason::GAMEOVER);
    EXPECT_EQ(crane->Get_repute(), -2);
    // -2 and -3 make -5, and the month moves it by 2 towards zero, to -3. The next game over takes
    // it down to the lower bound of -10.
    crane->Add_repute(Reason::GAMEEVENT, -3);
    crane->Progress_month_repute();
    EXPECT_EQ(crane->Get_repute(), -3);
    crane->Add_repute(Reason::GAMEOVER);
    EXPECT_EQ(crane->Get_repute(), -10);

    video->Add_repute(Reason::GAMEEVENT, 90);
    video->Add_repute(Reason::BUILD_NEW);
    GameData::Set_createStoreRepute();
    // The average is taken over kinds, not machines: (-10 + 100) / 2 = 45, although three cranes
    // stand beside one video game. The bench has no 1 in column 6 and is left out.
    EXPECT_EQ(UserData::GetInstance().paramI_[PARAMI_REPUTE_STORE], 45);
}

TEST(MachineRulesTest, CopiesWearPopularityDown) {
    AddRow(App().generationData_);
    const auto video = AddKind({{34, "2"}, {35, "1&0"}}), crane = AddKind({{12, "4"}, {34, "20"}, {35, "1&2"}});
    // Both kinds stand five times, so the difference between the two figures comes from their rows
    // alone.
    Place(video, 5);
    Place(crane, 5);
    EXPECT_EQ(video->Get_dispPopular(), 1);
    EXPECT_EQ(crane->Get_dispPopular(), 21);
}

TEST(MachineRulesTest, RanksCostsAndEvaluations) {
    EXPECT_EQ(GameData::Get_paramRank(GameData::PARAM_PRICE, 149), 0);
    // 150 is the first price of rank 1. The last argument chooses another scale, on which 149 is
    // already rank 3, and quality has a scale of its own.
    EXPECT_EQ(GameData::Get_paramRank(GameData::PARAM_PRICE, 150), 1);
    EXPECT_EQ(GameData::Get_paramRank(GameData::PARAM_PRICE, 700), 6);
    EXPECT_EQ(GameData::Get_paramRank(GameData::PARAM_PRICE, 149, true), 3);
    EXPECT_EQ(GameData::Get_paramRank(GameData::PARAM_QUALITY, 149), 5);

    const auto kind = AddKind({{20, "7900"}, {25, "128"}, {36, "0&3&1&0"}});
    AddRow(App().hscData_)->rank_ = 2;
    EXPECT_EQ(kind->GetActivityJoinCost(), 3300);
    kind->AddDataParam(GameData::DATA_GENREP, INT_MAX);
    EXPECT_EQ(kind->GetDataParam(GameData::DATA_GENREP), 99999);
    // The 3 in second place gives parameter 1, but in the next row the 5 in third place isn't
    // chosen and the answer is 0.
    EXPECT_EQ(kind->GetHscNeedParamId(), 1);
    EXPECT_EQ(AddKind({{36, "0&0&5&1"}})->GetHscNeedParamId(), 0);

    // Brains of 256 are worth 700 and an enthusiasm of 30 is worth 300; a difficulty of 128 is worth 350.
    const auto guest = AddRow(App().guestData_, {{13, "256"}});
    guest->SetFireParam(30);
    EXPECT_EQ(kind->GetGamePlayEva(guest), 600);
    EXPECT_EQ(kind->Get_gameClearRate(guest), 64);
}

TEST(MachineRulesTest, AMachineIsEnteredFromAllSidesButOne) {
    const auto entrances = AddKind({})->Get_buildInfoList(1);
    ASSERT_EQ(entrances.Size(), 3);
    const Point sides[] = {{0, 1}, {1, 0}, {0, -1}};
    for (int side = 0; side < 3; ++side) {
        EXPECT_EQ(entrances[side].offset, sides[side]);
        // The direction is the side turned half round, so sides 0, 1 and 2 give 2, 3 and 0.
        EXPECT_EQ(entrances[side].direct, (side + 2) % 4);
        EXPECT_EQ(entrances[side].mark, side == 2);
    }
    // Without its lowest side, the right-hand one is the main entrance.
    EXPECT_TRUE(AddKind({{43, "2"}})->Get_buildInfoList(0)[1].mark);
}

// The mode is set before the message, and its own prompt comes back once the message has run out.
// Nineteen updates leave the message, and the twentieth brings the prompt, which asks which one to
// move.
TEST(MachineRulesTest, ThePromptReturnsAfterTwentyUpdates) {
    GameData::ChangeTBMode(GameData::TBMODE_M_TENANT1);
    GameData::SetHelpMsg(GameData::TBMODE_HELPMSG_BUILD);
    for (int i = 0; i < 19; ++i) GameData::UpdateHelpMsg();
    EXPECT_EQ(GameData::tbmode_helpMsg, GameData::TBMODE_HELPMSG_BUILD);
    GameData::UpdateHelpMsg();
    EXPECT_EQ(GameData::tbmode_helpMsg, "どれを移動しますか");
}

}  // namespace
}  // namespace brix::test
