/*
 * Drives the support screen from its menu through a confirmation to a transfer and its outcome.
 * Update is the hub: on the menu it reads the keys, during a transfer it polls the job, whose
 * worker runs Upload or Download. ChangeState wipes the pieces, the buffer and the counters, so it
 * begins a new transfer, while a retry goes straight to StartWorker and keeps them. The worker
 * advances the two counters while drawing reads them, which is why they are atomic.
 */
#include "game/services/sp_form.h"

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/app/ui_exception.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/base/url_encoder.h"
#include "framework/graphics/canvas.h"
#include "framework/io/http.h"
#include "framework/io/record_store.h"
#include "framework/io/scratch_pad.h"
#include "framework/platform/log.h"
#include "framework/services/request_util.h"
#include "game/app/app_data.h"
#include "game/app/form_manager.h"
#include "game/app/game_constants.h"
#include "game/app/lib.h"
#include "game/app/soft_label.h"
#include "game/app/velto_text.h"
#include "game/services/input_panel.h"
#include "game/windows/sub_form.h"

namespace brix::game {
namespace {

using ui::Dialog;

constexpr int FORMID_SUPPORT = 3;
// Bytes in one piece, for uploads and downloads alike. A download of 12,000,000 bytes takes three
// pieces, starting at 0, 5,120,000 and 10,240,000.
constexpr int PIECE_SIZE = 5'120'000;
constexpr int START_DELAY_MILLIS = 100;

void ShowSystemDialog(int type, const String& title, const String& text, Dialog::OnFinishMethod onFinish,
                      int focus = 0) {
    Dialog dialog(type, MyFormBase::LT(title));
    dialog.SetText(text);
    dialog.SetFocus(focus);
    dialog.Show(std::move(onFinish));
}

int RecordSize(int record) {
    return std::max(0, RecordStore::OpenRecordStore(RS_SYSTEM)->GetRecordSize(record));
}

int StoreSize() {
    if (Config::APPLI_TYPE == Config::APPLITYPE_DOCOMO) return ScratchPad::GetSPSize(0);
    int size = 0;
    for (int i = RecordStore::OpenRecordStore(RS_SYSTEM)->GetNumRecords() - 1; i >= 0; --i) size += RecordSize(i);
    return size;
}

// Gives "e" when the system record cannot be read or parsed, so that a damaged store can still be
// described and sent.
String StoredVersion() {
    try {
        return Concat(ParseSystemRecord(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SYSSAVE))->ints[SYSSAVEI_VER]);
    } catch (const std::exception& error) {
        ReportIgnored(error);
        return "e";
    }
}

String DescribeUpload(int kind) {
    // The result counts only for a kind of 0 or more. Kind 11 gives slot 11 % 10 = 1 and 11 / 10 =
    // 1, so automatic, and is described as "auto2".
    const SaveSlot place = SupportPackage::SlotOf(kind);
    const String content = kind >= 0 ? Concat(place.isAuto ? "auto" : "save", place.slot + 1)
                           : kind == SupportPackage::KIND_SYSTEM ? "system"
                                                                 : "all";
    // The worker calls this method, so the error text is copied out of the shared system save on
    // the interface thread.
    const String errors =
        MainThread::RunOnUiThread([] { return String(AppData::GetInstance().sysSave_->strs[SYSSAVES_ERROR]); });
    return Concat("dev=", Config::GetPlatform(), "\npkg=", IApplication::GetPackageName(), "\nver=", APPLI_VERSION, ',',
                  StoredVersion(), "\nver_cfg\nerr=", errors, content);
}

String SupportUrl() {
    return OnServer(Config::URL_SP, Concat("&ver=", APPLI_VERSION));
}

}  // namespace

SpForm::SpForm(const String& uid) : MyFormBase(FORMID_SUPPORT), str_uid_(uid) {}

bool SpForm::Show() {
    FormManager& forms = FormManager::GetInstance();
    forms.RemoveAllForms();
    forms.Push(MakeRef<SpForm>(""));
    // A UIException costs only the current pass, and the loop goes on. Any other standard
    // exception ends the loop, even with forms still on the stack.
    while (forms.GetFormsNum() > 0) {
        try {
            const int fps = forms.GetTargetFps();
            forms.Execute();
            forms.SetTargetFps(fps);
        } catch (const UIException& error) {
            ReportIgnored(error);
        } catch (const std::exception& error) {
            ReportIgnored(error);
            break;
        }
    }
    return true;
}

