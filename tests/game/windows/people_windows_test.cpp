// Rewards, hiring, hosts, services, ranks and the yearly score, played in the running game.

#include "framework/graphics/canvas.h"
#include "game/app/app_data.h"
#include "game/data/activity_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/rank_up_term.h"
#include "game/data/row_queries.h"
#include "game/state/user_data.h"
#include "game/windows/events/game_event.h"
#include "game/windows/people/event_list_windows.h"
#include "game/windows/people/person_widgets.h"
#include "game/windows/reward_kind.h"
#include "game/windows/sub_form.h"
#include "ids/events.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

constexpr int kRight = Canvas::KEY_RIGHT;
constexpr int kSelect = Canvas::KEY_SELECT;

class PeopleWindows : public test::GameTest {
protected:
    void SetUp() override { StartNewGame(); }
    void TearDown() override { EXPECT_EQ(driver.ErrorCount(), 0); }

    static bool IsOpen(const Ref<SubForm>& window) { return window->GetProcessMode() != MODE_FINISH; }
    void SelectUntil(auto done) {
        for (int presses = 0; presses < 200 && !done(); ++presses) ClickKey(kSelect);
        ASSERT_TRUE(done());
    }
    void SelectUntilClosed(const Ref<SubForm>& window) {
        SelectUntil([&] { return !IsOpen(window); });
    }
    Ref<SubForm> OpenReward(int giver, int kind, int value) {
        const auto window = MakeRef<SubForm>(giver);
        window->getObjType_ = kind;
        window->getObjValue_ = value;
        window->getObjValue2_ = 3;
        return Open(window);
    }

    AppData& app = AppData::GetInstance();
    UserData& store = UserData::GetInstance();
};

TEST_F(PeopleWindows, ARewardIsGrantedByTheSecondPressAndDependsOnItsGiver) {
    const std::int64_t money = app.GetMoney();
    OpenReward(TYPE_GET_OBJ, ITEMGETTYPE_MONEY, 700);
    ClickKey(kSelect);
    EXPECT_EQ(app.GetMoney(), money);
    ClickKey(kSelect);
    EXPECT_EQ(app.GetMoney(), money + 700);

    const auto game = FindRow(app.gameData_, [](const GameData& row) { return row.IsPlayed() && row.state_ == 0; });
    const int stock = game->haveNum_;
    SelectUntilClosed(OpenReward(TYPE_GET_OBJ, ITEMGETTYPE_GAMEMACHINE, game->id_));
    EXPECT_EQ(game->state_, GameData::STATE_FINDED);
    EXPECT_EQ(game->haveNum_, stock);
    SelectUntilClosed(OpenReward(TYPE_GET_OBJ_FROM_HSC, ITEMGETTYPE_GAMEMACHINE, game->id_));
    EXPECT_EQ(game->haveNum_, stock + 1);

    const int items = app.itemData_[0]->haveNum_;
    SelectUntilClosed(OpenReward(TYPE_GET_OBJ_FROM_AWARD, ITEMGETTYPE_ITEM, 0));
    SelectUntilClosed(OpenReward(TYPE_GET_OBJ_FROM_AWARD_MANY, ITEMGETTYPE_ITEM, 0));
    EXPECT_EQ(app.itemData_[0]->haveNum_, items + 1 + 3);
}

TEST_F(PeopleWindows, HiringTheLastApplicantEndsTheRecruitment) {
    const Ref<GuestData> applicant = GuestData::GetClerkList()[0];
    const auto window = MakeRef<SubForm>(TYPE_CLERK_INFO_RECRUIT);
    window->guestList_.Add(GuestData::GetHeroData(0));
    window->guestList_.Add(applicant);
    Open(window);
    EXPECT_EQ(window->guestList_.Size(), 1);

    SelectUntilClosed(window);
    DismissWindows();
    EXPECT_TRUE(store.employClerkDataList_.Contains(applicant));
    EXPECT_EQ(applicant->state_, GuestData::STATE_FINDED);
}

