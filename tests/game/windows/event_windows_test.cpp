// Game events, services, contests and the yearly awards, played in a staged game.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/keys.h"
#include "engine/screen.h"
#include "framework/graphics/canvas.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_base.h"
#include "framework/media/sound_player.h"
#include "framework/media/text_layout.h"
#include "game/app/app_data.h"
#include "game/app/draw/effect_ids.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/form_manager.h"
#include "game/app/reward_kind.h"
#include "game/app/save_index.h"
#include "game/app/translate.h"
#include "game/app/window_request.h"
#include "game/data/activity_data.h"
#include "game/data/game_data.h"
#include "game/data/generation_data.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/item_data.h"
#include "game/data/rival_data.h"
#include "game/pictures/portraits.h"
#include "game/screens/game_form.h"
#include "game/screens/game_view.h"
#include "game/screens/menu_windows.h"
#include "game/sim/game_machine.h"
#include "game/state/time_bar.h"
#include "game/state/user_data.h"
#include "game/tournament/tournament_booking.h"
#include "game/windows/events/game_event.h"
#include "game/windows/events/game_event_plan_window.h"
#include "game/windows/events/game_event_window.h"
#include "game/windows/events/year_awards_windows.h"
#include "game/windows/sub_form.h"
#include "game/windows/tournament/entry_windows.h"
#include "game/windows/window_effects.h"
#include "ids/events.h"
#include "ids/plazmora.h"
#include "ids/sound.h"
#include "lab/play/controls.h"
#include "lab/play/looks.h"
#include "lab/play/staged_game.h"
#include "support/game_test.h"
#include "support/overlap.h"

namespace brix::game {
namespace {

using Contest = HighScoreRankingData;

class EventWindows : public test::GameTest {
protected:
    void SetUp() override {
        StartNewGame();
        lab::StageGame(driver, {.guests = 0});
    }
    void TearDown() override { EXPECT_EQ(driver.ErrorCount(), 0); }

    // Every guest signs up for the contest, each new to the store: the watchers stay new and fill the list of
    // friendships far past its view.
    void EverybodySignsUpNew() {
        Store().activityCapList_.Clear();
        const Vector<Ref<GuestData>> guests = GetRegisteredPeople(GuestData::CHARATYPE_GUEST);
        for (const Ref<GuestData>& guest : guests) guest->new_ = true;
        SignUp(guests, guests.Size());
    }

    static int& Hearts() { return Store().researchPoint_[RESEARCHPOINT_HEART]; }

    Ref<SubForm> OpenKind(int kind, int value1 = 0) { return Open(MakeRef<SubForm>(kind, value1)); }
    void Confirm() { ClickKey(Canvas::KEY_SELECT); }
    void ConfirmUntil(int kind) {
        for (int taps = 0; TopKind() != kind; ++taps) {
            if (taps == 200) lab::GiveUp("a window of kind " + std::to_string(kind));
            Confirm();
            if (TopKind() != kind) lab::Skim(driver, 15);
        }
    }

    void ReadTalks() {
        lab::Skim(driver, 15);
        for (int i = 0; i < 50 && TopKind() == TYPE_TALK; ++i) Confirm();
    }

    // Where a row of the event's bonus list lies, found on a rehearsal of the event's end with two guests, which is
    // then put away: the spot at which a player's clicks read the closing talks on.
    engine::Vec2 SpotOfTheBonusListsRow(int row) {
        Store().activityCapList_.Clear();
        SignUp(GetRegisteredPeople(GuestData::CHARATYPE_GUEST), 2);
        OpenKind(TYPE_GAMEROOM2_FINISH);
        ConfirmUntil(TYPE_GAMEROOM2_FINISH_BONUS);
        driver.Step(2);
        const std::optional<engine::Vec2> spot = driver.FindArea(ID_LIST, VALUE_SELECT | row);
        if (!spot) lab::GiveUp("row " + std::to_string(row) + " of the bonus list");
        lab::DiscardWindows(driver);
        driver.Step(2);
        return *spot;
    }

    // The given count of frames of 200 ms each.
    void Wait(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            engine::Clock::Advance(200);
            driver.Step();
        }
    }
    // One click at the spot, then the given count of frames.
    void ClickAndWait(engine::Vec2 at, int frames) {
        driver.Click(at);
        Wait(frames);
    }

    static void SignUp(const Vector<Ref<GuestData>>& guests, int count) {
        for (int i = 0; i < count; ++i) Store().timeBar_.gameEventJoinDataList_.Add(guests[i]->id_);
    }
    static Ref<Contest> AnnounceContest(const Ref<GameData>& game) {
        Store().highScoreRankingDataList_.Clear();
        Contest::Create_highScoreRankingData(0);
        Ref<Contest> contest = Store().highScoreRankingDataList_[0];
        contest->paramI_[Contest::PARAMI_GAMEDATAID] = game->id_;
        return contest;
    }
};

// The plan's game name, at its full width, reaches over the machine's picture: the longest Japanese names end on it.
// There the name is edged so that its last strokes do not read as part of the picture's outline; the genre's picture
// inside the name stays one picture, unsmeared by the edge.
class EventPlanInJapanese : public test::GameTest {
protected:
    EventPlanInJapanese() : GameTest({.language = "ja"}) {}
    void SetUp() override {
        StartNewGame();
        lab::StageGame(driver, {.guests = 0});
    }
};

TEST_F(EventPlanInJapanese, TheGamesNameIsEdgedWhereItReachesOverTheMachine) {
    const auto bricks = std::ranges::find_if(App().gameData_, [](const Ref<GameData>& game) {
        return game->Get_gameEventName().ToUtf8().find("レンガくずし大会") != std::string::npos;
    });
    ASSERT_NE(bricks, App().gameData_.end());
    Store().grData_[GRDATA_GAMEDATAID] = (*bricks)->id_;
    Open(MakeRef<SubForm>(TYPE_GAMEROOM2_TOP));
    lab::Skim(driver, 5);
    std::map<std::string, int> drawn;
    for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) ++drawn[mark.what.ToUtf8()];
    EXPECT_GT(drawn["レンガくずし大会"], 1) << "the letters on the picture are drawn with copies about them";
    EXPECT_EQ(drawn["第1回"], 1);
    int genrePictures = 0;
    for (const auto& [what, count] : drawn) {
        if (what.find("icon_genre") != std::string::npos) genrePictures += count;
    }
    EXPECT_EQ(genrePictures, 1);
}

TEST_F(EventWindows, APlanIsHeldOnlyWhenTheHeartsCoverItAndOnlyOneAtATime) {
    Store().activityCapList_.Clear();
    const Ref<SubForm> plan = OpenKind(TYPE_GAMEROOM2_TOP);
    ASSERT_FALSE(Store().activityCapList_.IsEmpty());
    int cost = Store().GetGameRoomGameData()->Get_gameRoomCost();
    for (const Ref<GuestData>& host : Store().activityCapList_) cost += host->Get_gameRoomCost();
    ClickKey(Canvas::KEY_UP);
    ClickKey(Canvas::KEY_LEFT);

    Hearts() = cost - 1;
    Confirm();
    EXPECT_FALSE(plan->dialog_);
    ConfirmUntil(TYPE_GAMEROOM2_TOP);
    EXPECT_EQ(Hearts(), cost - 1);

    // Enter alone spends nothing: the question starts on No, and No keeps the plan open with the hearts.
    Hearts() = cost;
    ConfirmUntil(TYPE_DIALOG);
    EXPECT_EQ(TopWindow()->select_, DIALOG_NO);
    ConfirmUntil(TYPE_GAMEROOM2_TOP);
    EXPECT_EQ(Hearts(), cost);
    EXPECT_FALSE(Store().timeBar_.Is_pripareGameEvent());

    ConfirmUntil(TYPE_DIALOG);
    ClickKey(Canvas::KEY_LEFT);
    ConfirmUntil(TYPE_TALK);
    EXPECT_EQ(Hearts(), 0);
    EXPECT_TRUE(Store().timeBar_.Is_pripareGameEvent());

    lab::DiscardWindows(driver);
    const auto second = MakeRef<SubForm>(TYPE_GAMEROOM2_TOP);
    GameForm::GetInstance().Push(second);
    lab::Skim(driver, 5);
    EXPECT_EQ(second->GetProcessMode(), MODE_FINISH);
}

// The plan opens on the game's row. A game chosen there moves the hand on to the hosts, so that Enter pressed on goes
// on through the plan rather than open the game chooser again and again; Back from the chooser leaves the hand be.
TEST_F(EventWindows, AGameChosenForThePlanMovesItsHandOnToTheHosts) {
    const Ref<SubForm> plan = OpenKind(TYPE_GAMEROOM2_TOP);
    EXPECT_EQ(plan->select_, GameEventPlanWindow::GAME);
    for (const bool chooses : {false, true}) {
        SCOPED_TRACE(chooses ? "a game chosen" : "Back");
        ConfirmUntil(TYPE_GAMEROOM2_SELE_GAME);
        ClickKey(chooses ? Canvas::KEY_SELECT : Canvas::KEY_SOFT2);
        for (int i = 0; i < 50 && TopWindow() != plan; ++i) ReadTalks();
        ASSERT_EQ(TopWindow(), plan);
        EXPECT_EQ(plan->select_, chooses ? GameEventPlanWindow::HOSTS : GameEventPlanWindow::GAME);
    }
    ASSERT_NE(Store().grData_[GRDATA_GAMEDATAID], DATA_NONE);
    Confirm();
    EXPECT_EQ(TopKind(), TYPE_GAMEROOM2_SELE_GUEST);
}

// A host new to game events wears the new mark over their figure inside the host row, clear of the row's top border,
// rather than across it.
TEST_F(EventWindows, ANewHostsMarkStandsInsideTheHostRow) {
    using MediaDiagnostics::Mark;
    const Vector<Ref<GuestData>> clerks = GetRegisteredPeople(GuestData::CHARATYPE_CLERK);
    ASSERT_GE(clerks.Size(), 2);
    for (const Ref<GuestData>& clerk : clerks) clerk->isJoinGameRoom_ = false;
    Store().activityCapList_ = {clerks[0], clerks[1]};
    OpenKind(TYPE_GAMEROOM2_TOP);
    const std::vector<Mark> marks = SettledFrameMarks();
    std::vector<RectangleF> rows;
    for (const Mark& mark : marks) {
        if (mark.what.ToUtf8().starts_with("[plan_row")) rows.push_back(mark.box);
    }
    ASSERT_EQ(rows.size(), 2U);
    std::ranges::sort(rows, {}, &RectangleF::top);
    const RectangleF& hostRow = rows[1];
    const float unit = (hostRow.right - hostRow.left) / 191;
    int newMarks = 0;
    for (const Mark& mark : marks) {
        if (!mark.what.ToUtf8().starts_with("[wnd_new")) continue;
        ++newMarks;
        const RectangleF ink = mark.ink.value_or(mark.box);
        EXPECT_GE(ink.top, hostRow.top + unit) << "across the row's top border";
        EXPECT_LE(ink.bottom, hostRow.bottom - unit);
    }
    EXPECT_EQ(newMarks, 2);
}

TEST_F(EventWindows, TheStageTakesTheFirstJoinersOnceAndTheLeadHost) {
    const Vector<Ref<GuestData>> guests = GetRegisteredPeople(GuestData::CHARATYPE_GUEST);
    const Vector<Ref<GuestData>> clerks = GetRegisteredPeople(GuestData::CHARATYPE_CLERK);
    Store().activityCapList_ = {clerks[0], clerks[1]};
    SignUp(guests, 1);
    SignUp(guests, 4);

    GameEventRecord event;
    Proc_gameEvent_listUpChara(event);
    EXPECT_TRUE(event.participants.List() == (std::vector{guests[0], guests[1], guests[2], clerks[0]}));
    EXPECT_TRUE(event.spectators.List() == (std::vector{guests[0], guests[3], clerks[1]}));
}

