// What a person does without a floor to stand on.
#include "game/sim/human.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "framework/base/exceptions.h"
#include "framework/base/streams.h"
#include "framework/io/stream_util.h"
#include "game/app/app_data.h"
#include "game/sim/group.h"
#include "support/records.h"

namespace brix::game {
namespace {

// Script runs queued commands in one call until a wait holds it. The wait of 1 is over in the call
// that reaches it, so the first call already sets the sitting sequence. The wait of 3 holds two
// calls and lets the third through to the turn.
TEST(HumanScript, RunsInstantCommandsTogetherAndHoldsOnAWait) {
    Human human;
    human.AddCommandChangeState(Human::STATE_USE_GAMEMACHINE);
    human.AddCommandWait(1);
    human.AddCommandChangeSeb(Human::SEB_H_SIT);
    human.AddCommandWait(3, false);
    human.AddCommandChangeDirect(Human::FACING_MINUS_X);
    for (int step = 0; step < 2; ++step) {
        EXPECT_FALSE(human.Script());
        EXPECT_EQ(human.seb_, Human::SEB_H_SIT);
        EXPECT_EQ(human.direct_, Human::FACING_PLUS_Z);
    }
    EXPECT_TRUE(human.CheckFlag(Human::FLAG_NOTDISP));
    human.Script();
    EXPECT_EQ(human.direct_, Human::FACING_MINUS_X);
    EXPECT_TRUE(human.script_.IsEmpty());
}

TEST(HumanScript, InsertedCommandsKeepTheirOrderAheadOfTheQueue) {
    Human human;
    human.AddCommandLineUp();
    // An index of 0 puts the next commands at the front instead of the end. It has to move on with
    // each insertion, or the three commands that AddCommandWaitStop adds would stand in reverse.
    // Running the script sets it back to -1.
    human.insertScriptIndex_ = 0;
    human.AddCommandWaitStop(5);
    std::vector<int> ids;
    for (const Human::Command& command : human.script_) ids.push_back(command[0]);
    EXPECT_EQ(ids, (std::vector<int>{Human::SCR_FLAG_OFF, Human::SCR_WAIT, Human::SCR_FLAG_ON, Human::SCR_ORDER}));
    human.Script();
    EXPECT_EQ(human.insertScriptIndex_, -1);
}

TEST(HumanMovement, StepsByItsRatingAndStopsExactlyOnTheGoal) {
    // The stride does not keep growing in step with the rating. 120 and 300 are in proportion, as
    // 2.68 / 6.7 = 120 / 300, but 650 gives just twice the stride of 300, and 5000 three times.
    for (const auto& [rating, stride] : {std::pair{120, 2.68f}, {300, 6.7f}, {650, 13.4f}, {5000, 20.1f}}) {
        Human human;
        EXPECT_FALSE(human.Proc_move({100, 0, 0}, rating));
        EXPECT_NEAR(human.pos_.x_, stride, 0.001f);
    }
    Human human;
    // The goal is about 2.24 away, less than the shortest stride above. A full stride would pass
    // it, so the step is cut to end on the goal, and true reports the arrival.
    EXPECT_TRUE(human.Proc_move({1, 0, -2}));
    EXPECT_EQ(human.pos_, Vector3D(1, 0, -2));
}

TEST(HumanDrawing, AnimationSlotRepeatsWithItsSequence) {
    // Sequence, frame and expected slot. The walk's rows fit four slots of 4 frames: frame 15 is
    // slot 15 / 4 = 3, and 16 starts again at 0. The hand sequence repeats after 22 frames, so 21
    // is still slot 2 and 22 is slot 0.
    const std::tuple<int, int, int> cases[] = {
        {Human::SEB_H_WALK, 0, 0},      {Human::SEB_H_WALK, 3, 0},        {Human::SEB_H_WALK, 4, 1},
        {Human::SEB_H_WALK, 15, 3},     {Human::SEB_H_WALK, 16, 0},       {Human::SEB_H_HAND, 15, 1},
        {Human::SEB_H_HAND, 21, 2},     {Human::SEB_H_HAND, 22, 0},       {Human::SEB_H_SIT, 9, 0},
        {Human::SEB_H_SIT_HANDM, 5, 1}, {Human::SEB_H_CLERK_CHEER, 13, 0}};
    for (const auto& [seb, frame, slot] : cases) {
        EXPECT_EQ(Human::GetAnimeIndex(seb, frame), slot) << "sequence " << seb << ", frame " << frame;
    }
}

TEST(HumanEffects, BalloonWaitsForTheExperiencePlateAndIsNeverStacked) {
    Human human;
    human.Regist_charaFukidashi(Human::CF_ID_BENCH);
    human.Regist_charaFukidashi(Human::CF_ID_NOTRETURN);
    ASSERT_EQ(human.effect_.Size(), 1);
    human.ChangeExpState(ExpDisplay::kShowing);
    // 50 updates are more than the 30 a balloon lasts, so it would be gone by now if its time ran
    // while the plate shows.
    for (int step = 0; step < 50; ++step) human.UpdateEffect();
    human.ChangeExpState(ExpDisplay::kIdle);
    int shown = 0;
    for (; human.IsExist_fukidashi(); ++shown) human.UpdateEffect();
    EXPECT_EQ(shown, 30);
}

TEST(HumanMedals, SecondChangeJoinsTheCountAndNeverGoesBelowZero) {
    Human human;
    human.medal_.held = 100;
    human.StockMedal(50);
    human.AddMedalEffect();
    while (human.medal_.phase != MedalDisplay::kRising) human.UpdateMedal();
    // 100 held and 50 gained leave 150 to lose. The loss of 400 is therefore cut, the effect
    // carries one change of -150, and the count ends at 0.
    human.StockMedal(-400);
    human.AddMedalEffect();
    EXPECT_EQ(human.medal_.change, -150);
    int pause = 0;
    for (; human.medal_.phase == MedalDisplay::kPausing; ++pause) human.UpdateMedal();
    EXPECT_EQ(pause, 13);
    while (human.medal_.phase != MedalDisplay::kIdle) human.UpdateMedal();
    EXPECT_EQ(human.medal_.held, 0);
}

TEST(HumanTalk, SecondSpeakerGesturesDuringTheReplyOnly) {
    Human human;
    human.AddCommandTalkWaitClerk(75, 1);
    // The wait of 75 takes 75 calls, the last of which empties the queue. The gesture fills steps
    // 40 to 63, both included; steps 39 and 64 must already show another sequence.
    for (int step = 0; step < 75; ++step) {
        human.Script();
        EXPECT_EQ(human.seb_ == Human::SEB_H_CHEER, step >= 40 && step <= 63) << step;
    }
    EXPECT_TRUE(human.script_.IsEmpty());
}

// Reading a group's record finds its people in the store's list of people, so each test starts and ends with that
// list, and the list of groups, empty, whatever ran before it in the same process.
class Groups : public ::testing::Test {
protected:
    void SetUp() override { ClearPeople(); }
    void TearDown() override { ClearPeople(); }

