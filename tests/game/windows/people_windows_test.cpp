// Rewards, hiring, hosts, services, ranks and the yearly score, played in the running game.

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "engine/bitmap.h"
#include "engine/clock.h"
#include "engine/keys.h"
#include "engine/screen.h"
#include "framework/app/key_event.h"
#include "framework/graphics/canvas.h"
#include "game/app/app_data.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/form_manager.h"
#include "game/app/reward_kind.h"
#include "game/app/translate.h"
#include "game/data/activity_data.h"
#include "game/data/event_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/item_data.h"
#include "game/data/rank_up_term.h"
#include "game/data/rival_data.h"
#include "game/data/row_queries.h"
#include "game/data/sp_corner_data.h"
#include "game/data/store_accounts.h"
#include "game/screens/game_form_support.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/state/shop_help_line.h"
#include "game/state/user_data.h"
#include "game/windows/events/game_event.h"
#include "game/windows/narration/talk_window.h"
#include "game/windows/people/clerk_windows.h"
#include "game/windows/people/event_list_windows.h"
#include "game/windows/people/person_list_windows.h"
#include "game/windows/people/person_widgets.h"
#include "game/windows/store/rank_up_windows.h"
#include "game/windows/store/service_list.h"
#include "game/windows/store/store_info_window.h"
#include "game/windows/sub_form.h"
#include "game/windows/tables/store_tables.h"
#include "ids/events.h"
#include "lab/play/staged_game.h"
#include "support/comma_columns.h"
#include "support/easel_test.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

class PeopleWindows : public test::GameTest {
protected:
    void SetUp() override { StartNewGame(); }
    void TearDown() override { EXPECT_EQ(driver.ErrorCount(), 0); }

    void SelectUntil(auto done) {
        for (int presses = 0; presses < 200 && !done(); ++presses) ClickKey(kSelect);
        ASSERT_TRUE(done());
    }
    void SelectUntilClosed(const Ref<SubForm>& window) {
        SelectUntil([&] { return !IsOpen(window); });
    }
    // A unit of the windows' 240-unit square on the screen.
    static float Unit() {
        return static_cast<float>(std::min(engine::screen::Width(), engine::screen::Height())) /
               static_cast<float>(SubForm::BOX_SIZE);
    }
    // The commas with columns of their own in the window's square, clear of the top bar's money, as it settles.
    int CommasInTheSquareOf(const Ref<SubForm>& window) {
        const float unit = Unit();
        const float left = unit * static_cast<float>(window->GetBoxLeft());
        const RectangleF square(left, 0, left + unit * static_cast<float>(SubForm::BOX_SIZE),
                                static_cast<float>(engine::screen::Height()));
        return test::CountCommasInColumns(SettledFrameMarks(), square, unit);
    }
    // Rank Up's terms with a best month of `best` against a goal of 200,000, as they settle.
    std::vector<MediaDiagnostics::Mark> RankUpMarksWithABestMonthOf(std::int64_t best) {
        RankUpTerm& terms = *app.rankUpTerm_[0];
        terms.terms_[0] = RankUpTerm::TERMTYPE_MONTHSELL;
        terms.termValues_[0] = 200'000;
        store.monthSellTop = best;
        Open(MakeRef<SubForm>(TYPE_AS_RANKUP_TOWN));
        return SettledFrameMarks();
    }
    // As SelectUntil, and Left first at each question that starts on its "no" (to hire, to go ahead with a service).
    void SayYesUntil(auto done) {
        for (int presses = 0; presses < 200 && !done(); ++presses) {
            const int kind = TopKind();
            if ((kind == TYPE_DIALOG || kind == TYPE_APLAN_TOP_NEWVER_P2) && TopWindow()->select_ == DIALOG_NO) {
                ClickKey(kLeft);
            }
            ClickKey(kSelect);
        }
        ASSERT_TRUE(done());
    }
    Ref<SubForm> OpenReward(int giver, int kind, int value) {
        const auto window = MakeRef<SubForm>(giver);
        window->getObjType_ = kind;
        window->getObjValue_ = value;
        window->getObjValue2_ = 3;
        return Open(window);
    }

    // Presses select on a window, and answers whether that ran the event for the first time.
    bool SelectRuns(const Ref<SubForm>& window, int event) {
        const bool seen = app.CheckAlreadyEvent(event);
        ClickKey(kSelect);
        const bool ran = !seen && app.CheckAlreadyEvent(event);
        SelectUntil([&] { return window->IsTop(); });
        driver.Step(2);
        return ran;
    }
    void FinishService(int effect, int amount) {
        const auto window = MakeRef<SubForm>(TYPE_APLAN_TOP_FINISH);
        window->activityData_ = app.activityData_[0];
        window->activityData_->effect_ = {effect, amount};
        SelectUntilClosed(Open(window));
    }
    // Opens the clerk's profile from the floor and confirms the dismissal.
    void AskToDismiss(const Ref<GuestData>& clerk) {
        Play(2);
        const auto window = MakeRef<SubForm>(TYPE_CLERK_INFO2);
        window->guestData_ = clerk;
        window->chara_ = UserData::GetCharaInTownFromCharaInfoWindow(clerk);
        window->charaInfoChase_ = CHARAINFO_CHASE_OK;
        Open(window);
        ClickKey(Canvas::KEY_SOFT1);
        ASSERT_TRUE(window->dialog_);
        EXPECT_EQ(window->dialog_->select_, DIALOG_NO) << "a clerk is kept unless the player says otherwise";
        ClickKey(kLeft);
        SelectUntilClosed(window);
    }
    int Hearts() const { return store.Get_researchPoint(RESEARCHPOINT_HEART); }
    // No store of ours reaches a new activity level, so two guests are made to wait for one.
    Vector<Ref<GuestData>> AwaitNewcomers(int level) {
        Vector<Ref<GuestData>> newcomers;
        for (const Ref<GuestData>& guest : app.guestData_) {
            if (guest->Is_charaType_guest() && newcomers.Size() < 2) newcomers.Add(guest);
        }
        for (const Ref<GuestData>& guest : newcomers) {
            guest->state_ = GuestData::STATE_UNFINDED;
            guest->appearActGroup_[GuestData::APPEARACTGROUP_LV] = level;
        }
        return newcomers;
    }

    AppData& app = AppData::GetInstance();
    UserData& store = UserData::GetInstance();
};

// Rank Up's Apply, with its goals unmet, answers in a talk of one line that the player asked for: closed by a click
// where Apply stands again, a click there applies again once half a second has passed since that click, however long
// the hand held it, and so does the next. The second click of a double click there applies nothing.
TEST_F(PeopleWindows, ApplyTakesAClickHalfASecondAfterItsAnswerWasClickedAwayThere) {
    RankUpTerm& terms = *app.rankUpTerm_[0];
    terms.terms_[0] = RankUpTerm::TERMTYPE_MONTHSELL;
    terms.termValues_[0] = 200'000;
    store.monthSellTop = 0;
    const Ref<SubForm> window = Open(MakeRef<SubForm>(TYPE_AS_RANKUP_TOWN));
    const std::optional<engine::Vec2> apply = lab::Driver::FindArea(ID_LIST, VALUE_SELECT | 0);
    ASSERT_TRUE(apply);
    driver.Click(*apply);
    // How long each click that closes the answer holds the button, and how long after its press the next click comes;
    // a frame lasts 50 ms.
    for (const auto& [framesHeld, framesAfter, answers] : {std::tuple{3, 11, true}, {1, 11, true}, {3, 8, false}}) {
        SCOPED_TRACE(testing::Message() << framesAfter << " frames after a click held " << framesHeld);
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 10));
        driver.Step(40);  // the line is read
        driver.Send(engine::MouseMoveInput{*apply});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        driver.Step(framesHeld + 1);
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        ASSERT_TRUE(driver.StepUntil([&] { return TopWindow() == window; }, 10));
        driver.Step(framesAfter - framesHeld - 3);
        driver.Click(*apply);
        EXPECT_EQ(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 10), answers) << "the click on Apply";
    }
}

// The save made as the window closes holds no windows: a reward still on the screen, and one to be given without a
// word that waits under it, are handed over into it.
TEST_F(PeopleWindows, ARewardOnTheScreenAsTheGameClosesIsInItsSave) {
    const std::int64_t money = app.GetMoney();
    const auto silent = MakeRef<SubForm>(TYPE_GET_OBJ_WIN);
    silent->getObjType_ = ITEMGETTYPE_MONEY;
    silent->getObjValue_ = 50;
    app.Push(silent);
    OpenReward(TYPE_GET_OBJ_FROM_TMAWARD, ITEMGETTYPE_MONEY, 700);
    ASSERT_TRUE(IsOpen(silent));
    driver.Close();
    app.LoadGame(0, true);
    EXPECT_EQ(app.GetMoney(), money + 700 + 50);
}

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

// Escape finishes the text as a first confirm does, and Backspace then takes the reward as a second one.
TEST_F(PeopleWindows, NewsThatShowsNoBackMovesOnByTheKeysThatGoBack) {
    const std::int64_t money = app.GetMoney();
    const Ref<SubForm> reward = OpenReward(TYPE_GET_OBJ, ITEMGETTYPE_MONEY, 700);
    EXPECT_TRUE(Canvas::GetInstance().GetSoftLabelR().IsEmpty());
    driver.Press(engine::key::ESCAPE);
    driver.Step(2);
    ASSERT_TRUE(IsOpen(reward));
    EXPECT_EQ(app.GetMoney(), money);
    driver.Press(engine::key::BACKSPACE);
    driver.Step(2);
    EXPECT_FALSE(IsOpen(reward));
    EXPECT_EQ(app.GetMoney(), money + 700);

    // The talk of the town closes by a back press at once, before its text is whole.
    const Ref<SubForm> news = Open(SubForm::MakeEvent("0&Popular!", ""));
    EXPECT_TRUE(Canvas::GetInstance().GetSoftLabelR().IsEmpty());
    driver.Press(engine::key::ESCAPE);
    driver.Step(2);
    EXPECT_FALSE(IsOpen(news));

    const Ref<SubForm> celebration = Open(MakeRef<SubForm>(TYPE_AS_RANKUP_TOWN_ANIME));
    driver.Step(300);
    ASSERT_TRUE(IsOpen(celebration));
    driver.Press(engine::key::BACKSPACE);
    driver.Step(2);
    EXPECT_FALSE(IsOpen(celebration));
}

