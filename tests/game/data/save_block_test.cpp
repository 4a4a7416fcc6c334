/*
 * Checks the exact bytes of the game's saved table rows and how those blocks are read back. The
 * fixture puts one machine kind, item, rival and guest into the application's shared tables, which
 * decide how long a guest's arrays are and which references resolve. A test changes a row, then
 * sends it through RoundTrip or restores a block of its own. Bad input shows as an EOFException,
 * or as a false answer for an unusable friend id.
 */
#include <gtest/gtest.h>

#include "framework/base/exceptions.h"
#include "game/data/act_chara_data.h"
#include "game/data/activity_data.h"
#include "game/data/extend_data.h"
#include "game/data/game_data.h"
#include "game/data/generation_data.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/hsc_data.h"
#include "game/data/item_data.h"
#include "game/data/popular_bonus_data.h"
#include "game/data/rival_data.h"
#include "game/data/sp_corner_data.h"
#include "game/data/tournament_bonus_data.h"
#include "game/data/tournament_data.h"
#include "game/data/tutorial_data.h"
#include "game/data/world_map_data.h"
#include "support/bytes.h"
#include "table_rows.h"

namespace brix::test {
namespace {

using namespace game;

class SaveBlockTest : public testing::Test {
protected:
    // The rows below are built in declaration order before this body runs, so the machine kind is
    // already in its table when NewGame sets up the guest.
    SaveBlockTest() { guest->NewGame(); }

    // Into a fresh row, which must then save the same bytes; and every shorter block is refused.
    template <class Row>
    static Ref<Row> RoundTrip(const Row& row) {
        const Bytes block = Save(row);
        // One copy takes all the cut blocks and then the whole one, so the last restore must also
        // overwrite whatever the failed reads left behind.
        auto copy = MakeRef<Row>();
        for (int length = 0; length < block.Length(); ++length) {
            EXPECT_THROW(Restore(*copy, block.Slice(0, length)), EOFException) << length;
        }
        EXPECT_EQ(Restore(*copy, block), 0);
        EXPECT_EQ(ToHex(Save(*copy)), ToHex(block));
        return copy;
    }

