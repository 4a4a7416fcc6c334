#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/bitmap.h"
#include "framework/base/string.h"
#include "framework/media/media_diagnostics.h"
#include "game/app/app_data.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/form_manager.h"
#include "game/app/game_surface.h"
#include "game/app/popup_ids.h"
#include "game/app/translate.h"
#include "game/app/window_kind.h"
#include "game/data/game_data.h"
#include "game/data/store_params.h"
#include "game/data/tutorial_data.h"
#include "game/pictures/help_bars.h"
#include "game/screens/game_form.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/state/bottom_bar.h"
#include "game/state/month_end_report.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"
#include "ids/events.h"
#include "lab/play/looks.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

struct Shape {
    int width, height;
};

class HintAndNoticesTest : public test::GameTest, public testing::WithParamInterface<Shape> {
protected:
    HintAndNoticesTest() : GameTest({.width = GetParam().width, .height = GetParam().height}) {}

    static Ref<TutorialData> ShownHint() {
        for (const auto& hint : App().tutorialData_) {
            if (hint->paramI_[TutorialData::PARAMI_STATE] == TutorialData::STATE_DISP) return hint;
        }
        return nullptr;
    }
    // A new game played until its first hint stands, the notices cleared away.
    Ref<TutorialData> FirstHintShownInANewGame() {
        StartNewGame();
        Play(TutorialData::TUTORIAL_POPUP_MOVETIME + 60);
        ClearPopupMessages();
        return ShownHint();
    }
    // The boxes of the marks of that kind holding `what` that one whole frame painted.
    std::vector<RectangleF> Marked(MediaDiagnostics::Mark::Kind kind, const std::string& what) {
        std::vector<RectangleF> boxes;
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.kind == kind && mark.what.ToUtf8().find(what) != std::string::npos) boxes.push_back(mark.box);
        }
        return boxes;
    }
    std::vector<RectangleF> Painted(const std::string& picture) {
        return Marked(MediaDiagnostics::Mark::Kind::Art, picture);
    }
    std::vector<RectangleF> Written(const std::string& words) {
        return Marked(MediaDiagnostics::Mark::Kind::Text, words);
    }
    static float Top(const std::vector<RectangleF>& boxes) {
        float top = 1e9f;
        for (const RectangleF& box : boxes) top = std::min(top, box.top);
        return top;
    }
    static float Bottom(const std::vector<RectangleF>& boxes) {
        float bottom = -1e9f;
        for (const RectangleF& box : boxes) bottom = std::max(bottom, box.bottom);
        return bottom;
    }
    // A new game's first hint up, no notice, and the first machine picked, its strip risen.
    void PickAMachineUnderTheFirstHint() {
        StartNewGame();
        Play(TutorialData::TUTORIAL_POPUP_MOVETIME + 60);
        ClearPopupMessages();
        ASSERT_TRUE(ShownHint());
        Camera::GetInstance().flg_disp = false;
        Camera::GetInstance().subGameMachine_ = Store().gameMachineList_[0];
        driver.Step(10);
    }
    static std::string Joined(const std::vector<std::string>& findings) {
        std::string all;
        for (const std::string& finding : findings) all += finding + "; ";
        return all;
    }
};

// The first hint of a new game stands fully up when a notice arrives. The notice rises on top of it, and neither the
// hint nor anything else on the screen moves past the screen's edge or under another part while it does.
TEST_P(HintAndNoticesTest, ANoticeRisesOnTopOfAHintThatStaysWholeOnTheScreen) {
    StartNewGame();
    Play(TutorialData::TUTORIAL_POPUP_MOVETIME + 60);
    const Ref<TutorialData> hint = ShownHint();
    ASSERT_TRUE(hint);
    ASSERT_EQ(TutorialData::Get_tutorialHeight(), TutorialData::TUTORIAL_POPUP_HEIGHT);
    ClearPopupMessages();
    const int top = hint->paramI_[TutorialData::PARAMI_PY];
    const int height = GameForm::GetInstance().GetGameHeight();
    ASSERT_LE(top + TutorialData::TUTORIAL_POPUP_HEIGHT, height);

    AddPopupMessage(PUPID_STORE_OPEN, "", 0);
    for (int frame = 0; frame < 12; ++frame) {
        lab::looks::Begin();
        driver.Step();
        EXPECT_EQ(hint->paramI_[TutorialData::PARAMI_PY], top) << "frame " << frame;
        const lab::looks::Findings found = lab::looks::InspectPainted();
        EXPECT_EQ(Joined(found.offscreen) + Joined(found.overlaps), "") << "frame " << frame;
    }
    EXPECT_EQ(GetPopupBarHeight(0), POPMEG_H2);
}