bool SpForm::Init() {
    MyFormBase::Init();
    ChangeState(STATE_MAIN);
    commands_.Clear();
    // A slot's automatic save stands directly above its manual one, so the ids run 10, 0, 11, 1
    // where automatic saves are offered.
    for (int slot = 0; slot < SaveSlot::COUNT; ++slot) {
        if (Config::APPLI_TYPE > Config::APPLITYPE_SOFTBANK) {
            AddCommand(SupportPackage::KIND_AUTO + slot, LT("中断ﾃﾞｰﾀ<0>", slot + 1));
        }
        AddCommand(slot, LT("ｾｰﾌﾞﾃﾞｰﾀ<0>", slot + 1));
    }
    AddCommand(SupportPackage::KIND_SYSTEM, LT("全てのﾃﾞｰﾀを送信"));
    AddCommand(ROW_INQUIRY, VeltoText::LT("お問合せコードを入力"));
    // Taken once per form, so that every piece carries the same stamp, also after a retry.
    date_ = SupportTransfer::MakeStamp();
    return true;
}

void SpForm::AddCommand(int id, const String& label) {
    Command command{id, label};
    if (command.IsSlot()) {
        const SaveSlot place = SupportPackage::SlotOf(id);
        const Ref<Property>& system = apdat_->sysSave_;
        // Without a system save, or with the empty date, the row stays grey, shows neither size
        // nor name, and UpdateMenu refuses to choose it.
        command.enabled = system && system->ints[place.DateIndex()] != SaveSlot::EMPTY_DATE;
        if (command.enabled) {
            command.size = RecordSize(place.Record());
            command.name = system->strs[place.NameIndex()];
        }
    } else if (id == SupportPackage::KIND_SYSTEM) {
        command.size = StoreSize();
    }
    commands_.Add(command);
}

// Also forgets the transfer: an empty task_ makes Upload collect the data anew, and a null recv_
// makes Download ask for the size again. A call between a failure and its retry would lose the
// progress.
void SpForm::ChangeState(State state) {
    state_ = state;
    SetSoftLabels(SOFT_NONE, state == STATE_MAIN ? SOFT_MODORU : SOFT_NONE);
    task_.Clear();
    recv_ = nullptr;
    taskMax_ = tasksDone_ = 0;
}

int SpForm::GetTouchValue(int type, int index) {
    return TouchValueKind(type) == VALUE_SELECT ? select_ : MyFormBase::GetTouchValue(type, index);
}

void SpForm::SetTouchValue(int type, int value) {
    if (TouchValueKind(type) != VALUE_SELECT) return MyFormBase::SetTouchValue(type, value);
    select_ = value;
}

bool SpForm::Update() {
    frame_ = NextCount(frame_);
    // dialog_ is cleared before the answer is handled, so one answer counts once. Result 0 is the
    // first choice, the yes.
    if (dialog_) OnAnswer(std::exchange(dialog_, nullptr)->result_ == 0);
    if (state_ == STATE_MAIN) {
        UpdateMenu();
        return true;
    }
    const FormJob::State outcome = job_.TakeState();
    if (outcome == FormJob::THSTATE_FAILURE) ShowDialog(LT("エラーが発生しました<br>リトライしますか？"));
    if (outcome == FormJob::THSTATE_SUCCESS) state_ == STATE_SEND ? EndUpload() : EndDownload();
    return true;
}

// The game's own dialog needs its pictures, which a failed boot may not have loaded.
void SpForm::ShowDialog(const String& question) {
    // Both ways end in OnAnswer: the game's dialog through dialog_ in a later Update, the system's
    // through a callback that holds a reference to the form.
    if (apdat_->resCom_) {
        Push(question, LT("はい\tいいえ"));
        return;
    }
    ShowSystemDialog(Dialog::DIALOG_YESNO, "メッセージ", question,
                     [self = RefOf(this)](int answer) { self->OnAnswer(answer == Dialog::BUTTON_YES); });
}

