/*
 * Drives the HTTP, connecting, keyboard, advert and game list forms through the form manager and
 * checks what they leave behind: a result, a dialog or the web pages that were opened. Forms move
 * on as frames are stepped, so a test pushes a form, steps, sends input and steps again before it
 * looks. Forms that end by themselves go through RunOut, while the others are stepped by hand.
 * Opened addresses gather in one list, which is compared as a whole at the end of a test.
 */
#include <gmock/gmock.h>

#include <optional>

#include "content/core/archive.h"
#include "engine/bitmap.h"
#include "engine/input_event.h"
#include "engine/keys.h"
#include "engine/url_opener.h"
#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/io/jar_inflater.h"
#include "framework/services/lineup_data.h"
#include "game/app/form_manager.h"
#include "game/app/touch_ids.h"
#include "game/services/connect_form.h"
#include "game/services/http_form.h"
#include "game/services/keyboard_form.h"
#include "game/services/lineup_form.h"
#include "game/services/lineup_list_form.h"
#include "game/windows/narration/dialog_window.h"
#include "game/windows/sub_form.h"
#include "support/bytes.h"
#include "support/game_test.h"

namespace brix::test {
namespace {

using namespace game;

class ServiceFormsTest : public GameTest {
protected:
    // Pushes the form and runs frames until it has gone.
    void RunOut(const Ref<FormBase>& form) {
        FormManager::GetInstance().Push(form);
        // A form counts as gone once it is no longer on top, so a dialog pushed over it ends the
        // loop too. The limit of 300 frames makes a stuck form fail the assertion below instead of
        // hanging the test.
        for (int frame = 0; frame < 300 && FormManagerBase::FindTopForm() == form; ++frame) driver.Step();
        ASSERT_NE(FormManagerBase::FindTopForm(), form);
    }