// Two notices up hid the popularity gauge wholly: it stands on them while they show, and goes back down after.
TEST_P(HintAndNoticesTest, ThePopularityGaugeStandsOnTheNoticesWhileTheyShow) {
    StartNewGame();
    Play(TutorialData::TUTORIAL_POPUP_MOVETIME + 60);
    ClearPopupMessages();
    const float alone = Bottom(Painted("btmbar_popular00"));
    AddPopupMessage(PUPID_STORE_OPEN, "", 0);
    AddPopupMessage(PUPID_STORE_CLOSE, "", 0);
    driver.Step(20);
    ASSERT_EQ(GetPopupBarHeight(1), POPMEG_H1);
    const float gauge = Bottom(Painted("btmbar_popular00"));
    EXPECT_LE(gauge, Top(Painted("hisho_talk")) + 1);
    EXPECT_LT(gauge, alone);
    ClearPopupMessages();
    EXPECT_EQ(Bottom(Painted("btmbar_popular00")), alone);
}

// With a machine's strip, the hint and two notices up, the notices lie over the side menu's last button, the settings'
// gear, for the few seconds they show, as the screen lays them over the floor's bars. They take no click: one on the
// gear's hidden part opens the menu on its System row, as on the gear in sight.
TEST_P(HintAndNoticesTest, TheGearUnderTheNoticesStillOpensTheSystemRow) {
    PickAMachineUnderTheFirstHint();
    AddPopupMessage(PUPID_STORE_OPEN, "", 0);
    AddPopupMessage(PUPID_STORE_CLOSE, "", 0);
    driver.Step(20);
    ASSERT_EQ(GetPopupBarHeight(1), POPMEG_H1);
    const float noticesTop = Top(Painted("hisho_talk"));
    const std::vector<RectangleF> buttons = Painted("minimenu01");
    ASSERT_EQ(buttons.size(), 5u);
    const RectangleF gear = *std::ranges::max_element(buttons, {}, &RectangleF::top);
    ASSERT_LT(noticesTop, gear.bottom);
    driver.Click({(gear.left + gear.right) / 2, (std::max(gear.top, noticesTop) + gear.bottom) / 2});
    driver.Step(5);
    const Ref<SubForm> menu = TopWindow();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->type_, TYPE_MAIN_MENU);
    EXPECT_EQ(menu->select_, 4);
}

// With neither a hint nor a strip under it, as in the secretary's first talk, the gauge stood on the view's foot, its
// frame's last row on the screen's last row, read as cut by the edge: it keeps a clear row or more above that foot.
TEST_P(HintAndNoticesTest, ThePopularityGaugeStandsClearOfTheViewsFoot) {
    StartNewGame();
    ASSERT_EQ(Store().btmBar_.GetOyBtmBar(BTMBAR_OY_TUTORIAL), Store().btmBar_.GetOyBtmBar(BTMBAR_OY_BAR));
    ASSERT_TRUE(Store().btmBar_.IsBelowItsPlace());
    const engine::Bitmap shot = lab::Driver::Screenshot();
    const float scale = static_cast<float>(shot.height) / GameForm::GetInstance().GetGameHeight();
    const float foot = Store().btmBar_.GetOyBtmBar(BTMBAR_OY_BAR) * scale;
    EXPECT_LT(Bottom(Painted("btmbar_popular00")), foot);
}

// A crowd of notices, such as the level-ups of many guests at once, queues behind the two that show: the gauge stays
// on them through every frame of their rising, standing, sinking and the next one's coming, never under one.
TEST_P(HintAndNoticesTest, ThePopularityGaugeStaysClearOfAQueueOfNotices) {
    StartNewGame();
    Play(TutorialData::TUTORIAL_POPUP_MOVETIME + 60);
    ShownHint()->paramI_[TutorialData::PARAMI_STATE] = TutorialData::STATE_FINISH;
    ClearPopupMessages();
    for (int i = 0; i < 5; ++i) AddPopupMessage(i % 2 ? PUPID_STORE_CLOSE : PUPID_STORE_OPEN, "", 0);
    int hidden = 0;
    for (int frame = 0; frame < 700 && !GetPopupMessages().IsEmpty(); ++frame) {
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        std::vector<RectangleF> gauge, bars;
        for (const MediaDiagnostics::Mark& mark : marks) {
            if (mark.kind != MediaDiagnostics::Mark::Kind::Art) continue;
            const std::string what = mark.what.ToUtf8();
            if (what.find("btmbar_popular00") != std::string::npos) gauge.push_back(mark.box);
            if (what.find("hisho_talk") != std::string::npos) bars.push_back(mark.box);
        }
        if (gauge.empty()) {
            ++hidden;
            continue;
        }
        for (const RectangleF& bar : bars) {
            EXPECT_LE(Bottom(gauge), bar.top + 1) << "frame " << frame << ", " << GetPopupMessages().Size() << " left";
        }
    }
    EXPECT_TRUE(GetPopupMessages().IsEmpty());
    EXPECT_EQ(hidden, 0);
}