// A guest who signed up three times stands on the stage once and twice in the crowd: the friendship list names them
// once and counts them three times.
TEST_F(EventWindows, TheFriendshipListNamesEachPersonOnceAndCountsThemAsOftenAsTheyCame) {
    const Vector<Ref<GuestData>> guests = GetRegisteredPeople(GuestData::CHARATYPE_GUEST);
    const Vector<Ref<GuestData>> clerks = GetRegisteredPeople(GuestData::CHARATYPE_CLERK);
    Store().activityCapList_ = {clerks[0], clerks[1]};
    for (const int i : {0, 1, 0, 2, 0}) Store().timeBar_.gameEventJoinDataList_.Add(guests[i]->id_);
    const auto event = MakeRef<GameEventRecord>();
    Proc_gameEvent_listUpChara(*event);
    const auto list = MakeRef<SubForm>(TYPE_GAMEROOM2_FINISH_FRIEND);
    list->gameEvent_ = event;
    Open(list);

    EXPECT_TRUE(event->participants.List() == (std::vector{guests[0], guests[1], guests[2], clerks[0], clerks[1]}));
    EXPECT_EQ(event->occurrences.Size(), 7);
    const auto timesCounted = [](const Ref<GuestData>& person) {
        return person->workI_[GuestData::WORKI_GAMEROOMFRIEND_JOINNUM];
    };
    EXPECT_EQ(timesCounted(guests[0]), 3);
    EXPECT_EQ(timesCounted(guests[1]), 1);
    EXPECT_EQ(timesCounted(clerks[1]), 1);
}

TEST_F(EventWindows, AnEventWithoutAnyClerkStillRunsAndRewardsItsMachineAndGuests) {
    for (const Ref<GuestData>& clerk : GetRegisteredPeople(GuestData::CHARATYPE_CLERK))
        clerk->state_ = GuestData::STATE_UNFINDED;
    Store().activityCapList_.Clear();
    const Vector<Ref<GuestData>> guests = GetRegisteredPeople(GuestData::CHARATYPE_GUEST);
    SignUp(guests, 2);
    const Ref<GameData> game = Store().GetGameRoomGameData();
    const int exp = game->Get_exp();

    const Ref<SubForm> stage = OpenKind(TYPE_GAMEROOM2_FINISH);
    ConfirmUntil(TYPE_GAMEROOM2_FINISH_BONUS);
    EXPECT_EQ(game->Get_exp(), exp + 10);
    EXPECT_EQ(game->paramI_[GameData::PARAMI_GAMEEVENTNUM], 1);

    const Ref<GameEventRecord> event = stage->gameEvent_;
    event->bonuses[1] = {.type = GAMEROOM_BONUSTYPE_HEART, .num = 7, .exp = 30};
    event->bonuses[0] = {.type = GAMEROOM_BONUSTYPE_HEART, .num = 2};
    const int guestExp = guests[1]->exp_[GuestData::EXP_VALUE_NOW];
    Hearts() = 0;
    AnnounceContest(game)->Set_challenge_highScoreRankingData();
    guests[0]->tempPoint_ = 99'000;
    ConfirmUntil(TYPE_GAMEROOM2_FINISH_NEXT);
    EXPECT_EQ(Hearts(), 9);
    EXPECT_EQ(guests[1]->exp_[GuestData::EXP_VALUE_NOW], guestExp + 30);
    EXPECT_GE(game->Get_highScore(), 99'000);
    // The farewell's question starts on "reconsider"; "hold" only opens the plan: nothing is spent yet.
    ASSERT_EQ(TopKind(), TYPE_GAMEROOM2_FINISH_NEXT);
    ClickKey(kLeft);
    ConfirmUntil(TYPE_GAMEROOM2_TOP);
    EXPECT_EQ(Hearts(), 9);
    EXPECT_FALSE(TopWindow()->dialog_);
}

// The experience that rises over each person on the stage reads as that person's own: on a full stage, where the
// places stand closer than it is wide, no two shown at once stand less than a digit apart; on a small one, all of it
// still rises at once. Each person's rises once, at the show's pace and with the show hurried by a held select.
TEST_F(EventWindows, TheExperienceOverTheStageStandsApart) {
    const Vector<Ref<GuestData>> guests = GetRegisteredPeople(GuestData::CHARATYPE_GUEST);
    const int digit = GetDigitWidth(RESCOM_SEB_NUMBER_BADGE);
    struct Case {
        int joiners;  // how many sign up
        int onStage;  // how many of them the stage then holds
        bool hurried;
    };
    for (const auto& [joiners, onStage, hurried] : {Case{3, 3, false}, Case{20, 6, false}, Case{20, 6, true}}) {
        Store().activityCapList_.Clear();
        Store().timeBar_.gameEventJoinDataList_.Clear();
        for (int i = 0; i < joiners; ++i) Store().timeBar_.gameEventJoinDataList_.Add(guests[i % guests.Size()]->id_);
        const Ref<SubForm> stage = OpenKind(TYPE_GAMEROOM2_FINISH);
        GameEventRecord& event = *stage->gameEvent_;
        ASSERT_EQ(event.participants.Size(), onStage);
        for (GameEventBonus& bonus : event.bonuses) bonus = {.type = GAMEROOM_BONUSTYPE_HEART, .num = 2, .exp = 63};
        lab::Skim(driver, 45);
        Confirm();
        ASSERT_EQ(stage->page_, GameEventWindow::PAGE_GAMEROOM_P01_METER);
        if (hurried) Canvas::GetInstance().KeyDown(Canvas::KEY_SELECT);
        std::set<int> risen;
        std::size_t mostAtOnce = 0;
        for (int frame = 0; frame < 200 && TopKind() == TYPE_GAMEROOM2_FINISH; ++frame) {
            lab::Skim(driver);
            std::vector<std::pair<int, int>> shown;  // middle and width
            for (const WindowEffect& effect : stage->effect_.GetEffects()) {
                if (effect.id != EFID_GETVALUE_EXP || effect.count < 0) continue;
                if (effect.count == 0) risen.insert(effect.position.X);
                shown.emplace_back(effect.position.X, GetExperienceWidth(effect.value));
            }
            mostAtOnce = std::max(mostAtOnce, shown.size());
            for (std::size_t a = 0; a < shown.size(); ++a) {
                for (std::size_t b = a + 1; b < shown.size(); ++b) {
                    const int apart =
                        std::abs(shown[a].first - shown[b].first) - (shown[a].second + shown[b].second) / 2;
                    EXPECT_GE(apart, digit)
                        << onStage << " on the stage, at " << shown[a].first << " and " << shown[b].first;
                }
            }
        }
        if (hurried) Canvas::GetInstance().KeyUp(Canvas::KEY_SELECT);
        EXPECT_EQ(std::ssize(risen), onStage);
        if (onStage == 3) {
            EXPECT_EQ(mostAtOnce, 3u);
        }
        lab::DiscardWindows(driver);
    }
}

// The event's closing words type themselves. A click or Enter while they type shows them whole and leaves the event
// running; the next ends it. A click is taken at its release, as in a talk: one pressed while the words still typed
// and let go once they had ended by themselves ends the event.
TEST_F(EventWindows, APressOnTheClosingWordsWhileTheyTypeShowsThemWhole) {
    constexpr engine::Vec2 kOnTheStage{640, 300};
    const struct {
        const char* name;
        bool byKey;
        bool heldUntilTyped;  // the button stays down until the words have ended by themselves
        bool wholeAndUp;
    } cases[] = {{"a click", false, false, true}, {"Enter", true, false, true}, {"a held click", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store().activityCapList_.Clear();
        Store().timeBar_.gameEventJoinDataList_.Clear();
        SignUp(GetRegisteredPeople(GuestData::CHARATYPE_GUEST), 2);
        const Ref<SubForm> stage = OpenKind(TYPE_GAMEROOM2_FINISH);
        for (int taps = 0; taps < 100 && stage->page_ != GameEventWindow::PAGE_GAMEROOM_P03_TEXT; ++taps) {
            Confirm();
            for (int frame = 0; frame < 15 && stage->page_ != GameEventWindow::PAGE_GAMEROOM_P03_TEXT; ++frame)
                driver.Step();
        }
        ASSERT_EQ(stage->page_, GameEventWindow::PAGE_GAMEROOM_P03_TEXT);
        const TextLayout& words = stage->GetBehaviour<GameEventWindow>().GetClosingWords();
        driver.Step(5);
        ASSERT_FALSE(words.IsEnd());
        if (c.byKey) {
            driver.Press(engine::key::RETURN);
        } else {
            driver.Send(engine::MouseMoveInput{kOnTheStage});
            driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
            driver.Step();
            for (int frame = 0; frame < 200 && c.heldUntilTyped && !words.IsEnd(); ++frame) driver.Step();
            ASSERT_EQ(words.IsEnd(), c.heldUntilTyped);
            ASSERT_TRUE(IsOpen(stage)) << "ended at the press";
            driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        }
        driver.Step(2);
        EXPECT_EQ(IsOpen(stage), c.wholeAndUp);
        if (c.wholeAndUp) {
            EXPECT_TRUE(words.IsEnd());
            driver.Step(10);
            driver.Click(kOnTheStage);
            EXPECT_FALSE(IsOpen(stage)) << "a click on the whole words";
        }
        EXPECT_EQ(TopKind(), TYPE_GAMEROOM2_FINISH_BONUS);
        lab::DiscardWindows(driver);
        driver.Step(3);
    }
}

TEST_F(EventWindows, TheShowAndTheListsAfterItShowNoBackAndMoveOnByTheKeysThatGoBack) {
    Store().activityCapList_.Clear();
    SignUp(GetRegisteredPeople(GuestData::CHARATYPE_GUEST), 2);
    AnnounceContest(Store().GetGameRoomGameData())->Set_challenge_highScoreRankingData();
    OpenKind(TYPE_GAMEROOM2_FINISH);
    for (int presses = 0; presses < 60 && TopKind() != TYPE_GAMEROOM2_FINISH_BONUS; ++presses) {
        driver.Press(engine::key::ESCAPE);
        lab::Skim(driver, 15);
    }
    ASSERT_EQ(TopKind(), TYPE_GAMEROOM2_FINISH_BONUS);
    EXPECT_TRUE(Canvas::GetInstance().GetSoftLabelR().IsEmpty());
    for (const auto& [key, next] : {std::pair{engine::key::ESCAPE, TYPE_GAMEROOM2_FINISH_FRIEND},
                                    {engine::key::BACKSPACE, TYPE_GAMEROOM2_FINISH_HIGHSCORECHALLENGE}}) {
        driver.Press(key);
        ReadTalks();
        EXPECT_EQ(TopKind(), next);
    }
    // The right soft key's corner is blank, so its key does nothing here; Escape moves on.
    ClickKey(kBack);
    ReadTalks();
    EXPECT_EQ(TopKind(), TYPE_GAMEROOM2_FINISH_HIGHSCORECHALLENGE);
    driver.Press(engine::key::ESCAPE);
    ReadTalks();
    EXPECT_EQ(TopKind(), TYPE_GAMEROOM2_FINISH_NEXT);
}

// The lists after the show leave their corners blank: each blinks the show's mark at its foot, clear of the footer's
// faces, figures and words, and of the arrow that points at new people scrolled out of view below, and a click on the
// mark goes on as Enter does, from the bonuses to the friendships, the scores and the farewell.
TEST_F(EventWindows, TheListsAfterTheShowGoOnAtAClickOnTheMarkAtTheirFoot) {
    using MediaDiagnostics::Mark;
    EverybodySignsUpNew();
    AnnounceContest(Store().GetGameRoomGameData())->Set_challenge_highScoreRankingData();
    OpenKind(TYPE_GAMEROOM2_FINISH);
    ConfirmUntil(TYPE_GAMEROOM2_FINISH_BONUS);
    const String arrowName = App().resCom_->GetImage(RESCOM_IMG_ARROW01)->ToString();
    const String newsBelowName = App().resPlazMora_->GetImage(RESPLAZMORA_IMG_WND_NEW_ARROW)->ToString();
    for (const auto& [kind, next] : {std::pair{TYPE_GAMEROOM2_FINISH_BONUS, TYPE_GAMEROOM2_FINISH_FRIEND},
                                     {TYPE_GAMEROOM2_FINISH_FRIEND, TYPE_GAMEROOM2_FINISH_HIGHSCORECHALLENGE},
                                     {TYPE_GAMEROOM2_FINISH_HIGHSCORECHALLENGE, TYPE_GAMEROOM2_FINISH_NEXT}}) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(TopKind(), kind);
        std::vector<Mark> marks;
        const std::optional<Mark> arrow = WaitForMark(arrowName, 30, marks);
        ASSERT_TRUE(arrow);
        if (kind == TYPE_GAMEROOM2_FINISH_FRIEND) {
            EXPECT_TRUE(std::ranges::any_of(marks, [&](const Mark& mark) { return mark.what == newsBelowName; }));
        }
        const RectangleF ink = arrow->ink.value_or(arrow->box);
        for (const Mark& other : marks) {
            // The window's own paper and frame lie under everything in it.
            const RectangleF& box = other.box;
            if (other.what == arrowName || other.kind == Mark::Kind::Frame || box.right - box.left > 150) continue;
            EXPECT_FALSE(test::Overlaps(ink, other.ink.value_or(box))) << other.what.ToUtf8();
        }
        const Ref<SubForm> list = TopWindow();
        driver.Click({(ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2});
        driver.Step(3);
        EXPECT_FALSE(IsOpen(list));
        ReadTalks();
        EXPECT_EQ(TopKind(), next);
    }
}

// The friendship list shows two arrows down at once: the steady one by the scroll bar points at new people below, and
// the blinking one at the foot goes on. The first is drawn in the red of the NEW badges that it stands for, the second
// in the orange of the mark that goes on from every talk, so that a reader tells them apart.
TEST_F(EventWindows, TheFriendshipListsArrowToNewPeopleIsNotInTheColourOfTheMarkThatGoesOn) {
    using MediaDiagnostics::Mark;
    EverybodySignsUpNew();
    OpenKind(TYPE_GAMEROOM2_FINISH);
    ConfirmUntil(TYPE_GAMEROOM2_FINISH_FRIEND);
    const String goOnName = App().resCom_->GetImage(RESCOM_IMG_ARROW01)->ToString();
    const String newsBelowName = App().resPlazMora_->GetImage(RESPLAZMORA_IMG_WND_NEW_ARROW)->ToString();
    std::vector<Mark> marks;
    const std::optional<Mark> goOn = WaitForMark(goOnName, 30, marks);
    ASSERT_TRUE(goOn);
    const auto newsBelow = std::ranges::find_if(marks, [&](const Mark& mark) { return mark.what == newsBelowName; });
    ASSERT_NE(newsBelow, marks.end());
    const engine::Bitmap screen = driver.Screenshot();
    const auto colours = [&](const RectangleF& box) {
        std::set<std::uint32_t> found;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y) {
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
                const engine::Color c = screen.At(x, y);
                found.insert(c.r << 16 | c.g << 8 | c.b);
            }
        }
        return found;
    };
    // The arrow to new people is one colour, filling the middle of its box.
    const RectangleF news = newsBelow->ink.value_or(newsBelow->box);
    const engine::Color fill =
        screen.At(static_cast<int>((news.left + news.right) / 2), static_cast<int>(news.top) + 1);
    const std::set<std::uint32_t> goOnColours = colours(goOn->ink.value_or(goOn->box));
    EXPECT_FALSE(goOnColours.contains(fill.r << 16 | fill.g << 8 | fill.b))
        << "the arrow to new people is filled with " << int{fill.r} << "," << int{fill.g} << "," << int{fill.b}
        << ", a colour of the mark that goes on";
}

