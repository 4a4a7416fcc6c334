/*
 * Sends the saves to the server or fetches them from it, either from a menu or as a single task
 * that Migration orders. ThreadStart notes the mode and its argument, and Run does the network
 * work in a job, leaving its results in the form's fields. Update later takes the job's state and
 * passes it to ApplyResult or ReportFailure, which change the migration record, restart the game
 * or show an error. A received game is written before the old device is told that the move is
 * complete.
 */
#include "game/services/migration_form.h"

#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/app/main_thread.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_calendar.h"
#include "framework/base/j_integer.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/io/record_store.h"
#include "framework/io/stream_util.h"
#include "framework/media/text_layout.h"
#include "framework/media/veltolib.h"
#include "framework/services/feature_requests.h"
#include "framework/services/request_util.h"
#include "framework/services/velto_base.h"
#include "game/app/app_data.h"
#include "game/app/colors.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/lib.h"
#include "game/app/velto_text.h"
#include "game/screens/boot_form.h"
#include "game/screens/game_view.h"
#include "game/services/input_panel.h"
#include "game/services/login_form.h"
#include "game/services/migration.h"
#include "game/services/service_drawing.h"
#include "game/services/support_package.h"
#include "game/services/velto_account_connect.h"
#include "game/windows/sub_form.h"

