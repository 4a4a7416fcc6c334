/*
 * Leads the player through the pages of the account deletion and runs the deletion on a worker
 * thread. ChangePage is the one place where the page changes: it sets the text, takes back the
 * choice, closes the locks and, on the deletion page, starts the worker. Update moves between
 * pages by key and choice, while on the deletion page it only polls thState, the atomic through
 * which the worker reports its outcome. Draw also lays out the touch areas for the page, and their
 * values come back through the touch methods.
 */
#include "framework/forms/account_delete_form.h"

#include <algorithm>

#include "engine/digest.h"
#include "engine/settings.h"
#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/exceptions.h"
#include "framework/forms/dialog_form.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/library_window.h"
#include "framework/graphics/canvas.h"
#include "framework/io/record_store.h"
#include "framework/media/text_layout.h"
#include "framework/media/veltolib.h"
#include "framework/platform/log.h"
#include "framework/services/feature_requests.h"
#include "framework/services/velto_base.h"

namespace brix {
namespace {

constexpr const char* TITLE_MESSAGE = "アカウント削除";
// Indexed by Page, so the entries must keep the order of that enum.
constexpr std::array PAGE_MESSAGES = {
    "<co=ff0000>アカウントの削除</"
    "co>を行います。<br><br>ゲーム内の全データが削除され、<br>有償アイテムの権利も全て失います。<br>"
    "※削除後は<co=ff0000>復旧不可</co>となります<br><br>アカウントを削除しますか？",
    "四隅の<co=0000ff>ロックを解除</co>してから、<br>中央の<co=ff0000>削除ボタン</co>を押してください。",
    "最終確認です。<br><br>本当に<co=ff0000>アカウントを削除</co>してもよろしいですか？",
    "通信中",
    "アカウントの削除が完了しました。<br>ゲームを終了します。",
};

constexpr int DEFAULT_WINDOW_W = 212;
constexpr int DEFAULT_WINDOW_H = 200;
constexpr int TEXT_MARGIN = 4;
constexpr int MESSAGE_Y = 28;
// The part of the window's height that the message may not use: of the default 200 units it gets
// 138.
constexpr int CHROME_H = 62;
constexpr int LINE_SPACE = 4;
constexpr int BUTTON_W = 99;
constexpr int BUTTON_H = 21;
constexpr int BUTTON_PADING = 6;
constexpr int LOCK_TOUCH_SIZE = 64;
constexpr int PASSWORD_LENGTH = 16;

// The request id is added only for products listed in the settings; elsewhere the page shows the
// password alone.
String Credentials() {
    const auto blue = [](const String& text) { return Concat("<co=0000ff>", text, "</co>"); };
    // The password is on the page for the player to read out to the account service, so it is shown as it is; it is
    // never logged or stored.
    String password = "Password:" + blue(AccountDeleteForm::MakePassword());
    const std::vector<std::int64_t> products = engine::Settings::Get().GetInts("account.request_id_products");
    if (std::ranges::find(products, Config::PID) == products.end()) return password;
    return password + "<br>RequestID:" + blue(VeltoBase::GetInstance().GetUserId());
}

}  // namespace

AccountDeleteForm::AccountDeleteForm(int accountType, const String& operationMode, const String& other, int dlgCmdId,
                                     int switchId)
    : LibraryFormBase(FORMID_ACCOUNT_DELETE),
      type(accountType),
      sendInfoOperationMode(operationMode),
      sendInfoOther(other),
      dlgCmdId_(dlgCmdId),
      switchId_(switchId) {
    // Must come before ChangePage, because it creates the text layout that ChangePage writes to.
    ResizeWindow(DEFAULT_WINDOW_W, DEFAULT_WINDOW_H);
    ChangePage(PAGE_0_SELECT);
}

// Builds a new layout and fills it with the current page's message, so a text put there through
// SetText is replaced.
void AccountDeleteForm::ResizeWindow(int width, int height) {
    windowSize = {width, height};
    messageSize = {width - 2 * TEXT_MARGIN, height - CHROME_H};
    textLay = MakeRef<TextLayout>();
    textLay->SetSize(messageSize.Width, messageSize.Height);
    textLay->SetLineSpace(LINE_SPACE);
    textLay->SetColor(LibraryWindow::TEXT_COLOR);
    SetText(PAGE_MESSAGES.at(page));
}

void AccountDeleteForm::SetText(const String& message) {
    textLay->SetText(LT(message));
    textLay->Flush();
}

void AccountDeleteForm::ChangePage(int next) {
    // at() throws for an unknown page before anything has changed, so the form then stays on its
    // old page.
    SetText(PAGE_MESSAGES.at(next));
    page = next;
    // Each page starts on "no", so a yes given on one page never answers the next.
    select_ = SELECT_NO;
    // Coming back to the lock page means opening all four again.
    lock.fill(true);
    // The back label goes once the request is under way, and it does not return on the last page.
    if (page >= PAGE_3_DELETE) SetSoftLabel("", "");
    // Entering the page is what sends the request, so a retry simply enters it again.
    if (page == PAGE_3_DELETE) StartThread();
}

// Hashes the friend id followed by the user id and cuts 16 digits out of the hex digest. The order
// of the ids and their UTF-8 form decide the result, so changing either changes every password.
String AccountDeleteForm::MakePassword() {
    const VeltoBase& service = VeltoBase::GetInstance();
    const std::string ids = String(service.GetFriendId() + service.GetUserId()).ToUtf8();
    const String digest = engine::HexDigest(Config::DEBUG ? engine::DigestKind::Sha1 : engine::DigestKind::Sha256,
                                            Bytes::From(ids).Span());
    // The settings allow an offset into the 64 digits of the release digest; the debug build's has 40.
    const int offset = static_cast<int>(engine::Settings::Get().GetInt("account.password_offset"));
    // The offset is held back so that 16 digits always remain after it: at most 48 of 64, or 24 of
    // 40. An offset of 30 is thus used as it is in a release build and becomes 24 in a debug
    // build.
    return digest.Substring(std::min(offset, digest.Length() - PASSWORD_LENGTH), PASSWORD_LENGTH);
}

bool AccountDeleteForm::Init() {
    LibraryFormBase::Init();
    SetSoftLabel("", LibraryWindow::BACK_LABEL);
    return true;
}

bool AccountDeleteForm::Update() {
    LibraryFormBase::Update();
    // While the request runs, neither the keys nor the back label are looked at.
    if (page == PAGE_3_DELETE) {
        UpdateDeletion();
        return true;
    }
    const bool selected = Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT);
    if (selected && page == PAGE_4_EXIT) {
        // The result is set before the forms are removed, so that it is in place for whoever reads
        // it after this form has gone.
        result = RESLUT_DELETE;
        formManager_->RemoveAllForms();
    } else if (selected && select_ == SELECT_YES) {
        // Only a yes leads forward; from the final question this step starts the deletion.
        ChangePage(page + 1);
    } else if (selected || IsPushSoftLabel(LibraryWindow::BACK_LABEL)) {
        // "No" and the back label do the same: one page back, or out of the form from the first
        // page.
        if (page == PAGE_0_SELECT) return Pop();
        ChangePage(page - 1);
    }
    return true;
}