// The lists after the show have a second page, where each guest stands: Right and the title's arrows turn to it, and
// a confirm goes on from there as from the first.
TEST_F(EventWindows, TheListsAfterTheShowTurnToTheirSecondPageAndGoOnFromIt) {
    Store().activityCapList_.Clear();
    SignUp(GetRegisteredPeople(GuestData::CHARATYPE_GUEST), 2);
    OpenKind(TYPE_GAMEROOM2_FINISH);
    ConfirmUntil(TYPE_GAMEROOM2_FINISH_BONUS);
    const Ref<SubForm> bonuses = TopWindow();
    ClickKey(Canvas::KEY_RIGHT);
    EXPECT_EQ(std::pair(TopKind(), bonuses->page_), std::pair(int{TYPE_GAMEROOM2_FINISH_BONUS}, 1));
    driver.Step(2);
    ASSERT_TRUE(driver.ClickArea(ID_DLGPAGE, KEYID_LEFT));
    driver.Step(2);
    EXPECT_EQ(std::pair(TopKind(), bonuses->page_), std::pair(int{TYPE_GAMEROOM2_FINISH_BONUS}, 0));
    ASSERT_TRUE(driver.ClickArea(ID_DLGPAGE, KEYID_RIGHT));
    driver.Step(2);
    EXPECT_EQ(bonuses->page_, 1);
    Confirm();
    ReadTalks();
    EXPECT_EQ(TopKind(), TYPE_GAMEROOM2_FINISH_FRIEND);
}

// A click that closes a talk is followed by the next at the same spot, and the friendship list that the talk after the
// gifts leaves takes no click there for a reader's pace from the close: its chosen row goes on at one click. Turning to
// the second page is the player's own look at the list, and the rows there take a click at once: one chooses a row, the
// next goes on from it.
TEST_F(EventWindows, TheFriendshipListsSecondPageTakesARowClickAtTheTalksSpot) {
    const engine::Vec2 secondRow = SpotOfTheBonusListsRow(1);
    // A click every 1.2 s, all at the second row's spot.
    const auto clickThere = [&] { ClickAndWait(secondRow, 6); };
    OpenKind(TYPE_GAMEROOM2_FINISH);
    bool talked = false;
    for (int clicks = 0; clicks < 100 && TopKind() != TYPE_GAMEROOM2_FINISH_FRIEND; ++clicks) {
        talked = talked || (TopKind() == TYPE_TALK && FindWindow(TYPE_GAMEROOM2_FINISH_FRIEND));
        clickThere();
    }
    ASSERT_EQ(TopKind(), TYPE_GAMEROOM2_FINISH_FRIEND);
    ASSERT_TRUE(talked);
    const Ref<SubForm> friends = TopWindow();
    clickThere();
    EXPECT_EQ(TopWindow(), friends);
    EXPECT_EQ(friends->select_, 0);
    ASSERT_TRUE(driver.ClickArea(ID_DLGPAGE, KEYID_RIGHT));
    driver.Step(2);
    ASSERT_EQ(friends->page_, 1);
    clickThere();
    EXPECT_EQ(TopWindow(), friends);
    EXPECT_EQ(friends->select_, 1);
    clickThere();
    EXPECT_FALSE(IsOpen(friends));
}

// A player who reads the talks on by clicks at one spot, one every two seconds, goes on through the friendship list at
// that spot too: the list holds it for a reader's pace from the talk's close, and no longer, for as long as the clicks
// keep that beat it took none of them. The spot lies on the chosen row, whose click goes on.
TEST_F(EventWindows, ClicksAtTheTalksSpotEveryTwoSecondsGoOnPastTheFriendshipList) {
    const engine::Vec2 firstRow = SpotOfTheBonusListsRow(0);
    const auto clickThere = [&] { ClickAndWait(firstRow, 10); };
    OpenKind(TYPE_GAMEROOM2_FINISH);
    for (int clicks = 0; clicks < 100 && TopKind() != TYPE_GAMEROOM2_FINISH_FRIEND; ++clicks) clickThere();
    ASSERT_EQ(TopKind(), TYPE_GAMEROOM2_FINISH_FRIEND);
    const Ref<SubForm> friends = TopWindow();
    for (int clicks = 0; clicks < 3 && IsOpen(friends); ++clicks) clickThere();
    EXPECT_FALSE(IsOpen(friends));
}

// Return kept up at a reader's beat through the event's closing talks goes on past the friendship list, whose press
// chooses nothing: it holds the keys for a reader's pace from the talk's close, and no longer. Held at the talk's beat,
// it took none of seventeen Returns every 1.2 s, and at 2.3 s only the fifth went on, while the page stood still.
TEST_F(EventWindows, ReturnAtAReadersBeatGoesOnPastTheFriendshipList) {
    const auto pressReturn = [&] {
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
    };
    for (const int beat : {6, 12}) {  // frames of 200 ms between the presses
        SCOPED_TRACE(beat);
        lab::DiscardWindows(driver);
        Store().activityCapList_.Clear();
        SignUp(GetRegisteredPeople(GuestData::CHARATYPE_GUEST), 2);
        OpenKind(TYPE_GAMEROOM2_FINISH);
        bool talked = false;
        for (int presses = 0; presses < 100 && TopKind() != TYPE_GAMEROOM2_FINISH_FRIEND; ++presses) {
            talked = talked || (TopKind() == TYPE_TALK && FindWindow(TYPE_GAMEROOM2_FINISH_FRIEND));
            pressReturn();
            Wait(beat);
        }
        ASSERT_EQ(TopKind(), TYPE_GAMEROOM2_FINISH_FRIEND);
        ASSERT_TRUE(talked);
        const Ref<SubForm> friends = TopWindow();
        for (int presses = 0; presses < 3 && IsOpen(friends); ++presses) {
            pressReturn();
            Wait(beat);
        }
        EXPECT_FALSE(IsOpen(friends));
    }
    lab::DiscardWindows(driver);
}

// The score challenge's result comes up under the talk that tells of it. Clicks that read the talk on at its OK, one
// every two seconds, close the result at that OK once a reader's pace has passed, as they go on from the event's lists.
TEST_F(EventWindows, ClicksAtTheTalksSpotEveryTwoSecondsCloseTheChallengesResult) {
    const auto showResult = [&] {
        lab::DiscardWindows(driver);
        AnnounceContest(Store().GetGameRoomGameData())->Set_challenge_highScoreRankingData();
        return OpenKind(TYPE_HIGHSCORE_CHALLENGE_RESULT);
    };
    showResult();
    Wait(10);
    const std::optional<engine::Vec2> ok = lab::Driver::FindArea(ID_DLGSEL);
    ASSERT_TRUE(ok);

    const Ref<SubForm> result = showResult();
    App().ExecEvent(EVENT_HIGHSCORECHALLENGE_RESULT_START);
    driver.Step(3);
    ASSERT_EQ(TopKind(), TYPE_TALK);
    for (int clicks = 0; clicks < 6 && IsOpen(result); ++clicks) {
        driver.Click(*ok);
        Wait(10);
    }
    EXPECT_FALSE(IsOpen(result));
}

// Every window that a talk leaves and that only reads on at a click goes at clicks kept at the talk's spot once a
// reader's pace has passed, as the event's lists do: a gift handed over after a talk, the score challenge's prize and
// the news each took none of a minute of clicks every two seconds, and stood as if hung. The gift is given once.
TEST_F(EventWindows, ClicksAtTheTalksSpotEveryTwoSecondsReadOnTheWindowsThatOnlyReadOn) {
    for (const int kind : {TYPE_GET_OBJ, TYPE_GET_OBJ_FROM_HSC, TYPE_NEWS}) {
        SCOPED_TRACE(kind);
        lab::DiscardWindows(driver);
        Wait(10);
        const std::int64_t money = App().GetMoney();
        const auto window = MakeRef<SubForm>(kind);
        window->getObjType_ = ITEMGETTYPE_MONEY;
        window->getObjValue_ = 700;
        Open(window);
        // The talk that tells of the challenge's result comes up over it; the window is what it leaves.
        AnnounceContest(Store().GetGameRoomGameData())->Set_challenge_highScoreRankingData();
        App().ExecEvent(EVENT_HIGHSCORECHALLENGE_RESULT_START);
        driver.Step(3);
        ASSERT_EQ(TopKind(), TYPE_TALK);
        for (int clicks = 0; clicks < 8 && IsOpen(window); ++clicks) {
            driver.Click({640, 360});
            Wait(10);
        }
        EXPECT_FALSE(IsOpen(window));
        if (kind != TYPE_NEWS) {
            EXPECT_EQ(App().GetMoney(), money + 700);
        }
    }
}

// A question that a talk leaves keeps the talk's spot held for as long as the clicks that read the talk on keep their
// beat, however long: its Yes may pay or hire, and clicks at its button every two seconds would answer it unseen. It
// takes a click once they stop for a moment.
TEST_F(EventWindows, ClicksAtTheTalksSpotEveryTwoSecondsAnswerNoQuestion) {
    lab::DiscardWindows(driver);
    Wait(10);
    const Ref<SubForm> question = Open(SubForm::MakeDialog("?", "a\tb"));
    driver.Step(2);
    const std::optional<engine::Vec2> button = lab::Driver::FindArea(ID_DLGSEL, 0 | 0x20000);
    ASSERT_TRUE(button);
    AnnounceContest(Store().GetGameRoomGameData())->Set_challenge_highScoreRankingData();
    App().ExecEvent(EVENT_HIGHSCORECHALLENGE_RESULT_START);
    driver.Step(3);
    ASSERT_EQ(TopKind(), TYPE_TALK);
    for (int clicks = 0; clicks < 12; ++clicks) {
        driver.Click(*button);
        Wait(10);
    }
    EXPECT_TRUE(IsOpen(question));
    EXPECT_EQ(question->result_, -1);
    Wait(20);
    driver.Click(*button);
    Wait(2);
    EXPECT_FALSE(IsOpen(question));
}