namespace brix::game {
namespace {

using ui::Dialog;

constexpr int DLGID_MIG_START = 901;
// How far the account's time stamp may be from the migration server's.
constexpr int STAMP_TOLERANCE_SECONDS = 60;

// The menu's own box, centred in the view: a landscape view is 240 high, so its top and foot pass the screen's edges.
constexpr int BOX_WIDTH = 223;
constexpr int BOX_HEIGHT = 249;
constexpr int INK = Color(30, 30, 30);

String SendGame() {
    ByteArrayOutputStream data;
    // ReceiveGame picks the blocks out by these same record numbers, so the order here must agree
    // with their values.
    for (const int record : {RSSYS_SYSSAVE, RSSYS_SAVE1}) {
        StreamUtil::Write(data, RecordStore::ReadRecord(RS_SYSTEM, record), true);
    }
    String code = FeatureRequests::ConnectMigrationStart(data.ToByteArray());
    // Turns an empty answer into a failure, so that ApplyResult does not begin a move without a
    // code to show.
    if (code.IsNullOrEmpty()) throw ConnectionException("No data code was issued.");
    // Files the code with the account too, where LookUpAccount can find it without the player
    // typing it.
    VeltoAccountConnect::SendVeltoAccountMigData(code);
    return code;
}

// The old device tells its player to delete the game once the migration is complete, so that is said last.
void ReceiveGame(const String& code) {
    ByteArrayInputStream in(FeatureRequests::ConnectMigrationRead(code));
    const Array<Bytes> records = ReadBlocks(in);
    // The results are dropped: both records are parsed first so that one which makes the parser
    // throw stops the move before the game here is overwritten.
    ParseSystemRecord(records[RSSYS_SYSSAVE]);
    ParseGameRecord(records[RSSYS_SAVE1]);
    // The block captures local variables by reference, so the call must not return before the
    // block has run.
    MainThread::RunOnUiThread([&] {
        RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, records[RSSYS_SAVE1]);
        AdoptSystemRecord(records[RSSYS_SYSSAVE]);
    });
    try {
        FeatureRequests::ConnectMigrationComplete(code);
    } catch (const std::exception& error) {
        ReportIgnored(error);  // The game has arrived, and must be started whatever the old device is told.
    }
}

void DrawInstructions(Graphics& g) {
    // The two platform names are joined by a tab and fill <0> and <1> in the last line of the
    // text.
    const String platforms = Config::APPLI_TYPE == Config::APPLITYPE_IPHONE
                                 ? "iOS\t" + MyFormBase::LT("異なるプラットフォーム")
                                 : "Android\tiOS";
    const String text = MyFormBase::LT(
        "① 現在プレイしている端末で\n「ゲームデータを送る」を選び、\n表示されるデータコードをメモします。\n\n"
        "② "
        "移行先の端末でアプリを起動し\n「ゲームデータを受け取る」を選び、\nパスワードを入力してダウンロードします。\n\n"
        "<co=255,64,0>データコードの有効期限は1週間です\n移行元の端末ではプレイ出来なくなります\n"
        "<0>から<1>へのデータ移行は出来ません</co>",
        platforms);
    // The font and the locale setting are shared by whatever is drawn next, so both are pushed
    // here and popped in reverse order below.
    Font::PushLocalizeSetting(false);
    g.PushFont(8);
    TextLayout::Draw(g, text, 5, 25, 213, 167, INK, 4, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    g.PopFont();
    Font::PopLocalizeSetting();
}

}  // namespace

Ref<MigrationForm> MigrationForm::CreateMigration() {
    return MakeRef<MigrationForm>();
}

Ref<MigrationForm> MigrationForm::CreateMigrationThread(Mode mode, const String& arg) {
    Ref<MigrationForm> form = MakeRef<MigrationForm>();
    // An ordered form shows no menu: Init starts its task at once and Update closes it when the
    // task is over.
    form->ordered_ = true;
    form->thMode_ = mode;
    form->code_ = arg;
    return form;
}

MigrationForm::MigrationForm() : MyFormBase(FORMID_MIGRATION) {}

bool MigrationForm::Init() {
    MyFormBase::Init();
    SetSoftLabels(SOFT_NONE, SOFT_MODORU);
    if (ordered_) {
        ThreadStart(thMode_, code_);
    } else if (VeltoBase::GetInstance().IsLogin() && LoginForm::IsLogined()) {
        // Looks for data filed with the account before the menu opens, so that choosing to receive
        // can offer it at once. The menu is neither drawn nor read until this job has ended.
        ThreadStart(THMODE_MIG_ACCOUNTT, nullptr);
    }
    return true;
}

int MigrationForm::GetTouchValue(int type, int index) {
    return TouchValueKind(type) == KEY_VALUE_MIGRATION_SELECT ? migrationSelect_
                                                              : MyFormBase::GetTouchValue(type, index);
}

void MigrationForm::SetTouchValue(int type, int value) {
    if (TouchValueKind(type) != KEY_VALUE_MIGRATION_SELECT) return MyFormBase::SetTouchValue(type, value);
    migrationSelect_ = value;
}

bool MigrationForm::Update() {
    MyFormBase::Update();
    // Result 0 is "はい". The dialog is let go in the same step, so one answer starts one upload.
    if (dialog_ && std::exchange(dialog_, nullptr)->result_ == 0) ThreadStart(THMODE_MIG_START, nullptr);
    frame_ = NextCount(frame_);
    const FormJob::State state = job_.TakeState();
    if (state == FormJob::THSTATE_NONE && Active()) UpdateMenu();
    if (state == FormJob::THSTATE_NONE || state == FormJob::THSTATE_RUN) return true;

    // ThreadStart blanked the soft keys for the length of the job.
    SetSoftLabels(SOFT_NONE, SOFT_MODORU);
    state == FormJob::THSTATE_SUCCESS ? ApplyResult() : ReportFailure();
    if (ordered_ && CheckUsable()) Pop();
    return true;
}

void MigrationForm::UpdateMenu() {
    // Both keys flip between the two rows, which works as long as the row values are 0 and 1.
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP) || canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) migrationSelect_ ^= 1;
    if (!canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        if (IsPushSoftLabel(SOFT_MODORU)) Pop();
    } else if (migrationSelect_ == ROW_SEND) {
        // The game leaves this copy, so Enter alone does not send it away.
        Push(LT("ゲームデータの移行を始めます"), LT("はい\tいいえ"), DIALOG_NO);
        dialog_->dialogId_ = DLGID_MIG_START;
    } else {
        // The offer needs both data found by the lookup and a link that still holds; otherwise the
        // player types the code.
        account_&& LoginForm::IsLogined() ? OfferAccountData() : AskForCode();
    }
}

// The buttons are captioned so that "yes" comes last: their answers' names do not fit them.
void MigrationForm::OfferAccountData() {
    // The stamp is in seconds and the calendar takes milliseconds.
    const String date = apdat_->GetCalendar(account_->timeStamp * 1000).GetString("[YYYY]/[MM]/[DD] [HH]:[mm]:[ss]");
    Dialog dialog(Dialog::DIALOG_YESNOCANCEL, LT("データ受信"));
    dialog.SetButtons({LT("ｺｰﾄﾞ入力"), LT("いいえ"), LT("はい")});
    // Restoring replaces the game here.
    dialog.SetFocus(Dialog::BUTTON_NO);
    dialog.SetText(
        LT("最終更新[<0>]<br>ヴェルトアカウントに紐づいたデータが見つかりました。<br>このデータで復元しますか?", date));
    dialog.Show([self = RefOf(this)](int answer) {
        // The answers follow the buttons' places, not their captions: BUTTON_CANCEL is the one
        // that reads "はい" and restores, while BUTTON_YES opens the code entry. BUTTON_NO returns
        // to the menu without doing anything. The captured reference keeps the form alive until
        // the answer comes.
        if (answer == Dialog::BUTTON_CANCEL) self->ThreadStart(THMODE_MIG_READ, self->account_->code);
        if (answer == Dialog::BUTTON_YES) self->AskForCode();
    });
}