// Results and arrivals that show no Back move on by Escape or Backspace as by a confirm, and do what a confirm does.
TEST_F(PeopleWindows, ResultsAndArrivalsThatShowNoBackMoveOnByTheKeysThatGoBack) {
    const auto moveOn = [&](const Ref<SubForm>& window, int key) {
        EXPECT_TRUE(Canvas::GetInstance().GetSoftLabelR().IsEmpty()) << window->type_;
        for (int presses = 0; presses < 200 && IsOpen(window); ++presses) {
            driver.Press(key);
            driver.Step(3);
        }
        EXPECT_FALSE(IsOpen(window)) << window->type_;
        DismissWindows();
    };
    constexpr int level = 3;
    const Vector<Ref<GuestData>> newcomers = AwaitNewcomers(level);
    moveOn(Open(MakeRef<SubForm>(TYPE_GETGUEST_CAP_FINISH, level)), engine::key::ESCAPE);
    for (const Ref<GuestData>& guest : newcomers) EXPECT_EQ(guest->state_, GuestData::STATE_FINDED) << guest->id_;

    store.paramI_[PARAMI_HIGHSCORECHALLENGE_NO1_NUM] = 1;
    const int points = store.Get_storePopular() / 2 + 100;
    moveOn(Open(MakeRef<SubForm>(TYPE_CLEARPOINT_NEW)), engine::key::BACKSPACE);
    EXPECT_EQ(app.GetHighScore(), points);

    moveOn(Open(MakeRef<SubForm>(TYPE_GENERATION_ALLINFO)), engine::key::ESCAPE);
    store.paramI_[PARAMI_YEARAWARDS_PRI_RIVALDATAID] = -1;
    moveOn(Open(MakeRef<SubForm>(TYPE_YEAR_AWARDS)), engine::key::BACKSPACE);
    EXPECT_NE(store.paramI_[PARAMI_YEARAWARDS_PRI_RIVALDATAID], -1) << "the awards were given";
}

TEST_F(PeopleWindows, PointsServicesCornersAndTheMoveToolAreGranted) {
    const int hearts = Hearts();
    const int tickets = store.Get_researchPoint(RESEARCHPOINT_TICKET);
    SelectUntilClosed(OpenReward(TYPE_GET_OBJ, ITEMGETTYPE_HEART, 7));
    SelectUntilClosed(OpenReward(TYPE_GET_OBJ_FROM_AWARD, ITEMGETTYPE_TICKET, 4));
    EXPECT_EQ(Hearts(), hearts + 7);
    EXPECT_EQ(store.Get_researchPoint(RESEARCHPOINT_TICKET), tickets + 4);

    const auto service = FindRow(app.activityData_, [](const ActivityData& row) { return row.state_ == 0; });
    SelectUntilClosed(OpenReward(TYPE_GET_OBJ, ITEMGETTYPE_ACTIVITY, service->id_));
    EXPECT_EQ(service->state_, ActivityData::STATE_FINDED);

    SelectUntilClosed(OpenReward(TYPE_GET_OBJ, ITEMGETTYPE_GAMEMACHINEMOVE, 0));
    EXPECT_FALSE(store.ChEventFlg(EVENTFLG_MOVETENANT));
    SelectUntilClosed(OpenReward(TYPE_GET_OBJ_FROM_AWARD, ITEMGETTYPE_GAMEMACHINEMOVE, 0));
    EXPECT_TRUE(store.ChEventFlg(EVENTFLG_MOVETENANT));

    const auto corner = FindRow(app.spCornerData_, [](const SpCornerData& row) { return row.state_ == 0; });
    SelectUntilClosed(OpenReward(TYPE_GET_OBJ, ITEMGETTYPE_SPCORNER, corner->id_));
    EXPECT_EQ(corner->state_, SpCornerData::STATE_FINDED);
    EXPECT_TRUE(driver.StepUntil([] { return TopWindow() && TopWindow()->type_ == TYPE_INFO_SPCORNER_CONFIRM; }, 10));
}

TEST_F(PeopleWindows, ASilentRewardNeedsNoPress) {
    const std::int64_t money = app.GetMoney();
    EXPECT_FALSE(IsOpen(OpenReward(TYPE_GET_OBJ_WIN, ITEMGETTYPE_MONEY, 300)));
    EXPECT_EQ(app.GetMoney(), money + 300);
}

TEST_F(PeopleWindows, AServiceStartsOnlyWhenItCanBePaidAndThereIsRoomForIt) {
    for (const Ref<ActivityData>& service : app.activityData_) service->state_ = ActivityData::STATE_FINDED;
    Vector<Ref<ActivityData>> services;
    Set_activityList(services);
    ActivityData& first = *services[0];
    first.effect_ = {ActivityData::EFFECTROOT_POPULAR, 1};
    first.costType_ = COSTTYPE_RP_HEART;
    first.cost_ = Hearts() + 1;
    const Ref<SubForm> list = Open(MakeRef<SubForm>(TYPE_APLAN_TOP_NEWVER));
    EXPECT_TRUE(SelectRuns(list, EVENT_NONE_HEART));

    store.Add_researchPoint(RESEARCHPOINT_HEART, 1);
    for (const int other : {1, 2, 3}) services[other]->ChangeActState(ActivityData::ACTSTATE_PRIPARE);
    EXPECT_TRUE(SelectRuns(list, EVENT_SERVICE3_SAMETIME));

    services[3]->ChangeActState(ActivityData::ACTSTATE_YET);
    first.effect_[ActivityData::EFFECTIDX_ROOT] = ActivityData::EFFECTROOT_CLERKRECRUIT;
    while (store.IsAbleClerkRecruit()) store.employClerkDataList_.Add(GuestData::GetHeroData(0));
    EXPECT_TRUE(SelectRuns(list, EVENT_CLERKRECRUIT_NOT));
    EXPECT_EQ(Hearts(), first.cost_);

    store.employClerkDataList_.SetSize(1);
    first.effect_ = {ActivityData::EFFECTROOT_HEART, 20};
    first.costType_ = COSTTYPE_MONEY;
    const std::int64_t money = app.GetMoney();
    store.Add_researchPoint(RESEARCHPOINT_HEART, RESEARCHPOINT_NUM_MAX[RESEARCHPOINT_HEART]);
    EXPECT_TRUE(SelectRuns(list, EVENT_HEART_FULL)) << "hearts past the cap would be paid for and lost";
    EXPECT_EQ(app.GetMoney(), money);

    store.Sub_researchPoint(RESEARCHPOINT_HEART, RESEARCHPOINT_NUM_MAX[RESEARCHPOINT_HEART] - first.cost_);
    first.effect_ = {ActivityData::EFFECTROOT_POPULAR, 1};
    first.costType_ = COSTTYPE_RP_HEART;
    ClickKey(kSelect);
    SayYesUntil([&] { return list->IsTop(); });
    driver.Step(2);
    EXPECT_EQ(Hearts(), 0);
    EXPECT_TRUE(SelectRuns(list, EVENT_ACTIVITY_PRIPARE_CLICK));
}

TEST_F(PeopleWindows, AFinishedServiceBringsHeartsPopularityOrEnthusiasm) {
    const int hearts = Hearts();
    FinishService(ActivityData::EFFECTROOT_HEART, 6);
    EXPECT_EQ(Hearts(), hearts + 6);
    // Near the cap, the result and its notice tell the hearts that were added, not the service's amount.
    store.Add_researchPoint(RESEARCHPOINT_HEART, RESEARCHPOINT_NUM_MAX[RESEARCHPOINT_HEART] - Hearts() - 9);
    ClearPopupMessages();
    const auto result = MakeRef<SubForm>(TYPE_APLAN_TOP_FINISH);
    result->activityData_ = app.activityData_[0];
    result->activityData_->effect_ = {ActivityData::EFFECTROOT_HEART, 20};
    Open(result);
    driver.Step(42);
    std::string shown;
    for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
        if (mark.kind == MediaDiagnostics::Mark::Kind::Text) shown += mark.what.ToUtf8() + "|";
    }
    EXPECT_NE(shown.find("|9|"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("20"), std::string::npos) << shown;
    SelectUntilClosed(result);
    EXPECT_EQ(Hearts(), RESEARCHPOINT_NUM_MAX[RESEARCHPOINT_HEART]);
    ASSERT_FALSE(GetPopupMessages().IsEmpty());
    EXPECT_EQ(GetPopupMessages()[0].text.ToUtf8().find("20"), std::string::npos) << GetPopupMessages()[0].text.ToUtf8();
    EXPECT_NE(GetPopupMessages()[0].text.ToUtf8().find("9"), std::string::npos) << GetPopupMessages()[0].text.ToUtf8();

    const int popularity = store.Get_storePopular();
    FinishService(ActivityData::EFFECTROOT_POPULAR, 20);
    EXPECT_EQ(store.Get_storePopular(), popularity + 20);

    const auto stranger =
        FindRow(app.guestData_, [](const GuestData& row) { return row.Is_charaType_guest() && row.state_ == 0; });
    const int fire = stranger->GetParam(GuestData::PARAM_FIRE);
    FinishService(ActivityData::EFFECTROOT_FIRE, 3);
    EXPECT_EQ(stranger->GetParam(GuestData::PARAM_FIRE), fire + 3);
}