// The save made as the window closes holds no windows. An event closed before its show has given its results is held
// again as the clock moves after the load, its sign-ups still listed; one closed over its closing lists has given its
// gifts and scores by then, and one closed at its farewell has given them once. A close whose save fails first leaves
// the time bar of the game that goes on as it was, and what it gave is not given again.
class EventClosedAt : public EventWindows, public testing::WithParamInterface<int> {};

TEST_P(EventClosedAt, TheLoadHoldsItOrHasItsGiftsOnce) {
    const int closedAt = GetParam();
    Store().activityCapList_.Clear();
    const Vector<Ref<GuestData>> guests = GetRegisteredPeople(GuestData::CHARATYPE_GUEST);
    SignUp(guests, 2);
    const Ref<GameData> game = Store().GetGameRoomGameData();
    AnnounceContest(game)->Set_challenge_highScoreRankingData();
    Hearts() = 0;
    // Due as the clock next moves.
    Store().timeBar_.Add_timeBarAry({.dataType = TIMEBAR_TYPE_PRIPARE_GAMEEVENT});
    ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 200));
    const bool beforeTheResults = closedAt == TYPE_TALK || closedAt == TYPE_GAMEROOM2_FINISH;
    if (closedAt != TYPE_TALK) {
        ReadTalks();
        ConfirmUntil(beforeTheResults ? closedAt : TYPE_GAMEROOM2_FINISH_BONUS);
    }
    int gifts = 0;
    if (!beforeTheResults) {
        for (GameEventBonus& bonus : TopWindow()->gameEvent_->bonuses) {
            bonus = {.type = GAMEROOM_BONUSTYPE_HEART, .num = 3};
            gifts += bonus.num;
        }
        guests[0]->tempPoint_ = 99'000;
        ConfirmUntil(closedAt);
    }
    const int entries = Store().timeBar_.timeBarList_.Size();
    const Ref<SubForm> shown = SubForm::From(FindWindow(closedAt));
    ASSERT_NO_FATAL_FAILURE(CloseRefusedAndGoOn());
    EXPECT_EQ(Store().timeBar_.timeBarList_.Size(), entries);
    EXPECT_TRUE(IsOpen(shown));
    driver.Close();

    App().LoadGame(0, true);
    TimeBar& timeBar = Store().timeBar_;
    EXPECT_EQ(timeBar.Is_pripareGameEvent(), beforeTheResults);
    EXPECT_EQ(timeBar.gameEventJoinDataList_.Size(), 2);
    EXPECT_EQ(Hearts(), beforeTheResults ? 0 : gifts);
    EXPECT_EQ(App().gameData_[game->id_]->Get_highScore() >= 99'000, !beforeTheResults);
    if (!beforeTheResults) return;
    timeBar.Update_businessAction(1);
    EXPECT_FALSE(timeBar.Is_pripareGameEvent());
    EXPECT_TRUE(FindWindow(TYPE_GAMEROOM2_FINISH));
}

INSTANTIATE_TEST_SUITE_P(Steps, EventClosedAt,
                         testing::Values(TYPE_TALK, TYPE_GAMEROOM2_FINISH, TYPE_GAMEROOM2_FINISH_BONUS,
                                         TYPE_GAMEROOM2_FINISH_FRIEND, TYPE_GAMEROOM2_FINISH_HIGHSCORECHALLENGE,
                                         TYPE_GAMEROOM2_FINISH_NEXT));

TEST_F(EventWindows, AServiceIsPaidAndStartedOnlyByItsFirstButton) {
    const Ref<ActivityData> service = App().activityData_[0];
    service->costType_ = 1;
    Hearts() = service->GetCost();
    const auto open = [&] {
        const auto window = MakeRef<SubForm>(TYPE_APLAN_TOP_NEWVER_P2);
        window->activityData_ = service;
        Open(window);
    };
    open();
    Confirm();
    EXPECT_EQ(Store().timeBar_.Count(TIMEBAR_TYPE_BUSINESSACTION), 0);

    open();
    ClickKey(kLeft);
    Confirm();
    EXPECT_EQ(Store().timeBar_.Count(TIMEBAR_TYPE_BUSINESSACTION), 1);
    EXPECT_EQ(Hearts(), 0);
}

// A service's news of what it brought spends nothing: it only reads on and grants what it tells of. It comes up by
// itself as the day ends, among the talks that Return or clicks at one spot read on at a reader's beat, and those
// presses, kept up every 1.3 s, read it on within a few, as a talk's next page would take them, and grant the
// popularity. Clicked on at its spot, the news stood for as long as the clicks went on.
TEST_F(EventWindows, PressesKeptUpThroughTheDaysEndReadTheServicesNewsOn) {
    Ref<ActivityData> service;
    for (const Ref<ActivityData>& row : App().activityData_) {
        if (row->effect_[ActivityData::EFFECTIDX_ROOT] == ActivityData::EFFECTROOT_POPULAR) service = row;
    }
    ASSERT_TRUE(service);
    for (const bool clicks : {false, true}) {
        SCOPED_TRACE(clicks ? "clicks" : "Return");
        service->state_ = BaseData::STATE_FINDED;
        service->paramI_[ActivityData::PARAMI_ACTSTATE] = ActivityData::ACTSTATE_PRIPARE;
        service->paramI_[ActivityData::PARAMI_ACTSTATE_MINUTE] = std::max(service->pripareHour_ * 60 - 70, 0);
        // Clicks go down only on the day's end's own windows: on the floor they would pick what lies under the spot.
        const auto press = [&] {
            lab::Skim(driver, 26);  // 1.3 s
            if (!clicks) {
                driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
                driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
            } else if (TopWindow()) {
                driver.Click({640, 360});
            }
            driver.Step();
        };
        GameForm::GetInstance().Set_initTime(GameForm::TIME_STORE_CLOSE - 1);
        for (int i = 0; i < 80 && TopKind() != TYPE_APLAN_TOP_FINISH; ++i) press();
        ASSERT_EQ(TopKind(), TYPE_APLAN_TOP_FINISH);
        const int popularity = Store().Get_storePopular();
        int presses = 0;
        while (presses < 10 && TopKind() == TYPE_APLAN_TOP_FINISH) {
            press();
            ++presses;
        }
        EXPECT_LE(presses, 3);
        EXPECT_EQ(Store().Get_storePopular(), popularity + service->effect_[ActivityData::EFFECTIDX_VALUE]);
        lab::DiscardWindows(driver);
        lab::Skim(driver, 60);
    }
}

// A question whose yes pays, hires or goes on into a new event's plan starts on its no: Enter alone, pressed once the
// question has shown for longer than a reader's pace, closes it and does nothing; Left, then Enter, does it. A cup's
// entry, a contest's and a rival's challenge start on their yes, and so do the fighters of a paid challenge, whose
// tickets were agreed to before they were chosen.
TEST_F(EventWindows, QuestionsWhoseYesSpendsStartOnNo) {
    const Ref<ActivityData> service = App().activityData_[0];
    service->costType_ = 0;  // money
    ASSERT_GT(service->GetCost(), 0);
    const Ref<RivalData> host = RivalData::data_firstTournament;
    Ref<SubForm> asker;  // the window whose question it is
    Ref<Contest> contest;
    int clerks = 0;
    // Opens the fighters' choice by the route and asks to enter with them.
    const auto askToEnterWith = [&](int route) {
        asker = MakeRef<SubForm>(TYPE_TM_P3_GAMECHARA_SELECT_NEW, route);
        asker->rivalData_ = host;
        asker->tmData_ = host->Get_tournamentData();
        Open(asker);
        asker->select_ = FighterChoiceWindow::DECIDE;
        Confirm();
        return asker->dialog_;
    };
    const struct {
        const char* name;
        std::function<Ref<SubForm>()> ask;
        std::function<bool()> done;
        bool startsOnNo;
    } cases[] = {
        {"a service",
         [&] {
             asker = MakeRef<SubForm>(TYPE_APLAN_TOP_NEWVER_P2);
             asker->activityData_ = service;
             return Open(asker);
         },
         [&] { return App().GetMoney() < 50000; }, true},
        {"hiring an applicant",
         [&] {
             asker = MakeRef<SubForm>(TYPE_CLERK_INFO_RECRUIT);
             asker->guestList_ = GuestData::GetClerkList();
             clerks = Store().employClerkDataList_.Size();
             Open(asker);
             lab::Skim(driver, 40);
             Confirm();
             return asker->dialog_;
         },
         [&] { return Store().employClerkDataList_.Size() > clerks; }, true},
        {"the fighters of a paid challenge", [&] { return askToEnterWith(ENTRY_PAID_CHALLENGE); },
         [&] { return Store().researchPoint_[RESEARCHPOINT_TICKET] < 10; }, false},
        {"a contest's page",
         [&] {
             contest = AnnounceContest(Store().GetGameRoomGameData());
             OpenKind(TYPE_HIGHSCORE_CHALLENGE_TOP, contest->Get_season());
             ConfirmUntil(TYPE_HIGHSCORE_CHALLENGE_P2);
             return TopWindow();
         },
         [&] { return Contest::Get_challenge_highScoreRankingData() == contest; }, false},
        {"the fighters of a free entry", [&] { return askToEnterWith(ENTRY_HELD_TOURNAMENT); },
         [&] { return !IsOpen(asker); }, false},
        {"holding another game event",
         [&] {
             asker = MakeRef<SubForm>(TYPE_GAMEROOM2_FINISH_NEXT);
             asker->gameEvent_ = MakeRef<GameEventRecord>();
             return Open(asker);
         },
         [&] { return FindWindow(TYPE_GAMEROOM2_TOP) != nullptr; }, true},
        {"a rival's challenge",
         [&] {
             host->Set_rivalChallengeMatch(1);
             asker = MakeRef<SubForm>(TYPE_TM_P2_RIVAL);
             asker->rivalData_ = host;
             asker->tmData_ = host->Get_tournamentData();
             Open(asker);
             lab::Skim(driver, 40);
             Confirm();
             return asker->dialog_;
         },
         [&] { return FindWindow(TYPE_TM_P3_GAMECHARA_SELECT_NEW) != nullptr; }, false},
    };
    for (const auto& c : cases) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (yes ? ", Left and Enter" : ", Enter"));
            lab::DiscardWindows(driver);
            App().save_->lngs[SAVEL_MONEY] = 50000;
            Store().researchPoint_[RESEARCHPOINT_TICKET] = 10;
            Store().timeBar_.timeBarList_.Clear();
            const Ref<SubForm> question = c.ask();
            ASSERT_TRUE(question);
            lab::Skim(driver, 40);  // two seconds
            EXPECT_EQ(question->select_, c.startsOnNo ? DIALOG_NO : DIALOG_YES);
            if (yes && c.startsOnNo) ClickKey(kLeft);
            Confirm();
            driver.Step(3);
            if (!yes && c.startsOnNo) {
                EXPECT_FALSE(IsOpen(question)) << "the first Enter answers no";
            }
            EXPECT_EQ(c.done(), yes || !c.startsOnNo);
        }
    }
    lab::DiscardWindows(driver);
}

TEST_F(EventWindows, AContestIsEnteredOnlyInItsSeasonAndNeverFromTheMenu) {
    Store().highScoreRankingDataList_.Clear();
    OpenKind(TYPE_HIGHSCORE_CHALLENGE_TOP);
    Confirm();
    EXPECT_EQ(TopKind(), TYPE_HIGHSCORE_CHALLENGE_TOP);

    const Ref<Contest> contest = AnnounceContest(Store().GetGameRoomGameData());
    const auto enters = [&](int season, int viewOnly) {
        lab::DiscardWindows(driver);
        OpenKind(TYPE_HIGHSCORE_CHALLENGE_TOP, season)->value2_ = viewOnly;
        ConfirmUntil(TYPE_HIGHSCORE_CHALLENGE_P2);
        lab::Skim(driver, 5);
        Confirm();
        return Contest::Get_challenge_highScoreRankingData() == contest;
    };
    EXPECT_FALSE(enters(contest->Get_season(), 1));
    EXPECT_FALSE(enters((contest->Get_season() + 3) % 4, 0));
    EXPECT_TRUE(enters(contest->Get_season(), 0));
    EXPECT_EQ(Store().timeBar_.Count(TIMEBAR_TYPE_HIGHSCORE_CHALLENGE), 1);
}

