/*
 * Drives dialogs, text input and the review prompt in a launched application by simulated keys,
 * typing and clicks, and checks the answers that come back. A question is answered in one of three
 * ways: from a list of answers held by the driver's prompts, by a form that calls back some frames
 * later, or by the application's own built-in panel, whose end and result are polled. The
 * configuration flag that picks the way is set in TestApplication::configure, which has to be
 * assigned before Launch.
 */
#include "framework/app/dialog.h"

#include <gmock/gmock.h>

#include "engine/url_opener.h"
#include "framework/app/config.h"
#include "framework/app/review_manager.h"
#include "framework/forms/main_panel.h"
#include "framework/graphics/canvas.h"
#include "framework/io/player_prefs.h"
#include "support/test_application.h"

namespace brix::test {
namespace {

namespace key = engine::key;
using testing::ElementsAre;
using ui::Dialog;

using Dialogs = ApplicationTest;

TEST_F(Dialogs, OpenTheirLinkOnlyWhenAccepted) {
    Launch();
    Dialog dialog(Dialog::DIALOG_YESNO, "Title");
    dialog.SetText("One<br>Two\thttps://a.test/");
    dialog.SetButtons({"Go", "Stay"});
    // The answers are used in order: the first Show gets No and must leave the list of opened
    // addresses empty, the second gets Yes and opens one.
    driver.Prompts().dialogAnswers = {engine::DialogAnswer::No, engine::DialogAnswer::Yes};

    EXPECT_EQ(dialog.Show(), Dialog::BUTTON_NO);
    EXPECT_TRUE(engine::OpenedUrls().empty());
    EXPECT_EQ(dialog.Show(), Dialog::BUTTON_YES);
    EXPECT_EQ(engine::OpenedUrls().size(), 1U);
    // The break tag becomes a line feed, and the tab ends the message: what follows it is the
    // link, which is not shown.
    EXPECT_EQ(driver.Prompts().dialogs[0].message, "One\nTwo");
    EXPECT_EQ(driver.Prompts().dialogs[0].buttons, "Go,Stay");
}

TEST_F(Dialogs, AnswerLaterWhenShownAsAForm) {
    TestApplication::configure = [] { Config::GUI_DIALOG = true; };
    Launch();
    std::vector<int> answers;
    // The Dialog is a temporary that is gone when this statement ends, so the answer can arrive
    // only through the callback, in a later frame.
    Dialog(Dialog::DIALOG_INFO, "Title").Show([&](int answer) { answers.push_back(answer); });
    driver.Step(10);
    EXPECT_TRUE(Dialog::Current());
    driver.Press(key::RETURN);
    driver.Step(10);
    EXPECT_THAT(answers, ElementsAre(Dialog::BUTTON_OK));
    EXPECT_FALSE(Dialog::Current());
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(Dialogs, TheBuiltInDialogAnswersForEveryButton) {
    TestApplication::configure = [] { Config::GUI_INPUTPANEL = true; };
    TestApplication& app = Launch();
    struct Case {
        int type;
        String buttons;
        int stepsRight;
        int result;
    };
    // Focus starts on the first button. One step right reaches No; five steps over three buttons
    // end on Cancel. The information type answers OK even with two texts and a step to the right,
    // and the unknown type 9 answers with the position of its button, here 2 for "c".
    for (const Case& c : {Case{Dialog::DIALOG_YESNOCANCEL, nullptr, 1, Dialog::BUTTON_NO},
                          Case{Dialog::DIALOG_YESNOCANCEL, nullptr, 5, Dialog::BUTTON_CANCEL},
                          Case{Dialog::DIALOG_INFO, "a,b", 1, Dialog::BUTTON_OK}, Case{9, "a,b,c", 2, 2}}) {
        app.StartGUI_Dialog(c.type, "Title", "Message", c.buttons);
        for (int i = 0; i < c.stepsRight; ++i) driver.Press(key::RIGHT);
        driver.Press(key::RETURN);
        EXPECT_TRUE(app.IsEndGUI());
        EXPECT_EQ(app.GetGUI_Result(), c.result);
    }
}

// Backspace answers the question as Escape does, with the button that has the focus, and goes no further.
TEST_F(Dialogs, TheBuiltInDialogTakesBackspaceAsItsBackKey) {
    TestApplication::configure = [] { Config::GUI_INPUTPANEL = true; };
    TestApplication& app = Launch();
    for (const int back : {key::BACKSPACE, key::ESCAPE}) {
        driver.Step(10);
        app.StartGUI_Dialog(Dialog::DIALOG_YESNO, "Title", "Message", nullptr);
        // Moves the focus off the first button, so that a back key that merely gave the starting
        // button would show as a wrong result.
        driver.Press(key::RIGHT);
        driver.Press(back);
        EXPECT_TRUE(app.IsEndGUI()) << back;
        EXPECT_EQ(app.GetGUI_Result(), Dialog::BUTTON_NO) << back;
    }
    EXPECT_TRUE(driver.Prompts().dialogs.empty()) << "the same press must not go on to end the game";
}

TEST_F(Dialogs, TheBuiltInDialogIsPaintedAtEveryEventOfTheFrame) {
    TestApplication::configure = [] { Config::GUI_INPUTPANEL = true; };
    TestApplication& app = Launch();
    int paints = 0;
    app.form->onDraw = [&](Graphics& /*g*/) { ++paints; };
    // Counts how often the form is painted during one click. The click lands in the corner, away
    // from the buttons, so that it leaves an open dialog open.
    const auto paintsOfAClick = [&] {
        paints = 0;
        driver.Click({5, 5});
        return paints;
    };
    // The count without a dialog is the baseline, since the number of paints in a click depends on
    // the frame loop and not on this test.
    const int closed = paintsOfAClick();
    app.StartGUI_Dialog(Dialog::DIALOG_INFO, "Title", "Message", nullptr);
    const int open = paintsOfAClick();
    EXPECT_FALSE(app.IsEndGUI());
    EXPECT_GT(open, closed) << closed;
}

TEST_F(Dialogs, TheBuiltInInputTakesTypingClicksAndEscape) {
    TestApplication::configure = [] { Config::GUI_INPUTPANEL = true; };
    TestApplication& app = Launch();
    app.StartGUI_Input("Name", "Ab", 0, "OK", "Back");
    driver.Step();
    // The emoji needs two UTF-16 units, and the one backspace that follows must remove it whole:
    // "Ab" grows to "Abcあ😀" and shrinks to "Abcあ".
    driver.Type("cあ😀");
    driver.Press(key::BACKSPACE);
    // This point has to lie on the OK button, so it depends on the panel's layout.
    driver.Click({800, 490});
    EXPECT_EQ(app.GetGUI_Result(), IApplication::GUI_RESULT_OK);
    EXPECT_EQ(app.GetGUI_InputText(), "Abcあ");

    app.StartGUI_Input("Name", "", 0, "OK", "Back");
    driver.Press(key::ESCAPE, 3);
    EXPECT_EQ(app.GetGUI_Result(), IApplication::GUI_RESULT_CANCEL);
    EXPECT_TRUE(driver.Prompts().dialogs.empty()) << "the same press must not go on to end the game";
}

TEST_F(Dialogs, TheBuiltInInputConfirmsUnlessItsNegativeButtonHasTheFocus) {
    TestApplication::configure = [] { Config::GUI_INPUTPANEL = true; };
    TestApplication& app = Launch();
    // Focus starts on the text field, where Return confirms. Down leads to the negative button,
    // Right from there to the positive one, Left back again, and Up returns to the field.
    const std::vector<std::pair<std::vector<int>, int>> cases = {
        {{}, IApplication::GUI_RESULT_OK},
        {{key::RIGHT}, IApplication::GUI_RESULT_OK},  // Sideways on the field goes nowhere.
        {{key::DOWN}, IApplication::GUI_RESULT_CANCEL},
        {{key::DOWN, key::RIGHT}, IApplication::GUI_RESULT_OK},
        {{key::DOWN, key::RIGHT, key::LEFT}, IApplication::GUI_RESULT_CANCEL},
        {{key::DOWN, key::UP}, IApplication::GUI_RESULT_OK},
    };
    for (const auto& [moves, result] : cases) {
        app.StartGUI_Input("Name", "", 0, "OK", "Back");
        driver.Step();
        for (const int move : moves) driver.Press(move);
        driver.Press(key::RETURN);
        EXPECT_TRUE(app.IsEndGUI());
        EXPECT_EQ(app.GetGUI_Result(), result) << moves.size();
    }
}

TEST_F(Dialogs, TypedTextReachesANamePanelAndItsKeysDoNotReachTheForm) {
    TestApplication& app = Launch();
    // The check sits in the form's update, so it runs in the frames during which the name is typed
    // and not just once at the end.
    app.form->onUpdate = [] { EXPECT_EQ(Canvas::GetInstance().GetKeyState(), 0); };
    String name;
    const auto panel = MakeRef<MainPanel>("Name?", "", 12, FepPanel::TextBox::KANA);
    panel->SetEndMark(false);
    panel->Show(Canvas::GetInstance(), [&](const String& result) { name = result; });
    driver.Step(5);
    driver.Type("Ada");
    driver.Press(key::RETURN, 10);
    EXPECT_EQ(name, "Ada");
    EXPECT_FALSE(FepPanel::Current());
}

TEST_F(Dialogs, TheReviewPromptComesOnceAfterItsWait) {
    TestApplication& app = Launch();
    ReviewManager::Start(3);
    std::vector<bool> shown;
    shown.reserve(4);
    // With a wait of 3 the third update shows the prompt and returns true; the fourth returns
    // false, because it has been shown.
    for (int i = 0; i < 4; ++i) shown.push_back(ReviewManager::Update());
    EXPECT_THAT(shown, ElementsAre(false, false, true, false));
    EXPECT_EQ(PlayerPrefs::GetInt(ReviewManager::PREF_STATE), ReviewManager::STATE_SHOW);

    // The saved state blocks a second prompt even when it is asked for at once, so the count stays
    // at the main form and the first prompt. Only after Reset does a third form appear.
    ReviewManager::Start(ReviewManager::SHOW_AT_ONCE);
    EXPECT_EQ(app.GetFormManager()->GetFormsNum(), 2);
    ReviewManager::Reset();
    ReviewManager::Start(ReviewManager::SHOW_AT_ONCE);
    EXPECT_EQ(app.GetFormManager()->GetFormsNum(), 3);
    EXPECT_TRUE(ReviewManager::IsFinish());
}

}  // namespace
}  // namespace brix::test