TEST_F(PeopleWindows, AGenerationsBonusReachesAllOfItOnceOneOfItIsKnown) {
    const Ref<GuestData> known = FindRow(app.guestData_, [](const GuestData& row) { return row.Is_charaType_guest(); });
    for (const Ref<GuestData>& guest : app.guestData_) {
        if (guest->Is_charaType_guest()) guest->state_ = GuestData::STATE_UNFINDED;
        guest->playMoneyAdd_else_ = 0;
    }
    FormManager::GetInstance().Push(MakeRef<SubForm>(TYPE_GENERATION_BONUSUP, known->generation_));
    driver.Step(3);
    EXPECT_FALSE(TopWindow());

    known->state_ = GuestData::STATE_FINDED;
    SelectUntilClosed(Open(MakeRef<SubForm>(TYPE_GENERATION_BONUSUP, known->generation_)));
    for (const Ref<GuestData>& guest : app.guestData_) {
        EXPECT_EQ(guest->playMoneyAdd_else_, guest->generation_ == known->generation_ ? 50 : 0) << guest->id_;
    }
}

TEST_F(PeopleWindows, ABoomKeepsItsIncomeWhenAnotherStarts) {
    for (const int kept : {0, 900}) {
        store.paramI_[PARAMI_BOOM_INCOME] = 900;
        Open(MakeRef<SubForm>(TYPE_START_BOOM));
        EXPECT_TRUE(store.Is_boom());
        EXPECT_EQ(store.paramI_[PARAMI_BOOM_INCOME], kept);
    }
}

TEST_F(PeopleWindows, NewGuestsWalkInTwiceAsFastWhileSelectIsHeldAndAppearOnTheNextPress) {
    const auto nobody = MakeRef<SubForm>(TYPE_GETGUEST_CAP_FINISH, 999);
    app.Push(nobody);
    driver.Step(3);
    EXPECT_FALSE(IsOpen(nobody));

    constexpr int level = 3;
    const Vector<Ref<GuestData>> newcomers = AwaitNewcomers(level);
    const auto window = Open(MakeRef<SubForm>(TYPE_GETGUEST_CAP_FINISH, level));
    // The walk lasts 75 frames.
    driver.Press(engine::key::RETURN, 40);
    driver.Step(2);
    EXPECT_TRUE(window->anime_.IsFinished());
    EXPECT_TRUE(IsOpen(window));

    ClickKey(kSelect);
    EXPECT_FALSE(IsOpen(window));
    for (const Ref<GuestData>& guest : newcomers) EXPECT_EQ(guest->state_, GuestData::STATE_FINDED) << guest->id_;
}

TEST_F(PeopleWindows, GoingBackToTheWorldMapWithoutItClosesEveryWindow) {
    const Ref<SubForm> below = Open(MakeRef<SubForm>(TYPE_SHOPPING_TOP, 1));
    const Ref<SubForm> above = Open(MakeRef<SubForm>(TYPE_SHOPPING_TOP, 1));
    const Ref<SubForm> step = Open(MakeRef<SubForm>(TYPE_CHANGE_WORLDMAPFORM));
    for (const Ref<SubForm>& window : {below, above, step}) EXPECT_FALSE(IsOpen(window));
    EXPECT_FALSE(TopWindow());
}

TEST_F(PeopleWindows, AProfilesPageBarFollowsTheKeysAndTurnsThePages) {
    const auto window = MakeRef<SubForm>(TYPE_CHARA_INFO);
    window->guestData_ = FindRow(app.guestData_, [](const GuestData& row) { return row.Is_charaType_guest(); });
    Open(window);
    ClickKey(Canvas::KEY_UP);
    EXPECT_EQ(window->page_, 2);
    EXPECT_EQ(window->scrollValue_, 2);
    // From the thumb, up and out past the window's right edge at x 870.
    driver.Drag({846, 540}, {946, 260});
    EXPECT_EQ(window->page_, 0);
}

// The row's sum is what a guest brings on each visit; the profile of a guest on the floor shows what is left of it, as
// the strip that follows the guest does, whether it was opened from the floor or from the list of guests.
TEST_F(PeopleWindows, AProfileShowsWhatTheGuestOnTheFloorCarriesNow) {
    const Ref<GuestData> row =
        FindRow(app.guestData_, [](const GuestData& guest) { return guest.Is_charaType_guest(); });
    const Ref<Human> guest = UserData::AppearHuman(Human::CHARATYPE_GUEST, Human::GetHumanUniqueId(), row->id_);
    app.humans_.AddElement(guest);
    ASSERT_EQ(guest->Get_haveMoney(), row->Get_haveMoney());
    for (const bool fromTheFloor : {true, false}) {
        SCOPED_TRACE(fromTheFloor ? "from the floor" : "from the list");
        const auto window = MakeRef<SubForm>(TYPE_CHARA_INFO);
        window->guestData_ = row;
        if (fromTheFloor) window->chara_ = guest;
        Open(window);
        // The purse's figures, right-aligned at (115, 156) of the window's square.
        const auto purse = [&] {
            driver.Step(2);
            const engine::Bitmap screen = lab::Driver::Screenshot();
            std::vector<engine::Color> pixels;
            for (int y = 3 * 154; y < 3 * 168; ++y) {
                for (int x = 3 * (window->GetBoxLeft() + 60); x < 3 * (window->GetBoxLeft() + 125); ++x)
                    pixels.push_back(screen.At(x, y));
            }
            return pixels;
        };
        const auto full = purse();
        guest->Sub_haveMoney(100);
        EXPECT_TRUE(purse() != full) << "the profile shows the 100 spent";
        guest->Set_haveMoney(row->Get_haveMoney());
        EXPECT_TRUE(purse() == full);
        window->Pop();
        driver.Step(2);
    }
}

// The money page of the list of guests shows the same purse as the strip under a guest on the floor, not what the
// guest's row brings on each visit.
TEST_F(PeopleWindows, TheListOfGuestsShowsWhatTheGuestOnTheFloorCarriesNow) {
    for (const Ref<GuestData>& other : app.guestData_) {
        if (other->Is_charaType_guest()) other->state_ = GuestData::STATE_UNFINDED;
    }
    const Ref<GuestData> row =
        FindRow(app.guestData_, [](const GuestData& guest) { return guest.Is_charaType_guest(); });
    row->state_ = GuestData::STATE_FINDED;
    const Ref<Human> guest = UserData::AppearHuman(Human::CHARATYPE_GUEST, Human::GetHumanUniqueId(), row->id_);
    app.humans_.AddElement(guest);
    const Ref<SubForm> list = Open(MakeRef<SubForm>(TYPE_INFO_GUESTLIST));
    // The money of the first row, right-aligned at (210, 93) of the window's square.
    const auto money = [&] {
        driver.Step(2);
        const engine::Bitmap screen = lab::Driver::Screenshot();
        std::vector<engine::Color> pixels;
        for (int y = 3 * 91; y < 3 * 105; ++y) {
            for (int x = 3 * (list->GetBoxLeft() + 170); x < 3 * (list->GetBoxLeft() + 212); ++x)
                pixels.push_back(screen.At(x, y));
        }
        return pixels;
    };
    ASSERT_EQ(list->page_, GuestListWindow::MONEY);
    const auto full = money();
    guest->Sub_haveMoney(100);
    EXPECT_TRUE(money() != full) << "the list shows the 100 spent";
    guest->Set_haveMoney(row->Get_haveMoney());
    EXPECT_TRUE(money() == full);
}

// The list of guests and a profile opened from it name no person on the floor: they show the purse of the one the
// view follows, the one the strip names, where the row has walked in twice; of another of the row's people while
// none is followed; and what the row brings once all of them have gone.
TEST_F(PeopleWindows, AGuestsPurseIsThatOfThePersonOnTheFloor) {
    const Ref<GuestData> row =
        FindRow(app.guestData_, [](const GuestData& guest) { return guest.Is_charaType_guest(); });
    const auto walkIn = [&](int spent) {
        const Ref<Human> person = UserData::AppearHuman(Human::CHARATYPE_GUEST, Human::GetHumanUniqueId(), row->id_);
        app.humans_.AddElement(person);
        person->Sub_haveMoney(spent);
        return person;
    };
    const Ref<Human> first = walkIn(100);
    const Ref<Human> second = walkIn(200);
    screen::TheCamera().subPlayer_ = second;
    EXPECT_EQ(GetPurse(*row), row->Get_haveMoney() - 200);
    EXPECT_EQ(GetPurse(*row, first.Get()), row->Get_haveMoney() - 100);
    screen::TheCamera().subPlayer_ = nullptr;
    EXPECT_EQ(GetPurse(*row), row->Get_haveMoney() - 100);
    app.humans_.RemoveElement(first);
    app.humans_.RemoveElement(second);
    screen::TheCamera().subPlayer_ = second;  // gone, though the view still names it
    EXPECT_EQ(GetPurse(*row), row->Get_haveMoney());
}