    static void ClearPeople() {
        AppData::GetInstance().humans_.Clear();
        AppData::GetInstance().groups_.Clear();
    }
};

TEST_F(Groups, FollowerSettlesAtItsPlaceTurnedWithTheLeader) {
    const auto leader = MakeRef<Human>();
    const auto follower = MakeRef<Human>();
    Group::Create({leader});
    Group::Create({follower});
    ASSERT_TRUE(Human::SetTogether(leader, follower));
    EXPECT_FALSE(Human::SetTogether(leader, follower));
    leader->group_->formation_ = 0;
    leader->pos_ = {100, 0, 100};
    leader->direct_ = Human::FACING_PLUS_X;
    // The leader stands still, so the steps lead to a fixed place: 100 - 64 = 36 behind it along x
    // and 120 - 100 = 20 to its side along z. Behind means along x here because the leader faces
    // plus x.
    for (int step = 0; step < 200; ++step) follower->Proc_subMove();
    EXPECT_NEAR(follower->pos_.x_, 64, 0.01f);
    EXPECT_NEAR(follower->pos_.z_, 120, 0.01f);
}

// A group read from a record, as a load reads it once the people, given by their indexes, name it as theirs.
Ref<Group> LoadGroup(const Bytes& record, std::initializer_list<int> ownPeople) {
    ByteArrayInputStream in(record);
    auto group = MakeRef<Group>();
    group->Deserialize(in);
    // DeserializeFinal takes in only people whose group_ is this very group, so these links must
    // be set before it runs, or the group would come out empty.
    for (const int index : ownPeople) AppData::GetInstance().humans_[index]->group_ = group;
    group->DeserializeFinal();
    return group;
}

TEST_F(Groups, RecordRelinksItsPeople) {
    auto& humans = AppData::GetInstance().humans_;
    const auto leader = MakeRef<Human>();
    humans.AddElement(MakeRef<Human>());
    humans.AddElement(leader);
    const Ref<Group> group = Group::Create({leader});
    const Bytes record = test::Save(*group);
    // Leader, one member, formation, size, speed, a trail of one position, state.
    EXPECT_EQ(record.Length(), 2 + 2 + 2 + 2 + 2 + 4 + 4 + 12 + 2);
    const Ref<Group> loaded = LoadGroup(record, {1});
    EXPECT_TRUE(loaded->leader_ == leader);
    ASSERT_EQ(loaded->GetMembers().Size(), 1);
    EXPECT_TRUE(loaded->GetMembers()[0] == leader);
    EXPECT_EQ(loaded->pos_v_.Size(), 1);
    EXPECT_EQ(loaded->state_, Group::STATE_NORMAL);
}

// A pair's record with the given people-list indexes.
Bytes PairRecord(int leader, std::initializer_list<int> members) {
    ByteArrayOutputStream out;
    StreamUtil::WriteShort(out, leader);
    StreamUtil::WriteShort(out, static_cast<int>(members.size()));
    for (const int member : members) StreamUtil::WriteShort(out, member);
    for (const int field : {0, 1}) StreamUtil::WriteShort(out, field);  // formation, size
    StreamUtil::WriteFloat(out, 1);
    StreamUtil::WriteInt(out, 0);
    StreamUtil::WriteShort(out, Group::STATE_NORMAL);
    return out.ToByteArray();
}

TEST_F(Groups, ADamagedRecordLeavesOutWhomThePeopleDoNotHoldAsItsOwn) {
    auto& humans = AppData::GetInstance().humans_;
    for (int i = 0; i < 3; ++i) humans.AddElement(MakeRef<Human>());
    // Persons 0 and 1 name the group as theirs; person 2 names another.
    humans[2]->group_ = MakeRef<Group>();
    // A member is kept if its index lies within the list of three, the person names this group,
    // and it is not in already: 3 is just past the end, and 0, 0, 1, 1 becomes 0, 1. The leader is
    // checked separately, so a leader of -1 or 2 still leaves the valid members in.
    const struct {
        int leader;
        std::initializer_list<int> members;
        std::vector<int> kept;
    } cases[] = {
        {0, {0, 1}, {0, 1}},       {0, {0, -1}, {0}}, {0, {0, 3}, {0}},     {0, {0, 32767}, {0}}, {0, {-32768, 1}, {1}},
        {0, {0, 0, 1, 1}, {0, 1}}, {0, {0, 2}, {0}},  {-1, {0, 1}, {0, 1}}, {2, {0, 1}, {0, 1}},  {5, {}, {}},
    };
    for (const auto& [leader, members, kept] : cases) {
        const Ref<Group> loaded = LoadGroup(PairRecord(leader, members), {0, 1});
        std::vector<int> found;
        for (const Ref<Human>& member : loaded->GetMembers()) found.push_back(humans.IndexOf(member));
        EXPECT_EQ(found, kept) << leader;
        const bool hasLeader = leader == 0;
        EXPECT_EQ(loaded->leader_ == humans[0], hasLeader) << leader;
        // Members alone do not keep a group going: without a leader it comes out finished.
        EXPECT_EQ(loaded->state_, hasLeader ? Group::STATE_NORMAL : Group::STATE_FINISH) << leader;
    }
}

}  // namespace
}  // namespace brix::game
