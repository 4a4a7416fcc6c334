/*
 * Shows a message with a row or column of buttons and hands back the result of the chosen one. The
 * constructor sets up the buttons first, because the widths and the height depend on their number.
 * A choice only stores the result and marks the dialog as ended; the next Update pops it, and
 * Finish passes the result to the waiting Dialog. The result is static, shared by all dialogs and
 * reset by each new one, so it must be read before another is created.
 */
#include "framework/forms/dialog_form.h"

#include <algorithm>
#include <numeric>

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/string_util.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/library_window.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/io/record_store.h"
#include "framework/media/text_layout.h"

namespace brix {

namespace {

using ui::Dialog;

constexpr int DEFAULT_WINDOW_W = 200;
constexpr int BUTTON_H = 21;
constexpr int BUTTON_PADING = 6;
constexpr int ROW_BUTTON_W = 100;
constexpr int COLUMN_BUTTON_W = 192;
constexpr int MESSAGE_MARGIN = 8;
constexpr int MESSAGE_Y = LibraryWindow::TITLE_H + 10;
constexpr int LINE_H = 12;
constexpr int SCREEN_SHADE = 192;
// The room that a tall dialog leaves free.
constexpr int LANDSCAPE_MARGIN = 20;
constexpr int PORTRAIT_MARGIN = 60;
// How far the touch area of a column's first button reaches over it, into the message. The last reached as far under
// it, past the window's foot and onto the screen beside the window; it stops at the foot, on which it stands.
constexpr int TOUCH_REACH = 12;
// A button of a row takes its bar, shadow included, and a unit above and below it. The row's areas reached 12 above
// the bars and 40 down, over the message's last line and past the window's foot, so that a click on the question
// answered it; an answer is given only where it is drawn, as in the game's own windows. Between two bars nothing.
constexpr int ROW_ANSWER_REACH = 1;
constexpr int BAR_H = 19;

constexpr int PRESSES_TO_ANNOUNCE = 5;
constexpr int PRESSES_TO_DELETE = 10;

constexpr const char* BACK_LABEL = "戻る";

// Counts written line breaks only, not lines that the layout wraps. The result is at least 1,
// which LineSpaceFor needs as its divisor.
int CountLines(const String& message) {
    return std::max(1, StringUtil::Split(StringUtil::Replace(message, "<br>", "\n"), "\n").Length());
}

// Closes the lines up as they grow in number: up to 4 lines get 6 units each, 5 get 4, 8 get 3,
// and from 13 on 1.
int LineSpaceFor(int lines) {
    return std::clamp(24 / lines, 1, 6);
}

}  // namespace

int DialogForm::dialogResult_ = RESULT_OPEN;

DialogForm::DialogForm(int type, const String& title, const String& message, const String& commands, bool vertical)
    : LibraryFormBase(FORMID_DIALOG),
      cmdsVertical_(vertical),
      title_(title),
      message_(message.IsNull() ? "" : message) {
    dialogResult_ = RESULT_OPEN;
    MakeButtons(type, commands);
    // Two buttons share the width at 93 each and three at 60; a single one would get 192 and is
    // held to ROW_BUTTON_W.
    const int sharedWidth = (DEFAULT_WINDOW_W - 2 - BUTTON_PADING * ButtonCount()) / ButtonCount();
    buttonWidth_ = vertical ? COLUMN_BUTTON_W : std::min(ROW_BUTTON_W, sharedWidth);

    const int lines = CountLines(message_);
    int height = ChromeHeight() + lines * (LineSpaceFor(lines) + LINE_H);
    // Without a running application there is no screen to measure, and the height stays as the
    // text asks.
    if (IApplication::GetCurrentApp() != nullptr) {
        const Size screen = GetLogicalSize();
        height = std::min(height, screen.Height - (screen.Width > screen.Height ? LANDSCAPE_MARGIN : PORTRAIT_MARGIN));
    }
    ResizeWindow(DEFAULT_WINDOW_W, height);
}

// Fills the texts and results, two lists that must keep the same length because select_ indexes
// both. Labels in commands replace the stock texts.
void DialogForm::MakeButtons(int type, const String& commands) {
    const std::vector<Dialog::Button> stock = Dialog::StockButtons(type);
    std::vector<String> texts;
    buttonResults_.clear();
    for (const Dialog::Button& button : stock) {
        texts.push_back(button.text);
        buttonResults_.push_back(button.result);
    }
    buttonTexts_ = Array<String>::From(texts);

    const Array<String> labels = StringUtil::Split(commands, ",");
    if (labels.Length() == 0) return;
    buttonTexts_ = labels;
    // Results of the stock buttons are kept by position. Three labels over two stock buttons give
    // the third RESULT_BACK, and with fewer labels the surplus results are dropped.
    buttonResults_.resize(static_cast<std::size_t>(labels.Length()), RESULT_BACK);
    if (type < Dialog::DIALOG_INFO || type > Dialog::DIALOG_YESNOCANCEL) {
        // For a type outside the stock range the result is the button's position: 0, 1, 2 and so
        // on.
        std::iota(buttonResults_.begin(), buttonResults_.end(), 0);
    }
}

// Everything in the window's height but the message; a column counts each button, a row counts
// once.
int DialogForm::ChromeHeight() const {
    return LibraryWindow::TITLE_H + 2 * MESSAGE_MARGIN + BUTTON_H * (cmdsVertical_ ? ButtonCount() : 1);
}

// A lineSpace of -1 means that the spacing follows from the number of lines. The layout is made
// anew and shows message_ again, in place of a text set by ShowMessage.
void DialogForm::ResizeWindow(int width, int height, int lineSpace) {
    windowWidth_ = width;
    windowHeight_ = height;
    textLay_ = MakeRef<TextLayout>(true, true);
    textLay_->SetSize(width - 2 * MESSAGE_MARGIN, height - ChromeHeight());
    textLay_->SetLineSpace(lineSpace != -1 ? lineSpace : LineSpaceFor(CountLines(message_)));
    textLay_->SetColor(LibraryWindow::TEXT_COLOR);
    ShowMessage(message_);
}

void DialogForm::ShowMessage(const String& message) {
    textLay_->SetText(message);
    textLay_->Flush();
}

void DialogForm::Start(int type, const String& title, const String& message, const String& commands) {
    IApplication::GetInstance().GetFormManager()->Push(MakeRef<DialogForm>(type, title, message, commands));
}

// True as soon as the top form is no dialog, or there is no form or manager at all. Another dialog
// on top also counts as not ended.
bool DialogForm::IsEnd() {
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    const Ref<FormBase> top = forms != nullptr ? forms->GetTopForm() : nullptr;
    return !top || top->GetId() != FORMID_DIALOG;
}

void DialogForm::Decide() {
    End(buttonResults_.at(static_cast<std::size_t>(select_)));
}

// Does not pop the form itself; Update does that on its next call.
void DialogForm::End(int result) {
    dialogResult_ = result;
    end_ = true;
}

bool DialogForm::Init() {
    LibraryFormBase::Init();
    select_ = 0;
    SetSoftLabel("", BACK_LABEL);
    return true;
}

bool DialogForm::Update() {
    LibraryFormBase::Update();
    // Comes before the input, so an ended dialog cannot be answered a second time.
    if (end_) return Pop();

    StepSelection(select_, ButtonCount(), cmdsVertical_ ? Canvas::KEY_UP : Canvas::KEY_LEFT, -1);
    StepSelection(select_, ButtonCount(), cmdsVertical_ ? Canvas::KEY_DOWN : Canvas::KEY_RIGHT, 1);
    if (Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT)) {
        Decide();
        return true;
    }
    if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM) UpdateSaveDataDeletion();
    if (IsPushSoftLabel(BACK_LABEL)) Back();
    return true;
}