// Two notices standing while a picked machine or a followed guest shows its bar stand whole on the bar's top, their
// words clear of it; the bar goes, and they go back down to the bottom edge.
TEST_P(HintAndNoticesTest, StandingNoticesStandOnTheBarOfWhatTheCameraFollows) {
    StartNewGame();
    Play(TutorialData::TUTORIAL_POPUP_MOVETIME + 60);
    ShownHint()->paramI_[TutorialData::PARAMI_STATE] = TutorialData::STATE_FINISH;
    Camera& camera = Camera::GetInstance();
    camera.flg_disp = false;
    const auto follow = [&](const Ref<GameMachine>& machine, const Ref<Human>& person) {
        camera.subGameMachine_ = machine;
        camera.subPlayer_ = person;
    };
    const auto standTwoNotices = [&] {
        ClearPopupMessages();
        AddPopupMessage(PUPID_STORE_OPEN, "", 0);
        AddPopupMessage(PUPID_STORE_CLOSE, "", 0);
        driver.Step(8);
        lab::looks::Begin();
        driver.Step(1);
        ASSERT_EQ(GetPopupBarHeight(0), POPMEG_H2);
        ASSERT_EQ(GetPopupBarHeight(1), POPMEG_H1);
    };
    standTwoNotices();
    const float alone = Bottom(Painted("hisho_talk"));
    for (const auto& [bar, machine, person] : {std::tuple{"btmbar00", Store().gameMachineList_[0], Ref<Human>()},
                                               std::tuple{"btmbar01", Ref<GameMachine>(), App().humans_.Get(0)}}) {
        follow(machine, person);
        driver.Step(20);
        standTwoNotices();
        EXPECT_EQ(Joined(lab::looks::InspectPainted().overlaps), "") << bar;
        EXPECT_LE(Bottom(Written("We're open!")), Top(Painted(bar))) << bar;
        EXPECT_LT(Bottom(Painted("hisho_talk")), alone) << bar;
        follow(nullptr, nullptr);
        driver.Step(1);
        EXPECT_EQ(Bottom(Painted("hisho_talk")), alone) << bar;
    }
}

// A second notice rose out from behind the first with its words cut by the first one's top: "Paid 2,080G in upkeep"
// read half hidden under "We're closed for today", its comma's tail gone so that it read "2.080G". Its back rises as
// before, and its words show once it stands whole: nothing painted after a notice's words covers them, at any step.
TEST_P(HintAndNoticesTest, ANoticeRisingBehindAnotherShowsItsWordsOnlyOnceUp) {
    StartNewGame();
    Play(TutorialData::TUTORIAL_POPUP_MOVETIME + 60);
    ShownHint()->paramI_[TutorialData::PARAMI_STATE] = TutorialData::STATE_FINISH;
    ClearPopupMessages();
    AddPopupMessage(PUPID_STORE_CLOSE, "", 0);
    driver.Step(9);
    AddPopupMessage(PUPID_KEEPCOST, LT("<0>円", String("2,080")), 0);
    std::set<int> heights;
    bool upkeepShown = false;
    for (int frame = 0; frame < 10; ++frame) {
        lab::looks::Begin();
        driver.Step(1);
        const std::vector<MediaDiagnostics::Mark> marks = MediaDiagnostics::TakeMarks();
        heights.insert(GetPopupBarHeight(1));
        for (std::size_t text = 0; text < marks.size(); ++text) {
            if (marks[text].kind != MediaDiagnostics::Mark::Kind::Text) continue;
            const std::string words = marks[text].what.ToUtf8();
            upkeepShown = upkeepShown || words.find("2,080") != std::string::npos;
            const RectangleF& box = marks[text].box;
            for (std::size_t later = text + 1; later < marks.size(); ++later) {
                const RectangleF& art = marks[later].shown;
                if (marks[later].what.ToUtf8().find("hisho_talk") != std::string::npos && art.left < box.right &&
                    box.left < art.right && art.top < box.bottom && box.top < art.bottom) {
                    ADD_FAILURE() << "frame " << frame << ": " << words << " under " << marks[later].what.ToUtf8();
                }
            }
        }
    }
    EXPECT_GE(heights.size(), 8u);
    EXPECT_EQ(GetPopupBarHeight(1), POPMEG_H1);
    EXPECT_TRUE(upkeepShown);
}