// A contest's page starts on its entry. Enter pressed on from the row of the list that opened it, quickly or at a
// reader's pace, enters nothing within that pace; after a rest it enters.
TEST_F(EventWindows, EnterGoingOnFromTheContestsListEntersNothingUntilItRests) {
    const auto enter = [&] {
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
        driver.Step();
    };
    for (const int framesBetween : {5, 24}) {
        SCOPED_TRACE(testing::Message() << framesBetween << " frames between");
        lab::DiscardWindows(driver);
        Store().timeBar_.timeBarList_.Clear();
        const Ref<Contest> contest = AnnounceContest(Store().GetGameRoomGameData());
        OpenKind(TYPE_HIGHSCORE_CHALLENGE_TOP, contest->Get_season());
        enter();
        ASSERT_EQ(TopKind(), TYPE_HIGHSCORE_CHALLENGE_P2);
        for (int i = 0; (i + 1) * (framesBetween + 1) * 50 < SubForm::TALK_PACE_MILLIS; ++i) {  // a frame lasts 50 ms
            lab::Skim(driver, framesBetween);
            enter();
            EXPECT_NE(Contest::Get_challenge_highScoreRankingData(), contest) << "Enter " << i;
        }
        lab::Skim(driver, 40);  // two seconds
        enter();
        EXPECT_EQ(Contest::Get_challenge_highScoreRankingData(), contest) << "Enter after a rest enters";
    }
}

// Held for as long as they came at a reader's pace, a contest's page pressed on once a second took none of ninety
// Enters and looked dead. It holds them for a reader's pace from when it showed, which the Enter that it turns away
// does not lengthen: none entered before, and the first that comes after it enters.
TEST_F(EventWindows, SteadyEntersOnAContestsPageEnterOnceItHasShownAReadersPace) {
    const Ref<Contest> contest = AnnounceContest(Store().GetGameRoomGameData());
    OpenKind(TYPE_HIGHSCORE_CHALLENGE_TOP, contest->Get_season());
    const auto enter = [&] {
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
    };
    enter();
    ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_HIGHSCORE_CHALLENGE_P2; }, 5));
    const std::int64_t shownFor =
        PressEnterEverySecondUntil([&] { return Contest::Get_challenge_highScoreRankingData() == contest; });
    EXPECT_GE(shownFor, SubForm::TALK_PACE_MILLIS);
    EXPECT_LT(shownFor, 2 * SubForm::TALK_PACE_MILLIS);
}

// The season's talk of one line comes up by itself over its contests' list, and a player who reads it on after a look
// and goes on pressing at a reader's beat, every 1.8 or 2.5 s, or clicking at one spot, opened the lit contest's page
// at the next press and entered it at the one after, none of it chosen. The list takes none of those presses while
// they keep coming; a press after a look of three seconds opens the page, and one after a look there enters.
TEST_F(EventWindows, AReadersBeatPastTheSeasonsTalkEntersNoContest) {
    const auto press = [&] {
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
        driver.Step();
    };
    const auto entered = [] { return Contest::Get_challenge_highScoreRankingData() != nullptr; };
    App().eventNum_[EVENT_INIT_HIGHSCORECHALLENGE_START] = 1;  // the season's talk of one line
    Store().nowRank_ = std::max(Store().nowRank_, 1);
    AnnounceContest(Store().GetGameRoomGameData());
    OpenKind(TYPE_HIGHSCORE_CHALLENGE_TOP, 0);
    driver.Step(20);
    const std::optional<engine::Vec2> row = driver.FindArea(ID_LIST, VALUE_SELECT | 0);
    ASSERT_TRUE(row);
    const struct {
        const char* name;
        bool clicks;
        int beat;  // frames of 50 ms between the presses
    } cases[] = {
        {"Return every 1.8 s", false, 36}, {"Return every 2.5 s", false, 50}, {"clicks every 1.8 s", true, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lab::DiscardWindows(driver);
        Store().highScoreRankingDataList_.Clear();
        App().save_->ints[SAVEI_MONTH] = 7;  // August, whose end brings the autumn
        GameForm::GetInstance().Set_initTime(GameForm::TIME_STORE_CLOSE - 1);
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 4000));
        const FormManager& forms = FormManager::GetInstance();
        const Ref<SubForm> list = SubForm::From(forms.GetForm(forms.GetFormsNum() - 2));
        ASSERT_TRUE(list && list->type_ == TYPE_HIGHSCORE_CHALLENGE_TOP);
        for (const Ref<Contest>& contest : Store().highScoreRankingDataList_) {
            contest->paramI_[Contest::PARAMI_SEASON] = list->value1_;
        }
        lab::Skim(driver, 60);  // the talk is read after a look
        for (int i = 0; i < 8; ++i) {
            if (c.clicks) {
                driver.Click(*row);
                driver.Step();
            } else {
                press();
            }
            EXPECT_FALSE(entered()) << "press " << i << ", over " << TopKind();
            lab::Skim(driver, c.beat - 1);
        }
        EXPECT_EQ(TopKind(), TYPE_HIGHSCORE_CHALLENGE_TOP);
        if (c.clicks) continue;
        lab::Skim(driver, 64 - c.beat);  // a look of three seconds
        press();
        EXPECT_EQ(TopKind(), TYPE_HIGHSCORE_CHALLENGE_P2) << "Return after a look";
        lab::Skim(driver, 40);
        press();
        EXPECT_TRUE(entered()) << "Return after a look at the page";
    }
    lab::DiscardWindows(driver);
}

// Passing on a contest loses it for the season: Enter alone does not, and a yes does.
TEST_F(EventWindows, PassingOnTheSeasonsContestTakesAYes) {
    const Ref<Contest> contest = AnnounceContest(Store().GetGameRoomGameData());
    const Ref<SubForm> list = OpenKind(TYPE_HIGHSCORE_CHALLENGE_TOP, contest->Get_season());
    for (const bool yes : {false, true}) {
        ClickKey(kBack);
        ASSERT_EQ(TopKind(), TYPE_DIALOG);
        if (yes) ClickKey(kLeft);
        Confirm();
        driver.Step(2);
        EXPECT_EQ(IsOpen(list), !yes);
    }
}

// The season's contests come up at the month's end under the talk that announces them. Backed out of a contest's
// page by Escape, whether it offers the entry or only OK, the list takes each Down at once, six of them a third of a
// second apart.
TEST_F(EventWindows, TheSeasonsContestsTakeEachArrowAtOnceAfterAPage) {
    const auto press = [&](int code) {
        driver.Send(engine::KeyInput{.code = code, .down = true});
        driver.Send(engine::KeyInput{.code = code, .down = false});
        driver.Step();
    };
    const auto readOnUntil = [&](int kind) {
        for (int i = 0; i < 60 && TopKind() != kind; ++i) {
            lab::Skim(driver, 20);  // a second
            if (TopKind() != kind) press(engine::key::RETURN);
        }
        ASSERT_EQ(TopKind(), kind);
    };
    lab::DiscardWindows(driver);
    Store().nowRank_ = std::max(Store().nowRank_, 1);
    App().save_->ints[SAVEI_MONTH] = 7;  // August, whose end brings the autumn
    GameForm::GetInstance().Set_initTime(GameForm::TIME_STORE_CLOSE - 1);
    readOnUntil(TYPE_HIGHSCORE_CHALLENGE_TOP);
    const Ref<SubForm> list = TopWindow();
    const Vector<Ref<Contest>>& contests = Store().highScoreRankingDataList_;
    ASSERT_GE(contests.Size(), 3);
    contests[0]->paramI_[Contest::PARAMI_SEASON] = list->value1_;
    contests[1]->paramI_[Contest::PARAMI_SEASON] = (list->value1_ + 1) % 4;
    for (const int row : {0, 1}) {
        SCOPED_TRACE(row == 0 ? "a page that offers the entry" : "a page with only OK");
        lab::Skim(driver, 40);
        list->select_ = row;
        press(engine::key::RETURN);
        readOnUntil(TYPE_HIGHSCORE_CHALLENGE_P2);
        press(engine::key::ESCAPE);
        ASSERT_EQ(TopWindow(), list);
        for (int down = 1; down <= 6; ++down) {
            lab::Skim(driver, 5);  // 0.3 s between presses
            press(engine::key::DOWN);
            EXPECT_EQ(list->select_, (row + down) % contests.Size()) << "Down " << down;
        }
    }
}

// The list that comes up as a season begins goes back by Escape, Backspace and right Shift as by its Back: each asks
// whether to pass on the season, where No keeps the list.
TEST_F(EventWindows, TheSeasonsContestsGoBackByTheKeysAsByTheirBack) {
    const auto press = [&](int code) {
        driver.Send(engine::KeyInput{.code = code, .down = true});
        driver.Send(engine::KeyInput{.code = code, .down = false});
        driver.Step(2);
    };
    lab::DiscardWindows(driver);
    Store().nowRank_ = std::max(Store().nowRank_, 1);
    App().save_->ints[SAVEI_MONTH] = 7;  // August, whose end brings the autumn
    GameForm::GetInstance().Set_initTime(GameForm::TIME_STORE_CLOSE - 1);
    for (int i = 0; i < 60 && TopKind() != TYPE_HIGHSCORE_CHALLENGE_TOP; ++i) {
        lab::Skim(driver, 20);
        if (TopKind() != TYPE_HIGHSCORE_CHALLENGE_TOP) press(engine::key::RETURN);
    }
    ASSERT_EQ(TopKind(), TYPE_HIGHSCORE_CHALLENGE_TOP);
    const Ref<SubForm> list = TopWindow();
    for (const int key : {engine::key::ESCAPE, engine::key::BACKSPACE, engine::key::RIGHT_SHIFT}) {
        SCOPED_TRACE(key);
        lab::Skim(driver, 20);
        press(key);
        ASSERT_EQ(TopKind(), TYPE_DIALOG);
        press(engine::key::RETURN);
        lab::Skim(driver, 5);
        EXPECT_EQ(TopWindow(), list);
    }
}

// The season's contests come up under the talk that announces them. Enter pressed on at the beat at which the talk
// was read, every 2.2 s, goes through the list and its pages and enters nothing, however long it goes on; a look at
// the list and then at the page has each press taken, Enter opening the chosen row's page and entering its contest.
// Enter alone at a look's pace, every 3.2 s, so enters the chosen row's contest too, where a page that started on
// "Not now" went back to the list and round again for as long as Enter went on.
TEST_F(EventWindows, EnterAtALooksPaceEntersTheChosenContestAndAtTheSeasonsTalksBeatNone) {
    const Ref<SoundBase>& buzzer = App().resSound_->sound[RESSOUND_SND_SE_BU];
    // Whether a key pressed after `frames` of 50 ms sounded the buzzer.
    const auto press = [&](int code, int frames) {
        lab::Skim(driver, frames);
        SoundPlayer::GetInstance().Stop(buzzer);
        driver.Send(engine::KeyInput{.code = code, .down = true});
        driver.Send(engine::KeyInput{.code = code, .down = false});
        driver.Step();
        return buzzer->GetState() == SoundBase::PLAYING;
    };
    constexpr int kTalksBeat = 44;  // 2.2 s
    constexpr int kLook = 64;       // 3.2 s, past any beat that the windows follow
    for (const int beat : {kTalksBeat, kLook}) {
        SCOPED_TRACE(testing::Message() << "Enter every " << beat * 50 << " ms");
        lab::DiscardWindows(driver);
        Store().timeBar_.timeBarList_.Clear();
        Contest::Reset_challenge_highScoreRankingData();
        Store().nowRank_ = std::max(Store().nowRank_, 1);
        App().save_->ints[SAVEI_MONTH] = 7;  // August, whose end brings the autumn
        GameForm::GetInstance().Set_initTime(GameForm::TIME_STORE_CLOSE - 1);
        for (int i = 0; i < 60 && TopKind() != TYPE_HIGHSCORE_CHALLENGE_TOP; ++i) press(engine::key::RETURN, beat);
        ASSERT_EQ(TopKind(), TYPE_HIGHSCORE_CHALLENGE_TOP);
        const Ref<SubForm> list = TopWindow();
        const Vector<Ref<Contest>>& contests = Store().highScoreRankingDataList_;
        ASSERT_GE(contests.Size(), 2);
        const Ref<Contest> contest = contests[1];
        for (const Ref<Contest>& each : contests) each->paramI_[Contest::PARAMI_SEASON] = list->value1_;
        contest->paramI_[Contest::PARAMI_GAMEDATAID] = Store().GetGameRoomGameData()->id_;
        list->select_ = 1;
        if (beat == kTalksBeat) {
            for (int i = 0; i < 12; ++i) {
                press(engine::key::RETURN, beat);
                EXPECT_FALSE(Contest::Get_challenge_highScoreRankingData()) << "Enter " << i;
            }
            ASSERT_TRUE(driver.StepUntil([&] { return TopWindow() == list; }, 5));
        }
        EXPECT_FALSE(press(engine::key::RETURN, kLook));
        driver.Step(2);
        ASSERT_EQ(TopKind(), TYPE_HIGHSCORE_CHALLENGE_P2);
        EXPECT_FALSE(press(engine::key::RETURN, kLook));
        driver.Step(2);
        EXPECT_EQ(Contest::Get_challenge_highScoreRankingData(), contest);
    }
}

