/*
 * Plays through the library's ready-made forms as a player would, with keys, clicks and slides on
 * a launched application, and checks their answers and the stack of forms afterwards.
 * StockFormsTest opens a form, lets a few frames pass and finds its buttons by their touch areas;
 * dialogs then answer through static calls on DialogForm, pickers through their own results.
 * TextEntryTest builds on it for the name input, where the driver's prompts or a plugin of its own
 * stand in for the platform's text box. Forms stay on the stack from one step to the next, so a
 * test that opens several in a row closes each before the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/desktop_plugin.h"
#include "engine/input.h"
#include "engine/keys.h"
#include "engine/system_info.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/arithmetic.h"
#include "framework/forms/controller_form.h"
#include "framework/forms/dialog_form.h"
#include "framework/forms/gameover_form.h"
#include "framework/forms/language_select_form.h"
#include "framework/forms/main_panel.h"
#include "framework/forms/social_form.h"
#include "framework/forms/splash_form.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/trophy_management_form.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/io/player_prefs.h"
#include "framework/media/media_diagnostics.h"
#include "framework/platform/steam_input_manager.h"
#include "framework/platform/trophy.h"
#include "framework/services/achievement.h"
#include "framework/services/leaderboard.h"
#include "lab/driver.h"
#include "support/test_application.h"

namespace brix {
namespace {

namespace key = engine::key;
using ui::Dialog;

// Gives the tests a launched application with its form manager, and helpers that turn a command's
// index into a place to click.
class StockFormsTest : public test::ApplicationTest {
protected:
    // The frames after the push give the form time to come up and set its touch areas, which
    // CommandAt and ClickArea need.
    void Open(const Ref<FormBase>& form) {
        forms.Push(form);
        driver.Step(3);
    }

    // Half the height of a command's bar, and the screen's unit.
    static constexpr float BAR_HALF = 19 / 2.0F;
    // The scale ratio is a percentage: at 200 a unit is 2 pixels. Positions given in units are
    // multiplied by this before they are clicked.
    static float Unit() { return IApplication::GetInstance().GetScaleRatio() / 100; }

    // Where the window's command `index` (a button or a row) takes a click; none if it has no area.
    static auto CommandAt(int index) {
        return lab::Driver::FindArea(LibraryFormBase::ID_DLGCMD, LibraryFormBase::VALUE_SELECT + index);
    }

    void PressRightSoftKey() {
        // The key goes straight to the canvas here, not through the driver's keyboard. The forms
        // below take it as going back without a choice.
        Canvas::GetInstance().KeyClick(Canvas::KEY_SOFT2);
        driver.Step(3);
    }

    void ClickEntry(int index) {
        EXPECT_TRUE(driver.ClickArea(LibraryFormBase::ID_DLGCMD, LibraryFormBase::VALUE_SELECT + index));
    }

    // Launch runs while the fixture is being built, so the application is up before a test's body
    // starts. One form is then on the stack already, which is why the counts below go back to 1
    // and not to 0.
    FormManagerBase& forms = *Launch().GetFormManager();
};

TEST_F(StockFormsTest, EachDialogButtonAnswersItsOwnResult) {
    // The type decides the answers, not the labels. With "Keep,Drop,Later" on a yes/no dialog the
    // second button still answers No, and the third, for which that type has no result, closes the
    // dialog with -1. Type 9 answers the plain index, so its third button gives 2.
    const struct {
        int type;
        const char* commands;
        bool vertical;
        int button;
        int result;
    } cases[] = {
        {Dialog::DIALOG_YESNO, nullptr, false, 0, Dialog::BUTTON_YES},
        {Dialog::DIALOG_YESNOCANCEL, nullptr, false, 2, Dialog::BUTTON_CANCEL},
        {Dialog::DIALOG_YESNO, "Keep,Drop,Later", true, 1, Dialog::BUTTON_NO},
        {Dialog::DIALOG_YESNO, "Keep,Drop,Later", true, 2, -1},
        {9, "One,Two,Three", false, 2, 2},
    };
    for (const auto& c : cases) {
        Open(MakeRef<DialogForm>(c.type, "Title", "Message", c.commands, c.vertical));
        // IsEnd and GetResult are static and speak for the latest dialog. This shows that opening
        // a new one has cleared the end left by the case before.
        ASSERT_FALSE(DialogForm::IsEnd());
        ClickEntry(c.button);
        EXPECT_TRUE(DialogForm::IsEnd());
        EXPECT_EQ(DialogForm::GetResult(), c.result);
    }
}

// A slide from one button or row onto another and let go there answers nothing and only moves the choice there;
// a slide that stays on its own button and a click still answer.
TEST_F(StockFormsTest, ASlideFromOneCommandOntoAnotherAnswersNeither) {
    Open(MakeRef<DialogForm>(Dialog::DIALOG_YESNO, "Title", "Message"));
    ASSERT_TRUE(CommandAt(0) && CommandAt(1));
    // Both directions are tried before the check, since either one could answer by the button
    // pressed or by the button let go on.
    driver.Drag(*CommandAt(0), *CommandAt(1));
    driver.Drag(*CommandAt(1), *CommandAt(0));
    driver.Step(3);
    EXPECT_FALSE(DialogForm::IsEnd()) << "a slide between Yes and No";
    // A shift of 6 across and 2 down stays within No, so it still counts as a click.
    driver.Drag(*CommandAt(1), {CommandAt(1)->x + 6, CommandAt(1)->y + 2});
    EXPECT_TRUE(DialogForm::IsEnd());
    EXPECT_EQ(DialogForm::GetResult(), Dialog::BUTTON_NO);

    const auto picker =
        MakeRef<LanguageSelectForm>(Array<String>{"日本語", "English", "Deutsch", "Français"}, 1, nullptr);
    Open(picker);
    ASSERT_TRUE(CommandAt(0) && CommandAt(3));
    driver.Drag(*CommandAt(0), *CommandAt(3));
    driver.Step(3);
    // Two forms are the application's own and the picker above it. The slide has moved the
    // selection to 3 without closing anything, and the click that follows is what returns "3".
    EXPECT_EQ(forms.GetFormsNum(), 2) << "a slide let go on a language picked it";
    EXPECT_EQ(picker->GetTouchValue(LibraryFormBase::VALUE_SELECT, 0), 3);
    ClickEntry(3);
    EXPECT_EQ(forms.GetFormsNum(), 1);
    EXPECT_EQ(picker->GetResults()[0], "3");
}

// A slide from No across Yes, let go beside them, leaves No chosen, so that Enter answers No; let go on Yes, it chooses
// Yes and answers nothing.
TEST_F(StockFormsTest, ASlideLetGoOffTheCommandsLeavesTheChoiceBeforeThePress) {
    const struct {
        const char* slide;
        float beside;  // how far left of Yes it is let go, in units
        int result;
    } slides[] = {
        {"out beside Yes", 120, Dialog::BUTTON_NO},
        {"onto Yes", 0, Dialog::BUTTON_YES},
    };
    for (const auto& [slide, beside, result] : slides) {
        Open(MakeRef<DialogForm>(Dialog::DIALOG_YESNO, "Title", "Message"));
        // Yes is chosen when the dialog opens. RIGHT moves the choice to No, so the two slides can
        // be told apart by what RETURN answers.
        driver.Press(key::RIGHT);
        driver.Step(2);
        ASSERT_TRUE(CommandAt(0) && CommandAt(1)) << slide;
        const lab::Driver::Vec2 yes = *CommandAt(0);
        // A button of a two-button row is 93 units wide, so 120 units left of the middle of Yes is
        // well clear of its edge at 46.5.
        driver.Drag(*CommandAt(1), {yes.x - beside * Unit(), yes.y}, 12);
        driver.Step(3);
        ASSERT_FALSE(DialogForm::IsEnd()) << slide;
        driver.Press(key::RETURN);
        driver.Step(3);
        EXPECT_TRUE(DialogForm::IsEnd()) << slide;
        EXPECT_EQ(DialogForm::GetResult(), result) << slide;
    }
}

// The window's height shows in where the touch area of its first button lies.
TEST_F(StockFormsTest, DialogsAreSizedByTheirLinesAndButtons) {
    const struct {
        int type;
        const char* commands;
        bool vertical;
        const char* message;
        int buttons;
        int buttonWidth;
        int windowHeight;
    } cases[] = {
        {Dialog::DIALOG_YESNO, nullptr, false, "One line", 2, 93, 76},
        {Dialog::DIALOG_YESNOCANCEL, nullptr, false, "1<br>2<br>3<br>4<br>5<br>6<br>7<br>8<br>9<br>10", 3, 60, 198},
        {Dialog::DIALOG_YESNO, "A,B,C", true, "One line", 3, 192, 118},
        {Dialog::DIALOG_YESNO, "A,B", true, "1\n2<br>3", 2, 192, 79 + 3 * 18},
    };
    IApplication& app = IApplication::GetInstance();
    // Touch areas are measured in units, so the screen's height is turned from pixels into units
    // as well: 720 pixels at a ratio of 200 are 360 units.
    const int screenHeight = ToInt(static_cast<float>(IApplication::GetHeight()) / app.GetScaleRatio() * 100);
    for (const auto& c : cases) {
        Open(MakeRef<DialogForm>(c.type, "Title", c.message, c.commands, c.vertical));
        const Ref<TouchComponent> first = Canvas::GetInstance().GetFirstSurface()->GetComponent(
            LibraryFormBase::ID_DLGCMD, LibraryFormBase::VALUE_SELECT);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->width, c.buttonWidth) << c.message;
        // The halves are whole numbers and must be cut off before the height is added back. For a
        // height of 133 the window starts 66 units above the middle and ends 67 below it.
        const int bottom = screenHeight / 2 - c.windowHeight / 2 + c.windowHeight;
        // A row has its top 21 units above the foot. A column is counted up from the foot by its
        // number of buttons: three give 1 - 63 - 14, so the first starts 76 units above it.
        const int expectedTop = c.vertical ? bottom + 1 - 21 * c.buttons - 14 : bottom - 20 - 1;
        EXPECT_EQ(first->y, expectedTop) << c.message;
        // Answers the dialog, so that the next case does not open on top of it.
        Canvas::GetInstance().KeyClick(Canvas::KEY_SELECT);
        driver.Step(3);
    }
}

// The answers of a row take a click on their bars and a unit round them only: not in the gap between two, nor on the
// message just above them or the window's foot under them, which the areas reached 12 units over and 20 under.
TEST_F(StockFormsTest, ARowsAnswersTakeAClickOnlyOnTheirBars) {
    Open(MakeRef<DialogForm>(Dialog::DIALOG_YESNO, "Title", "Message"));
    ASSERT_TRUE(CommandAt(0) && CommandAt(1));
    // The first dialog is opened just to learn where the buttons lie. Those below have the same
    // text and buttons, so they lie in the same places.
    const engine::Vec2 yes = *CommandAt(0), no = *CommandAt(1);
    PressRightSoftKey();
    const float unit = Unit();
    // The spots above and below are 9.5 + 3 = 12.5 units from a bar's middle. The area ends at
    // 10.5, half the bar and the unit round it, so they miss it by 2.
    const struct {
        const char* where;
        engine::Vec2 spot;
        int result;
    } spots[] = {
        {"on Yes", yes, Dialog::BUTTON_YES},
        {"just above Yes", {yes.x, yes.y - (BAR_HALF + 3) * unit}, -1},
        {"just below No", {no.x, no.y + (BAR_HALF + 3) * unit}, -1},
        {"between Yes and No", {(yes.x + no.x) / 2, yes.y}, -1},
        {"on No", no, Dialog::BUTTON_NO},
    };
    for (const auto& [where, spot, result] : spots) {
        Open(MakeRef<DialogForm>(Dialog::DIALOG_YESNO, "Title", "Message"));
        driver.Click(spot);
        driver.Step(3);
        // A dialog that is still open counts as -1 here. It then has to be dismissed, or the next
        // one would be stacked on it.
        EXPECT_EQ(DialogForm::IsEnd() ? DialogForm::GetResult() : -1, result) << where;
        if (!DialogForm::IsEnd()) PressRightSoftKey();
    }
}

// A column's last button stands on the window's foot and takes a click on it, but none on the screen just under the
// window, where its area reached eleven units.
TEST_F(StockFormsTest, AColumnsLastButtonTakesNoClickUnderTheWindow) {
    constexpr int kWindowHeight = 118;  // three buttons and a line
    const float unit = Unit();
    const float screenHeight = static_cast<float>(IApplication::GetHeight()) / unit;
    // Follows the window's own rounding: the middle of the screen is rounded down, then half of
    // 118 is taken off and the whole added. On a screen 320 units high the foot is at 160 - 59 +
    // 118 = 219.
    const float foot = std::floor(screenHeight / 2) - kWindowHeight / 2 + kWindowHeight;
    const struct {
        const char* where;
        float fromFoot;  // units under the window's foot
        int result;
    } spots[] = {{"on the last button", -5, 2}, {"three units under the window", 3, -1}};
    for (const auto& [where, fromFoot, result] : spots) {
        // Type 9 answers the index, so a hit on the last of the three buttons gives 2.
        Open(MakeRef<DialogForm>(9, "Title", "One line", "One,Two,Three", true));
        ASSERT_TRUE(CommandAt(2));
        driver.Click({CommandAt(2)->x, (foot + fromFoot) * unit});
        driver.Step(3);
        EXPECT_EQ(DialogForm::IsEnd() ? DialogForm::GetResult() : -1, result) << where;
        if (!DialogForm::IsEnd()) PressRightSoftKey();
    }
}

TEST_F(StockFormsTest, DialogsTakeKeysAndASingleButtonTakesAClickAnywhere) {
    Open(MakeRef<DialogForm>(Dialog::DIALOG_YESNOCANCEL, "Title", "Message"));
    // The choice starts on the first button, so one step to the left comes round to the last of
    // the three, Cancel.
    driver.Press(key::LEFT);
    driver.Press(key::RETURN);
    EXPECT_EQ(DialogForm::GetResult(), Dialog::BUTTON_CANCEL);

    Open(MakeRef<DialogForm>(Dialog::DIALOG_YESNO, "Title", "Message"));
    // Going back ends the dialog without any of its buttons, which is read as -1.
    PressRightSoftKey();
    EXPECT_EQ(DialogForm::GetResult(), -1);

    Open(MakeRef<DialogForm>(Dialog::DIALOG_INFO, "Title", "Message"));
    forms.RemoveAllForms();
    driver.Step(3);
    ASSERT_FALSE(DialogForm::IsEnd()) << "dialogs outlive the other forms";
    // The corner lies far from the button, but a dialog with a single button takes the click
    // wherever it falls.
    driver.Click({2, 2});
    EXPECT_EQ(DialogForm::GetResult(), Dialog::BUTTON_OK);
}

TEST_F(StockFormsTest, TheLanguagePickerWrapsInTwoColumnsAndAnswersTheIndex) {
    const Array<String> titles{"日本語", "English", "Deutsch", "Français", "Español", "ไทย", "हिंदी"};
    // Opens a fresh picker with title 1 chosen, lets the given action answer it, and checks that
    // it has left the stack before its result is read.
    const auto pick = [&](const std::function<void()>& act) {
        const auto picker = MakeRef<LanguageSelectForm>(titles, 1, nullptr);
        Open(picker);
        act();
        EXPECT_EQ(forms.GetFormsNum(), 1);
        return picker->GetResults()[0];
    };
    EXPECT_EQ(pick([&] {
                  // From title 1 in the top row, UP comes round to the last of the seven titles,
                  // index 6.
                  driver.Press(key::UP);
                  driver.Press(key::RETURN);
              }),
              "6");
    EXPECT_EQ(pick([&] { ClickEntry(4); }), "4");
    // Going back leaves the result null, which differs from an answer of "0" for the first title.
    EXPECT_TRUE(pick([&] { PressRightSoftKey(); }).IsNull());
}

// The two titles' bars stand apart although their cells touch: a click between them picks neither, nor one two units
// off a plain title's bar.
TEST_F(StockFormsTest, TheLanguagePickerTakesNoClickBetweenTwoTitles) {
    Open(MakeRef<LanguageSelectForm>(Array<String>{"日本語", "English"}, 0, nullptr));
    ASSERT_TRUE(CommandAt(0) && CommandAt(1));
    // As with the dialogs, a first picker is opened for the positions and closed again. The middle
    // between the two heights is a fair test of the gap because the titles stand one above the
    // other.
    const engine::Vec2 japanese = *CommandAt(0), english = *CommandAt(1);
    PressRightSoftKey();
    const float unit = Unit();
    const struct {
        const char* where;
        engine::Vec2 spot;
        const char* picked;
    } spots[] = {
        {"on the first", japanese, "0"},
        {"between the two", {japanese.x, (japanese.y + english.y) / 2}, nullptr},
        {"two units above the second's bar", {english.x, english.y - (BAR_HALF + 2) * unit}, nullptr},
        {"on the second", english, "1"},
    };
    for (const auto& [where, spot, picked] : spots) {
        const auto picker = MakeRef<LanguageSelectForm>(Array<String>{"日本語", "English"}, 0, nullptr);
        Open(picker);
        driver.Click(spot);
        driver.Step(3);
        // A null entry means that nothing may be picked. The picker is then still open and has to
        // be closed by hand, while a picked title closes it.
        if (picked) {
            EXPECT_EQ(picker->GetResults()[0], picked) << where;
        } else {
            EXPECT_TRUE(picker->GetResults()[0].IsNull()) << where;
            PressRightSoftKey();
        }
    }
}

// Each language is listed under its own name, which the English game does not take for a text it failed to translate.
TEST_F(StockFormsTest, TheLanguagePickerInEnglishReportsNoJapaneseName) {
    using MediaDiagnostics::Fault;
    ASSERT_TRUE(Language::SetLanguagePack(Language::VELTO_ENGLISH, nullptr, false));
    // Clears what was counted before, so that the zero below speaks for the picker alone.
    MediaDiagnostics::Forget(Fault::Untranslated);
    Open(MakeRef<LanguageSelectForm>(Array<String>{"日本語", "English"}, 1, nullptr));
    driver.Step(2);
    EXPECT_EQ(MediaDiagnostics::Count(Fault::Untranslated), 0);

    // The counterpart to the zero above: the same word as a dialog's message must raise the count,
    // which proves that the reporting was working at all.
    Open(MakeRef<DialogForm>(Dialog::DIALOG_INFO, "Title", "日本語"));
    driver.Step(2);
    EXPECT_GT(MediaDiagnostics::Count(Fault::Untranslated), 0) << "a message in Japanese is still reported";
}

TEST_F(StockFormsTest, AFailedSheetImportReportsAndReturnsToTheList) {
    Config::DEBUG = true;
    Config::CSV_ID = "deployment";
    Config::CSV_NAMES = "de/fr";
    const auto picker = MakeRef<LanguageSelectForm>(Array<String>{"日本語", "English"}, 1, nullptr);
    Open(picker);
    Canvas::GetInstance().KeyClick(Canvas::KEY_SOFT3);
    driver.Step(2);
    driver.Press(key::RETURN);
    driver.Step(10);
    // The failure is expected as one recorded prompt and one open dialog form. RETURN answers the
    // dialog, and the label on the left soft key then shows that the picker is back at its list.
    EXPECT_EQ(driver.Prompts().dialogs.size(), 1);
    ASSERT_FALSE(DialogForm::IsEnd());
    driver.Press(key::RETURN);
    EXPECT_EQ(picker->GetLeftSoftLabel(), "CSV出力");
}

TEST_F(StockFormsTest, TheSocialMenuChoosesBoardsButFirstAsksThePlayerToSignIn) {
    // With empty tables there is no board to send a score to, so that entry is disabled, while the
    // reset of achievements stays enabled.
    Leaderboard::SetData(Array<String>(0));
    Achievement::SetData(Array<String>(0));
    const int formsBefore = forms.GetFormsNum();
    Open(MakeRef<SocialForm>());
    EXPECT_FALSE(SocialForm::IsEnabledMenu(SocialForm::MENU_SEND_SCORE));
    EXPECT_TRUE(SocialForm::IsEnabledMenu(SocialForm::MENU_RESET_ACHIEVEMENT));
    driver.Press(key::LEFT);
    driver.Press(key::RETURN);
    // The first LEFT and RETURN bring up a dialog instead of changing anything. The social form
    // stays beneath it, so the right soft key is needed afterwards to close that form too.
    ASSERT_TRUE(FormManagerBase::FindTopForm().Is<DialogForm>());
    driver.Press(key::RETURN);
    EXPECT_EQ(DialogForm::GetResult(), Dialog::BUTTON_OK);
    PressRightSoftKey();
    EXPECT_EQ(forms.GetFormsNum(), formsBefore);

    // The part after the tab is what the menu shows. The choice of achievement starts on
    // "FIRST_COIN" and not on the "(null)" before it, though RIGHT can still reach that entry
    // further down.
    Leaderboard::SetData({"0\tHIGH_SCORE", "1\tBEST_MONTH"});
    Achievement::SetData({"0\t(null)", "1\tFIRST_COIN"});
    const auto social = MakeRef<SocialForm>();
    Open(social);
    EXPECT_EQ(social->GetMenuStringID(SocialForm::MENU_UNLOCK_ACHIEVEMENT), "FIRST_COIN");
    // From the first of two boards, LEFT wraps round to the second.
    driver.Press(key::LEFT);
    EXPECT_EQ(social->GetMenuStringID(SocialForm::MENU_SEND_SCORE), "BEST_MONTH");
    driver.Step(2);
    // The arrow belongs to the entry for loading scores, yet the board shown for sending changes
    // with it: both entries share one choice.
    EXPECT_TRUE(
        driver.ClickArea(LibraryFormBase::ID_ARROW, LibraryFormBase::VALUE_SELECT + SocialForm::MENU_LOAD_SCORE));
    driver.Step(2);
    EXPECT_EQ(social->GetMenuStringID(SocialForm::MENU_SEND_SCORE), "HIGH_SCORE");

    // The click has left the cursor on MENU_LOAD_SCORE. The number of presses is the distance
    // between the two constants, which counts on one press moving the cursor by one value.
    for (int down = SocialForm::MENU_LOAD_SCORE; down < SocialForm::MENU_UNLOCK_ACHIEVEMENT; ++down)
        driver.Press(key::DOWN);
    driver.Press(key::RIGHT);
    EXPECT_EQ(social->GetMenuStringID(SocialForm::MENU_UNLOCK_ACHIEVEMENT), "(null)");
    // The board must not move when the achievement is changed.
    EXPECT_EQ(social->GetMenuStringID(SocialForm::MENU_SEND_SCORE), "HIGH_SCORE");
}

// Left alone, the splash waits three seconds; then the next form takes the place of the whole stack.
TEST_F(StockFormsTest, TheSplashWaitsAndThenLeavesTheNextFormAlone) {
    const auto splash = MakeRef<SplashForm>();
    splash->nextForm_ = MakeRef<test::RecordingForm>();
    Open(splash);
    // Open has stepped 3 frames already, so the splash must still be up after 58 and be gone by
    // 68.
    driver.Step(55);
    EXPECT_EQ(forms.GetTopForm(), splash);
    driver.Step(10);
    // One form is left, so the application's own form has gone along with the splash.
    EXPECT_EQ(forms.GetFormsNum(), 1);
    EXPECT_EQ(forms.GetTopForm(), splash->nextForm_);
}

TEST_F(StockFormsTest, TheSplashAsksAboutDamagedSavesUntilThePlayerAgrees) {
    const auto splash = MakeRef<SplashForm>();
    splash->nextForm_ = MakeRef<test::RecordingForm>();
    Open(splash);
    // A press counts once the player has had the question in sight.
    const auto asked = [&] {
        // Waits for a dialog to reach the top. The limit makes the helper return false when none
        // comes, and the assertion then stops the test.
        const bool shown = driver.StepUntil([&] { return forms.GetTopForm()->GetId() == FormBase::FORMID_DIALOG; }, 10);
        driver.Step(2);
        return shown;
    };
    // Puts the splash straight into the state in which it asks, so that no damaged save has to be
    // written first.
    splash->SetState(SplashForm::STATE_RESTART);
    ASSERT_TRUE(asked());
    ClickEntry(1);  // No: the player is asked to end the game,
    ASSERT_TRUE(asked());
    // A second button would mean that the question is still showing. The notice has just one, so
    // there is no area at index 1, and a click anywhere closes it.
    EXPECT_FALSE(driver.ClickArea(LibraryFormBase::ID_DLGCMD, LibraryFormBase::VALUE_SELECT + 1)) << "a notice";
    driver.Click({2, 2});
    ASSERT_TRUE(asked());  // and, after that, asked again.
    ClickEntry(0);
    driver.Step(4);
    EXPECT_EQ(forms.GetTopForm(), splash->nextForm_);
}

TEST_F(StockFormsTest, TheGameOverNoticeTakesNoInput) {
    Open(MakeRef<GameoverForm>());
    // A key, a soft key and a click are each tried, and the notice has to be on top after all
    // three.
    driver.Press(key::RETURN);
    PressRightSoftKey();
    driver.Click({2, 2});
    driver.Step(3);
    EXPECT_EQ(forms.GetTopForm()->GetId(), FormBase::FORMID_GAMEOVER);
    // The notice does go with the other forms, unlike a dialog, which outlives this call.
    forms.RemoveAllForms();
    driver.Step(3);
    EXPECT_EQ(forms.GetFormsNum(), 0);
}

TEST_F(StockFormsTest, TheControllerHelpShowsOnceAndClosesWithTheCursorMode) {
    Canvas& canvas = Canvas::GetInstance();
    canvas.SetControllerType(Canvas::CONTROLLER_TYPE_SCREENCURSOR);
    // The form may take some frames to close, so the count is polled. One form left means that the
    // help has gone.
    const auto closed = [&] { return driver.StepUntil([&] { return forms.GetFormsNum() == 1; }, 10); };
    ControllerForm::Start();
    driver.Step(3);
    ASSERT_EQ(forms.GetFormsNum(), 2);
    canvas.KeyClick(Canvas::KEY_SELECT);
    EXPECT_TRUE(closed());
    ControllerForm::Start();
    driver.Step(3);
    EXPECT_EQ(forms.GetFormsNum(), 1) << "once in a run";

    // Pushing the form directly goes past the rule that Start shows it once, so the remaining ways
    // to close it can be tried.
    Open(MakeRef<ControllerForm>());
    EXPECT_TRUE(driver.ClickArea(LibraryFormBase::ID_DLGCMD, 0));
    EXPECT_TRUE(closed());
    Open(MakeRef<ControllerForm>());
    // Leaving the screen cursor mode closes the help without any input on the form.
    canvas.SetControllerType(Canvas::CONTROLLER_TYPE_JOYSTICK);
    EXPECT_TRUE(closed());
}

TEST_F(StockFormsTest, TheControllerHelpFitsAPortraitScreen) {
    driver.Resize(480, 720);
    Canvas::GetInstance().SetControllerType(Canvas::CONTROLLER_TYPE_SCREENCURSOR);
    Open(MakeRef<ControllerForm>());
    const engine::Bitmap screen = lab::Driver::Screenshot();
    // The picture has been taken by now, so the controller type can be set back without changing
    // what is measured.
    Canvas::GetInstance().SetControllerType(Canvas::CONTROLLER_TYPE_JOYSTICK);
    const auto paperIn = [&](int x) {
        int count = 0;
        for (int y = 0; y < screen.height; ++y) {
            const engine::Color pixel = screen.At(x, y);
            count += pixel.r > 200 && pixel.g > 200 && pixel.b > 150 ? 1 : 0;
        }
        return count;
    };
    // Light pixels in the middle column show that the paper is there. None in column 1 or in the
    // last but one show that it keeps off both edges.
    EXPECT_GT(paperIn(screen.width / 2), 0);
    EXPECT_EQ(paperIn(1), 0);
    EXPECT_EQ(paperIn(screen.width - 2), 0);
}

// The action's message is drawn in yellow along the bottom, and nothing else is.
int YellowPixels() {
    const engine::Bitmap screen = lab::Driver::Screenshot();
    int count = 0;
    for (const engine::Color& pixel : screen.pixels) count += pixel.r > 200 && pixel.g > 200 && pixel.b < 80 ? 1 : 0;
    return count;
}

TEST_F(StockFormsTest, TheTrophyListWrapsItsSelectionAndReportsEachActionForAWhile) {
    Trophy::StartAchievementSystem({"FIRST_COIN", "FULL_HOUSE", "CHAMPION"});
    // The key is planted first, so that its absence further down proves that the action removed
    // it.
    PlayerPrefs::SetInt(SteamInputManager::PREF_STEAM_REVIEW, 1);
    Open(MakeRef<TrophyManagementForm>());
    EXPECT_EQ(YellowPixels(), 0);
    // The list opens on its first entry, so UP wraps to the last one, the entry that resets the
    // thanks.
    driver.Press(key::UP);
    driver.Press(key::RETURN);
    driver.Step(1);
    EXPECT_FALSE(PlayerPrefs::HasKey(SteamInputManager::PREF_STEAM_REVIEW)) << "the last entry resets the thanks";
    EXPECT_GT(YellowPixels(), 0);
    // The message is there one frame after the action and must have gone 20 frames later.
    driver.Step(20);
    EXPECT_EQ(YellowPixels(), 0);

    EXPECT_TRUE(driver.ClickArea(LibraryFormBase::ID_DLGCMD, LibraryFormBase::VALUE_SELECT + 3));
    driver.Step(1);
    EXPECT_GT(YellowPixels(), 0);
    PressRightSoftKey();
    EXPECT_EQ(forms.GetFormsNum(), 1);
}

class TextEntryTest : public StockFormsTest {
protected:
    // The application has been launched by the base class before this body runs, so the pack
    // replaces whatever language the launch chose. The warnings are compared in Japanese.
    TextEntryTest() { Language::SetLanguagePack(Language::VELTO_JAPANESE, nullptr, false); }
};

TEST_F(TextEntryTest, ARefusedTextWarnsAndAsksAgainExactlyOnce) {
    // Eight wide letters take 16 places where 14 are allowed. A narrow and a wide blank count as
    // no name at all. "<';" breaks two rules but gives a single warning, the one for the quote and
    // semicolon.
    const std::pair<std::string, std::string> refused[] = {
        {"あいうえおかきく", "全角7文字以内にして下さい"},
        {" 　", "名前を入力して下さい"},
        {"a<b", "システムの都合上 / | < > は使えません"},
        {"<';", "システムの都合上 '; は使えません"},
    };
    for (const auto& [text, warning] : refused) {
        driver.Prompts() = {};
        // The second answer fits exactly: seven narrow kana, the line break and six letters make
        // 14 places. The break comes back as a blank, and a KANA result ends in "\b".
        driver.Prompts().textAnswers = {{true, text}, {true, "ｱｲｳｴｵｶｷ\nabcdef"}};
        const auto panel = MakeRef<MainPanel>("Name", "Ann", 14, FepPanel::TextBox::KANA);
        EXPECT_EQ(panel->Show(Canvas::GetInstance()), "ｱｲｳｴｵｶｷ abcdef\b");
        ASSERT_EQ(driver.Prompts().dialogs.size(), 1);
        EXPECT_EQ(driver.Prompts().dialogs[0].message, warning);
        ASSERT_EQ(driver.Prompts().textRequests.size(), 2);
        // The second request must offer the refused text again, so that the player can correct it
        // instead of starting from "Ann".
        EXPECT_EQ(driver.Prompts().textRequests[1].text, text);
        EXPECT_FALSE(FepPanel::Current());
    }
}

// The box stops typing where the name's rule would refuse: above a limit of three a wide letter takes two places,
// also one written in two units, and up to three every unit takes one, so that a letter of two is left out whole.
TEST_F(TextEntryTest, TheBoxStopsWhereTheNamesRuleWould) {
    // Seven of the nine wide letters fill 14 places, and 𠮷 counts as one wide letter although it
    // has two units. With a limit of 3, "ab" leaves room for one unit, so the two of 𠮷 do not fit
    // and "ab" stays.
    const struct {
        int maxLength;
        const char* typed;
        const char* result;
    } cases[] = {
        {14, "ひだまり駅前店です", "ひだまり駅前店\b"},
        {14, "𠮷野家の駅前店です", "𠮷野家の駅前店\b"},
        {3, "あいうえ", "あいう\b"},
        {3, "ab𠮷", "ab\b"},
    };
    for (const auto& c : cases) {
        driver.Prompts() = {};
        // Should the rule refuse what was kept, the box opens again: then it backs out.
        bool typed = false;
        driver.Prompts().onPainted = [&] {
            // The text is posted ahead of RETURN, so the box has it before it is confirmed. No
            // "Ann" is left in the results, since the typing replaces the text the box opens with.
            if (!typed) engine::Input::Get().Post(engine::TextInput{c.typed});
            engine::Input::Get().PostKeyPress(typed ? key::ESCAPE : key::RETURN);
            typed = true;
        };
        EXPECT_EQ(MakeRef<MainPanel>("Name", "Ann", c.maxLength, FepPanel::TextBox::KANA)->Show(Canvas::GetInstance()),
                  String(c.result))
            << c.typed;
        // An empty list shows that the box itself cut the text and that no warning had to do it.
        EXPECT_TRUE(driver.Prompts().dialogs.empty()) << c.typed;
    }
}

TEST_F(TextEntryTest, TheHandlerGetsTheResultAndTheLabelsComeBack) {
    const struct {
        int mode;
        engine::TextAnswer answer;
        const char* result;
    } cases[] = {
        {FepPanel::TextBox::KANA, {true, "Ann"}, "Ann\b"},
        {FepPanel::TextBox::ALPHA, {true, "Ann"}, "Ann"},
        {FepPanel::TextBox::ALPHA, {true, " Bo "}, "Bo"},
        {FepPanel::TextBox::KANA, {false, "Bo"}, nullptr},
    };
    forms.GetTopForm()->SetSoftLabel("menu", "save");
    driver.Step(1);
    for (const auto& c : cases) {
        // "Anna" has four letters where three are allowed, so it is refused and the second answer
        // decides. " Bo " passes because its blanks are taken off before it is measured.
        driver.Prompts().textAnswers = {{true, "Anna"}, c.answer};
        // The optional tells a handler that was not called from one called with a null String,
        // which is what backing out gives.
        std::optional<String> result;
        MakeRef<MainPanel>("Name", "Ann\b", 3, c.mode)->Show(Canvas::GetInstance(), [&](const String& text) {
            result = text;
        });
        // The form's own labels are hidden while the text is being entered and must be back once
        // the handler has run.
        EXPECT_EQ(Canvas::GetInstance().GetSoftLabelL(), "");
        driver.Step(4);
        EXPECT_EQ(result, std::optional<String>(c.result));
        EXPECT_EQ(Canvas::GetInstance().GetSoftLabelL(), "menu");
    }
}

// A platform whose input can close without giving any answer.
struct SilentInput : engine::DesktopPlugin {
    SilentInput() : DesktopPlugin(engine::DataFolder()) {}
    void StartInputPanel(const engine::TextRequest& /*request*/) override {}
    // The input reports that it has finished from the start, so the panel goes on at once to ask
    // for an answer, and there is none.
    bool IsInputPanelFinish() override { return true; }
    std::optional<engine::TextAnswer> GetInputPanelResult() override { return std::nullopt; }
};

TEST_F(TextEntryTest, AnInputClosedWithoutAnAnswerGoesBack) {
    engine::NativePlugin::Install(std::make_unique<SilentInput>());
    std::optional<String> result;
    MakeRef<MainPanel>("Name", "Ann", 14, FepPanel::TextBox::KANA)
        ->Show(Canvas::GetInstance(), [&](const String& text) { result = text; });
    driver.Step(4);
    // The handler is still called, with a null String, just as when the player backs out. No panel
    // may stay current afterwards.
    EXPECT_EQ(result, std::optional<String>(String()));
    EXPECT_FALSE(FepPanel::Current());
}

}  // namespace
}  // namespace brix