// A second level-up while the first one's notice still showed made both notices tell of the second level and its
// gains: each keeps the level that it was queued for and what that level-up added.
TEST_P(HintAndNoticesTest, EachLevelUpNoticeTellsOfTheLevelItWasQueuedFor) {
    StartNewGame();
    Play(TutorialData::TUTORIAL_POPUP_MOVETIME + 60);
    ClearPopupMessages();
    const Ref<GameMachine> machine = Store().gameMachineList_[0];
    const Ref<GameData> kind = machine->Get_gameData();
    std::vector<std::string> told;
    for (int i = 0; i < 2; ++i) {
        kind->Add_exp(kind->Get_needLvUpExp());
        kind->Proc_lvUp(machine);
        std::string line = "Lv" + std::to_string(kind->Get_lv()) + "|!|";
        for (const int param : {GameData::PARAM_PRICE, GameData::PARAM_QUALITY, GameData::PARAM_DIFFICULT}) {
            if (kind->saveParamUp_[param] > 0) line += "+" + std::to_string(kind->saveParamUp_[param]) + "|";
        }
        told.push_back(line);
    }
    driver.Step(10);
    std::string drawn;
    for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
        if (mark.kind == MediaDiagnostics::Mark::Kind::Text) drawn += mark.what.ToUtf8() + "|";
    }
    for (const std::string& line : told) EXPECT_NE(drawn.find(line), std::string::npos) << line << " in " << drawn;
}

// A window as tall as a wide view reaches the strip of the hint and of a picked machine's bar, which wait under it
// rather than show their words cut; in an upright view the same window leaves them room, and so does a short one.
TEST_P(HintAndNoticesTest, TheHintAndTheBarWaitUnderAWindowThatReachesThem) {
    const bool wide = GetParam().width > GetParam().height;
    ASSERT_NO_FATAL_FAILURE(PickAMachineUnderTheFirstHint());
    ASSERT_FALSE(Painted("tutorial_bar").empty());
    ASSERT_FALSE(Painted("btmbar00").empty());

    App().ExecEvent(EVENT_INIT_GAME_SETUP);  // The talk that opens with the window, once.
    DismissWindows();
    Open(MakeRef<SubForm>(TYPE_INFO_GAMEMACHINE_SETUP));
    ASSERT_EQ(TopKind(), TYPE_INFO_GAMEMACHINE_SETUP);
    EXPECT_EQ(Painted("tutorial_bar").empty(), wide);
    EXPECT_EQ(Painted("btmbar00").empty(), wide);
    Open(SubForm::MakeDialog("?"));
    EXPECT_FALSE(Painted("tutorial_bar").empty());
    EXPECT_FALSE(Painted("btmbar00").empty());
}

// On a wide view the shop's front came down to the hint's top edge, its border run into the strip's. The hint shows
// beside it in both shapes, with a row of the floor between the two.
TEST_P(HintAndNoticesTest, TheShopsFrontStandsClearOfTheHint) {
    StartNewGame();
    Play(TutorialData::TUTORIAL_POPUP_MOVETIME + 60);
    DismissWindows();
    Open(MakeRef<SubForm>(TYPE_SHOPPING_TOP, 1));
    ASSERT_EQ(TopKind(), TYPE_SHOPPING_TOP);
    const float hintTop = Top(Painted("tutorial_bar"));
    ASSERT_LT(hintTop, 1e9f) << "the hint shows beside the shop";
    float foot = 0;
    for (const RectangleF& frame : Marked(MediaDiagnostics::Mark::Kind::Frame, "")) {
        if (frame.top < hintTop) foot = std::max(foot, frame.bottom);
    }
    ASSERT_GT(foot, 0);
    const float row =
        static_cast<float>(GetParam().height) / static_cast<float>(GameForm::GetInstance().GetGameHeight());
    EXPECT_GE(hintTop - foot, row);
}