// The windows that a talk read on at a reader's pace leaves on top turn away the confirm keys and the clicks that go
// on from it, so that reading on chooses nothing; Back and Escape choose nothing either, and are the player's at once:
// the season's contests ask whether to pass on the season, the lists that buy, use or build close. Each is tried a
// third of a second after a press that went on from a talk of three pages, read on by Enter or by clicks once a
// second.
TEST_F(EventWindows, BackAndEscapeAreTakenAtOnceInTheWindowsThatATalkLeaves) {
    const Ref<Contest> contest = AnnounceContest(Store().GetGameRoomGameData());
    const Ref<GameMachine> machine = Store().gameMachineList_[0];
    for (const Ref<ItemData>& item : App().itemData_) item->haveNum_ = 2;
    App().AddMoney(1'000'000, RECORD_ID_SHOP);
    struct Case {
        int kind;
        bool asks;  // whether Back asks a question rather than closing
    };
    const Case cases[] = {
        {TYPE_HIGHSCORE_CHALLENGE_TOP, true},
        {TYPE_BUILD, false},
        {TYPE_TICKET_SHOP, false},
        {TYPE_TENANT_INFO_ITEMSELECT, false},
        {TYPE_SHOPPING_ITEMSELECT, false},
    };
    const engine::Vec2 talksSpot = {640, 300};
    const engine::Vec2 backCorner = {1200, 680};
    for (const Case& each : cases) {
        for (const bool clicks : {false, true}) {
            for (const bool escape : {false, true}) {
                SCOPED_TRACE(testing::Message() << "kind " << each.kind << (clicks ? ", read by clicks" : ", by Enter")
                                                << (escape ? ", Escape" : ", Back"));
                const auto window = MakeRef<SubForm>(each.kind, each.asks ? contest->Get_season() : 0);
                window->gameMachine_ = machine;
                window->gameData_ = machine->Get_gameData();
                // A window's first opening may bring its own talk, read here after a look.
                FormManagerBase::NoteInput();
                FormManager::GetInstance().Push(window);
                for (int i = 0; i < 20 && TopWindow() != window; ++i) {
                    lab::Skim(driver, 40);
                    driver.Press(engine::key::RETURN);
                    driver.Step();
                }
                lab::Skim(driver, 80);
                ASSERT_EQ(TopWindow(), window) << TopKind();
                FormManager::GetInstance().Push(SubForm::MakeTalkForm2("1\t2\t3", "", 0, 0, -1));
                for (int page = 0; page < 10 && TopKind() == TYPE_TALK; ++page) {
                    driver.Step(20);  // a second
                    if (clicks) {
                        driver.Click(talksSpot);
                    } else {
                        driver.Press(engine::key::RETURN);
                    }
                    driver.Step();
                }
                ASSERT_EQ(TopWindow(), window);
                const Ref<Contest> entered = Contest::Get_challenge_highScoreRankingData();
                const std::int64_t money = App().GetMoney();
                driver.Step(6);
                if (clicks) {
                    driver.Click(talksSpot);
                } else {
                    driver.Press(engine::key::RETURN);
                }
                driver.Step(2);
                ASSERT_EQ(TopWindow(), window) << "the press that went on from the talk was taken";
                ASSERT_EQ(App().GetMoney(), money);
                ASSERT_EQ(Contest::Get_challenge_highScoreRankingData(), entered);
                const auto back = [&] {
                    driver.Step(6);
                    if (escape) {
                        driver.Press(engine::key::ESCAPE);
                    } else {
                        driver.Click(backCorner);
                    }
                    driver.Step(3);
                };
                back();
                if (each.asks) {
                    EXPECT_EQ(TopKind(), TYPE_DIALOG);
                    // The question's own Back is its "No": a second Back keeps the season's contests, so that two
                    // quick ones leave the list as it was.
                    back();
                    EXPECT_EQ(TopWindow(), window);
                } else {
                    EXPECT_FALSE(IsOpen(window));
                }
                lab::DiscardWindows(driver);
            }
        }
    }
}

// After the arcade's first season the talk that announces the contests is of one line, and comes up by itself over
// them once the month's report has been read. A player who rests on it and reads it on with a click two seconds
// later, and goes on clicking at that spot at that beat, chose the row under it and opened its page, unseen: the list
// holds the spot at the beat that read the talk on, from when the talk came up. A click there after a look chooses.
TEST_F(EventWindows, ClicksAtTheBeatOfTheSeasonsOneLineTalkChooseNoContest) {
    const auto enter = [&] {
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
        driver.Step();
    };
    const Ref<Contest> contest = AnnounceContest(Store().GetGameRoomGameData());
    OpenKind(TYPE_HIGHSCORE_CHALLENGE_TOP, contest->Get_season());
    const std::optional<engine::Vec2> secondRow = driver.FindArea(ID_LIST, VALUE_SELECT | 1);
    ASSERT_TRUE(secondRow);
    lab::DiscardWindows(driver);
    Store().highScoreRankingDataList_.Clear();
    Store().nowRank_ = std::max(Store().nowRank_, 1);
    App().eventNum_[EVENT_INIT_HIGHSCORECHALLENGE_START] = 1;
    App().save_->ints[SAVEI_MONTH] = 7;  // August, whose end brings the autumn
    GameForm::GetInstance().Set_initTime(GameForm::TIME_STORE_CLOSE - 1);
    const auto overTheList = [] {
        const FormManager& forms = FormManager::GetInstance();
        const int under = forms.GetFormsNum() - 2;
        const Ref<SubForm> window = under >= 0 ? SubForm::From(forms.GetForm(under)) : nullptr;
        return TopKind() == TYPE_TALK && window && window->type_ == TYPE_HIGHSCORE_CHALLENGE_TOP;
    };
    for (int i = 0; i < 60 && !overTheList(); ++i) {
        lab::Skim(driver, 20);  // a second
        if (TopWindow() && !overTheList()) enter();
    }
    ASSERT_TRUE(overTheList());
    const auto click = [&](int frames) {
        driver.Step(frames);
        driver.Click(*secondRow);
        driver.Step();
    };
    click(40);
    ASSERT_EQ(TopKind(), TYPE_HIGHSCORE_CHALLENGE_TOP);
    const Ref<SubForm> list = TopWindow();
    const int chosen = list->select_;
    ASSERT_NE(chosen, 1);
    for (int i = 0; i < 3; ++i) {
        click(36);
        EXPECT_EQ(TopWindow(), list) << "click " << i << " past the talk";
        EXPECT_EQ(list->select_, chosen) << "click " << i << " past the talk";
    }
    click(64);
    EXPECT_EQ(TopWindow(), list);
    EXPECT_EQ(list->select_, 1) << "a click after a look";
}

TEST_F(EventWindows, TheStoreNeverCompetesAgainstItself) {
    for (const Ref<RivalData>& store : App().rivalData_) store->state_ = RivalData::STATE_FINDED;
    for (int season = 0; season < 8; ++season) {
        Contest::Create_highScoreRankingData(season % 4);
        for (const Contest::Entrant& entrant : Store().highScoreRankingDataList_.LastElement()->rivalDataList_)
            EXPECT_NE(entrant[Contest::RIVALDATAIDX_DATAID], RivalData::data_myStore->id_);
        EXPECT_NE(RivalData::Get_challengeRival(), RivalData::data_myStore);
    }
}

TEST_F(EventWindows, ATiedContestGoesByTheOrderOfTheEntrants) {
    const Ref<GameData> game = Store().GetGameRoomGameData();
    const auto placeAgainst = [&](int first, int second) {
        lab::DiscardWindows(driver);
        const Ref<Contest> contest = AnnounceContest(game);
        contest->Set_challenge_highScoreRankingData();
        contest->rivalDataList_[0][Contest::RIVALDATAIDX_SCORE] = first;
        contest->rivalDataList_[1][Contest::RIVALDATAIDX_SCORE] = second;
        contest->rivalDataList_.SetSize(2);
        game->paramI_[GameData::PARAMI_HIGHSCORE] = 100;
        Hearts() = 0;
        OpenKind(TYPE_HIGHSCORE_CHALLENGE_RESULT);
        Confirm();
        EXPECT_FALSE(Contest::Get_challenge_highScoreRankingData());
        return game->paramI_[GameData::PARAMI_HIGHSCORE_PRI_ORDER];
    };
    EXPECT_EQ(placeAgainst(100, 50), 2);
    EXPECT_EQ(Hearts(), 5);
    EXPECT_EQ(placeAgainst(50, 100), 1);
    EXPECT_EQ(Hearts(), 0);
    EXPECT_EQ(Store().paramI_[PARAMI_HIGHSCORECHALLENGE_NO1_NUM], 1);
}

TEST_F(EventWindows, InATiedAwardsShowThePlaceAgreesWithTheWinnerWhoWasNamed) {
    for (const Ref<RivalData>& store : App().rivalData_) {
        store->paramI_[RivalData::PARAMI_STORESALE_YEAR] = RivalData::data_myStore->Get_storeSaleYear();
    }
    for (int year = 0; year < 12; ++year) {
        lab::DiscardWindows(driver);
        ClearPopupMessages();
        const Ref<SubForm> show = OpenKind(TYPE_YEAR_AWARDS);
        show->anime_ = {.stage = 6, .count = 30};
        lab::Skim(driver, 3);
        const bool won = Store().paramI_[PARAMI_YEARAWARDS_PRI_RIVALDATAID] == RivalData::data_myStore->id_;
        EXPECT_EQ(GetPopupMessages().LastElement().text.Contains(LT("<0>位", 1) + "<"), won);
    }
}

TEST_F(EventWindows, AStoreLeftOutOfTheAwardsGetsNoPrize) {
    for (const Ref<RivalData>& store : App().rivalData_) {
        store->state_ = RivalData::STATE_FINDED;
        store->flag_ |= RivalData::FLAG_CHALLENGE;
    }
    RivalData::data_myStore->state_ = RivalData::STATE_UNFINDED;
    RivalData::data_myStore->flag_ &= ~RivalData::FLAG_CHALLENGE;
    const std::int64_t money = App().GetMoney();
    OpenKind(TYPE_YEAR_AWARDS)->anime_ = {.stage = 6, .count = 30};
    lab::Skim(driver, 3);
    EXPECT_TRUE(GetPopupMessages().LastElement().text.Contains(LT("<0>位", 0)));
    DismissWindows();
    EXPECT_EQ(App().GetMoney(), money);
}

// The staged store's year so far is in its books as the machines' takings, and the rivals in the town have sold
// through it by their own rule: the year's rankings had shown the store's sales since the staging beside rivals at 0.
TEST_F(EventWindows, TheStagedYearHasItsMonthsOfSalesForTheStoreAndItsRivals) {
    const int months = App().GetMonth();
    ASSERT_GT(months, 1);
    EXPECT_GT(Store().Get_yearSales(), Store().Get_monthSales() * months / 2);
    int found = 0;
    for (const Ref<RivalData>& rival : App().rivalData_) {
        if (rival->Is_userStoreData() || rival->state_ == RivalData::STATE_UNFINDED) continue;
        ++found;
        EXPECT_GT(rival->Get_storeSaleYear(), rival->Get_storeSaleMonth()) << rival->id_;
    }
    EXPECT_GT(found, 2);
}