TEST_F(PeopleWindows, ADismissedClerkLeavesTheStaffAndTheWindowsClose) {
    const Ref<GuestData> clerk = GuestData::GetClerkList()[0];
    store.AppearClerk(clerk, true);
    Play(2);
    const auto window = MakeRef<SubForm>(TYPE_CLERK_INFO2);
    window->guestData_ = clerk;
    window->chara_ = UserData::GetCharaInTownFromCharaInfoWindow(clerk);
    window->charaInfoChase_ = CHARAINFO_CHASE_OK;
    Open(window);
    ClickKey(Canvas::KEY_SOFT1);
    ASSERT_TRUE(window->dialog_);

    SelectUntilClosed(window);
    EXPECT_FALSE(store.employClerkDataList_.Contains(clerk));
    EXPECT_EQ(clerk->state_, GuestData::STATE_DISMISSAL);
}

TEST_F(PeopleWindows, AClerksMainWorkChangesAtOnceAndWraps) {
    const auto window = MakeRef<SubForm>(TYPE_CLERK_INFO2);
    window->guestData_ = GuestData::GetHeroData(0);
    window->guestData_->paramI_[GuestData::PARAMI_CLERK_POLICY] = GuestData::WORK_MAINTENANCE;
    Open(window);
    ClickKey(kRight);
    EXPECT_EQ(window->guestData_->Get_clerkWorkPolicy(), GuestData::WORK_GAME);
}

TEST_F(PeopleWindows, AnAddedHostAppearsAboveTheCursorAndCanBeRemoved) {
    store.activityCapList_.Clear();
    const Ref<SubForm> window = Open(MakeRef<SubForm>(TYPE_GAMEROOM2_SELE_GUEST));
    SelectUntil([&] { return !store.activityCapList_.IsEmpty() && window->IsTop(); });
    ClickKey(kRight);
    EXPECT_EQ(window->select_, 1);

    ClickKey(Canvas::KEY_UP);
    ClickKey(kRight);
    ClickKey(Canvas::KEY_SOFT1);
    EXPECT_TRUE(store.activityCapList_.IsEmpty());
}

TEST_F(PeopleWindows, SomebodyBothOnStageAndInTheGalleryMeetsTheOthersTwice) {
    const Ref<GuestData> twice = app.guestData_[0];
    const Ref<GuestData> once = app.guestData_[1];
    GameEventRecord event;
    event.participants.Add(twice);
    event.spectators.Add(twice);
    event.spectators.Add(once);
    TallyEventFriendships(event);

    EXPECT_EQ(event.participants.Size(), 2);
    EXPECT_EQ(twice->workI_[GuestData::WORKI_GAMEROOMFRIEND_JOINNUM], 2);
    EXPECT_EQ(once->workI2_[twice->id_], GuestData::Get_convertAddFriendPoint(2));
    EXPECT_EQ(twice->workI2_[twice->id_], 0);
}

TEST_F(PeopleWindows, TheRankRisesOnlyWhenAllTermsAreMet) {
    RankUpTerm& terms = *app.rankUpTerm_[0];
    for (int i = 0; i < RankUpTerm::TERM_NUM; ++i) {
        terms.terms_[i] = RankUpTerm::TERMTYPE_CLERK_NUM;
        terms.termValues_[i] = i == 0 ? 99 : 1;
    }
    const Ref<SubForm> window = Open(MakeRef<SubForm>(TYPE_AS_RANKUP_TOWN));
    ClickKey(kSelect);
    EXPECT_TRUE(app.CheckAlreadyEvent(EVENT_RANKUP_YET_REST1));
    EXPECT_EQ(store.nowRank_, 0);

    terms.termValues_[0] = 1;
    SelectUntilClosed(window);
    EXPECT_EQ(store.nowRank_, 1);
    for (const Ref<ActivityData>& service : app.activityData_) {
        if (service->appearRank_ != 1) continue;
        EXPECT_EQ(service->state_, ActivityData::STATE_FINDED);
    }
}

TEST_F(PeopleWindows, ThePlayPointsBecomeTheHighScore) {
    store.paramI_[PARAMI_HIGHSCORECHALLENGE_NO1_NUM] = 1;
    const int expected = store.Get_storePopular() / 2 + 100;
    SelectUntilClosed(Open(MakeRef<SubForm>(TYPE_CLEARPOINT_NEW)));
    EXPECT_EQ(app.GetHighScore(), expected);
    EXPECT_TRUE(app.CheckAlreadyEvent(EVENT_HIGHSCORE_1));
}

}  // namespace
}  // namespace brix::game