// A window that came up while the hint slid in or out stopped the floor, and with it the slide: the hint stood half
// hidden behind a picked machine's bar until the window closed. A hint caught sliding waits under the window, and
// slides on once the floor runs again.
TEST_P(HintAndNoticesTest, AHintCaughtSlidingByAWindowWaitsUnderIt) {
    StartNewGame();
    Play(TutorialData::TUTORIAL_POPUP_MOVETIME + 60);
    ClearPopupMessages();
    const Ref<TutorialData> hint = ShownHint();
    ASSERT_TRUE(hint);
    Camera::GetInstance().flg_disp = false;
    Camera::GetInstance().subGameMachine_ = Store().gameMachineList_[0];
    driver.Step(10);
    for (const auto& [state, count] : {std::pair{TutorialData::STATE_DISAPPEAR, 33}, {TutorialData::STATE_DISP, 4}}) {
        hint->ChangeState(state);
        hint->paramI_[TutorialData::PARAMI_STATECNT] = count;
        driver.Step(1);
        const int height = TutorialData::Get_tutorialHeight();
        ASSERT_GT(height, 0) << state;
        ASSERT_LT(height, TutorialData::TUTORIAL_POPUP_HEIGHT) << state;

        Open(SubForm::MakeDialog("?"));
        EXPECT_TRUE(Painted("tutorial_bar").empty()) << state;
        EXPECT_EQ(TutorialData::Get_tutorialHeight(), height) << state;
        DismissWindows();
        driver.Step(2);
        EXPECT_NE(TutorialData::Get_tutorialHeight(), height) << state;
    }
}

// A window that came up while a picked machine's bar still rose stopped the rise, and the bar's words stood cut by the
// screen's bottom until the window closed: the bar waits under the window, and rises on once it has closed.
TEST_P(HintAndNoticesTest, ABarCaughtRisingByAWindowWaitsUnderIt) {
    StartNewGame();
    Play(TutorialData::TUTORIAL_POPUP_MOVETIME + 60);
    ClearPopupMessages();
    Camera::GetInstance().flg_disp = false;
    Camera::GetInstance().subGameMachine_ = Store().gameMachineList_[0];
    driver.Step(1);
    const int settled = GameForm::GetInstance().GetGameHeight() - BottomBar::HEIGHT;
    const int rising = Store().btmBar_.GetOyBtmBar(BTMBAR_OY_BAR);
    ASSERT_GT(rising, settled);

    Open(SubForm::MakeDialog("?"));
    EXPECT_TRUE(Painted("btmbar00").empty());
    EXPECT_EQ(Store().btmBar_.GetOyBtmBar(BTMBAR_OY_BAR), rising);
    DismissWindows();
    driver.Step(10);
    EXPECT_FALSE(Painted("btmbar00").empty());
    EXPECT_EQ(Store().btmBar_.GetOyBtmBar(BTMBAR_OY_BAR), settled);
}

// A talk during the month's report covered its middle and left its title ribbon standing over the talk's own title.
TEST_P(HintAndNoticesTest, TheMonthsReportWaitsUnderATalk) {
    StartNewGame();
    Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_INCOME);
    ASSERT_FALSE(Painted("contestinfo_ribbon").empty());
    App().ExecEvent(EVENT_GAMEROOM_NONE_GAME);
    for (int i = 0; i < 60 && TopKind() != TYPE_TALK; ++i) driver.Step(1);
    ASSERT_EQ(TopKind(), TYPE_TALK);
    EXPECT_TRUE(Painted("contestinfo_ribbon").empty());
    DismissWindows();
    EXPECT_FALSE(Painted("contestinfo_ribbon").empty());
}

// With a machine picked and the hint up, the strip and the hint, drawn after the report, hid all but the top of the
// income page's details button in a landscape view: the report rises until the button stands clear above them.
TEST_P(HintAndNoticesTest, TheReportsDetailsButtonStandsClearOfTheStripAndTheHint) {
    ASSERT_NO_FATAL_FAILURE(PickAMachineUnderTheFirstHint());
    Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_INCOME);
    driver.Step(2);

    const std::vector<RectangleF> label = Written(LT("詳細情報").ToUtf8());
    ASSERT_FALSE(label.empty());
    float buttonBottom = Bottom(label);
    for (const RectangleF& box : Painted("button00")) {
        if (box.left <= label[0].left && box.right >= label[0].right && box.top <= Top(label))
            buttonBottom = std::max(buttonBottom, box.bottom);
    }
    const float hint = Top(Painted("tutorial_bar"));
    const float strip = Top(Painted("btmbar00"));
    ASSERT_LT(strip, 1e9f);
    EXPECT_LE(buttonBottom, std::min(hint, strip));
    EXPECT_GE(Top(Painted("contestinfo_ribbon")), 0);
}