// The plan shows the chosen game's machine beside its name, under the title bar; the tallest, upright in Japanese,
// reached over the end of the title.
struct PlanShape {
    int width;
    int height;
    const char* language;
};

class EventPlanLooks : public test::GameTest, public testing::WithParamInterface<PlanShape> {
protected:
    EventPlanLooks()
        : GameTest({.width = GetParam().width, .height = GetParam().height, .language = GetParam().language}) {}
};

TEST_P(EventPlanLooks, NoMachineOfTheEventCoversAWordOfThePlan) {
    StartNewGame();
    lab::StageGame(driver, {.guests = 0});
    int shown = 0;
    for (const Ref<GameData>& game : App().gameData_) {
        if (!game->Is_playInfo_gameMachine()) continue;
        Store().grData_[GRDATA_GAMEDATAID] = game->id_;
        const Ref<SubForm> plan = Open(MakeRef<SubForm>(TYPE_GAMEROOM2_TOP));
        lab::looks::Begin();
        driver.Step(2);
        std::string overlaps;
        for (const std::string& overlap : lab::looks::InspectPainted().overlaps) overlaps += overlap + "; ";
        EXPECT_EQ(overlaps, "") << game->name_.ToUtf8();
        ++shown;
        plan->Pop();
        driver.Step(3);
    }
    EXPECT_GT(shown, 20);
}

// The store's popularity in the plan's foot stays off its label and the meter after it, however many digits it has.
TEST_P(EventPlanLooks, ALongPopularityLeavesItsLabelAndMeterClear) {
    StartNewGame();
    lab::StageGame(driver, {.guests = 0});
    for (const int popularity : {12345, 99999}) {
        Store().storePopularCommon_ += popularity - Store().Get_storePopular();
        ASSERT_EQ(Store().Get_storePopular(), popularity);
        // The gauge on the floor behind stands at the figure already, with no rise over its label.
        Store().paramI_[PARAMI_POPULARALL_DISPVALUE] = Store().paramI_[PARAMI_POPULARALL_OLD_GOALVALUE] = popularity;
        const Ref<SubForm> plan = Open(MakeRef<SubForm>(TYPE_GAMEROOM2_TOP));
        lab::looks::Begin();
        driver.Step(2);
        std::string overlaps;
        for (const std::string& overlap : lab::looks::InspectPainted().overlaps) overlaps += overlap + "; ";
        EXPECT_EQ(overlaps, "") << popularity;
        plan->Pop();
        driver.Step(3);
    }
}

// "Hold it" and "Not now" stand apart in the plan's foot. Each takes its plate and a unit beside it on the side that
// faces the other; a click in the rest of the gap takes neither, where each took the gap up to its middle and a click
// nearer "Not now" threw the plan away. Each plate is its label's width and eight units either side.
TEST_P(EventPlanLooks, AClickInTheGapBetweenHoldAndReconsiderTakesNeither) {
    StartNewGame();
    lab::StageGame(driver, {.guests = 0});
    Store().researchPoint_[RESEARCHPOINT_HEART] = 10000;
    constexpr int kHold = 2;
    enum Outcome { NEITHER, HOLD, RECONSIDER };
    const struct {
        const char* where;
        float fromHoldsPlate;  // units right of the hold plate's right edge, or
        float fromTheOthers;   // left of the other plate's left edge, when the first is 0
        Outcome outcome;
    } spots[] = {{"on Hold's plate", -2, 0, HOLD},
                 {"past Hold's unit", 2, 0, NEITHER},
                 {"in the gap's middle", 0, 0, NEITHER},
                 {"short of the other's unit", 0, 2, NEITHER},
                 {"on the other's plate", 0, -2, RECONSIDER}};
    for (const auto& [where, fromHoldsPlate, fromTheOthers, outcome] : spots) {
        const Ref<SubForm> plan = Open(MakeRef<SubForm>(TYPE_GAMEROOM2_TOP));
        driver.Click(SpotBetweenPlates(SettledFrameMarks(), "開催する", "考え直す", fromHoldsPlate, fromTheOthers));
        driver.Step(3);
        const Outcome taken = !IsOpen(plan) ? RECONSIDER : (plan->dialog_ ? HOLD : NEITHER);
        EXPECT_EQ(taken, outcome) << where;
        if (outcome == NEITHER) {
            EXPECT_NE(plan->select_, kHold) << where;
        }
        lab::DiscardWindows(driver);
        driver.Step(3);
    }
}

// The game's and the hosts' rows stand two units apart and each takes a finger's reach round its panel, ten units over
// and under and twenty beside: a click in the gap opens the nearer row, one on a panel opens its own row even where
// the other's reach lies over it, and one past the reach opens neither.
TEST_P(EventPlanLooks, ItsRowsTakeAFingersReachAndEachPanelItsOwnRow) {
    StartNewGame();
    lab::StageGame(driver, {.guests = 0});
    App().eventNum_[EVENT_INIT_WIN_GAMEROOM_GAMESELE] = 1;
    std::vector<RectangleF> rows;
    {
        const Ref<SubForm> plan = Open(MakeRef<SubForm>(TYPE_GAMEROOM2_TOP));
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.what.ToUtf8().starts_with("[plan_row")) rows.push_back(mark.box);
        }
        lab::DiscardWindows(driver);
        driver.Step(3);
    }
    ASSERT_EQ(rows.size(), 2U);
    std::ranges::sort(rows, {}, &RectangleF::top);
    const RectangleF &game = rows[0], &hosts = rows[1];
    const float unit = (game.right - game.left) / 191;
    const float x = (game.left + game.right) / 2, gap = (game.bottom + hosts.top) / 2;
    const float hostsMiddle = (hosts.top + hosts.bottom) / 2;
    constexpr int kNone = -1;
    const struct {
        const char* where;
        engine::Vec2 spot;
        int opens;  // the chooser's kind
    } spots[] = {
        {"the game's panel", {x, (game.top + game.bottom) / 2}, TYPE_GAMEROOM2_SELE_GAME},
        {"half a unit over the game's panel", {x, game.top - unit / 2}, TYPE_GAMEROOM2_SELE_GAME},
        {"the game's panel's left end", {game.left + unit / 2, game.bottom - unit}, TYPE_GAMEROOM2_SELE_GAME},
        {"the game's panel's bottom edge", {x, game.bottom - unit / 2}, TYPE_GAMEROOM2_SELE_GAME},
        {"the gap's upper half", {x, gap - unit / 2}, TYPE_GAMEROOM2_SELE_GAME},
        {"the gap's lower half", {x, gap + unit / 2}, TYPE_GAMEROOM2_SELE_GUEST},
        {"the hosts' panel's top edge", {x, hosts.top + unit / 2}, TYPE_GAMEROOM2_SELE_GUEST},
        {"the game's reach's end, on the hosts' panel", {x, game.bottom + 9 * unit}, TYPE_GAMEROOM2_SELE_GUEST},
        {"the hosts' panel's right end", {hosts.right - unit / 2, hostsMiddle}, TYPE_GAMEROOM2_SELE_GUEST},
        {"six units under the hosts' panel", {x, hosts.bottom + 6 * unit}, TYPE_GAMEROOM2_SELE_GUEST},
        {"ten units past the hosts' panel", {hosts.right + 10 * unit, hostsMiddle}, TYPE_GAMEROOM2_SELE_GUEST},
        {"thirteen units under the hosts' panel", {x, hosts.bottom + 13 * unit}, kNone},
        {"twenty-three units past the hosts' panel", {hosts.right + 23 * unit, hostsMiddle}, kNone},
    };
    for (const auto& [where, spot, opens] : spots) {
        const Ref<SubForm> plan = Open(MakeRef<SubForm>(TYPE_GAMEROOM2_TOP));
        driver.Step(3);
        driver.Click(spot);
        driver.Step(3);
        EXPECT_EQ(TopWindow() == plan ? kNone : TopKind(), opens) << where;
        lab::DiscardWindows(driver);
        driver.Step(3);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EventPlanLooks, testing::Values(PlanShape{480, 720, "ja"}, PlanShape{1280, 720, "en"}),
                         [](const auto& shape) { return std::string(shape.param.language); });

// The list after the show writes every guest's name and every item that it gives at one size for its column, in either
// language, the one at which the column's longest fits: a name shrunk alone read as a row apart beside the others.
class EventGiftNames : public test::GameTestInLanguage {};

TEST_P(EventGiftNames, AreAllWrittenAtOneSizeForTheirColumn) {
    constexpr float kZoom = 3;
    StartNewGame();
    const auto event = MakeRef<GameEventRecord>();
    Vector<Ref<ItemData>> items;
    for (const Vector<Ref<ItemData>>& rank : ItemData::rankItemList_) items.AddAll(rank);
    std::set<std::string> expected;
    for (const Ref<GuestData>& person : App().guestData_) {
        if (!person->Is_charaType_guest()) continue;
        event->participants.Add(person);
        expected.insert(LT(person->name_).ToUtf8());
    }
    for (int row = 0; row < std::max(event->participants.Size(), items.Size()); ++row) {
        if (row >= event->participants.Size()) event->participants.Add(event->participants[0]);
        const Ref<ItemData>& item = items[row % items.Size()];
        event->bonuses.Add({.type = GAMEROOM_BONUSTYPE_ITEM, .itemId = item->id_, .num = 1});
        expected.insert(LT(item->name_).ToUtf8());
    }
    const auto list = MakeRef<SubForm>(TYPE_GAMEROOM2_FINISH_BONUS);
    list->gameEvent_ = event;
    Open(list);
    // Each column's left edge and room: the names' 76 units, the gifts' 56.
    struct Column {
        float left, room;
        std::map<std::string, RectangleF> inks;
    };
    Column names{kZoom * (list->GetBoxLeft() + 48), kZoom * 76, {}};
    Column gifts{kZoom * (list->GetBoxLeft() + 156), kZoom * 56, {}};
    for (int row = 0; row < event->participants.Size(); ++row, Press({kDown})) {
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.kind != MediaDiagnostics::Mark::Kind::Text || !expected.contains(mark.what.ToUtf8())) continue;
            for (Column* column : {&names, &gifts}) {
                if (std::abs(mark.box.left - column->left) <= 1) column->inks[mark.what.ToUtf8()] = mark.box;
            }
        }
    }
    EXPECT_EQ(names.inks.size() + gifts.inks.size(), expected.size()) << "a name or item was never seen in its column";
    for (const Column* column : {&names, &gifts}) {
        float size = 0;
        for (const auto& [text, box] : column->inks) size = std::max(size, box.Height());
        for (const auto& [text, box] : column->inks) {
            EXPECT_LE(box.right, column->left + column->room) << text;
            EXPECT_EQ(box.Height(), size) << text;
        }
    }
}