// Takes no input, so that there is never a second worker.
void AccountDeleteForm::UpdateDeletion() {
    // A dialog in the field means that the retry question was asked. It is taken out here, so its
    // answer is used once, and this relies on Update not being called while the dialog is still on
    // top.
    if (std::exchange(dialogForm, nullptr)) {
        if (DialogForm::GetResult() == ui::Dialog::BUTTON_YES) return ChangePage(PAGE_3_DELETE);
        // Any answer but yes leaves the form, with result still as it was.
        Pop();
    } else if (thState == THSTATE_SUCCEED) {
        ChangePage(PAGE_4_EXIT);
    } else if (thState == THSTATE_FAILURE) {
        // thState stays at failure while the question is open; the dialog test above keeps it from
        // being asked twice.
        dialogForm = MakeRef<DialogForm>(ui::Dialog::DIALOG_YESNO, LT("メッセージ"),
                                         LT("エラーが発生しました<br>リトライしますか？"));
        Push(dialogForm);
    }
}

void AccountDeleteForm::StartThread() {
    // Set before the worker starts. On a retry the old failure would otherwise still be seen by
    // the next Update.
    thState = THSTATE_RUN;
    // The captured reference keeps the form alive until Run has returned, even if the form is
    // popped meanwhile.
    JThread::Run([self = RefOf(this)] { self->Run(); });
}

// Runs on the worker and touches no page or layout. Exceptions end here and become a failure
// state, since one leaving a thread would end the program.
void AccountDeleteForm::Run() {
    try {
        if (!FeatureRequests::ConnectUser(sendInfoOperationMode, sendInfoOther))
            throw IOException("the deletion request was not sent");
        RecordStore::OpenRecordStore(RecordStore::SAVE_STORE)->RemoveAllRecord();
        // An exception from this function also counts as failure, and a retry then repeats the
        // request and the wipe.
        if (deleteFunc) deleteFunc();
        // Last, because Update may show the closing page as soon as it sees this value.
        thState = THSTATE_SUCCEED;
    } catch (const std::exception& e) {
        Log::Info(e);
        thState = THSTATE_FAILURE;
    }
}

// For the switches, index is the lock's number, 0 to 3, and the value is 1 while that lock is
// closed.
int AccountDeleteForm::GetTouchValue(int kind, int index) {
    return TouchValueKind(kind) == VALUE_BOOL ? lock.at(index) : LibraryFormBase::GetTouchValue(kind, index);
}