// A way out for players whose save stops the game from starting.
void DialogForm::UpdateSaveDataDeletion() {
    // Once the count has reached its end the key does nothing more, so the data is wiped once per
    // dialog.
    if (removeCount_ == PRESSES_TO_DELETE || !Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_0)) return;
    // The first four presses show nothing. The fifth announces 5 more, the ninth 1 more, and the
    // tenth deletes.
    if (++removeCount_ == PRESSES_TO_DELETE) {
        const Ref<RecordStore> store = RecordStore::OpenRecordStore(RecordStore::SAVE_STORE);
        store->RemoveAllRecord();
        store->CloseRecordStore();
        ShowMessage("セーブデータを削除しました");
    } else if (removeCount_ >= PRESSES_TO_ANNOUNCE) {
        ShowMessage(String("セーブデータ削除まで\nあと ") + (PRESSES_TO_DELETE - removeCount_) + "回");
    }
}

void DialogForm::Draw(Graphics& g) {
    // An ended dialog also adds no touch areas in the time before it is popped.
    if (end_) return;
    LibraryFormBase::Draw(g);
    const auto restoreOrigin = LibraryWindow::UseScreenOrigin(g);
    const Size screen = LibraryWindow::GetScreenSize(g);
    if (bgDraw_) LibraryWindow::DarkenScreen(g, SCREEN_SHADE);

    const int x = screen.Width / 2 - windowWidth_ / 2;
    const int y = screen.Height / 2 - windowHeight_ / 2;
    LibraryWindow::Draw(g, x, y, windowWidth_, windowHeight_, title_);
    textLay_->Draw(g, x + MESSAGE_MARGIN, y + MESSAGE_Y);
    for (int i = 0; i < ButtonCount(); ++i) DrawButton(g, i, x, y);
    // DrawButton gives a lone button no area of its own; this one serves the whole dialog.
    if (ButtonCount() == 1) AddTouch(ID_DLGCMD);
}