    const Ref<GameData> machine = AddRow(App().gameData_, {{3, "Go"}, {23, "7"}, {41, "3"}});
    const Ref<ItemData> item = AddRow(App().itemData_);
    const Ref<RivalData> rival = AddRow(App().rivalData_);
    const Ref<GuestData> guest = AddRow(App().guestData_, {{2, "Ann"}, {30, "40000"}});
};

TEST_F(SaveBlockTest, AMachineKindKeepsItsLayout) {
    machine->NewGame();
    machine->genderUp_[1] = 9;
    machine->develItemList_ = {4};
    const std::string fourInts(32, '0');
    // 476F is "Go" in ASCII, 0009 is the value put into genderUp_[1], and 0001 0004 is the item
    // list, a two-byte count before its one entry.
    EXPECT_EQ(ToHex(Save(*machine)),
              Hex("0001 00000000 00 00000002 476F 0000 0008 00000005 0003 00000007" + fourInts + "00000007" + fourInts +
                  "000000000000000000000000 0000 0009 0001 0004 00000000 00000000 00000000 0000 000A 00000001" +
                  fourInts + "00000001" + fourInts + "00000000" + fourInts));
    EXPECT_EQ(RoundTrip(*machine)->name_, "Go");
}

TEST_F(SaveBlockTest, AGuestsSmallCountersSaturate) {
    // 40000 is beyond 32767, the largest signed 16-bit number, so these four must come back
    // clamped and not wrapped to a negative value.
    guest->heartNum_ = guest->tmResult_[0] = guest->joinNum_[1] = guest->addParam_[3] = 40000;
    guest->repute_[0] = -60;
    guest->ufoGetItem_[0] = true;
    const Ref<GuestData> copy = RoundTrip(*guest);
    for (int value : {copy->heartNum_, copy->tmResult_[0], copy->joinNum_[1], copy->addParam_[3]})
        EXPECT_EQ(value, 32767);
    EXPECT_EQ(copy->clerkPopular_, 40000);
    EXPECT_EQ(copy->repute_[0], -60);
    EXPECT_TRUE(copy->ufoGetItem_[0]);
}

TEST_F(SaveBlockTest, AGuestsArraysArePaddedToTheTablesButNeverCut) {
    guest->Add_gamePlayExp(0, 12);
    const Bytes fromOneKind = Save(*guest);
    AddRow(App().gameData_);
    // The block was made with one machine kind and the table now has two, so the missing entry is
    // filled with 0: {12} becomes {12, 0}.
    Restore(*guest, fromOneKind);
    EXPECT_EQ(ElementsOf(guest->gamePlayAddExp_), (std::vector{12, 0}));
    EXPECT_EQ(guest->repute_.Length(), 2);

    const Bytes fromTwoKinds = Save(*guest);
    // With one kind left, the second saved entry has no place to go, and the block is refused
    // instead of losing it.
    App().gameData_ = {machine};
    EXPECT_THROW(Restore(*guest, fromTwoKinds), EOFException);
}

TEST_F(SaveBlockTest, TheOtherTablesKeepTheirLayouts) {
    const auto check = [](const auto& row, const std::string& hex) {
        EXPECT_EQ(ToHex(Save(*RoundTrip(row))), Hex(hex)) << hex;
    };
    TournamentData cup;
    cup.state_ = TournamentData::STATE_FINISH;
    cup.new_ = true;
    cup.tm_[TournamentData::TM_LVUP_ADD_SUM] = 7;
    cup.popular_ = 40000;
    check(cup, "0002 01 00000000 00000001" + std::string(72, '0') + "00000007 7FFF");

    ActivityData plan;
    plan.state_ = ActivityData::STATE_FINDED;
    plan.stateCnt_ = 3;
    plan.paramI_[ActivityData::PARAMI_ISACT] = 1;
    plan.RegistDiscoverItem(item);
    // 0005 counts the parameters, with PARAMI_ISACT as the last; 0001 0000 is a list of one item,
    // whose id is 0 because it is the first row of its table.
    check(plan, "0001 00000003 00 0005 00000000 00000000 00000000 00000000 00000001 0001 0000");

    item->state_ = ItemData::STATE_FINDED;
    item->haveNum_ = 12;
    item->isAutoStock_ = true;
    check(*item, "0001 00 0000000C 00 01");

    ActCharaData fighter;
    fighter.winNum_ = 5;
    check(fighter, "0000 00 00000005 00");

    TournamentBonusData bonus;
    bonus.state_ = TournamentBonusData::STATE_ACHIVE;
    check(bonus, "0002 00");

    HscData challenge;
    challenge.rank_ = 2;
    challenge.priScore_ = 900;
    check(challenge, "0000 00 0002 00000384");

    SpCornerData corner;
    corner.state_ = SpCornerData::STATE_FINDED;
    corner.stateCnt_ = 2;
    corner.new_ = true;
    check(corner, "0001 00000002 01");

    GenerationData generation;
    generation.eventOccurIndex_ = 3;
    check(generation, "0003");

    ExtendData step;
    step.Set_actInfo();
    check(step, "0001 00000001");

    TutorialData hint;
    hint.paramI_ = {TutorialData::STATE_DISP, -3, 0, 240};
    check(hint, "0004 00000001 FFFFFFFD 00000000 000000F0");

    PopularBonusData popularity;
    popularity.ChangeState(PopularBonusData::STATE_FINDED);
    check(popularity, "0001 01");
}

TEST_F(SaveBlockTest, AnOlderShorterArrayLeavesNothingOfTheGameBefore) {
    TutorialData hint;
    hint.paramI_ = {3, 9, 9, 9};
    // Two values for a row of four: they become 1 and -5, and the old 9s behind them must turn
    // into 0.
    Restore(hint, FromHex("0002 00000001 FFFFFFFB"));
    EXPECT_EQ(hint.paramI_, (Table{1, -5, 0, 0}));
    // Forty zeros are all five ints that the count promises, so the refusal is for the count, one
    // more than the row's four, and not for a lack of bytes.
    EXPECT_THROW(Restore(hint, FromHex("0005" + std::string(40, '0'))), EOFException);
}

TEST_F(SaveBlockTest, RowsThatNameOtherRowsAreRefusedWhenThoseAreGone) {
    ActivityData plan;
    plan.RegistDiscoverItem(item);
    plan.RegistDiscoverItem(item);
    EXPECT_EQ(RoundTrip(plan)->GetItemList_.List(), (std::vector{item}));

    rival->Set_bonusItemData(item);
    rival->storeSaleList_ = {10, 20};
    EXPECT_EQ(RoundTrip(*rival)->Get_bonusItemData(), item);

    HighScoreRankingData ranking;
    ranking.execsScript_ = Script(1, ScriptLine{36, 0, 5000});
    ranking.rivalDataList_.Add({0, 777});
    EXPECT_EQ(RoundTrip(ranking)->rivalDataList_[0][1], 777);

    // The rows still hold the item and can save a reference to it, but an empty table gives the
    // restore nothing to resolve it against.
    App().itemData_ = Array<Ref<ItemData>>(0);
    EXPECT_THROW(Restore(plan, Save(plan)), EOFException);
    EXPECT_THROW(Restore(*rival, Save(*rival)), EOFException);
    // The first number of an entry picks a rival, and the table has only the one with id 0.
    ranking.rivalDataList_[0][0] = 1;
    EXPECT_THROW(Restore(ranking, Save(ranking)), EOFException);
    ranking.paramI_[HighScoreRankingData::PARAMI_GAMEDATAID] = 1;
    EXPECT_THROW(Restore(ranking, Save(ranking)), EOFException);
}

TEST_F(SaveBlockTest, AWorldMapPlaceStopsAtAFriendIdThatIsNoNumber) {
    WorldMapData place(Line(0, {{9, "1&7"}}));
    place.NewGame();
    place.SetNetBattleFriendId("90000000000");
    EXPECT_EQ(RoundTrip(place)->winBonus_isGet_.Length(), 2);

    place.SetNetBattleFriendId("friend");
    // Restore drops what Deserialize answers, so the stream is opened here to see the false.
    ByteArrayInputStream in(Save(place));
    EXPECT_FALSE(place.Deserialize(in));
}

}  // namespace
}  // namespace brix::test