// For the switches, value is the number of the lock to turn over, not its new state.
void AccountDeleteForm::SetTouchValue(int kind, int value) {
    if (TouchValueKind(kind) != VALUE_BOOL) return LibraryFormBase::SetTouchValue(kind, value);
    lock.at(value) = !lock.at(value);
    select_ = SELECT_NO;  // The delete button may have been brushed while it was available.
}

bool AccountDeleteForm::OnTouchEvent(const TouchEvent& e) {
    const TouchComponent& area = *e.component;
    if (area.id == dlgCmdId_) OnTouchDlgCmd(e.type, area.value, e);
    // A switch turns at the release of a press that went down on it: a slide from another switch or from a button
    // let go on it is no tap.
    if (area.id == switchId_ && switchPress_.IsReleaseOfItsPress(e)) Set(area.value, area);
    return false;
}

void AccountDeleteForm::Draw(Graphics& g) {
    const auto origin = LibraryWindow::UseScreenOrigin(g);
    const Size screen = LibraryWindow::GetScreenSize(g);
    const int x = (screen.Width - windowSize.Width) / 2;
    const int y = (screen.Height - windowSize.Height) / 2;
    LibraryWindow::DarkenScreen(g, 255);
    LibraryWindow::Draw(g, x, y, windowSize.Width, windowSize.Height, LT(TITLE_MESSAGE));
    textLay->Draw(g, x + TEXT_MARGIN, y + MESSAGE_Y);

    if (page == PAGE_3_DELETE) return Veltolib::DrawConnectingAnim(g, true);
    if (page == PAGE_1_FOURCORNERS) return DrawLocks(g, x, y);
    if (page == PAGE_0_SELECT) {
        // Drawn right below the message area, in the space that CHROME_H keeps free.
        g.DrawString2(Credentials(), x + TEXT_MARGIN, y + TEXT_MARGIN + messageSize.Height, Graphics::ANCHOR_DEFAULT,
                      LibraryWindow::TEXT_COLOR);
    }
    DrawButtons(g, x, y + windowSize.Height - BUTTON_H - 1);
}

void AccountDeleteForm::DrawLocks(Graphics& g, int x, int y) const {
    for (int i = 0; i < static_cast<int>(lock.size()); ++i) {
        // Even numbers are on the left and odd ones on the right, two to a row: lock 0 is at (x +
        // 16, y + 100), lock 3 at (x + 197, y + 180).
        const Point centre(x + 16 + i % 2 * 181, y + 100 + i / 2 * 80);
        g.PushMatrix(Matrix::Scale(0.5F, 0.5F));
        (lock[i] ? Veltolib::Linked() : Veltolib::Unlinked())->Draw(g, centre.X, centre.Y);
        g.PopMatrix();
        // The lock's number travels in the touch value and comes back as the argument of the touch
        // methods.
        AddTouch(switchId_, centre.X - LOCK_TOUCH_SIZE / 2, centre.Y - LOCK_TOUCH_SIZE / 2, LOCK_TOUCH_SIZE,
                 LOCK_TOUCH_SIZE, VALUE_BOOL + i);
    }
    const bool open = std::ranges::count(lock, true) == 0;
    const int left = x + (windowSize.Width - BUTTON_W) / 2;
    LibraryWindow::DrawButton(g, LT(TITLE_MESSAGE), left, y + 128, BUTTON_W, open);
    // The button is always drawn but gets a touch area only when no lock is closed.
    if (open) AddTouch(dlgCmdId_, left, y + 116, BUTTON_W, 40, VALUE_SELECT + SELECT_YES);
}

void AccountDeleteForm::DrawButtons(Graphics& g, int x, int y) const {
    if (page == PAGE_4_EXIT) {
        LibraryWindow::DrawButton(g, LT("了解"), x + (windowSize.Width - BUTTON_W) / 2, y, BUTTON_W, false);
        return AddTouch(dlgCmdId_);
    }
    // SELECT_YES is 0 and SELECT_NO is 1, so the value also serves as the column. In the default
    // window yes starts at x + 4 and no at x + 109.
    for (const int button : {SELECT_YES, SELECT_NO}) {
        const int left =
            x + (windowSize.Width - 2 * BUTTON_W - BUTTON_PADING) / 2 + button * (BUTTON_W + BUTTON_PADING);
        LibraryWindow::DrawButton(g, LT(button == SELECT_YES ? "はい" : "いいえ"), left, y, BUTTON_W,
                                  button == select_);
        // Its bar, shadow included, and a unit above and below, as the dialogs' answers: an answer is given only where
        // it is drawn, not on the line above the pair.
        AddTouch(dlgCmdId_, left, y - 1, BUTTON_W, BUTTON_H, VALUE_SELECT + button);
    }
}

}  // namespace brix
