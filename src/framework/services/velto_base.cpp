// The service's life cycle: initialisation, the choice of server and the start-up steps.
#include "framework/services/velto_base.h"

#include <algorithm>
#include <climits>

#include "engine/system_info.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/arithmetic.h"
#include "framework/base/j_thread.h"
#include "framework/i18n/language.h"
#include "framework/io/http.h"
#include "framework/io/player_prefs.h"
#include "framework/platform/velto_plugin.h"
#include "framework/services/analytics_tracker.h"
#include "framework/services/backup.h"
#include "framework/services/notify_manager.h"
#include "framework/services/request_util.h"

namespace brix {
namespace {

using ui::Dialog;

constexpr int FULL_PROGRESS = 100;
constexpr int LOGIN_TASKS = 2;

// Its constructor loads the app list, so that GetAppList can answer before the game's service
// exists. It does not register itself, so Exists stays false.
class VeltoDummy final : public VeltoBase {
public:
    VeltoDummy() { LoadAppList(); }

    void Save() override {}
    void SaveAll() override {}
};

void Raise(std::atomic<int>& progress, int percent) {
    progress = std::max(progress.load(), std::min(percent, FULL_PROGRESS));
}

int ShowMessage(int type, const String& text) {
    Dialog dialog(type, "ﾒｯｾｰｼﾞ");
    dialog.SetText(text);
    return dialog.Show();
}

// Yes, No or Cancel; either of the first two is confirmed before it counts.
int AskToKeepProduction() {
    while (true) {
        const int answer =
            ShowMessage(Dialog::DIALOG_YESNOCANCEL, "本番サーバーのユーザーIDです。\n本番サーバーへ接続しますか？");
        if (answer != Dialog::BUTTON_YES && answer != Dialog::BUTTON_NO) return Dialog::BUTTON_CANCEL;
        const char* choice = answer == Dialog::BUTTON_YES ? "本番サーバーへ接続します。" : "開発サーバーへ接続します。";
        if (ShowMessage(Dialog::DIALOG_YESNO, choice) == Dialog::BUTTON_YES) return answer;
    }
}

// An empty host stays empty: anything added to it could be mistaken for a host name.
String NormalizeHost(String host) {
    if (host.IsNullOrEmpty()) return "";
    if (!host.StartsWith("http")) host = "http://" + host;
    if (!host.EndsWith("/")) host += "/";
    return Http::GetHttpsUrl(host);
}

bool AskToReconnect() {
    const bool japanese = Language::Japanese();
    Dialog dialog(Config::GUI_DIALOG ? Dialog::DIALOG_ERROR : Dialog::DIALOG_YESNO,
                  japanese ? "接続確認" : "Connection");
    dialog.SetText(japanese
                       ? "ネットワークが検出されませんでした。\n電波が無いか、通信が許可されていない可能性があります。"
                       : "Network was not detected. \nOr radio waves do not, there is a possibility that the "
                         "communication is not permitted.");
    if (!Config::GUI_DIALOG) dialog.SetButtons({japanese ? "再接続" : "Retry", japanese ? "中止" : "Cancel"});
    return dialog.Show() == Dialog::BUTTON_YES;
}

// False when the player gives up.
bool WaitForNetwork() {
    constexpr int PAUSE_MILLIS = 500;
    try {
        for (bool first = true; !VeltoBase::CheckNetwork(); first = false) {
            if (!first) JThread::Sleep(PAUSE_MILLIS);
            if (!AskToReconnect()) return false;
        }
    } catch (const std::exception& e) {
        // A failing check or dialog counts as a network: the start-up goes on, and only the
        // player's refusal gives false.
        ReportIgnored(e);
    }
    return true;
}

void WarnOfBlockableHost(const String& host) {
    const int scheme = host.IndexOf("://");
    const String name = host.Substring(scheme < 0 ? 0 : scheme + 3).Split(u'/')[0].Split(u':')[0];
    if (name.IsEmpty()) return;
    const bool numeric = name.View().find_first_not_of(u"0123456789.") == std::u16string_view::npos;
    const String& rental = Config::endpoints.rentalServerDomain;
    if (numeric || (!rental.IsEmpty() && name.EndsWith(rental))) {
        VeltoPlugin::ShowToast(
            "『" + host + "』は海外でブロックされる可能性があります。\n別の名前でドメインを登録しましょう。", 1);
    }
}

}  // namespace

VeltoBase::~VeltoBase() {
    if (instance_ == this) instance_ = nullptr;
}

VeltoBase& VeltoBase::GetInstance() {
    if (instance_ != nullptr) return *instance_;
    // Built only when first needed. A reference kept from here still means the dummy after the
    // game's service has registered, so callers should ask again.
    static VeltoDummy dummy_;
    return dummy_;
}

// The order carries the dependencies: the steps are built and the record is loaded first, then
// ConfirmServer settles the account type, and only then are the common server and host_ chosen
// from it.
void VeltoBase::Init(int ver, const String& devHost, const String& pubHost, const Bytes& data, int networkLevel) {
    if (init_) return;
    const bool reset = PlayerPrefs::GetInt(PREF_RESET) == 1;
    Finish();
    appliVersion_ = ver;
    networkLevel_ = networkLevel;
    publicHost_ = pubHost;
    developHost_ = devHost;
    accountType_ = AccountType::None;
    {
        const std::scoped_lock lock(listLock_);
        accessCounter_.Clear();
        userCounter_.Clear();
        ++countersReplaced_;
    }
    BuildProcessList();
    LoadAppList();
    Load(reset ? nullptr : data);

    if (!offlineMode_ && !ConfirmServer()) {
        // Set although the set-up stops here, so that a further Init does not ask again while the
        // application closes.
        init_ = true;
        IApplication::GetInstance().Terminate();
        return;
    }
    // ConfirmServer may have changed the account type, and GetCommonServer keeps an address for as
    // long as it is not null; without this line an earlier choice would stay.
    COMMON_SERVER = nullptr;
    GetCommonServer();
    host_ = NormalizeHost(UsesDevelopmentServer() ? developHost_ : publicHost_);

    CountBoot();
    init_ = true;
    Save();
    // The mark goes only after Save has been called for the fresh record. If the game stops before
    // that, the next Init ignores the old record again.
    if (reset) {
        PlayerPrefs::DeleteKey(PREF_RESET);
        PlayerPrefs::Save();
    }
}

void VeltoBase::BuildProcessList() {
    for (auto& progress : prgStart_) progress = 0;
    processNow_ = 0;
    processList_.Clear();
    AddStartProcess(STEP_LOGIN, LOGIN_TASKS);
    AddStartProcess(STEP_APPLIST);
    AddStartProcess(STEP_START);
    // Steps added by OnInit run between start and end. They also switch GetStartProgress to
    // weighing the whole list; without them it takes the mean of the two percentages.
    const int systemSteps = processList_.Size();
    OnInit();
    processProgressOn_ = processList_.Size() != systemSteps;
    AddStartProcess(STEP_END);
}

void VeltoBase::AddStartProcess(const String& name, int taskCount, int weight) {
    processList_.Add({.Name = name, .Weight = weight, .TaskCount = taskCount});
}

bool VeltoBase::IsDevelopmentMode() {
    return Config::DEBUG || Config::inputReplayActive_;
}

bool VeltoBase::UsesDevelopmentServer() const {
    return accountType_ == AccountType::None ? IsDevelopmentMode() : accountType_ == AccountType::Development;
}

String VeltoBase::GetCommonServer() {
    // Null means not chosen yet, while an empty address is a finished choice that stands for no
    // server.
    if (COMMON_SERVER.IsNull()) {
        const Endpoints& hosts = Config::endpoints;
        COMMON_SERVER =
            Endpoints::Address(UsesDevelopmentServer() ? hosts.developmentCommonServer : hosts.commonServer, "/");
    }
    return COMMON_SERVER;
}

String VeltoBase::OnCommonServer(const String& path) {
    return OnServer(GetCommonServer(), path);
}

// Speaks up when the stored user id belongs to the server that this build would not choose. False ends the game.
bool VeltoBase::ConfirmServer() {
    if (UsesDevelopmentServer() == IsDevelopmentMode()) return true;
    if (accountType_ == AccountType::Development) {
        ShowMessage(Dialog::DIALOG_INFO, "開発サーバーのユーザーIDです。\n開発サーバーへ接続します。");
        return true;
    }
    if (Config::GUI_DIALOG) {
        ShowMessage(Dialog::DIALOG_INFO, "本番サーバーのユーザーIDです。\n本番サーバーへ接続します。");
        return true;
    }
    const int answer = AskToKeepProduction();
    // Init reads the type right afterwards and then connects to developHost_; Yes leaves the
    // account on production.
    if (answer == Dialog::BUTTON_NO) accountType_ = AccountType::Development;
    return answer != Dialog::BUTTON_CANCEL;
}

// Without saving: until Init has completed, a save would replace the stored record by an empty one.
void VeltoBase::CountBoot() {
    if (startCount_ == 0) AccessCounter(ACCESSCOUNT_COMMON, "first_boot", 1, false);
    AccessCounter(ACCESSCOUNT_COMMON, "boot", 1, false);
    if (startCount_ < INT_MAX) ++startCount_;
}

void VeltoBase::Start() {
    if (!init_) throw Exception("VeltoServiceが初期化されていません");
    if (start_) return;
    for (auto& progress : prgStart_) progress = 0;
    if (!offlineMode_) {
        if (networkLevel_ > NETLEVEL_LOW && !IApplication::RunOnUiThread(WaitForNetwork)) {
            IApplication::RunOnUiThread([] { IApplication::GetInstance().Terminate(); });
            return;
        }
        if (Config::DEBUG) WarnOfBlockableHost(publicHost_);
    }
    // processNow_ moves on only after a step has returned, so an exception leaves it on the failed
    // step and the next Start repeats that one.
    for (; processNow_ < processList_.Size(); ++processNow_) RunStartProcess(processList_.ElementAt(processNow_).Name);
}

void VeltoBase::RunStartProcess(const String& name) {
    if (name == STEP_LOGIN) {
        // Retrying is asked for at NETLEVEL_HIGH in any case, at NETLEVEL_MIDDLE only while no
        // network is found, and at NETLEVEL_LOW not at all. The result is ignored, so a tolerated
        // failure does not stop the start-up.
        ConnectLogin(false, networkLevel_ == NETLEVEL_HIGH || (networkLevel_ == NETLEVEL_MIDDLE && !CheckNetwork()));
        SetSystemStartProgress(FULL_PROGRESS / 2);
    } else if (name == STEP_APPLIST) {
        RefreshAppList();
        SetSystemStartProgress(FULL_PROGRESS);
    } else if (name == STEP_START) {
        OnStart();
    } else if (name == STEP_END) {
        SetOnStartProgress(FULL_PROGRESS);
        start_ = true;
        AnalyticsTracker::DispatchPageView();
    } else {
        OnStart(name);
    }
}

void VeltoBase::SetLoginProgress(int tasksDone) {
    // The login fills the first half of the system's share: one of the two tasks gives 100 / 2 * 1
    // / 2 = 25, both give 50.
    SetSystemStartProgress(FULL_PROGRESS / 2 * tasksDone / LOGIN_TASKS);
    if (processNow_ < processList_.Size() && processList_[processNow_].Name == STEP_LOGIN) {
        processList_[processNow_].TaskIndex = tasksDone;
    }
}

// With added steps, finished ones count with their full weight and the current one by its tasks.
// If OnInit adds a single step of weight 5, the total is 2 + 1 + 1 + 5 + 1 = 10: one login task
// done gives 2 * 1 / 2 = 1, so 10 percent, and the added step begins at 4, so 40 percent.
int VeltoBase::GetStartProgress() const {
    if (!processProgressOn_) return (prgStart_[0] + prgStart_[1]) / 2;
    const int now = processNow_;
    int total = 0;
    int done = 0;
    for (int i = 0; i < processList_.Size(); ++i) {
        const StartProcess& step = processList_[i];
        total += step.Weight;
        if (i < now) done += step.Weight;
        if (i == now) done += Div(step.Weight * step.TaskIndex, step.TaskCount);
    }
    return Div(done * FULL_PROGRESS, total);
}

String VeltoBase::GetStartProcessName() const {
    // Copied once, since the worker may advance it between the test and the lookup.
    const int now = processNow_;
    return now < processList_.Size() ? processList_[now].Name : "";
}

void VeltoBase::SetSystemStartProgress(int percent) {
    Raise(prgStart_[0], percent);
}

void VeltoBase::SetOnStartProgress(int percent) {
    Raise(prgStart_[1], percent);
}

void VeltoBase::Restart(const String& userId) {
    const bool wasInitialised = init_;
    ExecuteAsyncConnects();
    Reset();
    if (!wasInitialised) return;
    init_ = start_ = login_ = false;
    userId_ = userId;
    friendId_ = netUserId_ = "";
    flag_ = 0;
    // Init can show dialogs, hence the UI thread. It receives references to this object's own host
    // fields, so it must not clear those before it has read its parameters.
    IApplication::RunOnUiThread([this] { Init(appliVersion_, developHost_, publicHost_, nullptr, networkLevel_); });
    const IApplication* app = IApplication::GetCurrentApp();
    if (app != nullptr && app->IsTermination()) return;
    Start();
    Save();
}

void VeltoBase::Reset() {
    IApplication::RunOnUiThread([] {
        PlayerPrefs::SetInt(PREF_RESET, 1);
        PlayerPrefs::Save();
    });
}

void VeltoBase::Update() {
    Backup::UpdateBackupReserve();
}

void VeltoBase::SetGameState(bool playing) {
    // Only a change has an effect: entering play cancels the notifications, leaving it calls
    // DoNotify, and repeating a state does nothing.
    if (std::exchange(isPlaying_, playing) == playing) return;
    if (NotifyManager* notifications = NotifyManager::GetInstance()) {
        playing ? notifications->DoCancel() : notifications->DoNotify();
    }
}

void VeltoBase::SetOfflineMode(bool offline) {
    offlineMode_ = offline;
    // Both switches are overwritten: going online also turns on a request that had been switched
    // off separately.
    IsUpdateAppList = IsUpdateLineup = !offline;
}

void VeltoBase::ForgetSession() {
    if (!instance_) return;
    VeltoBase& service = *instance_;
    // Unlike Restart, this leaves no reset mark, so it does not keep the next Init from loading
    // the record it is given.
    service.init_ = service.start_ = service.login_ = false;
    service.isPlaying_ = false;
    service.userId_ = service.friendId_ = service.netUserId_ = "";
    service.flag_ = 0;
    service.startCount_ = 0;
    service.processNow_ = 0;
    for (std::atomic<int>& progress : service.prgStart_) progress = 0;
}

bool VeltoBase::CheckNetwork() {
    return engine::IsNetworkReachable();
}

void VeltoBase::SetReserveSave(bool all) {
    // Relies on the order None, System, All: a later request for the system save alone cannot
    // weaken one for everything.
    reserveSave = std::max(reserveSave, all ? ReserveSave::All : ReserveSave::System);
}

Bytes VeltoBase::ConnectAppList(int localFileDate) {
    if (!IsUpdateAppList || GetCommonServer().IsEmpty()) return nullptr;
    const Bytes reply = Connect(Concat(GetCommonServer(), "com/cgi/appli.php?mode=update&date=", localFileDate));
    return reply.IsNullOrEmpty() ? nullptr : reply;
}

void VeltoBase::RefreshAppList() {
    try {
        if (const Bytes newer = ConnectAppList(appList_.GetDate())) appList_.Replace(newer);
    } catch (const std::exception& e) {
        // A failed request must not hold up the start-up: it is reported, and the applist step
        // still counts as done.
        ReportIgnored(e);
    }
}

Vector<GameAppli> VeltoBase::GetAppList(bool languageOnly, bool releaseOnly) {
    if (appList_.IsEmpty()) LoadAppList();
    return appList_.Filter(languageOnly, releaseOnly);
}

}  // namespace brix
