/*
 * Drives the bonus screens from Update as a small state machine: an idle job lets RunStep take one
 * step, a running one only counts frames, and a finished one ends the form. The network calls
 * block, so they run inside the job, while the records they send are built on the UI thread. The
 * code that the entry form's worker leaves in arg_ is handed by OnWorkDone to the page and to the
 * waiting form, whose own job then fetches and grants the bonus.
 */
#include "game/services/install_form.h"

#include <bit>

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/j_calendar.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_string.h"
#include "framework/base/string_util.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/io/base64.h"
#include "framework/platform/web_box.h"
#include "framework/services/request_util.h"
#include "framework/services/velto_base.h"
#include "framework/services/velto_club.h"
#include "game/app/app_data.h"
#include "game/app/colors.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/soft_label.h"
#include "game/app/velto_text.h"
#include "game/screens/game_view.h"
#include "game/services/login_form.h"
#include "game/services/my_install.h"

namespace brix::game {
namespace {

// The main thread rests this long in each of the first draws of a worker, which then has the processor.
constexpr int kWorkerHeadStartMillis = 50;

enum ReplyField { FIELD_RESULT, FIELD_MESSAGE, FIELD_ITEM };

// The code is escaped because it is joined to the URL by hand; a character such as & in it would
// otherwise begin another parameter.
String WithCode(const char* script, const String& code) {
    return WithQuery(OnServer(Config::VELTO_ACOUNT_SERVER, script) + "?code=" + EscapeDataString(code),
                     {{"tmzone", JTimeZone::GetDefault().GetID()}, {"_lh", Language::GetLanguageCode()}});
}

// The bytes are built on the UI thread, where RecordGrant also changes the records, so they can't
// change halfway through. The connection is made on the calling thread, which must therefore be a
// worker.
String PostRecords(const String& cgi) {
    const Bytes records =
        MainThread::RunOnUiThread([] { return MyInstall::GetInstance().WriteSendData(LoginForm::GetUsrObjId()); });
    return JString::New(VeltoBase::Connect(cgi, records));
}

String FetchOneTimeCode() {
    String code = PostRecords(OnServer(Config::VELTO_ACOUNT_SERVER, "recv_app_data/oneTimePassword.php?tmtyp=1"));
    // Throwing here leaves the caller's arg_ unassigned, so an empty code is never stored as if it
    // had been issued.
    if (code.IsEmpty()) throw IOException("No one-time code was issued.");
    return code;
}

// A reply has three fields parted by "|": a number, a message and the item in Base64. A first
// field of 0 makes IbResult::IsSuccess true. An empty reply means there is nothing to grant and
// ends the call quietly.
void FetchBonus(const String& code) {
    const String reply = PostRecords(WithCode("recv_app_data/getBonus.php", code));
    if (reply.IsEmpty()) return;
    const Array<String> fields = StringUtil::Split(reply, "|");
    MyInstall& bonus = MyInstall::GetInstance();
    bonus.SetIbResult(JInteger::ParseInt(fields[FIELD_RESULT]), fields[FIELD_MESSAGE]);
    const auto item = InstallManager::BonusItem::Read(Base64::Decode(fields[FIELD_ITEM]));
    // The check searches the grant list, so it runs on the UI thread, where that list changes. An
    // item whose installDataGid_ is already recorded stops here, and a repeated delivery isn't
    // granted twice.
    if (!MainThread::RunOnUiThread([&] { return bonus.EnableBonusItemData(item); })) return;
    // This must come before ExecuteApplyBonus: InstallManager::Provisioning compares its item with
    // the pending one and would otherwise save without recording the grant.
    bonus.SetIbBonus(item);
    bonus.ExecuteApplyBonus(item);
}

// Up and left held together leave two bits set, so the key buffer is emptied; a single direction
// leaves one and passes.
void IgnoreCrossedDirections(Canvas& canvas) {
    constexpr int DIRECTIONS = Canvas::KEY_UP | Canvas::KEY_DOWN | Canvas::KEY_LEFT | Canvas::KEY_RIGHT;
    if (std::popcount(static_cast<unsigned>(canvas.GetKeyState() & DIRECTIONS)) > 1) canvas.ClearKeyBuffer();
}

}  // namespace

Ref<InstallForm> InstallForm::CreateWeb(const String& url) {
    Ref<InstallForm> form = MakeRef<InstallForm>(TYPE_WEB_VIEW);
    form->url_ = url;
    return form;
}

Ref<InstallForm> InstallForm::MakeInstallBootWait(const String& arg) {
    Ref<InstallForm> form = MakeRef<InstallForm>(TYPE_BOOT_WAIT);
    form->arg_ = arg;
    return form;
}

InstallForm::InstallForm(Type type) : MyFormBase(FORMID_INSTALL_BONUS), type_(type) {}

bool InstallForm::Init() {
    MyFormBase::Init();
    // The flag is shared by all forms of this class, so a true left by an earlier wait would close
    // this one at its first step.
    if (type_ == TYPE_BOOT_WAIT) close_ = false;
    return true;
}

bool InstallForm::Update() {
    MyFormBase::Update();
    switch (job_.TakeState()) {
        case FormJob::THSTATE_NONE:
            // Cleared on every idle update, so that each job starts its count from 0.
            threadFrame_ = 0;
            RunStep();
            break;
        case FormJob::THSTATE_RUN: ++threadFrame_; break;
        // Success and failure both end in Pop; a failed job only skips the follow-up forms and the
        // save.
        case FormJob::THSTATE_SUCCESS: OnWorkDone(); [[fallthrough]];
        case FormJob::THSTATE_FAILURE: Pop(); break;
    }
    if (!CheckUsable()) return true;
    // The back key is withheld while a job runs, and the waiting form and TYPE_NO_INSTALL never
    // offer it.
    const bool mayLeave = job_.IsIdle() && (type_ == TYPE_INSTALL_BONUS || type_ == TYPE_WEB_VIEW);
    SetSoftLabels(SOFT_NONE, mayLeave ? SOFT_MODORU : SOFT_NONE);
    if (mayLeave && IsPushSoftLabel(SOFT_MODORU)) Pop();
    return true;
}

void InstallForm::RunStep() {
    IgnoreCrossedDirections(*canvas_);
    if (type_ == TYPE_BOOT_WAIT) {
        // Tested before the code, so a form that has been told to close doesn't start another
        // fetch.
        if (close_) {
            Pop();
        } else if (!arg_.IsNull()) {
            job_.Start(RefOf(this), [code = arg_] { FetchBonus(code); });
        }
        return;
    }
    // The counter moves on before the step runs. The entry form saves at 0 and asks for the code
    // at 1; RunStep isn't called while the job runs, so the counter rests at 2 until the job's end
    // pops the form.
    switch (processStep_++) {
        case STEP_SAVE:
            if (type_ == TYPE_INSTALL_BONUS) SaveAll();
            break;
        case STEP_SHOW: type_ == TYPE_INSTALL_BONUS ? AskForCode() : ShowPage(); break;
        default:
            // A browser tab stays with the player.
            if (web_) web_->Dispose();
            Pop();
    }
}

void InstallForm::AskForCode() {
    // The worker writes arg_ and the main thread reads it only in OnWorkDone, after the job has
    // succeeded, so the two don't overlap.
    if (LoginForm::IsLogined()) return job_.Start(RefOf(this), [this] { arg_ = FetchOneTimeCode(); });
    app_->StartRoutine(LoginForm::OpenLoginPage());
    Pop();
}

void InstallForm::ShowPage() {
    if (type_ == TYPE_NO_INSTALL) {
        if (!Canvas::OpenBrowser(VeltoClub::SITE_URL())) Push(VeltoText::LT("通信に失敗しました"));
        return;
    }
    web_ = MakeRef<WebBox>();
    web_->LoadUrl(url_);
    // Multiplying first matters in integers, as 95 / 100 alone is 0. A width of 240 gives 240 * 95
    // / 100 = 228 and a left margin of (240 - 228) / 2 = 6.
    const int width = view_->GetGameWidth() * 95 / 100;
    const int height = view_->GetGameHeight() * 80 / 100;
    web_->SetViewRect(view_, (view_->GetGameWidth() - width) / 2, (view_->GetGameHeight() - height) / 2, width, height);
}

// Each form is pushed directly above this one, so the page comes first.
void InstallForm::OnWorkDone() {
    // SaveGrant passes its failures only to ReportIgnored, so this further save is the one whose
    // failure reaches the player.
    if (type_ == TYPE_BOOT_WAIT) return SaveAll();
    Push(CreateWeb(WithCode("installList.php", arg_)));
    if (MyInstall::GetInstance().EnableTodayBonus()) Push(MakeInstallBootWait(arg_));
}

// A refused disk is told over the form, which goes on; the next save keeps the game.
void InstallForm::SaveAll() {
    const String failure = AppData::GetInstance().SaveForAction([] { VeltoBase::GetInstance().SaveAll(); });
    if (!failure.IsNull()) Push(failure);
}

void InstallForm::Draw(Graphics& g) {
    constexpr int SHADE_ALPHA = 128;
    MyFormBase::Draw(g);
    if (!Active() || !job_.IsRunning()) return;
    // The forms below are drawn again once, under the overlay, when the worker has had its first update.
    if (threadFrame_ == 1) formMan_->DrawAllForms();
    // The count is still 0 in a draw that follows the update which started the job, and becomes 1
    // at the first update that finds it running; draws at both values rest.
    if (threadFrame_ <= 1) MainThread::Sleep(kWorkerHeadStartMillis);
    formMan_->DrawLoading(g, SHADE_ALPHA, Color(0, 0, 0), "Loading");
}

}  // namespace brix::game