// To the question whether to send, or to try again.
void SpForm::OnAnswer(bool yes) {
    if (!yes) return ChangeState(STATE_MAIN);
    // From the menu, a yes begins an upload. Otherwise it is a retry, and tasksDone_ must survive:
    // when the piece with index 2 failed, the worker resumes at 2 and not at 0.
    if (state_ == STATE_MAIN) ChangeState(STATE_SEND);
    StartWorker();
}

void SpForm::UpdateMenu() {
    const int rows = commands_.Size();
    // Adding rows - 1 keeps the left side from going negative: with 6 rows, 0 becomes (0 + 6 - 1)
    // % 6 = 5. Init adds at least two rows, so the divisor is not 0.
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) select_ = (select_ + rows - 1) % rows;
    if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) select_ = (select_ + 1) % rows;
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        if (commands_[select_].enabled) Choose(commands_[select_]);
    } else if (IsPushSoftLabel(SOFT_MODORU)) {
        Pop();
    }
}

void SpForm::Choose(const Command& command) {
    if (command.IsSlot()) {
        const SaveSlot place = SupportPackage::SlotOf(command.id);
        ShowDialog(LT(place.isAuto ? "中断データ<0> を送信します" : "セーブデータ<0> を送信します", place.slot + 1));
    } else if (command.id != ROW_INQUIRY) {
        ShowDialog(LT(command.id == SupportPackage::KIND_SYSTEM ? "全てのデータを送信します" : "まるごと送信します"));
    } else if (Config::DEBUG && !Config::PTW) {
        ShowSystemDialog(Dialog::DIALOG_YESNO, "※デバッグ※", "'save.bin'をダウンロードしますか？",
                         [self = RefOf(this)](int answer) {
                             answer == Dialog::BUTTON_YES ? self->StartDownload("") : self->AskForCode();
                         });
    } else {
        AskForCode();
    }
}

void SpForm::AskForCode() {
    MakeRef<InputPanel>(VeltoText::LT("サポート専用\nお問合せｺｰﾄﾞを入力して下さい"), recvDataId_,
                        InputPanel::CODE_LENGTH, FepPanel::TextBox::NUMBER, VeltoText::LT("お問合せｺｰﾄﾞ"))
        ->Show(*canvas_, [self = RefOf(this)](const String& code) {
            if (!code.IsNull()) self->StartDownload(code);
        });
}

void SpForm::StartDownload(const String& code) {
    // Must be set before the worker starts, which builds the address from it. ChangeState leaves
    // it alone, so a retry asks for the same file.
    recvDataId_ = code;
    ChangeState(STATE_RECV);
    StartWorker();
}

void SpForm::StartWorker() {
    // The direction is fixed here, on the calling thread, so that the worker need not read state_,
    // which is not atomic.
    job_.Start(RefOf(this), [this, sending = state_ == STATE_SEND] {
        JThread::Sleep(START_DELAY_MILLIS);
        sending ? Upload() : Download();
    });
}

// A slot that cannot be read is replaced by the whole store.
void SpForm::MakeSendDataTask() {
    const int kind = MainThread::RunOnUiThread([this] { return commands_[select_].id; });
    String info = DescribeUpload(kind);
    SupportPackage package;
    try {
        package = SupportPackage::Collect(kind);
    } catch (const std::exception& error) {
        // A negative kind has no wider package to fall back on, so the error fails the job and
        // Update offers a retry. For a slot, the reason travels along in info.
        if (kind < 0) throw;
        info += "<br>failed-read[" + Describe(error) + "]";
        package = SupportPackage::Collect(SupportPackage::KIND_SYSTEM);
    }
    task_ = SupportTransfer::CutIntoPieces(info, package.ToByteArray(), PIECE_SIZE);
    taskMax_ = task_.Size();
}

void SpForm::Upload() {
    if (task_.IsEmpty()) MakeSendDataTask();
    for (; tasksDone_ < taskMax_; ++tasksDone_) {
        SupportTransfer::SpTask& task = task_[tasksDone_];
        Http::Connect(
            Concat(SupportUrl(), "&file=", task.File, "&index=", task.Position, "&date=(", date_, ")&uid=", str_uid_),
            task.Data, true);
        // Reached only once the piece has gone out. When Connect throws, the data and tasksDone_
        // are unchanged, so a retry sends the same piece; after success the data is no longer
        // needed.
        task.Data = nullptr;
    }
}