// One guest's good friends, as the profile's first page and the lists of guests and staff count them, as its friends
// page counts them and as the list of those close to the guest does: the same figure under the same word, for
// friendships made by meetings on the floor and for the grown store that the tours stage.
TEST_F(PeopleWindows, EveryWindowCountsAGuestsGoodFriendsAlike) {
    const auto expectAlike = [&](const Ref<GuestData>& person) {
        SCOPED_TRACE(person->name_.ToUtf8());
        FriendsPage page;
        page.Init(*person);
        const int listed = CountRows(app.guestData_, [&](const GuestData& other) {
            return &other != person.Get() && !other.Is_charaType_passer() && other.state_ == GuestData::STATE_FINDED &&
                   person->goodFriend_appearWin_[other.id_];
        });
        EXPECT_EQ(page.GetCount(), person->GetGoodFriendNum());
        EXPECT_EQ(listed, person->GetGoodFriendNum());
    };
    Vector<Ref<GuestData>> guests;
    for (const Ref<GuestData>& guest : app.guestData_) {
        if (guest->Is_charaType_guest() && guests.Size() < 4) {
            guest->ChangeState(GuestData::STATE_FINDED);
            guests.Add(guest);
        }
    }
    const Ref<GuestData>& haruto = guests[0];
    for (int i = 1; i < guests.Size(); ++i) {
        for (int meetings = 0; meetings < 5000 && !haruto->goodFriend_appearWin_[guests[i]->id_]; ++meetings) {
            guests[i]->AddGoodFriendPoint(haruto->id_, 1);
            haruto->AddGoodFriendPoint(guests[i]->id_, 1);
        }
    }
    ASSERT_EQ(haruto->GetGoodFriendNum(), 3);
    for (const Ref<GuestData>& guest : guests) expectAlike(guest);

    lab::StageGame(driver);
    int friendships = 0;
    for (const Ref<GuestData>& person : app.guestData_) {
        if (person->state_ != GuestData::STATE_FINDED || person->Is_charaType_passer()) continue;
        expectAlike(person);
        friendships += person->GetGoodFriendNum();
        // Each friendship adds to the purse; a friend who brought nothing would show "+0" beside the friends.
        EXPECT_GE(person->playMoneyAdd_goodFriend_, 100 * person->GetGoodFriendNum());
    }
    EXPECT_GT(friendships, 0);
    // The store is staged once with the friends its windows show: the first guest on the floor fills the friends
    // page's third row, and every clerk on the staff has some, so the staff's list counts them as their profiles do.
    for (const Ref<Human>& person : app.humans_) {
        if (!person->Is_charaType_guest()) continue;
        EXPECT_GT(person->Get_guestData()->GetGoodFriendNum(), 21);
        break;
    }
    for (const Ref<GuestData>& clerk : store.employClerkDataList_) EXPECT_GT(clerk->GetGoodFriendNum(), 0);
}

TEST_F(PeopleWindows, HiringTheLastApplicantEndsTheRecruitment) {
    const Ref<GuestData> applicant = GuestData::GetClerkList()[0];
    const auto window = MakeRef<SubForm>(TYPE_CLERK_INFO_RECRUIT);
    window->guestList_.Add(GuestData::GetHeroData(0));
    window->guestList_.Add(applicant);
    Open(window);
    EXPECT_EQ(window->guestList_.Size(), 1);

    SayYesUntil([&] { return !IsOpen(window); });
    DismissWindows();
    EXPECT_TRUE(store.employClerkDataList_.Contains(applicant));
    EXPECT_EQ(applicant->state_, GuestData::STATE_FINDED);
}

// Answered "Yes" by Left as it shows, the question that hires takes Enter pressed on once a second only once it has
// stood for a reader's pace from the Enter that asked it, and the one that it turns away does not lengthen the wait.
TEST_F(PeopleWindows, EnterPressedOnFromTheApplicantsHiresOnceTheQuestionHasShownAReadersPace) {
    const auto window = MakeRef<SubForm>(TYPE_CLERK_INFO_RECRUIT);
    window->guestList_ = GuestData::GetClerkList();
    const Ref<GuestData> first = window->guestList_[0];
    Open(window);
    driver.Press(engine::key::RETURN);
    ASSERT_TRUE(driver.StepUntil([&] { return static_cast<bool>(window->dialog_); }, 5));
    const std::int64_t asked = engine::Clock::UtcMillis();
    ClickKey(kLeft);
    PressEnterEverySecondUntil([&] { return store.employClerkDataList_.Contains(first); });
    const std::int64_t hiredAfter = engine::Clock::UtcMillis() - asked;
    EXPECT_GE(hiredAfter, SubForm::TALK_PACE_MILLIS);
    EXPECT_LT(hiredAfter, 2 * SubForm::TALK_PACE_MILLIS);
}

// A hire is followed by the welcome and the new clerk's talk, and a reader presses on through them at an even pace, by
// Enter or by clicks where the Hire button is. The applicants come back with Hire in sight and chosen, the last one
// left as much as one of two, and the presses that keep the talk's beat ask about nobody, however many; the first after
// a look, Enter or a click on Hire, asks about the applicant shown.
TEST_F(PeopleWindows, PressesThroughANewClerksTalkAskAboutNobodyAndHireStaysInSight) {
    constexpr int kLook = 64;  // frames of 50 ms, longer than the slowest beat that the windows follow
    const struct {
        bool click;
        int pace;  // frames between presses; a click takes four more
        int applicants;
    } cases[] = {{false, 36, 2}, {true, 32, 2}, {true, 44, 3}, {false, 50, 3}};
    for (const auto& [click, pace, applicants] : cases) {
        SCOPED_TRACE(testing::Message() << (click ? "clicks, " : "Enters, ") << pace << " frames apart, " << applicants
                                        << " applicants");
        StartNewGame();
        const auto window = MakeRef<SubForm>(TYPE_CLERK_INFO_RECRUIT);
        for (int draws = 0; draws < 100 && window->guestList_.Size() != applicants; ++draws) {
            window->guestList_ = GuestData::GetClerkList();
        }
        ASSERT_EQ(window->guestList_.Size(), applicants);
        const Ref<GuestData> first = window->guestList_[0];
        Open(window);
        const lab::Driver::Vec2 hireButton{3.0f * (window->GetBoxLeft() + 120), 3.0f * 207};
        const auto press = [&] {
            if (click) {
                driver.Click(hireButton);
            } else {
                driver.Press(engine::key::RETURN);
            }
            driver.Step(pace);
        };
        const auto showsHire = [&] {
            const auto marks = SettledFrameMarks();
            return std::ranges::any_of(marks, [&](const MediaDiagnostics::Mark& mark) {
                return mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what == LT("雇用する");
            });
        };
        EXPECT_TRUE(showsHire());
        driver.Press(engine::key::RETURN);
        driver.Step(pace);
        ClickKey(kLeft);  // the question starts on "no"
        driver.Press(engine::key::RETURN);
        driver.Step(pace);
        ASSERT_TRUE(store.employClerkDataList_.Contains(first));
        const int hired = store.employClerkDataList_.Size();
        for (int presses = 1; presses <= 15; ++presses) {
            press();
            EXPECT_EQ(store.employClerkDataList_.Size(), hired) << presses << " presses";
            EXPECT_FALSE(window->dialog_) << presses << " presses asked to hire the next";
        }
        ASSERT_TRUE(window->IsTop());
        EXPECT_EQ(window->guestList_.Size(), applicants - 1);
        EXPECT_TRUE(showsHire());
        driver.Step(kLook);
        press();
        ASSERT_TRUE(window->dialog_) << "a press after a look asked nothing";
        EXPECT_EQ(window->dialog_->dialogId_, RecruitWindow::DIALOGID_CLERKRECRUIT_EMPLOY);
        EXPECT_EQ(window->dialog_->select_, DIALOG_NO);
        window->Pop();
        DismissWindows();
    }
}

// The keys as the keyboard reports them: Return and z come as the keypad's Enter.
TEST_F(PeopleWindows, TheApplicantsWindowAsksToHireOnEnterAndToStopOnBackAndDoesWhatItAsked) {
    const auto press = [this](int code) {
        Canvas::GetInstance().OnKeyDown(code, KeyEvent(KeyEvent::ACTION_DOWN, code));
        driver.Step(1);
        Canvas::GetInstance().OnKeyUp(code, KeyEvent(KeyEvent::ACTION_UP, code));
        driver.Step(3);
    };
    // Stopping lets the applicants go and a hire is paid every month, so both questions start on "no" and Enter alone
    // changes nothing.
    const struct {
        int ask;
        int question;
        int firstChoice;
        bool hires;
    } cases[] = {
        {engine::key::KEYPAD_ENTER, RecruitWindow::DIALOGID_CLERKRECRUIT_EMPLOY, DIALOG_NO, true},
        {engine::key::ESCAPE, RecruitWindow::DIALOGID_CLERKRECRUIT_STOP, DIALOG_NO, false},
        {engine::key::BACKSPACE, RecruitWindow::DIALOGID_CLERKRECRUIT_STOP, DIALOG_NO, false},
    };
    for (const auto& c : cases) {
        const Vector<Ref<GuestData>> applicants = GuestData::GetClerkList();
        ASSERT_GE(applicants.Size(), 2);
        const auto window = MakeRef<SubForm>(TYPE_CLERK_INFO_RECRUIT);
        window->guestList_ = applicants;
        Open(window);
        press(c.ask);
        ASSERT_TRUE(window->dialog_) << "key " << c.ask;
        EXPECT_EQ(window->dialog_->dialogId_, c.question) << "key " << c.ask;
        EXPECT_EQ(window->dialog_->select_, c.firstChoice) << "key " << c.ask;
        if (c.firstChoice == DIALOG_NO) {
            const Ref<SubForm> question = window->dialog_;
            press(engine::key::KEYPAD_ENTER);
            EXPECT_FALSE(IsOpen(question));
            EXPECT_TRUE(IsOpen(window)) << "key " << c.ask;
            press(c.ask);
            press(engine::key::LEFT);
        }
        press(engine::key::KEYPAD_ENTER);
        // A hire leaves the other applicants waiting below the welcome.
        EXPECT_EQ(store.employClerkDataList_.Contains(applicants[0]), c.hires) << "key " << c.ask;
        EXPECT_EQ(IsOpen(window), c.hires) << "key " << c.ask;
        if (IsOpen(window)) window->Pop();
        DismissWindows();
    }
}

TEST_F(PeopleWindows, ADismissedClerkLeavesTheStaffAndTheWindowsClose) {
    const Ref<GuestData> clerk = GuestData::GetClerkList()[0];
    store.AppearClerk(clerk, true);
    AskToDismiss(clerk);
    EXPECT_FALSE(store.employClerkDataList_.Contains(clerk));
    EXPECT_EQ(clerk->state_, GuestData::STATE_DISMISSAL);
}

