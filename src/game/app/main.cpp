#include "game/app/main.h"

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/system_info.h"
#include "framework/app/application_manager.h"
#include "framework/app/dialog.h"
#include "framework/app/routine.h"
#include "framework/base/color.h"
#include "framework/base/exceptions.h"
#include "framework/base/scope_exit.h"
#include "framework/base/string_util.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/io/file_failure.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_player.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/app_plugin.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/game_constants.h"
#include "game/app/lib.h"
#include "game/app/my_config.h"
#include "game/app/record_id.h"
#include "game/app/save_blocks.h"
#include "game/screens/boot_form.h"
#include "game/services/game_hooks.h"
#include "game/services/login_form.h"
#include "game/tournament/tournament_booking.h"
#include "game/windows/events/game_event.h"
#include "game/windows/rewards/reward_window.h"
#include "game/windows/tournament/result_windows.h"

namespace brix::game {
namespace {

constexpr int VIEWPORT_WIDTH = 240;
constexpr int VIEWPORT_HEIGHT = 280;
constexpr int MAX_ERROR_LOG = 10'240;

constexpr int UNLIMITED_FPS = 120;
constexpr int FAST_FORWARD_FPS = 400;
constexpr int SLOW_MOTION_FPS = 2;

// Null when the archive has no such file.
Language::TextRows ReadRows(JarInflater& archive, const String& file) {
    const Array<String> lines = StringUtil::LoadStringArray(archive, file);
    if (!lines) return nullptr;
    Language::TextRows rows(lines.Length());
    for (int i = 0; i < lines.Length(); ++i) rows[i] = lines[i].Split(u'\t');
    return rows;
}

void LoadTextTables() {
    try {
        JarInflater archive(RecordStore::ReadRecord(RS_RESOURCE, RSRES_XLS));
        Language::TextRows labels = ReadRows(archive, "softkey.txt");
        if (!labels && Language::English()) labels = ReadRows(archive, "English.lproj/softkey.txt");
        if (labels) Language::SetSoftLabelTable(labels);
        if (const Language::TextRows texts = ReadRows(archive, "text.txt")) Language::SetTextTable(texts);
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

void ApplyFrameRate(FormManager& forms) {
    Canvas& canvas = Canvas::GetInstance();
    if (Config::FPS_UNLIMITED) forms.SetTargetFps(UNLIMITED_FPS);
    // Held 4 runs every frame faster, and with them whatever counts frames: the month's report turns its pages by
    // itself at that pace. It is no key of any window, so a talk or a message that waits for OK waits under it.
    if (Config::DEBUG_FAST && canvas.CheckKeyState(Canvas::KEY_4)) forms.SetTargetFps(FAST_FORWARD_FPS);
    if (Config::DEBUG_SLOW && canvas.CheckKeyState(Canvas::KEY_ASTERISK)) forms.SetTargetFps(SLOW_MOTION_FPS);
    engine::Engine& engine = engine::Engine::Get();
    // The game paces its frames itself, and a frame that waited for the screen would answer the player later.
    engine.SetVSyncCount(0);
    engine.SetTargetFrameRate(forms.GetTargetFps());
}

// A phone gets the platform's own advice. On the desktop the player is told what was refused, and where, and what
// to mend: a disk that is only to be read has no permission to put right.
String RefusalForPlayer(const NotPermitException& e) {
    const String file = FileFailure::DescribeForPlayer(e);
    if (engine::PLATFORM == engine::Platform::Android || file.IsNull()) return Language::LT(e.DisplayMessage());
    const auto* refused = FindCause<engine::FileError>(e);
    const bool readOnly = engine::files::FindObstacle(*refused).kind == engine::files::Obstacle::Kind::ReadOnlyDisk;
    return file + "<br>" +
           Language::LT(readOnly ? "ディスクを書き込めるようにしてから、ゲームを再起動してください。"
                                 : "権限を直してから、ゲームを再起動してください。");
}

void RecordError(const String& error) {
    const FormManager& forms = FormManager::GetInstance();
    String entry = Concat("ver", APPLI_VERSION, ", ", error, ":");
    for (int i = 0; i < forms.GetFormsNum(); ++i) entry += forms.GetForm(i)->ToString() + "\n";
    AppData::GetInstance().AppendErrorLog(entry, MAX_ERROR_LOG);
    AppData::GetInstance().SaveSystem();
}

}  // namespace

Main::Main() {
    Init(this);
}

Main& Main::GetInstance() {
    return dynamic_cast<Main&>(IApplication::GetInstance());
}

FormManagerBase* Main::GetFormManager() {
    return &FormManager::GetInstance();
}

void Main::OnConfigure() {
    static GameHooks hooks;
    MyConfig::Apply(ApplicationManager::IsRootApplication());
    ServiceHooks::Install(&hooks);
}

void Main::OnCreate() {
    IApplication::OnCreate();
    AppPlugin::Init(Language::Get(), Config::PRINT);
    SetViewport(VIEWPORT_WIDTH, VIEWPORT_HEIGHT);
    FormManager& forms = FormManager::GetInstance();
    AppData& app = AppData::GetInstance();
    app.Init();
    Canvas::GetInstance().SetBackground(Color(0, 0, 0));
    Canvas::GetInstance().SetDisplayCurrent(this);
    forms.ChangeCurrentForm(app.frmBoot_);
    LoadTextTables();
    if (LoginForm::GetKey().IsEmpty()) LoginForm::SetKey();
}

void Main::OnUpdate() {
    FormManager& forms = FormManager::GetInstance();
    forms.SetTargetFps(BASE_FRAMERATE);
    try {
        forms.Execute();
        UpdateJingle();
        ApplyFrameRate(forms);
    } catch (const NotPermitException& e) {
        engine::console::Error(e, Describe(e).ToUtf8());
        EndWithMessage(Language::LT("起動エラーが発生しました。<br>") + RefusalForPlayer(e));
    } catch (const std::exception& e) {
        ReportIgnored(e);
        if (DamagedFileException::Find(e)) {
            EndWithMessage(DescribeForPlayer(e));
        } else if (AppData::GetInstance().save_) {
            RecordError(Describe(e));
            OfferErrorReport(Describe(e));
        } else {
            engine::console::Error(e, Describe(e).ToUtf8());
            // The words for an error before any game is loaded stay as they are, even over a fault of the folder that
            // the player can mend or a lack of memory, which may have taken the game away as it was built again after
            // a save: the lines after them name it.
            const String file = FileFailure::CauseForPlayer(e);
            EndWithMessage(Language::LT("エラーが発生しました。\nアプリを消さずサポートに\nご連絡をお願い致します。") +
                           (file.IsNull() ? "" : "<br><br>" + file) + (Config::DEBUG ? "\n" + Describe(e) : ""));
        }
    }
}

// Every message that ends the game tells of an error, and so does the status that whoever started it gets.
void Main::EndWithMessage(const String& text) {
    engine::Engine::Get().SetExitStatus(1);
    Lib::ShowDialog(text);
    FormManager& forms = FormManager::GetInstance();
    forms.RemoveAllForms();
    if (forms.GetFormsNum() == 0) Terminate();
}

// Declining leaves the game as it is. Sending takes every form away, and the play since the last save with them, so
// Enter alone declines.
void Main::OfferErrorReport(const String& error) {
    ui::Dialog question(ui::Dialog::DIALOG_YESNO, Language::LT("ｴﾗｰ"));
    question.SetText(Language::LT(
        "エラーが発生しました。\n問題解決の為にエラー情報を送信して頂けませんか？\n（※個人情報は送信されません）"));
    question.SetFocus(ui::Dialog::BUTTON_NO);
    question.Show([this, error](int answer) {
        if (answer != ui::Dialog::BUTTON_YES) return;
        const char* platform = MyConfig::Is_androidAppli() ? "and" : MyConfig::Is_iOSAppli() ? "ios" : "";
        const Ref<FormBase> report =
            ServiceHooks::GetInstance().CreateErrorReportForm(error, Concat("error_", platform, APPLI_VERSION, "_"));
        // Without a support server the form fails at once and asks whether to try again.
        if (!report) return EndWithMessage(Language::LT("通信に失敗しました"));
        FormManager::GetInstance().RemoveAllForms();
        FormManager::GetInstance().Push(report);
    });
}

void Main::OnDraw() {
    try {
        FormManager::GetInstance().OnDraw();
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

void Main::OnResume() {
    if (LoginForm::flgLogin) StartRoutine(LoginForm::GetUsrObjIdFromSrv(LoginForm::GetKey()));
}

// The page views that have queued up go out before the application may be stopped.
void Main::OnSuspend() {
    ServiceHooks::GetInstance().DispatchPageView();
}

// A game in play is kept in the automatic slot, where the next start offers it, so that closing the window loses
// nothing. Nothing is saved once the game has ended itself, after an error or at the player's own quit. The save
// holds no windows: a talk open then is not shown again after the load. Its event ran up to its first wait as it
// started, and what that did, with the count of the run and the wait's rest, is in the save. A game event under way
// and a cup whose show is under way are kept apart, for their windows are the event and the show, and so are a
// reward, a tournament's bonus and a cup's result on the screen, which are handed over only as their windows close,
// and a cup decided at its last match's score, whose booking waits for that window.
void Main::OnClose() {
    const FormManager& forms = FormManager::GetInstance();
    for (int i = 0; i < forms.GetFormsNum(); ++i) {
        if (forms.GetForm(i)->GetId() != FORMID_GAME) continue;
        AppData& app = AppData::GetInstance();
        try {
            Book_decidedShowForTheLastSave();
            Grant_shownRewardsForTheLastSave();
            Pay_shownTournamentBonusesForTheLastSave();
            Settle_shownTournamentResultForTheLastSave();
            const bool heldAgain = Keep_gameEventForTheLastSave();
            Withdraw_showEntryForTheLastSave();
            const ScopeExit goneAgain([&] {
                if (heldAgain) Drop_gameEventHeldAgain();
                Reenter_show();
            });
            app.SaveGame(true, true);
        } catch (const std::exception& e) {
            // Past the record the slot holds the game, though the disk or the system save failed it afterwards.
            if (app.saveLine_ < SAVELINE_RECORD) throw;
            ReportIgnored(e);
        }
        return;
    }
}

void Main::OnDestroy() {
    AppPlugin::Finish();
    // The application data is never released, and its sounds would keep the audio device open.
    jingle_ = nullptr;
    if (const Ref<ResourceManager>& sounds = AppData::GetInstance().resSound_) sounds->Dispose();
    SoundPlayer::Dispose();
}

void Main::SetJingle(const Ref<SoundBase>& sound, int wait) {
    jingle_ = sound;
    jingleWait_ = wait;
    const int level = sound ? 0 : AppData::GetInstance().sysSave_->ints[SYSSAVEI_BGM_LEVEL];
    SoundPlayer::GetInstance().SetVolume(SoundPlayer::TYPE_BGM, level * VOLUME_PER_LEVEL);
}

void Main::UpdateJingle() {
    if (jingle_ && jingle_->GetState() != SoundBase::PLAYING && jingleWait_-- <= 0) SetJingle(nullptr, JINGLE_WAIT);
}

void Main::LogOut(const String& text) {
    Log::Print(text);
}

}  // namespace brix::game