void SpForm::Download() {
    const String url =
        SupportUrl() + "&load=" + (recvDataId_.IsEmpty() ? "save" : URLEncoder::Encode(recvDataId_)) + ".bin";
    // The first request asks only for the length. If it throws, recv_ is still null and a retry
    // asks again; later retries keep the buffer with the pieces already received.
    if (!recv_) {
        recv_ = Bytes(SupportTransfer::ParseFileSize(Http::Connect(url + "&size=1", nullptr, false)));
        // Rounds up: 5,120,001 bytes give 10,240,000 / 5,120,000 = 2 pieces. A length of 0 gives
        // none, and EndDownload then reports a missing file.
        taskMax_ = (recv_.Length() + PIECE_SIZE - 1) / PIECE_SIZE;
    }
    for (; tasksDone_ < taskMax_; ++tasksDone_) {
        SupportTransfer::DownloadPiece(url, recv_, tasksDone_ * PIECE_SIZE, PIECE_SIZE);
    }
}

void SpForm::EndUpload() {
    apdat_->sysSave_->strs[SYSSAVES_ERROR] = "";
    apdat_->SaveSystem();
    const bool afterError = !str_uid_.IsNullOrEmpty();
    const char* thanks =
        afterError
            ? "送信を完了しました。<br>ご協力ありがとうございます。<br>念のためストアで最新版をご確認ください。"
            : "送信を完了しました。<br>ご協力ありがとうございます。<br>今後もヴェルトポータルを宜しくお願い致します。";
    ShowSystemDialog(afterError ? Dialog::DIALOG_YESNO : Dialog::DIALOG_INFO, "完了", LT(thanks),
                     [self = RefOf(this)](int answer) {
                         const String package = IApplication::GetPackageName();
                         if (answer == Dialog::BUTTON_YES) Lib::OpenGooglePlayBrowser(package, package, "review");
                         self->Pop();
                     });
}

void SpForm::EndDownload() {
    if (recv_.IsNullOrEmpty()) return Refuse(Dialog::DIALOG_INFO, "失敗", "ファイルが見つかりません。");
    // Parsing and verifying come before the first write, so a refused package leaves the stored
    // saves as they were.
    SupportPackage package;
    try {
        package = SupportPackage::Parse(recv_);
        package.Verify();
    } catch (const std::exception& error) {
        Log::Info(error);
        return Refuse(Dialog::DIALOG_ERROR, "エラー", "データに互換性がありません");
    }
    if (!package.IsWholeStore()) return Restore(package, false);
    ShowSystemDialog(
        Dialog::DIALOG_YESNOCANCEL, "ﾒｯｾｰｼﾞ", LT("システムデータも上書きしますか？"),
        [self = RefOf(this), package](int answer) {
            // Any answer but yes or no returns to the menu with nothing written. The callback
            // carries its own copy of the package, since the local one ends with this method.
            if (answer != Dialog::BUTTON_YES && answer != Dialog::BUTTON_NO) {
                return self->ChangeState(STATE_MAIN);
            }
            self->Restore(package, answer == Dialog::BUTTON_YES);
        },
        Dialog::BUTTON_NO);
}

// A new system record takes effect with the next start, so the application ends.
void SpForm::Restore(const SupportPackage& package, bool withSystemRecord) {
    try {
        package.Restore(withSystemRecord);
    } catch (const std::exception& error) {
        Log::Println(MessageOf(error));
        // state_ is still STATE_RECV and the pieces are all counted as done, so a yes starts a
        // worker that finds nothing left to fetch. EndDownload then parses the same buffer and
        // tries the restore again.
        return ShowDialog(LT("エラーが発生しました<br>リトライしますか？"));
    }
    const String text = LT("受信完了しました。<0>").Replace("<0>", withSystemRecord ? LT("\nｱﾌﾟﾘを終了します") : "");
    ShowSystemDialog(Dialog::DIALOG_INFO, "完了", text, [self = RefOf(this), withSystemRecord](int) {
        if (withSystemRecord) {
            FormManager::GetInstance().RemoveAllForms();
        } else {
            self->Pop();
        }
    });
}

void SpForm::Refuse(int dialogType, const String& title, const String& text) {
    ShowSystemDialog(dialogType, title, LT(text), [self = RefOf(this)](int) { self->ChangeState(STATE_MAIN); });
}

}  // namespace brix::game