void MigrationForm::AskForCode() {
    MakeRef<InputPanel>(VeltoText::LT("ﾃﾞｰﾀｺｰﾄﾞを入力して下さい"), "", InputPanel::CODE_LENGTH,
                        FepPanel::TextBox::ALPHA, VeltoText::LT("ﾃﾞｰﾀｺｰﾄﾞ"))
        ->Show(*canvas_, [self = RefOf(this)](const String& code) {
            // A null code means that nothing was entered, and the menu stays as it was.
            if (!code.IsNull()) self->ThreadStart(THMODE_MIG_READ, code);
        });
}

// The menu takes no input while a worker runs, so there is never an earlier one to stop.
void MigrationForm::ThreadStart(Mode mode, const String& code) {
    SetSoftLabels(SOFT_NONE, SOFT_NONE);
    thMode_ = mode;
    code_ = code;
    // The mode and the code must be set before this, since Run reads them from the job. The lambda
    // holds a bare pointer and relies on the reference passed beside it to keep the form alive.
    job_.Start(RefOf(this), [this] { Run(); });
}

// Runs within the job and leaves its results in fields; the migration record is changed only
// later, from Update, by ApplyResult.
void MigrationForm::Run() {
    switch (thMode_) {
        case THMODE_START: break;
        // The code comes in as null and is replaced by the newly issued one, which ApplyResult
        // hands to Migration::Begin.
        case THMODE_MIG_START: code_ = SendGame(); break;
        case THMODE_MIG_READ: ReceiveGame(code_); break;
        case THMODE_MIG_CANCEL: serverState_ = FeatureRequests::ConnectMigrationCancel(code_); break;
        case THMODE_MIG_STATE: serverState_ = FeatureRequests::ConnectMigrationState(code_); break;
        case THMODE_MIG_ACCOUNTT: account_ = LookUpAccount(); break;
    }
}

std::optional<MigrationForm::AccountData> MigrationForm::LookUpAccount() {
    using namespace VeltoAccountConnect;
    const Array<String> fields = GetVeltoAccountMigData();
    if (!fields) return std::nullopt;
    const std::int64_t filed = JLong::ParseLong(fields[FIELD_TIME_STAMP]);
    const std::int64_t stored =
        FeatureRequests::ConnectMigrationCheck(fields[FIELD_CODE], JInteger::ParseInt(fields[FIELD_USER_ID]));
    // A stamp below 1 counts as no data. Otherwise the two stamps must be less than 60 seconds
    // apart: 1000 against 1059 passes, 1000 against 1060 does not. A mismatch is no error, and the
    // menu then asks for a code.
    if (stored < 1 || std::abs(stored - filed) >= STAMP_TOLERANCE_SECONDS) return std::nullopt;
    return AccountData{fields[FIELD_CODE], stored};
}

void MigrationForm::ApplyResult() {
    Migration& migration = Migration::GetInstance();
    if (thMode_ == THMODE_MIG_READ) Reboot();
    // The server's word is taken over as it is, for a cancel as well as for a check.
    if (thMode_ == THMODE_MIG_CANCEL || thMode_ == THMODE_MIG_STATE) migration.SetState(serverState_);
    if (thMode_ == THMODE_MIG_START) {
        migration.Begin(code_);
        Pop();
    }
}

void MigrationForm::ReportFailure() {
    // A failed check stays silent, because the host orders another after the next interval.
    if (thMode_ == THMODE_MIG_STATE) return;
    if (thMode_ == THMODE_MIG_START) Migration::GetInstance().SetForced(false);
    // Uses the connection's own message when there is one and the general text otherwise.
    Push(job_.GetConnectionError().IsNull() ? LT("エラーが発生しました") : job_.GetConnectionError());
}

void MigrationForm::Reboot() {
    Migration::GetInstance().SetForced(false);
    Dialog dialog(Dialog::DIALOG_INFO, LT("完了"));
    dialog.SetText(LT("データの移行が完了しました。\nアプリを再起動します"));
    dialog.Show();
    apdat_->PlayBgm(AppData::BGM_NONE);
    migrationReboot_ = true;
    account_.reset();
    // With the user id cleared, IsLogined answers false until the id is fetched again.
    LoginForm::ResetUsrObjId();
    // The process is not restarted: going back to the boot form makes the game start over with the
    // records that ReceiveGame has written.
    formMan_->ChangeCurrentForm(apdat_->frmBoot_);
}

void MigrationForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    if (!Active()) return;
    // An ordered form shows just this notice, while the menu waits until no job is running.
    if (job_.IsRunning()) DrawWaiting(g);
    if (job_.IsIdle() && !ordered_) DrawMenu(g);
}

void MigrationForm::DrawWaiting(Graphics& g) const {
    g.PushOrigin(0, 0, false);
    g.PushFont(10);
    // The dots change once every 20 draws.
    g.DrawString(VeltoText::LT("読込中") + WaitingDots(draw_ / 20), view_->GetGameWidth() - 48,
                 view_->GetGameHeight() - 8, Graphics::ANCHOR_BOTTOM, Color(32, 32, 32));
    g.PopFont();
    g.PopOrigin();
}

void MigrationForm::DrawMenu(Graphics& g) {
    // In a view 240 high the top lies at (240 - 249) / 2 = -4, a little above the screen.
    g.PushOrigin((view_->GetGameWidth() - BOX_WIDTH) / 2, (view_->GetGameHeight() - BOX_HEIGHT) / 2, false);
    FillBox(g, 0, 0, BOX_WIDTH, BOX_HEIGHT, {Color(205, 205, 205), Color(133, 133, 133), COLOR_WHITE});
    g.FillRect(2, 2, BOX_WIDTH - 4, 17, Color(255, 235, 190));
    g.DrawString2(LT("<co=60,100,200>◆ ゲームデータの移行方法 ◆</co>"), BOX_WIDTH / 2, 5, Graphics::ANCHOR_CENTER);
    DrawInstructions(g);
    DrawRow(g, ROW_RECEIVE);
    DrawRow(g, ROW_SEND);
    g.PopOrigin();
}

// Colours run from the outside in: each but the last draws an outline one unit further inside, and
// the last fills what remains. Three colours on the menu's box give two outlines and a filling of
// 219 by 245.
void MigrationForm::FillBox(Graphics& g, int x, int y, int w, int h, std::initializer_list<int> colours) {
    constexpr std::uint32_t WITHOUT_ALPHA_MAX = 0xFFFFFF;
    // The loop stops one short of the end, so an empty list would send it past its bounds.
    if (colours.size() == 0) return;
    int inset = 0;
    for (auto colour = colours.begin(); colour + 1 != colours.end(); ++colour, ++inset) {
        g.SetColor(*colour);
        g.DrawRect2(x + inset, y + inset, w - 2 * inset, h - 2 * inset);
    }
    const int inside = *(colours.end() - 1);
    // A last colour without alpha bits leaves the inside unpainted. The cast is needed because a
    // colour with its top alpha bit set is negative as an int and would pass as small.
    if (static_cast<std::uint32_t>(inside) <= WITHOUT_ALPHA_MAX) return;
    g.SetColor(inside);
    g.FillRect(x + inset, y + inset, w - 2 * inset, h - 2 * inset);
}

void MigrationForm::DrawRow(Graphics& g, Row row) {
    constexpr float CURSOR_SCALE = 0.25f;
    const int y = row == ROW_SEND ? 202 : 223;
    const bool selected = row == migrationSelect_;
    if (selected) g.FillRect(14, y - 6, 194, 18, Color(255, 153, 0));
    g.SetColor(INK);
    Veltolib::DataTransfer()->Draw(g, 15, y - 5, row);
    g.DrawString(LT(row == ROW_SEND ? "ゲームデータを送る" : "ゲームデータを受け取る"), 57, y - 3);
    // The strips do not overlap: the sending row covers 195 to 215 and the receiving row 216 to
    // 236, counted from the box's top.
    view_->AddTouch(g, ID_DLGSEL, 0, y - 7, BOX_WIDTH, 20, Tv(KEY_VALUE_MIGRATION_SELECT, row));
    if (!selected) return;

    const Ref<Seb>& cursor = Veltolib::ScreenCursor();
    g.PushMatrix(Matrix::Scale(CURSOR_SCALE, CURSOR_SCALE));
    // The cursor moves on one frame in every ten and starts over after its last; with 4 frames,
    // frame_ 25 shows number 2.
    cursor->Draw(g, 5, y, Seb::MIRROR_OFFSET + frame_ / 10 % cursor->GetMaxFrame(), Veltolib::SCREEN_CURSOR_FINGER);
    g.PopMatrix();
}

}  // namespace brix::game