// A count of five friends or more carries its badge in front of it, where a long name ended: the last letter of
// "Grandpa Gen" stood under the badge on the second page of the event's guests. Every name keeps off the badge's star
// in the lists that show the count beside the name, on every row; and one that must shrink for it shrinks no more than
// it must: kept off the whole picture, whose English star stands eight columns in, "Grandpa Gen" came out two sizes
// smaller than the rows beside it.
TEST_P(EventGiftNames, KeepOffTheFriendsBadge) {
    constexpr float kZoom = 3;
    StartNewGame();
    Vector<Ref<GuestData>> everybody = GetRegisteredPeople(GuestData::CHARATYPE_GUEST);
    everybody.AddAll(GetRegisteredPeople(GuestData::CHARATYPE_CLERK));
    const Array<Ref<GuestData>>& all = App().guestData_;
    for (const Ref<GuestData>& person : everybody) {
        for (int other = 0; other < 6; ++other) person->goodFriend_appearWin_[all[other]->id_] = true;
    }
    const auto event = MakeRef<GameEventRecord>();
    event->participants = everybody;
    const struct {
        int kind, page;
    } lists[] = {{TYPE_GAMEROOM2_FINISH_FRIEND, 1}, {TYPE_INFO_GUESTLIST, 0}, {TYPE_CLERK_MANAGE, 0}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.kind);
        const auto window = MakeRef<SubForm>(list.kind);
        window->gameEvent_ = event;
        Open(window);
        for (int turns = 0; turns < list.page; ++turns) Press({kRight});
        ASSERT_EQ(window->page_, list.page);
        std::set<std::string> seen;
        float fullHeight = 0;
        // Each name beside a badge, with the room to the star.
        std::vector<std::pair<MediaDiagnostics::Mark, float>> besideStar;
        const float starInset = std::string(GetParam()) == "en" ? 8 * kZoom : 0;
        for (int row = 0; row < everybody.Size() && IsOpen(window); ++row, Press({kDown})) {
            const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
            const float nameColumn = kZoom * (window->GetBoxLeft() + 48);
            for (const MediaDiagnostics::Mark& name : marks) {
                if (name.kind != MediaDiagnostics::Mark::Kind::Text || std::abs(name.box.left - nameColumn) > 1)
                    continue;
                seen.insert(name.what.ToUtf8());
                fullHeight = std::max(fullHeight, name.box.bottom - name.box.top);
                for (const MediaDiagnostics::Mark& badge : marks) {
                    const bool inRow = badge.box.top < name.box.bottom && badge.box.bottom > name.box.top;
                    if (badge.kind != MediaDiagnostics::Mark::Kind::Art || !inRow ||
                        badge.what.ToUtf8().find("friend_badge") == std::string::npos)
                        continue;
                    const float star = badge.box.left + starInset;
                    EXPECT_LE(name.box.right, star) << name.what.ToUtf8();
                    besideStar.emplace_back(name, star - name.box.left);
                }
            }
        }
        EXPECT_GE(seen.size(), 2);
        for (const auto& [name, room] : besideStar) {
            const float height = name.box.bottom - name.box.top;
            if (height >= fullHeight) continue;
            // A size larger would have crossed the star: the width grows with the size, and a text's box is as high
            // as its size, so one size more is one unit, kZoom pixels, more.
            const float larger = (name.box.right - name.box.left) * (height + kZoom) / height;
            EXPECT_GT(larger, room) << name.what.ToUtf8() << " shrank further than the star asks";
        }
        window->Pop();
        driver.Step(2);
        DismissWindows();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EventGiftNames, testing::Values("en", "ja"));

// The popularity bonus starts its line with the generation's name, at the line's size, and the text straight after
// it: the Japanese name picture was the meters' small label, half the line's height, with a gap before the text.
class GenerationBonusLine : public test::GameTestInLanguage {};

TEST_P(GenerationBonusLine, NamesEveryGenerationAtTheLinesSize) {
    constexpr float kUnit = 3;  // pixels to a unit in the tests' window
    StartNewGame();
    for (const Ref<GenerationData>& generation : App().generationData_) {
        SCOPED_TRACE(generation->name_.ToUtf8());
        for (const Ref<GuestData>& guest : App().guestData_) {
            if (guest->Is_charaType_guest() && guest->generation_ == generation->id_) {
                guest->state_ = GuestData::STATE_FINDED;
            }
        }
        Open(MakeRef<SubForm>(TYPE_GENERATION_BONUSUP, generation->id_));
        driver.Step(45);
        std::optional<MediaDiagnostics::Mark> line;
        std::optional<MediaDiagnostics::Mark> name;
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what.Contains(LT("の世代人気が"))) line = mark;
            if (mark.what.ToUtf8().starts_with("[generation_")) name = mark;  // a name picture
        }
        ASSERT_TRUE(line);
        if (En()) {
            EXPECT_TRUE(line->what.StartsWith(generation->name_)) << line->what.ToUtf8();
        } else {
            ASSERT_TRUE(name);
            const RectangleF nameInk = name->ink.value_or(name->box);
            const RectangleF lineInk = line->ink.value_or(line->box);
            EXPECT_GE(nameInk.bottom - nameInk.top, 0.75F * (line->box.bottom - line->box.top));
            EXPECT_GE(lineInk.left - nameInk.right, 0.0F);
            EXPECT_LE(lineInk.left - nameInk.right, 2.5F * kUnit);
        }
        DismissWindows();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GenerationBonusLine, testing::Values("en", "ja"));

// The contests' list writes every game's name at one size, the one at which the longest fits its room:
// キャッスルクエスト stood two sizes under カード王国.
class ContestGameNames : public test::GameTestInLanguage {};

TEST_P(ContestGameNames, AreAllWrittenAtOneSizeInsideTheirRoom) {
    constexpr float kZoom = 3;
    StartNewGame();
    Store().highScoreRankingDataList_.Clear();
    HighScoreRankingData::Create_highScoreRankingData(0);
    HighScoreRankingData::Create_highScoreRankingData(1);
    const Vector<Ref<HighScoreRankingData>>& contests = Store().highScoreRankingDataList_;
    ASSERT_GE(contests.Size(), 2);
    // The longest name and a short one.
    Ref<GameData> longest, shortest;
    for (const Ref<GameData>& game : App().gameData_) {
        if (game->playHow_ != GameData::PLAYHOW_GAMEPLAY) continue;
        const auto length = [](const Ref<GameData>& row) { return LT(row->name_).Length(); };
        if (!longest || length(game) > length(longest)) longest = game;
        if (!shortest || length(game) < length(shortest)) shortest = game;
    }
    contests[0]->paramI_[HighScoreRankingData::PARAMI_GAMEDATAID] = longest->id_;
    contests[1]->paramI_[HighScoreRankingData::PARAMI_GAMEDATAID] = shortest->id_;
    std::set<std::string> expected;
    for (const Ref<HighScoreRankingData>& contest : contests)
        expected.insert(LT(contest->Get_gameData()->name_).ToUtf8());
    const auto list = MakeRef<SubForm>(TYPE_HIGHSCORE_CHALLENGE_TOP, contests[0]->Get_season());
    Open(list);
    const float left = kZoom * static_cast<float>(list->GetBoxLeft() + 60);
    ExpectAColumnAtOneSize(expected, left, left + kZoom * 64, contests.Size());
    // The longest names fit their room at the smallest size of the layout's, not below it: at 6 the list was the
    // smallest text of the game.
    bool seen = false;
    for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
        if (mark.kind != MediaDiagnostics::Mark::Kind::Text || mark.what.ToUtf8() != LT(longest->name_).ToUtf8())
            continue;
        seen = true;
        EXPECT_GE(mark.box.Height(), kZoom * kMinFitFontSize) << mark.what.ToUtf8();
    }
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Languages, ContestGameNames, testing::Values("en", "ja"));

// The presenter's "Bravo!" and the winner's "Hooray!" stand clear of each other, however many stores take part and
// wherever in the row the winner stands.
class AwardsBalloons : public test::GameTestInLanguage {};

TEST_P(AwardsBalloons, StandClearOfEachOther) {
    using MediaDiagnostics::Mark;
    StartNewGame();
    lab::StageGame(driver, {.guests = 0});
    const String bravo = LT("おめでとう!");
    const String hooray = LT("やったー!");
    const auto findText = [](const std::vector<Mark>& marks, const String& text) {
        return std::ranges::find_if(marks, [&](const Mark& mark) { return mark.what == text; });
    };
    // A balloon's body, pieces and all: the pieces drawn just before its text that reach over it.
    const auto body = [](const std::vector<Mark>& marks, std::vector<Mark>::const_iterator text) {
        RectangleF whole = text->box;
        for (auto piece = marks.begin(); piece != text; ++piece) {
            const std::string what = piece->what.ToUtf8();
            if (!what.starts_with("[Balloon") && !what.starts_with("[balloon")) continue;
            if (piece->box.right < text->box.left || piece->box.left > text->box.right ||
                piece->box.bottom < text->box.top || piece->box.top > text->box.bottom) {
                continue;
            }
            whole = RectangleF(std::min(whole.left, piece->box.left), std::min(whole.top, piece->box.top),
                               std::max(whole.right, piece->box.right), std::max(whole.bottom, piece->box.bottom));
        }
        return whole;
    };
    const auto& stores = App().rivalData_;
    int seen = 0;
    for (const int taking : {1, 2, 4, stores.Length() - 1}) {
        int taken = 0;
        for (const Ref<RivalData>& store : stores) {
            if (store->Is_userStoreData()) continue;
            const bool takes = taken++ < taking;
            store->state_ = takes ? RivalData::STATE_FINDED : RivalData::STATE_UNFINDED;
            store->flag_ = takes ? store->flag_ | RivalData::FLAG_CHALLENGE : store->flag_ & ~RivalData::FLAG_CHALLENGE;
        }
        for (const Ref<RivalData>& winner : stores) {
            if (!winner->Is_userStoreData() && !winner->IsCompetitor()) continue;
            for (const Ref<RivalData>& store : stores) {
                store->paramI_[RivalData::PARAMI_STORESALE_YEAR] = store == winner ? 9000 : 100;
            }
            lab::DiscardWindows(driver);
            const Ref<SubForm> show = Open(MakeRef<SubForm>(TYPE_YEAR_AWARDS));
            show->anime_ = {.stage = YearAwardsWindow::YEARAWARDS_ANIME_IDX_05_STR3, .count = 0};
            for (int frame = 0; frame < 24; frame += 3) {
                const std::vector<Mark> marks = SettledFrameMarks();
                const auto first = findText(marks, bravo);
                const auto second = findText(marks, hooray);
                if (first == marks.end() || second == marks.end()) continue;
                const RectangleF a = body(marks, first);
                const RectangleF b = body(marks, second);
                ++seen;
                EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top)
                    << taking << " stores, " << winner->Get_name().ToUtf8() << " won: " << a.left << "-" << a.right
                    << " and " << b.left << "-" << b.right;
            }
        }
    }
    EXPECT_GT(seen, 10);
}

// The winner's name on the plate ends clear of its sales, as long as the naming window lets the player's store be
// named, in full-width letters and narrow, against sales of eight figures: it ran up to them and over them.
TEST_P(AwardsBalloons, TheWinnersLongNameOnThePlateEndsClearOfItsSales) {
    using MediaDiagnostics::Mark;
    StartNewGame();
    lab::StageGame(driver, {.guests = 0});
    for (const Ref<RivalData>& store : App().rivalData_) store->paramI_[RivalData::PARAMI_STORESALE_YEAR] = 100;
    const Ref<RivalData> mine = RivalData::data_myStore;
    mine->paramI_[RivalData::PARAMI_STORESALE_YEAR] = 12'345'678;
    const float unit = static_cast<float>(std::min(engine::screen::Width(), engine::screen::Height())) /
                       static_cast<float>(SubForm::BOX_SIZE);
    for (const char* name : {"ゲームセンターワンダーランド", "Big Wonderland", "WWWWWWWWWWWWWW", "Sunny Arcade"}) {
        SCOPED_TRACE(name);
        App().save_->strs[SAVES_NAME] = name;
        lab::DiscardWindows(driver);
        const Ref<SubForm> show = Open(MakeRef<SubForm>(TYPE_YEAR_AWARDS));
        show->anime_ = {.stage = YearAwardsWindow::YEARAWARDS_ANIME_IDX_05_STR3, .count = 0};
        const std::vector<Mark> marks = SettledFrameMarks();
        // The plate is drawn in three pieces.
        std::optional<RectangleF> plate;
        for (const Mark& mark : marks) {
            if (!mark.what.ToUtf8().starts_with("[awards_nameplate")) continue;
            plate = plate ? RectangleF(std::min(plate->left, mark.box.left), plate->top,
                                       std::max(plate->right, mark.box.right), plate->bottom)
                          : mark.box;
        }
        ASSERT_TRUE(plate);
        float salesLeft = plate->right;
        int lines = 0;
        for (const Mark& mark : marks) {
            const bool onPlate = mark.box.top >= plate->top && mark.box.bottom <= plate->bottom + unit &&
                                 mark.box.left >= plate->left && mark.box.right <= plate->right;
            if (onPlate && mark.what.ToUtf8().starts_with("[number")) {
                salesLeft = std::min(salesLeft, mark.ink.value_or(mark.box).left);
            }
        }
        for (const Mark& mark : marks) {
            if (mark.kind != Mark::Kind::Text || mark.box.top < plate->top || mark.box.top >= plate->bottom ||
                mark.box.left < plate->left || mark.box.left >= salesLeft) {
                continue;
            }
            ++lines;
            const RectangleF ink = mark.ink.value_or(mark.box);
            EXPECT_GE(salesLeft - ink.right, 2 * unit) << mark.what.ToUtf8();
            EXPECT_LE(mark.box.bottom, plate->bottom) << mark.what.ToUtf8();
        }
        EXPECT_GE(lines, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AwardsBalloons, testing::Values("en", "ja"));

}  // namespace
}  // namespace brix::game