    void Click(int key) {
        Canvas::GetInstance().KeyClick(key);
        driver.Step(2);
    }
    // The canvas is asked at each call which soft key means back, so no key is fixed here.
    void Back() { Click(Canvas::GetInstance().GetShowBackSoftKey()); }
};

std::string Picture(int width) {
    const auto png = engine::EncodePng(engine::Bitmap(width, 8));
    return {png.begin(), png.end()};
}

TEST_F(ServiceFormsTest, AnHttpFormReportsHowItsWorkEnded) {
    Boot();
    // Stores a value before it throws, so the test can tell whether data gathered before a failure
    // still reaches the result callback.
    const HttpForm::HttpMethod fails = [](HttpForm&, HttpForm::ResultData& result) {
        result.Add("step", "sent");
        throw IOException("no line");
    };
    // A form without a job succeeds. A failing job reaches the callback with its exception when
    // processError is false; when it is true, the form shows a dialog and the callback is not run.
    const struct {
        HttpForm::HttpMethod connect;
        bool processError;
        bool reachesResult;
        bool succeeds;
    } cases[] = {
        {nullptr, true, true, true},
        {fails, false, true, false},
        {fails, true, false, false},
    };
    for (const auto& test : cases) {
        // Filled by the callback alone, so an empty value after the run means that the callback
        // was not reached.
        std::optional<HttpForm::ResultData> seen;
        const Ref<HttpForm> form =
            MakeRef<HttpForm>(test.connect, [&](HttpForm&, HttpForm::ResultData& result) { seen = result; });
        form->ProcessError = test.processError;
        RunOut(form);

        ASSERT_EQ(seen.has_value(), test.reachesResult);
        const Ref<SubForm> dialog = SubForm::From(FormManagerBase::FindTopForm());
        if (!seen) {
            ASSERT_NE(dialog, nullptr) << "the form shows the failure itself";
            EXPECT_EQ(dialog->GetBehaviour<DialogWindow>().GetText(), "Something went wrong inside the game.")
                << "in the player's words, not the error's own";
            // Taken off here, or it would still lie on the stack when the next case looks at the
            // top form.
            FormManager::GetInstance().Pop(dialog);
            continue;
        }
        EXPECT_EQ(dialog, nullptr);
        EXPECT_EQ(seen->Succeed, test.succeeds);
        EXPECT_EQ(seen->Exception != nullptr, !test.succeeds);
        // The value stored before the throw survives it; with no job there is nothing under that
        // key and Get gives null.
        EXPECT_EQ(seen->Get("step"), test.connect ? "sent" : nullptr);
    }
}

TEST_F(ServiceFormsTest, AConnectingWindowWaitsForAJobThatEndsAfterItsPush) {
    Boot();
    // The flag is static, so an earlier job may have left it set. A request from before the push
    // must not close the new window; the one made after the window has run for three frames must.
    ConnectForm::close_ = true;
    const Ref<ConnectForm> form = MakeRef<ConnectForm>();
    FormManager::GetInstance().Push(form);
    driver.Step(3);
    EXPECT_EQ(FormManagerBase::FindTopForm(), form);
    ConnectForm::close_ = true;
    driver.Step(2);
    EXPECT_NE(FormManagerBase::FindTopForm(), form);
}

TEST_F(ServiceFormsTest, TheKeyboardKeepsItsFirstTextWhenThePlayerBacksOut) {
    Boot();
    for (const bool confirmed : {true, false}) {
        // Both rounds answer "Bo" and differ just in the flag, so "Ann" in the second shows that
        // the typed text was dropped.
        driver.Prompts().textAnswers = {{confirmed, "Bo"}};
        const Ref<KeyboardForm> form = KeyboardForm::MakeKeyboardForm(7, "Name", "Ann", 8);
        RunOut(form);
        EXPECT_EQ(form->inputID_, 7);
        EXPECT_EQ(form->isChange_, confirmed);
        // The game's panel marks a typed text as a name, which is never translated.
        EXPECT_EQ(form->resultText_, String(confirmed ? "Bo\b" : "Ann"));
    }
}

// The advert takes no key until its text is out, then goes round its banner and its button, and opens nothing but a
// web page.
TEST_F(ServiceFormsTest, TheAdvertWaitsForItsTextAndOpensOnlyWebPages) {
    Boot();
    for (const std::string link : {"file:///etc/passwd", "https://games.test/two"}) {
        const Ref<LineupData> advert = MakeRef<LineupData>();
        advert->Load(2, "Two@" + link + "@@0@0,1");
        const Ref<LineupForm> form = MakeRef<LineupForm>(LineupForm::TYPE_MAIN, LineupManager::Lineups{advert});
        FormManager::GetInstance().Push(form);
        driver.Step(2);
        Click(Canvas::KEY_SELECT);
        ASSERT_EQ(FormManagerBase::FindTopForm(), form) << "the button took a key before the text was out";
        driver.Step(45);
        // The button is chosen at first, so Down wraps round to the banner, where Select asks for
        // the link. The second Down and Select press the button, which closes the form.
        Click(Canvas::KEY_DOWN);
        Click(Canvas::KEY_SELECT);
        Click(Canvas::KEY_DOWN);
        Click(Canvas::KEY_SELECT);
        EXPECT_NE(FormManagerBase::FindTopForm(), form);
    }
    // Compared after both rounds: the file link went through the same keys and left no entry, and
    // the web link gained a language parameter.
    EXPECT_THAT(engine::OpenedUrls(), testing::ElementsAre("https://games.test/two?_lh=en-US"));
}

// A press on the advert's button that slides up over its banner and is let go above it opens nothing and leaves the
// button chosen.
TEST_F(ServiceFormsTest, ASlideFromTheAdvertsButtonLetGoAboveItsBannerLeavesTheButtonChosen) {
    Boot();
    const Ref<LineupData> advert = MakeRef<LineupData>();
    advert->Load(2, "Two@https://games.test/two@@0@0,1");
    const Ref<LineupForm> form = MakeRef<LineupForm>(LineupForm::TYPE_MAIN, LineupManager::Lineups{advert});
    FormManager::GetInstance().Push(form);
    driver.Step(45);
    form->SetTouchValue(VALUE_SELECT, 1);
    driver.Step(2);
    // Areas are found by id and value, with 0 for the banner and 1 for the button. They are looked
    // up once the form has run some frames, and the assertion below stops the test if either is
    // absent.
    const std::optional<engine::Vec2> banner = lab::Driver::FindArea(ID_DLGCMD, VALUE_SELECT | 0);
    const std::optional<engine::Vec2> button = lab::Driver::FindArea(ID_DLGCMD, VALUE_SELECT | 1);
    ASSERT_TRUE(banner && button);
    driver.Send(engine::MouseMoveInput{*button});
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
    // The last point mirrors the button through the banner: with the banner at y 300 and the
    // button at 500 it lies at 2 * 300 - 500 = 100, clear above the banner.
    for (const engine::Vec2 at : {*button, *banner, engine::Vec2{banner->x, 2 * banner->y - button->y}}) {
        driver.Send(engine::MouseMoveInput{at});
        // The button stays down through these frames, so the form sees the pointer at each of the
        // three places and not just at the last.
        driver.Step(2);
    }
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
    driver.Step(3);
    EXPECT_EQ(FormManagerBase::FindTopForm(), form);
    EXPECT_EQ(form->GetTouchValue(VALUE_SELECT, 0), 1);
    EXPECT_THAT(engine::OpenedUrls(), testing::IsEmpty());
}

TEST_F(ServiceFormsTest, TheListOfGamesScrollsByWholeWindowsAndOpensTheRightPage) {
    Boot();
    content::Archive archive;
    archive.Add("lineup_window.png", Picture(320));
    archive.Add("lineup_parts.png", Picture(512));
    archive.Add("1.png", Picture(64));
    // Five rows parted by <br>, their fields by tabs. The first has its own link, in which <pid>
    // is replaced by the program's id, and the third has no page to open.
    archive.Add("lineup.txt",
                " 1\t1\t5\tPortal\thttps://site.test/<pid><br>1\t2\t6\tSix<br>2\t0\t7<br>1\t2\t8<br>1\t2\t9\tNine\n");
    // Load is called on the class and fills the list before any form exists; the form made below
    // takes no data of its own.
    LineupListForm::Load(JarInflater(BytesOf(archive.Serialize())));
    Config::URL_SITE = "https://portal.test/";
    Config::endpoints.iosStorePage = "https://store.test/app";
    const Ref<LineupListForm> form = MakeRef<LineupListForm>();
    FormManager::GetInstance().Push(form);
    driver.Step(2);

    // On Android a page opens at once; a row without a page does nothing.
    Click(Canvas::KEY_SELECT);
    Click(Canvas::KEY_DOWN);
    Click(Canvas::KEY_DOWN);
    Click(Canvas::KEY_SELECT);
    // The number after the colon tells the state: 0 is the list itself, 1 the question asked
    // before a page opens.
    EXPECT_EQ(form->ToString(), "LineupForm:0");
    Click(Canvas::KEY_DOWN);
    Click(Canvas::KEY_DOWN);
    // The cursor is now on row 4. With three rows in view, a whole window on would start at row 3,
    // but the last start is 5 - 3 = 2. One more Down wraps to row 0 and the window goes back with
    // it.
    EXPECT_EQ(form->GetTouchValue(VALUE_SCROLL, 0), 2) << "the window ends with the last row";
    Click(Canvas::KEY_DOWN);
    EXPECT_EQ(form->GetTouchValue(VALUE_SCROLL, 0), 0);

    // Elsewhere it asks first, and its back key leaves the question before the list.
    Config::APPLI_TYPE = Config::APPLITYPE_STEAM;
    for (const int row : {0, 1}) {
        form->SetTouchValue(VALUE_SELECT, row);
        Click(Canvas::KEY_SELECT);
        EXPECT_EQ(form->ToString(), "LineupForm:1");
        // The first Select raised the question and this one agrees to it. Back then closes the
        // question and leaves the list open.
        Click(Canvas::KEY_SELECT);
        Back();
        EXPECT_EQ(form->ToString(), "LineupForm:0");
    }
    Back();
    EXPECT_NE(FormManagerBase::FindTopForm(), form);
    // Three entries, in the order of opening: row 0 on Android with its own link, then row 0
    // elsewhere, which leads to the portal instead, and row 1, which leads to the store page with
    // its third field, 6, as the id. The row without a page added none.
    EXPECT_THAT(engine::OpenedUrls(),
                testing::ElementsAre("https://site.test/" + std::to_string(Config::PID) + "?_lh=en-US",
                                     "https://portal.test/?_lh=en-US", "https://store.test/app?id=6&mt=8&_lh=en-US"));

    // The first row ends before its third field and the second has a word where a number belongs.
    // The pictures are supplied in both cases, so the text alone can make Load throw.
    for (const char* row : {"1\t2", "1\tsite\t5"}) {
        content::Archive broken;
        broken.Add("lineup_window.png", Picture(320));
        broken.Add("lineup_parts.png", Picture(512));
        broken.Add("lineup.txt", row);
        EXPECT_THROW(LineupListForm::Load(JarInflater(BytesOf(broken.Serialize()))), Exception) << row;
    }
}

}  // namespace
}  // namespace brix::test