// A greeting or a farewell that opens no talk leaves no window to give a speaker to.
TEST_F(PeopleWindows, HiringAndDismissingFinishWhenTheirTalksAreMissing) {
    for (int event = EVENT_CLERKDISMISSAL_MSG00; event <= EVENT_CLERKEMPLOY_MSG03; ++event) {
        app.eventData_[event]->execsScript_ = nullptr;
    }
    const Ref<GuestData> clerk = GuestData::GetClerkList()[0];
    const auto recruit = MakeRef<SubForm>(TYPE_CLERK_INFO_RECRUIT);
    recruit->guestList_.Add(clerk);
    Open(recruit);
    SayYesUntil([&] { return !IsOpen(recruit); });
    DismissWindows();
    ASSERT_TRUE(store.employClerkDataList_.Contains(clerk));

    AskToDismiss(clerk);
    EXPECT_FALSE(store.employClerkDataList_.Contains(clerk));
}

TEST_F(PeopleWindows, AClerksMainWorkStartsAtItsPolicyAndChangesAtOnceAndWraps) {
    const Ref<GuestData> clerk = GuestData::GetHeroData(0);
    // A uniform unlike the work, so that the cursor cannot follow the uniform by chance.
    clerk->uniform_ = 0;
    const struct {
        int policy;
        int key;
        int expected;
    } cases[] = {
        {GuestData::WORK_SERVICE, kRight, GuestData::WORK_MAINTENANCE},
        {GuestData::WORK_SERVICE, kLeft, GuestData::WORK_GAME},
        {GuestData::WORK_MAINTENANCE, kRight, GuestData::WORK_GAME},
        {GuestData::WORK_GAME, kLeft, GuestData::WORK_MAINTENANCE},
    };
    for (const auto& c : cases) {
        clerk->paramI_[GuestData::PARAMI_CLERK_POLICY] = c.policy;
        const auto window = MakeRef<SubForm>(TYPE_CLERK_INFO2);
        window->guestData_ = clerk;
        Open(window);
        ClickKey(c.key);
        EXPECT_EQ(clerk->Get_clerkWorkPolicy(), c.expected) << "from " << c.policy;
        DismissWindows();
    }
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

TEST_F(PeopleWindows, AVacationsHostsAreChosenInItsOwnPicker) {
    store.activityCapList_.Clear();
    Open(MakeRef<SubForm>(TYPE_VACATION_P2_CAP_SELE_G));
    ClickKey(kSelect);
    ASSERT_TRUE(TopWindow());
    EXPECT_EQ(TopWindow()->type_, TYPE_VACATION_P2_CAP_SELE_GADD);
    SelectUntil([&] { return !store.activityCapList_.IsEmpty(); });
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

// A best month of seven figures reaches further left than any goal's: the goal's name gives way to it.
TEST_F(PeopleWindows, ARankGoalsNameKeepsClearOfAFigureLongerThanTheGoal) {
    const std::vector<MediaDiagnostics::Mark> marks = RankUpMarksWithABestMonthOf(9'876'543);
    const String name = LT(RankUpTerm::TERM_NAME[RankUpTerm::TERMTYPE_MONTHSELL].label);
    const auto label = std::ranges::find_if(marks, [&](const MediaDiagnostics::Mark& mark) {
        return mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what == name;
    });
    ASSERT_NE(label, marks.end());
    int figures = 0;
    for (const MediaDiagnostics::Mark& mark : marks) {
        const bool inRow = mark.box.top < label->box.bottom && mark.box.bottom > label->box.top;
        if (mark.kind != MediaDiagnostics::Mark::Kind::Art || !inRow || mark.box.left <= label->box.left) continue;
        ++figures;
        EXPECT_GE(mark.box.left, label->box.right) << mark.what.ToUtf8();
    }
    EXPECT_GE(figures, 8);
}

// A goal of six figures is as wide as its column: the slashes and the figures before them step left, so that the
// slash stands clear of both figures, the best month clear of its name ("128,063G /200,000G" ran together) and the
// slashes stand in one column.
TEST_F(PeopleWindows, ARankGoalsSlashStandsClearOfAGoalOfSixFigures) {
    const std::vector<MediaDiagnostics::Mark> marks = RankUpMarksWithABestMonthOf(128'063);
    const String name = LT(RankUpTerm::TERM_NAME[RankUpTerm::TERMTYPE_MONTHSELL].label);
    const auto find = [&](const String& text) {
        return std::ranges::find_if(marks, [&](const MediaDiagnostics::Mark& mark) {
            return mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what == text;
        });
    };
    const auto label = find(name);
    ASSERT_NE(label, marks.end());
    const auto inRow = [&](const MediaDiagnostics::Mark& mark) {
        return mark.box.top < label->box.bottom && mark.box.bottom > label->box.top;
    };
    const auto slash = std::ranges::find_if(marks, [&](const MediaDiagnostics::Mark& mark) {
        return mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what == String("/") && inRow(mark);
    });
    ASSERT_NE(slash, marks.end());
    // A pixel of the view. (The currency mark's picture is wider than its ink, so the best month's right end is not
    // measured by it.)
    const float pixel =
        static_cast<float>(std::min(engine::screen::Width(), engine::screen::Height())) / SubForm::BOX_SIZE;
    const float room = 2 * pixel;
    int before = 0, after = 0;
    for (const MediaDiagnostics::Mark& mark : marks) {
        if (mark.kind != MediaDiagnostics::Mark::Kind::Art || !inRow(mark) || mark.box.left <= label->box.left)
            continue;
        if (mark.box.left < slash->box.left) {
            ++before;
            EXPECT_GE(mark.box.left, label->box.right + 3 * pixel) << mark.what.ToUtf8();
        } else {
            ++after;
            EXPECT_GE(mark.box.left, slash->box.right + room) << mark.what.ToUtf8();
        }
    }
    EXPECT_GE(before, 7);
    EXPECT_GE(after, 7);
    // The other rows' slashes step left with it: the slashes read as one column.
    int slashes = 0;
    for (const MediaDiagnostics::Mark& mark : marks) {
        if (mark.kind != MediaDiagnostics::Mark::Kind::Text || mark.what != String("/")) continue;
        ++slashes;
        EXPECT_FLOAT_EQ(mark.box.left, slash->box.left) << mark.box.top;
    }
    EXPECT_GE(slashes, 2);
}

// The goals' names are one column at one size: fitted each to its own room, the best month's, with the least,
// stood a size below "Popularity" and "Corners" above and below it.
TEST_F(PeopleWindows, TheRankGoalsNamesStandAtOneSize) {
    RankUpTerm& terms = *app.rankUpTerm_[0];
    // The best month comes first, set so by the marks' helper.
    const std::array types = {RankUpTerm::TERMTYPE_MONTHSELL, RankUpTerm::TERMTYPE_TOWNPOPULAR,
                              RankUpTerm::TERMTYPE_SPCORNER_NUM, RankUpTerm::TERMTYPE_TM_VICTORYNUM};
    for (int i = 1; i < RankUpTerm::TERM_NUM; ++i) terms.terms_[i] = types[i];
    const std::vector<MediaDiagnostics::Mark> marks = RankUpMarksWithABestMonthOf(127'016);
    std::set<float> heights;
    for (const int type : types) {
        const String name = LT(RankUpTerm::TERM_NAME[type].label);
        const auto label = std::ranges::find_if(marks, [&](const MediaDiagnostics::Mark& mark) {
            return mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what == name;
        });
        ASSERT_NE(label, marks.end()) << name.ToUtf8();
        heights.insert(label->box.bottom - label->box.top);
    }
    EXPECT_EQ(heights.size(), 1u);
}

// The sums of the rank's goals and of the services' costs give each comma a column of its own, as the top bar's money
// does: in the gap between two figures it read as nothing in the upright view, "128931G" and "1400000G".
TEST_F(PeopleWindows, TheRankGoalsAndTheServicesCostsGiveEachCommaAColumn) {
    const float unit = Unit();
    const RectangleF screen(0, 0, static_cast<float>(engine::screen::Width()),
                            static_cast<float>(engine::screen::Height()));
    const std::vector<MediaDiagnostics::Mark> terms = RankUpMarksWithABestMonthOf(128'931);
    const String name = LT(RankUpTerm::TERM_NAME[RankUpTerm::TERMTYPE_MONTHSELL].label);
    const auto label = std::ranges::find_if(terms, [&](const MediaDiagnostics::Mark& mark) {
        return mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what == name;
    });
    ASSERT_NE(label, terms.end());
    EXPECT_EQ(
        test::CountCommasInColumns(terms, {label->box.right, label->box.top, screen.right, label->box.bottom}, unit), 2)
        << "128,931 / 200,000";
    TopWindow()->Pop();
    driver.Step(2);

    lab::StageGame(driver, {.guests = 0});
    const Ref<SubForm> services = Open(MakeRef<SubForm>(TYPE_APLAN_TOP_NEWVER));
    EXPECT_GE(CommasInTheSquareOf(services), 3) << "the services' costs";
}

// So do a guest's purse, on the profile and in the list of guests, and a clerk's salary on the clerk's profile:
// "5275G" read as one run of figures.
TEST_F(PeopleWindows, APursesAndASalarysCommasHaveAColumn) {
    lab::StageGame(driver, {.guests = 0});
    const Ref<GuestData> guest =
        FindRow(app.guestData_, [](const GuestData& row) { return row.Is_charaType_guest() && GetPurse(row) >= 1000; });
    Ref<GuestData> clerk;
    for (const Ref<GuestData>& row : store.employClerkDataList_) {
        if (row->GetSalary() >= 1000) clerk = row;
    }
    ASSERT_TRUE(clerk) << "a clerk on the staff earns 1,000 or more";
    struct Case {
        const char* what;
        int kind;
        Ref<GuestData> person;
    };
    for (const auto& [what, kind, person] :
         {Case{"the profile's purse", TYPE_CHARA_INFO, guest}, Case{"the list's purses", TYPE_INFO_GUESTLIST, nullptr},
          Case{"the clerk's salary", TYPE_CLERK_INFO2, clerk}}) {
        const auto window = MakeRef<SubForm>(kind);
        if (person) window->guestData_ = person;
        Open(window);
        EXPECT_GE(CommasInTheSquareOf(window), 1) << what;
        window->Pop();
        driver.Step(2);
    }
}

// So do a guest's medals, on the profile and in the list of guests; and on the profile they start past the medal
// that follows the word: "Medals" and its medal, then "8103", ran over the medal's edge.
TEST_F(PeopleWindows, AGuestsMedalsHaveTheirCommaAndStandPastTheirMedal) {
    using MediaDiagnostics::Mark;
    const float unit = Unit();
    lab::StageGame(driver, {.guests = 0});
    const Ref<GuestData> guest = FindRow(app.guestData_, [](const GuestData& row) { return row.Is_charaType_guest(); });
    ASSERT_TRUE(guest);
    for (const Ref<GuestData>& row : app.guestData_) row->medal_[GuestData::MEDAL_NUM] = 0;
    guest->medal_[GuestData::MEDAL_NUM] = 88'103;

    const auto profile = MakeRef<SubForm>(TYPE_CHARA_INFO);
    profile->guestData_ = guest;
    Open(profile);
    const std::vector<Mark> marks = SettledFrameMarks();
    const auto medal = std::ranges::find_if(marks, [](const Mark& mark) {
        return mark.kind == Mark::Kind::Art && mark.what.ToUtf8().starts_with("[medal.png]");
    });
    ASSERT_NE(medal, marks.end());
    const RectangleF medalInk = medal->ink.value_or(medal->box);
    const RectangleF row(medalInk.right, medalInk.top, static_cast<float>(engine::screen::Width()), medalInk.bottom);
    EXPECT_EQ(test::CountCommasInColumns(marks, row, unit), 1) << "the profile's medals";
    int figures = 0;
    for (const Mark& mark : marks) {
        const float middle = (mark.box.top + mark.box.bottom) / 2;
        if (!mark.what.ToUtf8().starts_with("[number") || middle < medalInk.top || middle >= medalInk.bottom) continue;
        ++figures;
        EXPECT_GE(mark.ink.value_or(mark.box).left, medalInk.right + unit) << "a figure lies over the medal";
    }
    EXPECT_GE(figures, 5);
    profile->Pop();
    driver.Step(2);

    const auto list = MakeRef<SubForm>(TYPE_INFO_GUESTLIST);
    list->page_ = GuestListWindow::RECORDS;
    Open(list);
    ASSERT_EQ(list->page_, GuestListWindow::RECORDS);
    EXPECT_EQ(CommasInTheSquareOf(list), 1) << "the list's medals";
}

// So do the year's sales in the tables of stores and on a host's entry window, a machine's year in the list of
// machines and on its own window, and a game's price in the shop: "2597790G" read as one run of figures.
TEST_F(PeopleWindows, TheTablesOfSalesAndTheShopsPricesGiveEachCommaAColumn) {
    lab::StageGame(driver, {.guests = 0});
    store.OnEventFlg(EVENTFLG_MENU_RIVAL);
    for (const Ref<GameMachine>& machine : store.gameMachineList_) machine->RecordAddValue(12'345, app.GetMonth());
    for (const Ref<GameData>& game : app.gameData_) {
        if (game->IsSoldAtRank(store.nowRank_)) game->state_ = GameData::STATE_UNFINDED;
    }
    const Ref<GameMachine> played = FindRow(store.gameMachineList_, [](const GameMachine& machine) {
        const Ref<GameData> game = machine.Get_gameData();
        return game->IsPlayed() && game->playHow_ == GameData::PLAYHOW_GAMEPLAY;
    });
    const Ref<RivalData> host = RivalData::data_firstTournament;
    ASSERT_GE(host->Get_storeSaleYear(), 1000);
    struct Case {
        const char* what;
        int kind, page, commas;
    };
    for (const auto& [what, kind, page, commas] :
         {Case{"the year awards' table", TYPE_YEAR_AWARDS_RESULT, 0, 2},
          Case{"the store info's ranking", TYPE_INFO_TOWN, StoreInfoWindow::INFOTOWN_PAGE_04_YEARRANKING, 2},
          Case{"the list of machines", TYPE_INFO_GAMEMACHINE_NEW, 0, 2},
          Case{"a machine's own window", TYPE_TENANT_INFO_NEWVER, 0, 1},
          Case{"a host's entry window", TYPE_TM_P2_RIVAL, 0, 1}, Case{"the shop's games", TYPE_SHOPPING_GAME, 0, 2}}) {
        SCOPED_TRACE(what);
        const auto window = MakeRef<SubForm>(kind);
        window->page_ = page;
        window->gameMachine_ = played;
        window->gameData_ = played->Get_gameData();
        window->machineList_ = store.gameMachineList_;
        window->rivalData_ = host;
        window->tmData_ = host->Get_tournamentData();
        Open(window);
        EXPECT_GE(CommasInTheSquareOf(window), commas);
        window->Pop();
        driver.Step(2);
    }
}

// So do the item shop's prices: a part's in the list, the total of the quantity window, and the totals of a purchase
// and a sale in the thanks line at the list's foot, where "11000G" read as one run of figures.
TEST_F(PeopleWindows, TheItemShopsPricesGiveEachCommaAColumn) {
    const float unit = Unit();
    lab::StageGame(driver, {.guests = 0});
    const Vector<Ref<ItemData>> offer = ItemData::GetShopItemList();
    int dear = 0;
    while (dear < offer.Size() && offer[dear]->GetPrice() < 1000) ++dear;
    ASSERT_LT(dear, offer.Size()) << "the shop offers an item of 1,000 or more";
    const Ref<ItemData> item = offer[dear];
    const auto commasIn = [&](const Ref<SubForm>& window) { return CommasInTheSquareOf(window); };
    struct Case {
        const char* what;
        int kind, mode;
        bool thanks;
    };
    for (const auto& [what, kind, mode, thanks] :
         {Case{"the list's price", TYPE_SHOPPING_ITEMSELECT, ItemData::PRICEMODE_BUY, false},
          Case{"the quantity's total", TYPE_SHOPPING_ITEMSELECT2, ItemData::PRICEMODE_BUY, false},
          Case{"a purchase's thanks", TYPE_SHOPPING_ITEMSELECT, ItemData::PRICEMODE_BUY, true},
          Case{"a sale's thanks", TYPE_SHOPPING_ITEMSELECT, ItemData::PRICEMODE_SELL, true}}) {
        SCOPED_TRACE(what);
        item->haveNum_ = 1;
        const auto window = MakeRef<SubForm>(kind, mode);
        window->itemData_ = item;
        Open(window);
        if (kind == TYPE_SHOPPING_ITEMSELECT && !thanks) {
            window->select_ = window->scrollValue_ = dear;
        }
        // Four of the dearest item's price, which a sale pays a quarter of.
        if (thanks) shopHelpLine.SetHelpMsg("まいどあり!", item->id_, item->GetPrice(mode), 4);
        EXPECT_GE(commasIn(window), 1);
        window->Pop();
        driver.Step(2);
    }
    // Ten at the dearest part's price, whose total of six figures reached over the count before it: the count ends
    // clear of it.
    for (const int mode : {ItemData::PRICEMODE_BUY, ItemData::PRICEMODE_SELL}) {
        SCOPED_TRACE(mode);
        const auto window = Open(MakeRef<SubForm>(TYPE_SHOPPING_ITEMSELECT, mode));
        shopHelpLine.SetHelpMsg("まいどあり!", item->id_, 24'000, 10);
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        // The count's figures are the ordinary ones at the list's foot, the total's the red or gold ones after them;
        // the window's square fills the screen's height.
        const float foot = unit * 195;
        float countRight = 0, totalLeft = static_cast<float>(engine::screen::Width());
        for (const auto& mark : marks) {
            const std::string what = mark.what.ToUtf8();
            if (!what.starts_with("[number") || mark.box.top < foot) continue;
            const RectangleF ink = mark.ink.value_or(mark.box);
            if (what.starts_with("[number05")) {
                countRight = std::max(countRight, ink.right);
            } else {
                totalLeft = std::min(totalLeft, ink.left);
            }
        }
        EXPECT_GT(countRight, 0);
        EXPECT_GE(totalLeft - countRight, unit);
        window->Pop();
        driver.Step(2);
    }
}

// So do what the friendships and the crane prizes won have added to a guest's purse, under the list of the guest's
// friends and that of the prizes, and a score challenge's first prize: "10000G" read as one run of figures.
TEST_F(PeopleWindows, AGuestsBonusesAndAContestsFirstPrizeGiveEachCommaAColumn) {
    lab::StageGame(driver, {.guests = 0});
    const Ref<GuestData> guest = FindRow(app.guestData_, [](const GuestData& row) { return row.Is_charaType_guest(); });
    ASSERT_TRUE(guest);
    guest->playMoneyAdd_goodFriend_ = 1'200;
    for (const Ref<ItemData>& item : app.itemData_) {
        if (item->ufoItemType_ != ItemData::UFOITEMTYPE_NONE) guest->ufoGetItem_[item->id_] = true;
    }
    ASSERT_GE(guest->GetUfoGetParam()[1], 1000) << "every crane prize won adds four figures";
    store.highScoreRankingDataList_.Clear();
    HighScoreRankingData::Create_highScoreRankingData(0);
    HighScoreRankingData::Create_highScoreRankingData(1);
    const Vector<Ref<HighScoreRankingData>>& contests = store.highScoreRankingDataList_;
    const auto contest = std::ranges::find_if(contests, [](const Ref<HighScoreRankingData>& row) {
        bool dear = false;
        for (const ScriptLine& line : row->execsScript_)
            dear = dear || (line[1] == ITEMGETTYPE_MONEY && line[2] >= 1000);
        return dear;
    });
    ASSERT_NE(contest, contests.end()) << "a contest with a first prize of 1,000 or more";
    for (const auto& [what, kind] : {std::pair{"the friends' bonus", TYPE_CHARA_INFO_GOODFRIEND_LIST},
                                     std::pair{"the prizes' bonus", TYPE_CHARA_INFO_ITEMSELECT_UFO},
                                     std::pair{"the first prize", TYPE_HIGHSCORE_CHALLENGE_P2}}) {
        SCOPED_TRACE(what);
        const auto window = MakeRef<SubForm>(kind, (*contest)->Get_season());
        window->guestData_ = guest;
        window->highScoreRankingData_ = *contest;
        Open(window);
        EXPECT_GE(CommasInTheSquareOf(window), 1);
        window->Pop();
        driver.Step(2);
    }
}

// With every crane prize won, the count of kinds at the foot of the list of prizes ends clear of the purse's word
// before their bonus of four figures: "Earned 30 in total" ran into "Cash".
TEST_F(PeopleWindows, TheCountOfPrizesWonEndsClearOfThePursesWord) {
    using MediaDiagnostics::Mark;
    const float unit = Unit();
    lab::StageGame(driver, {.guests = 0});
    const Ref<GuestData> guest = FindRow(app.guestData_, [](const GuestData& row) { return row.Is_charaType_guest(); });
    ASSERT_TRUE(guest);
    for (const Ref<ItemData>& item : app.itemData_) {
        if (item->ufoItemType_ != ItemData::UFOITEMTYPE_NONE) guest->ufoGetItem_[item->id_] = true;
    }
    const auto window = MakeRef<SubForm>(TYPE_CHARA_INFO_ITEMSELECT_UFO);
    window->guestData_ = guest;
    Open(window);
    const std::vector<Mark> marks = SettledFrameMarks();
    const String word = LT("所持金");
    const auto label = std::ranges::find_if(
        marks, [&](const Mark& mark) { return mark.kind == Mark::Kind::Text && mark.what == word; });
    ASSERT_NE(label, marks.end());
    const RectangleF labelInk = label->ink.value_or(label->box);
    int before = 0;
    for (const Mark& mark : marks) {
        if (mark.kind != Mark::Kind::Text || &mark == &*label || std::abs(mark.box.top - label->box.top) > 3 * unit ||
            mark.box.left >= labelInk.left) {
            continue;
        }
        ++before;
        EXPECT_GE(labelInk.left - mark.ink.value_or(mark.box).right, unit) << mark.what.ToUtf8();
    }
    EXPECT_GE(before, 1);
}

TEST_F(PeopleWindows, ThePlayPointsBecomeTheHighScore) {
    store.paramI_[PARAMI_HIGHSCORECHALLENGE_NO1_NUM] = 1;
    const int expected = store.Get_storePopular() / 2 + 100;
    SelectUntilClosed(Open(MakeRef<SubForm>(TYPE_CLEARPOINT_NEW)));
    EXPECT_EQ(app.GetHighScore(), expected);
    EXPECT_TRUE(app.CheckAlreadyEvent(EVENT_HIGHSCORE_1));
}

// The result is all but as tall as the square that windows stand in, and a landscape screen is no taller: the window
// keeps a rim above its title and below its foot there, with its message box and every text inside it.
TEST_F(PeopleWindows, ThePlayPointsKeepARimAboveAndBelowOnALandscapeScreen) {
    ASSERT_GT(engine::screen::Width(), engine::screen::Height());
    Open(MakeRef<SubForm>(TYPE_CLEARPOINT_NEW));
    driver.Step(20);  // till the cursor shows at the message box's foot
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    const MediaDiagnostics::Mark* window = nullptr;
    for (const MediaDiagnostics::Mark& mark : marks) {
        const bool taller = !window || mark.box.bottom - mark.box.top > window->box.bottom - window->box.top;
        if (mark.kind == MediaDiagnostics::Mark::Kind::Frame && taller) window = &mark;
    }
    ASSERT_TRUE(window);
    const float height = static_cast<float>(engine::screen::Height());
    const float rim = 2 * height / SubForm::BOX_SIZE;  // two of the view's pixels
    EXPECT_GE(window->box.top, rim);
    EXPECT_LE(window->box.bottom, height - rim);
    // The soft keys in the screen's lower corners are painted with the window, beside it.
    for (const MediaDiagnostics::Mark& mark : marks) {
        if (mark.form != window->form || mark.box.right < window->box.left || mark.box.left > window->box.right)
            continue;
        EXPECT_GE(mark.box.top, window->box.top) << mark.what.ToUtf8();
        EXPECT_LE(mark.box.bottom, window->box.bottom) << mark.what.ToUtf8();
    }
}

TEST_F(PeopleWindows, AClerkProfileShownAsAStepOfAFlowClosesOnSelect) {
    const auto window = MakeRef<SubForm>(TYPE_CLERK_INFO2);
    window->guestData_ = GuestData::GetHeroData(0);
    window->isConfirm_ = true;
    Open(window);
    EXPECT_EQ(window->select_, 0) << "no field has the focus";
    ClickKey(kSelect);
    EXPECT_FALSE(IsOpen(window));
}

TEST_F(PeopleWindows, TheCelebrationLinesUpEveryKnownPersonUpToEighteenTheFarthestFirst) {
    std::vector<int> known;
    for (const Ref<GuestData>& person : app.guestData_) {
        if (known.size() < 20 && person->charaType_ != GuestData::CHARATYPE_PASSER) {
            person->state_ = GuestData::STATE_FINDED;
        }
        if (person->state_ == GuestData::STATE_FINDED) known.push_back(person->id_);
    }
    ASSERT_GE(known.size(), 20u);
    const Ref<SubForm> window = Open(MakeRef<SubForm>(TYPE_AS_RANKUP_TOWN_ANIME));
    const Vector<RankSceneWindow::CrowdRow>& crowd = window->GetBehaviour<RankCeremonyWindow>().GetCrowd();
    ASSERT_EQ(crowd.Size(), 18);
    std::set<int> ids;
    for (int i = 0; i < crowd.Size(); ++i) {
        if (i > 0) {
            EXPECT_LE(crowd[i - 1][TRUIDX_PY], crowd[i][TRUIDX_PY]);
        }
        EXPECT_TRUE(std::ranges::count(known, crowd[i][TRUIDX_DATA]));
        ids.insert(crowd[i][TRUIDX_DATA]);
    }
    EXPECT_EQ(ids.size(), 18u);
}

TEST_F(PeopleWindows, OnlyARecordHasItsPointsGrouped) {
    store.Add_storePopularCommon(5000);
    for (const bool record : {true, false}) {
        app.SetHighScore(record ? 0 : 1'000'000'000);
        SelectUntilClosed(Open(MakeRef<SubForm>(TYPE_CLEARPOINT_NEW)));
        const Ref<SubForm> talk = TopWindow();
        ASSERT_TRUE(talk);
        const String text = talk->GetBehaviour<TalkWindow>().GetPage().GetText();
        EXPECT_EQ(text.Contains(u','), record) << text;
        while (IsOpen(talk)) ClickKey(kSelect);
    }
}

class FriendsRemark : public test::EaselTest {
protected:
    // The leftmost column of the view that the balloon paints, over the easel's blue.
    static int LeftmostPainted() {
        const engine::Bitmap screen = lab::Driver::Screenshot();
        const engine::Color blue = screen.At(0, 0);
        for (int x = 0; x < screen.width; ++x) {
            for (int y = 100 * kZoom; y < 150 * kZoom; ++y) {
                if (screen.At(x, y) != blue) return x / kZoom;
            }
        }
        return screen.width;
    }
};

// A profile's good friends stand in a row, and the person at its left end says how it feels: however many friends
// there are, the balloon stays inside the page's box, which begins 17 in.
TEST_F(FriendsRemark, StaysInsideTheProfilesBoxOverTheLongestRowOfFriends) {
    constexpr int kBoxLeft = 17;
    struct Case {
        const char* remark;
        int mostFriends;
    };
    // A guest's remarks, then a clerk's, each with the most friends that it is said for.
    for (const auto& [remark, mostFriends] : {Case{"楽しい!", 25}, Case{"楽しい", 9}, Case{"・・・", 0},
                                              Case{"すごい!", 25}, Case{"ありがとう!", 9}, Case{"よろしく!", 4}}) {
        Show([&](Graphics& g) { FriendsPage::DrawRemark(g, remark, mostFriends); });
        EXPECT_GE(LeftmostPainted(), kBoxLeft) << LT(remark);
    }
}

// In Japanese a list's names stand at one size down the whole list, the one at which the longest fits its room.
class JapaneseLists : public test::GameTest {
protected:
    JapaneseLists() : GameTest({.language = "ja"}) {}
};

// 秋の夜長フェア, after its season's icon, stood a size under the rest.
TEST_F(JapaneseLists, TheServicesWriteEveryNameAtOneSizeInsideItsRoom) {
    constexpr float kZoom = 3;
    StartNewGame();
    for (const Ref<ActivityData>& service : App().activityData_) service->state_ = ActivityData::STATE_FINDED;
    Vector<Ref<ActivityData>> services;
    Set_activityList(services);
    std::map<std::string, float> rooms;  // from the name's left end up to the cost, or the extensions' count
    for (const Ref<ActivityData>& service : services) {
        const bool season = service->seasonInfo_[ActivityData::SEASONINFO_SEASON] != DATA_NONE;
        rooms[service->name_.ToUtf8()] = kZoom * (season ? 148 - 68 : 148 - 50);
    }
    ASSERT_TRUE(rooms.contains("秋の夜長フェア"));
    const Ref<SubForm> list = Open(MakeRef<SubForm>(TYPE_APLAN_TOP_NEWVER));
    const float left = kZoom * static_cast<float>(list->GetBoxLeft());
    std::map<std::string, std::pair<RectangleF, RectangleF>> names;  // the line and the ink
    for (int row = 0; row < services.Size(); ++row, Press({kDown})) {
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.kind == MediaDiagnostics::Mark::Kind::Text && rooms.contains(mark.what.ToUtf8())) {
                names[mark.what.ToUtf8()] = {mark.box, mark.ink.value_or(mark.box)};
            }
        }
    }
    ASSERT_EQ(names.size(), rooms.size());
    const float size = names.begin()->second.first.Height();
    for (const auto& [name, marks] : names) {
        EXPECT_EQ(marks.first.Height(), size) << name;
        const float x = marks.first.left - left;
        EXPECT_TRUE(std::abs(x - kZoom * 50) <= 1 || std::abs(x - kZoom * 68) <= 1) << name << " at " << x;
        EXPECT_LT(marks.second.right, marks.first.left + rooms[name]) << name;
    }
}

// In the guest list オオガネ社長, beside its friends' badge, ended two units short of the badge's star, a size under
// マルコシェフ, who stood beside a count of three with no badge. A longer name of our own making fills the room beside
// the badge at the list's size, and shows that the room stops as far short of the star as a heading of the next one.
TEST_F(JapaneseLists, TheGuestsNamesStandAtOneSizeClearOfTheirFriendsCounts) {
    Boot();
    const auto named = [&](const char* name) {
        return FindRow(App().guestData_, [&](const GuestData& guest) { return guest.name_ == String(name); });
    };
    const Ref<GuestData> badged = named("オオガネ社長");
    ASSERT_TRUE(badged);
    for (const char* badgedName : {"オオガネ社長", "オオガネ大社長ｻ"}) {
        SCOPED_TRACE(badgedName);
        StartNewGame();
        badged->name_ = String(badgedName);
        for (const Ref<GuestData>& guest : App().guestData_) {
            if (guest->Is_charaType_guest()) guest->state_ = GuestData::STATE_UNFINDED;
        }
        const std::map<std::string, int> friends = {{badgedName, 10}, {"マルコシェフ", 3}, {"ハルト", 0}};
        for (const auto& [name, count] : friends) {
            const Ref<GuestData> guest = named(name.c_str());
            ASSERT_TRUE(guest) << name;
            guest->state_ = GuestData::STATE_FINDED;
            for (int id = 0; id < guest->goodFriend_appearWin_.Length(); ++id)
                guest->goodFriend_appearWin_[id] = id < count;
        }
        const Ref<SubForm> list = Open(MakeRef<SubForm>(TYPE_INFO_GUESTLIST));
        ASSERT_EQ(list->page_, GuestListWindow::MONEY);
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const float unit = static_cast<float>(std::min(engine::screen::Width(), engine::screen::Height())) /
                           static_cast<float>(SubForm::BOX_SIZE);
        std::set<float> sizes;
        for (const auto& [name, count] : friends) {
            const auto text = std::ranges::find_if(marks, [&](const MediaDiagnostics::Mark& mark) {
                return mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what.ToUtf8() == name;
            });
            ASSERT_NE(text, marks.end()) << name;
            sizes.insert(text->box.Height());
            const RectangleF ink = text->ink.value_or(text->box);
            // The nearest ink that follows on the name's line: the badge's star, or the count where there is no badge.
            float next = 1e9F;
            for (const MediaDiagnostics::Mark& mark : marks) {
                const RectangleF other = mark.ink.value_or(mark.box);
                const float middle = (other.top + other.bottom) / 2;
                if (&mark != &*text && middle > ink.top && middle < ink.bottom && other.left > ink.left &&
                    other.Width() > 0)
                    next = std::min(next, other.left);
            }
            EXPECT_GE(next - ink.right, 4 * unit - 1) << name << " with " << count << " friends";
        }
        EXPECT_EQ(sizes.size(), 1U) << "every name at one size";
    }
}

// フワフワランド stood two sizes under グラン銀河 in the table of the year's sales.
TEST_F(JapaneseLists, TheYearsAwardsWriteEveryStoreAtOneSizeInsideItsRoom) {
    constexpr float kZoom = 3;
    StartNewGame();
    std::set<std::string> stores;
    for (const Ref<RivalData>& rival : App().rivalData_) {
        if (!rival->Is_userStoreData()) rival->state_ = RivalData::STATE_FINDED;
        stores.insert(rival->Get_name().ToUtf8());
    }
    const auto table = MakeRef<SubForm>(TYPE_YEAR_AWARDS_RESULT);
    table->rivalData_ = RivalData::data_myStore;
    Open(table);
    const float left = kZoom * static_cast<float>(table->GetBoxLeft() + 63);
    ExpectAColumnAtOneSize(stores, left, left + kZoom * 62, static_cast<int>(stores.size()));
}

// A long name beside a sum of millions in the year's sales ranking: フワフワランド's face stood a pixel before the "3"
// of its 3,964,540円, and the screen's scale closed the pixel. Every store's face, the player's of fourteen full-width
// letters among them, ends clear of its sum, and its name ends clear of it: the player's name, squeezed, drew its last
// letter on its face at 540x960. The year's awards list sums of eight figures, and the challenge's ranking scores of
// eight, beside names fitted to the room their figures leave; each table's face stood on its first figure.
TEST_F(JapaneseLists, TheSalesRankingSetsEveryFaceClearOfItsSum) {
    StartNewGame();
    UserData& store = UserData::GetInstance();
    store.OnEventFlg(EVENTFLG_MENU_RIVAL);
    App().save_->strs[SAVES_NAME] = "ゲームセンターひだまり横丁店";
    const auto setSales = [&](int ours, int top) {
        for (auto& month : store.records_) month[RECORD_ID_GAMEMACHINE][RECORD_INCOME] = 0;
        store.records_[0][RECORD_ID_GAMEMACHINE][RECORD_INCOME] = ours;
        for (const Ref<RivalData>& rival : App().rivalData_) {
            if (rival->Is_userStoreData()) continue;
            rival->state_ = RivalData::STATE_FINDED;
            rival->paramI_[RivalData::PARAMI_STORESALE_YEAR] = top -= 11'110;
        }
    };
    store.highScoreRankingDataList_.Clear();
    HighScoreRankingData::Create_highScoreRankingData(0);
    const Ref<HighScoreRankingData> challenge = store.highScoreRankingDataList_[0];
    challenge->Set_challenge_highScoreRankingData();
    challenge->Get_gameData()->paramI_[GameData::PARAMI_HIGHSCORE] = 13'853'430;
    ASSERT_FALSE(challenge->rivalDataList_.IsEmpty());
    for (HighScoreRankingData::Entrant& entrant : challenge->rivalDataList_) {
        entrant[HighScoreRankingData::RIVALDATAIDX_SCORE] = 12'345'678;
    }
    const auto townPage = [](int page) {
        return [page] {
            const auto info = MakeRef<SubForm>(TYPE_INFO_TOWN);
            info->page_ = page;
            return info;
        };
    };
    const auto awards = [] {
        const auto table = MakeRef<SubForm>(TYPE_YEAR_AWARDS_RESULT);
        table->rivalData_ = RivalData::data_myStore;
        return table;
    };
    struct Case {
        const char* table;
        int ourSales, topSales;
        std::function<Ref<SubForm>()> make;
        int rows;
    };
    const Case cases[] = {
        {"the sales ranking", 9'876'540, 3'964'540, townPage(StoreInfoWindow::INFOTOWN_PAGE_04_YEARRANKING), 11},
        {"the challenge's ranking", 0, 0, townPage(StoreInfoWindow::INFOTOWN_PAGE_05_HIGHSCORECHALLENGE),
         challenge->rivalDataList_.Size() + 1},
        {"the year's awards", 13'987'650, 13'853'430, awards, 11},
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}, std::pair{540, 960}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        driver.Resize(width, height);
        driver.Step(2);
        for (const Case& test : cases) {
            SCOPED_TRACE(test.table);
            setSales(test.ourSales, test.topSales);
            const Ref<SubForm> window = test.make();
            Open(window);
            int faces = 0, shown = 0;
            for (const int first : {0, 5, 6}) {
                window->scrollValue_ = first;
                shown += std::clamp(test.rows - first, 0, 5);
                const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
                const auto onRow = [](const RectangleF& ink, const RectangleF& face) {
                    const float middle = (ink.top + ink.bottom) / 2;
                    return middle > face.top && middle < face.bottom;
                };
                for (const MediaDiagnostics::Mark& face : marks) {
                    if (!face.what.ToUtf8().starts_with("[icon_nico")) continue;
                    ++faces;
                    const float unit = face.box.Width() / 16;
                    float sumLeft = 1e9F, nameRight = -1e9F;
                    for (const MediaDiagnostics::Mark& mark : marks) {
                        const RectangleF ink = mark.ink.value_or(mark.box);
                        if (!onRow(ink, face.box)) continue;
                        if (mark.what.ToUtf8().starts_with("[number") && ink.left > face.box.left)
                            sumLeft = std::min(sumLeft, ink.left);
                        if (mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.box.left < face.box.left)
                            nameRight = std::max(nameRight, ink.right);
                    }
                    ASSERT_LT(sumLeft, 1e9F) << "no sum beside the face at " << face.box.top;
                    ASSERT_GT(nameRight, -1e9F) << "no name before the face at " << face.box.top;
                    EXPECT_GE(sumLeft - face.box.right, 2 * unit) << "the face at " << face.box.top;
                    EXPECT_GE(face.box.left - nameRight, unit) << "the name before the face at " << face.box.top;
                }
            }
            EXPECT_EQ(faces, shown);
            window->Pop();
            driver.Step(2);
        }
    }
}

}  // namespace
}  // namespace brix::game