// The month pays its bill as its report opens, and the notice that tells of it rises at once, under the report and
// clear of its details button, in either shape: held until the report had gone, it came long after the funds on the
// top bar had dropped.
TEST_P(HintAndNoticesTest, TheUpkeepsNoticeComesAsTheFundsDrop) {
    StartNewGame();
    DismissWindows();
    App().humans_.Clear();
    ClearPopupMessages();
    driver.Step(2);
    const auto funds = [] {
        const engine::Bitmap screen = lab::Driver::Screenshot();
        const int scale = screen.width / GetGameSurface().GetGameWidth();
        std::vector<engine::Color> pixels;
        for (int y = 14 * scale; y < 30 * scale; ++y) {
            for (int x = screen.width - 100 * scale; x < screen.width; ++x) pixels.push_back(screen.At(x, y));
        }
        return pixels;
    };
    const auto before = funds();
    const std::int64_t money = App().GetMoney();
    const auto noticeShown = [] {
        return std::ranges::any_of(GetPopupMessages().List(), [](const PopupMessage& notice) {
            return notice.id == PUPID_KEEPCOST && notice.counter > 0;
        });
    };

    Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_FADEIN);
    ASSERT_LT(App().GetMoney(), money) << "the bill is paid as the report opens";
    ASSERT_TRUE(ChExistPopup(PUPID_KEEPCOST));
    driver.Step(1);
    EXPECT_FALSE(funds() == before) << "the funds drop as the bill is paid";
    for (int frames = 0; frames < 3 && !noticeShown(); ++frames) driver.Step(1);
    ASSERT_TRUE(noticeShown()) << "the notice waits while the funds have dropped";
    ASSERT_TRUE(MonthEndReport::IsShown());

    driver.Step(20);
    ASSERT_EQ(Store().paramI_[PARAMI_ENDMONTH_STATE], ENDMONTHSTATE_INCOME);
    const Rect notices = GetPopupMessageRect(Store().btmBar_.GetOyBtmBar(BTMBAR_OY_TUTORIAL));
    ASSERT_GT(notices.Height, 0);
    EXPECT_GE(notices.Y, MonthEndReport::GetCentreY() + 70 + 26) << "the notice covers the details button";
}

// The popularity gauge stands on the notices, and its star came up on the flower at the report's corner: the report
// rises clear of the gauge, which stays whole beside it, in either shape, on the accounts and on a later page.
TEST_P(HintAndNoticesTest, ThePopularityGaugeOnTheNoticesStandsClearOfTheMonthsReport) {
    StartNewGame();
    DismissWindows();
    App().humans_.Clear();
    ClearPopupMessages();
    const auto apart = [](const RectangleF& a, const RectangleF& b) {
        return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
    };
    for (const int page : {ENDMONTHSTATE_INCOME, ENDMONTHSTATE_SEASON}) {
        SCOPED_TRACE(page);
        Store().monthEnd_.Start_endMonth(page);
        AddPopupMessage(PUPID_STORE_CLOSE, "", 0);
        AddPopupMessage(PUPID_STORE_CLOSE, "", 0);
        driver.Step(12);
        ASSERT_FALSE(Written(LT(PUP_STR[PUPID_STORE_CLOSE]).ToUtf8()).empty()) << "the notices show";
        const std::vector<RectangleF> gauge = Painted("btmbar_popular00");
        const std::vector<RectangleF> flower = Painted("flower00");
        ASSERT_EQ(gauge.size(), 1U);
        ASSERT_FALSE(flower.empty());
        for (const RectangleF& petals : flower)
            EXPECT_TRUE(apart(gauge[0], petals)) << petals.left << "," << petals.top;
        const Rect report = MonthEndReport::GetReportRect();
        EXPECT_GE(report.Y, 0) << "the report's ribbon stays on the screen";
        MonthEndReport::Finish_endMonth();
        ClearPopupMessages();
    }
}