void DialogForm::DrawButton(Graphics& g, int index, int windowX, int windowY) {
    const int count = ButtonCount();
    int x = windowX + (windowWidth_ - buttonWidth_) / 2;
    int y = windowY + windowHeight_ + 1 - BUTTON_H;
    int touchAbove = ROW_ANSWER_REACH;
    int touchHeight = BAR_H + 2 * ROW_ANSWER_REACH;
    if (cmdsVertical_) {
        // The last button of a column stands at the window's foot and the others are stacked above
        // it: of three, the first is raised by 42.
        y -= BUTTON_H * (count - 1 - index);
        touchAbove = 2 + (index == 0 ? TOUCH_REACH : 0);
        // The areas in a column adjoin without gaps. The first is 33 high and starts 14 above its
        // button, those between are 21 high, and the last is 23 high.
        touchHeight = BUTTON_H + (index == 0 ? TOUCH_REACH : 0) + (index == count - 1 ? touchAbove : 0);
    } else {
        const int pitch = buttonWidth_ + BUTTON_PADING;
        // Shifts the row by half its spread to centre it. Two buttons of 93 have a pitch of 99 and
        // start at 4 and 103 in a window of 200.
        x += index * pitch - (count - 1) * pitch / 2;
    }

    LibraryWindow::DrawButton(g, buttonTexts_[index], x, y, buttonWidth_, index == select_);
    if (count > 1) AddTouch(ID_DLGCMD, x, y - touchAbove, buttonWidth_, touchHeight, Tv(VALUE_SELECT, index));
}

// Empties the button lists, so nothing may be decided or drawn afterwards. A dialog that is closed
// without a choice reports RESULT_OPEN.
bool DialogForm::Finish() {
    LibraryFormBase::Finish();
    textLay_ = nullptr;
    buttonResults_.clear();
    buttonTexts_ = Array<String>(0);
    if (const Ref<Dialog> dialog = Dialog::Current()) dialog->Finish(dialogResult_);
    return true;
}

}  // namespace brix