// After a load the strip names the machine under the cursor below the month's report, which rises clear of it in
// landscape; the strip goes as the cursor fades while the report is read, and the report dropped with it. It stays
// where it rose until it closes, and the next report stands where the room then leaves it. The strip is set by hand
// between the looks, for the floor's cursor would pick again at every step.
TEST_P(HintAndNoticesTest, TheMonthsReportStaysWhereItRoseWhenTheStripGoes) {
    StartNewGame();
    DismissWindows();
    App().humans_.Clear();
    ClearPopupMessages();
    BottomBar& strip = Store().btmBar_;
    const auto showStrip = [&](bool shown) {
        strip.isDispBtmBar = shown;
        strip.cntDispBtmBar = BASE_FRAMERATE;
    };
    Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_INCOME);
    driver.Step(12);
    const int free = MonthEndReport::GetCentreY();
    MonthEndReport::Finish_endMonth();
    driver.Step(2);

    Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_INCOME);
    driver.Step(12);
    showStrip(true);
    const int risen = MonthEndReport::GetCentreY();
    if (GetParam().width == 1280) {
        EXPECT_LT(risen, free) << "in landscape the strip raises the report";
    }
    showStrip(false);
    EXPECT_EQ(MonthEndReport::GetCentreY(), risen);
    EXPECT_EQ(MonthEndReport::GetFreeCentreY(), free);
    MonthEndReport::Finish_endMonth();
    driver.Step(2);

    Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_INCOME);
    driver.Step(12);
    EXPECT_EQ(MonthEndReport::GetCentreY(), MonthEndReport::GetFreeCentreY());
    MonthEndReport::Finish_endMonth();
}

// The first hint stood up through the talk that came as the first game was placed: the floor stops under a talk, and
// with it the hint's steps, so the hint did not see its goal met till the talk had gone. A hint whose goal is met waits
// hidden under a window over the floor, and once the floor runs again it shows its goal met and leaves; a hint whose
// goal is still ahead stays up under a window that leaves it room.
TEST_P(HintAndNoticesTest, AHintWhoseGoalIsMetUnderATalkIsNotShownOverIt) {
    const Ref<TutorialData> hint = FirstHintShownInANewGame();
    ASSERT_EQ(hint, App().tutorialData_[0]);
    ASSERT_FALSE(Painted("tutorial_bar").empty());
    for (const bool goalMet : {false, true}) {
        SCOPED_TRACE(goalMet);
        if (goalMet) Store().paramI_[PARAMI_GAME_BUILDNUM] = 1;
        App().ExecEvent(EVENT_INIT_GAME_SETUP);
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 100));
        driver.Step(BASE_FRAMERATE);
        EXPECT_EQ(Painted("tutorial_bar").empty(), goalMet);
        EXPECT_EQ(hint->paramI_[TutorialData::PARAMI_STATE], TutorialData::STATE_DISP);
        DismissWindows();
    }
    driver.Step(2);
    EXPECT_EQ(hint->paramI_[TutorialData::PARAMI_STATE], TutorialData::STATE_DISAPPEAR);
    EXPECT_FALSE(Painted("tutorial_bar").empty()) << "the hint shows its goal met as it leaves";
}

// Escape just after the first game was placed asked whether to quit over a hint that still asked for a game: the
// question stops the floor, as a window does, before the hint has seen its goal met. The picture under the question
// leaves out a hint whose goal is met, and keeps one whose goal is still ahead.
TEST_P(HintAndNoticesTest, AHintWhoseGoalIsMetIsNotShownUnderTheQuitQuestion) {
    const Ref<TutorialData> hint = FirstHintShownInANewGame();
    ASSERT_EQ(hint, App().tutorialData_[0]);
    const auto paintedUnderTheQuestion = [&] {
        lab::looks::Begin();
        driver.Step(1);
        MediaDiagnostics::TakeMarks();
        FormManager::GetInstance().ShowTerminationDialog();
        driver.Step(1);
        bool painted = false;
        for (const MediaDiagnostics::Mark& mark : MediaDiagnostics::TakeMarks()) {
            painted |= mark.kind == MediaDiagnostics::Mark::Kind::Art &&
                       mark.what.ToUtf8().find("tutorial_bar") != std::string::npos;
        }
        driver.Step(2);
        return painted;
    };
    EXPECT_TRUE(paintedUnderTheQuestion()) << "a hint still to be met shows";
    EXPECT_TRUE(driver.IsRunning());
    Store().paramI_[PARAMI_GAME_BUILDNUM] = 1;
    EXPECT_FALSE(paintedUnderTheQuestion()) << "the hint met stood over the question";
    driver.Step(2);
    EXPECT_EQ(hint->paramI_[TutorialData::PARAMI_STATE], TutorialData::STATE_DISAPPEAR);
    EXPECT_FALSE(Painted("tutorial_bar").empty()) << "the hint shows its goal met as it leaves";
}

// The popularity's hint met its goal as the gauge began to count up to 100, and when the gauge reached it the boom's
// windows came up one after another: the hint, caught leaving, stood over them all with its goal long met. It waits
// under them as the floor does, and leaves once the floor runs again.
TEST_P(HintAndNoticesTest, AHintLeavingAsTheBoomsWindowsComeWaitsUnderThem) {
    StartNewGame();
    Play(TutorialData::TUTORIAL_POPUP_MOVETIME + 60);
    ClearPopupMessages();
    const Ref<TutorialData> popular = App().tutorialData_[3];
    ASSERT_EQ(popular->Get_explain(), String("Raise your popularity to 100"));
    for (int row = 0; row < 3; ++row) App().tutorialData_[row]->ChangeState(TutorialData::STATE_FINISH);
    popular->ChangeState(TutorialData::STATE_DISP);
    Store().Add_storePopularCommon(97 - Store().Get_storePopular());
    driver.Step(TutorialData::TUTORIAL_POPUP_MOVETIME + 60);
    DismissWindows();
    ASSERT_EQ(ShownHint(), popular);

    Store().Add_storePopularCommon(3);
    ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_EVENT; }, 100));
    driver.Step(BASE_FRAMERATE);
    ASSERT_EQ(popular->paramI_[TutorialData::PARAMI_STATE], TutorialData::STATE_DISAPPEAR);
    EXPECT_TRUE(Painted("tutorial_bar").empty()) << "the hint done stood over the boom's windows";
    DismissWindows();
    driver.Step(2);
    EXPECT_EQ(popular->paramI_[TutorialData::PARAMI_STATE], TutorialData::STATE_DISAPPEAR);
    EXPECT_FALSE(Painted("tutorial_bar").empty()) << "the hint shows its goal met as it leaves";
}

INSTANTIATE_TEST_SUITE_P(Shapes, HintAndNoticesTest, testing::Values(Shape{1280, 720}, Shape{480, 720}),
                         [](const auto& shape) {
                             return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });

// Between upright and wide the view is too short for the month's report between the top bar and the notices, and its
// ribbon and frame reached the bar's tickets. On every page the two never meet: the bar shows whole beside the report
// where there is room, as in the two shapes played, and else waits whole under it.
class MonthsReportAndTopBar : public test::GameTest, public testing::WithParamInterface<Shape> {
protected:
    MonthsReportAndTopBar() : GameTest({.width = GetParam().width, .height = GetParam().height}) {}
};

TEST_P(MonthsReportAndTopBar, NeverMeet) {
    StartNewGame();
    DismissWindows();
    App().humans_.Clear();
    ClearPopupMessages();
    const bool roomForBoth = GetParam().width == 1280 || GetParam().width == 480;
    for (const int page : {ENDMONTHSTATE_INCOME, ENDMONTHSTATE_CUSTOMERNUM, ENDMONTHSTATE_SEASON}) {
        SCOPED_TRACE(page);
        Store().monthEnd_.Start_endMonth(page);
        driver.Step(12);
        lab::looks::Begin();
        driver.Step(2);
        // The bar's figures: its clock, date, money and tickets.
        const auto ofTheBar = [](const std::string& overlap) {
            return std::ranges::any_of(std::array{"[number08", "[number09", "[number12", "[number24"},
                                       [&](const char* set) { return overlap.find(set) != std::string::npos; });
        };
        std::string overlaps;
        for (const std::string& overlap : lab::looks::InspectPainted().overlaps) {
            if (ofTheBar(overlap)) overlaps += overlap + "; ";
        }
        EXPECT_EQ(overlaps, "");
        int barDigits = 0;
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            barDigits += mark.box.top < 0.2f * static_cast<float>(GetParam().height) &&
                         mark.what.ToUtf8().find("number08") != std::string::npos;
        }
        EXPECT_EQ(barDigits > 0, roomForBoth);
        MonthEndReport::Finish_endMonth();
        driver.Step(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MonthsReportAndTopBar,
                         testing::Values(Shape{1280, 720}, Shape{480, 720}, Shape{600, 720}, Shape{720, 720}),
                         [](const auto& shape) {
                             return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });

}  // namespace
}  // namespace brix::game
