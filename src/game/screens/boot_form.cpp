#include "game/screens/boot_form.h"

#include <tuple>
#include <utility>

#include "engine/console.h"
#include "engine/files.h"

#include "framework/app/application.h"
#include "framework/app/dialog.h"
#include "framework/app/main_thread.h"
#include "framework/base/color.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/io/file_failure.h"
#include "framework/io/http.h"
#include "framework/io/http_object.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/platform/log.h"
#include "framework/services/analytics_tracker.h"
#include "game/app/app_data.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/game_constants.h"
#include "game/app/save_slot.h"
#include "game/app/soft_label.h"
#include "game/screens/boot_loader.h"
#include "game/screens/game_view.h"
#include "game/screens/title_form.h"
#include "game/services/my_lineup.h"
#include "game/services/velto_service.h"
#include "game/windows/sub_form.h"

namespace brix::game {
namespace {

// The main thread rests this long in each update, so that the worker has the processor. It goes on serving what the
// worker asks of it meanwhile, so that the loading does not wait a frame for each of its turns on the main thread.
constexpr int kIdleMillis = 50;
constexpr int kRecordSizeHint = 51200;
constexpr int kKeyRepeatFrames = 10;
constexpr int kKeyDoubleFrames = 4;
constexpr int kColumnWidth = 240;
constexpr int kNoHttpError = -1;
// A server that answers has done so well before this.
constexpr std::int64_t kPatienceMillis = 2000;
// The start waits this long in all for servers that give no answer, however many there are: about what one costs, as a
// connection that says nothing is given up after five seconds.
constexpr std::int64_t kSilenceAllowanceMillis = 6000;
constexpr int kSceneLeft = 27;
constexpr int kSceneWidth = 186;
constexpr int kNoticeRise = 147;
constexpr int kNoticeHeight = 20;

void InitApp(AppData& app) {
    RecordStore::CreateRecordStore();
    const Ref<RecordStore> store = RecordStore::OpenRecordStore(RS_SYSTEM);
    for (int i = 0; i < 2 * SaveSlot::COUNT; ++i) store->AddRecord(kRecordSizeHint);
    app.InitSystemSaveData();
    app.SaveSystem();
}

// A damaged system save would stop every start, though the games are in records of their own and the summaries come
// back from them. It is set aside instead, for a fresh one, and the title screen tells the player so. One that
// another key wrote is not damaged, and stays as it is for that key.
bool LoadOrRenewSystem(AppData& app) {
    app.systemOfAnotherKey_ = false;
    try {
        return app.LoadSystem();
    } catch (const OtherKeyException& other) {
        Log::Info(Concat("BootForm: ", MessageOf(other)));
        app.KeepSystemOfAnotherKey();
        return true;
    } catch (const IOException& damage) {
        ReportIgnored(damage);
        app.RenewSystem();
        return true;
    }
}

// The title offers each game by its summary. A summary that was lost would hide the game, and one that a stop between
// the game's save and the system's left behind would show a game older than the one that Continue loads. The game
// itself is always written first, so it is the one to believe. A slot whose record holds no game (cut to nothing, or
// missing beside a system save brought from elsewhere) is offered as empty, not as a game that cannot be loaded. One
// whose record cannot be read (cut short, altered, no file, a loop or larger than any save) keeps its summary, but the
// title lists it as damaged rather than as a game that Continue cannot load.
bool RepairSummary(const SaveSlot& slot, AppData& app) {
    Property& system = *app.sysSave_;
    bool& unreadable = app.unreadableGames_[slot.Record()];
    unreadable = false;
    try {
        const auto summary = [&] {
            return std::tuple(system.ints[slot.DateIndex()], system.strs[slot.MoneyIndex()],
                              system.strs[slot.NameIndex()]);
        };
        const auto before = summary();
        if (RecordStore::ReadRecord(RS_SYSTEM, slot.Record()).IsNullOrEmpty()) {
            system.ints[slot.DateIndex()] = SaveSlot::EMPTY_DATE;
        } else {
            slot.Summarize(*slot.Read(), system);
        }
        return summary() != before;
    } catch (const OtherKeyException& other) {
        Log::Info(Concat("BootForm: ", MessageOf(other)));
        app.systemRenewal_ = AppData::SystemRenewal::OtherKey;
        return false;
    } catch (const std::exception& error) {
        ReportIgnored(error);
        // Memory that ran out says nothing of the record.
        unreadable = !dynamic_cast<const std::bad_alloc*>(&error);
        return false;
    }
}

void RepairSummaries(AppData& app) {
    bool repaired = false;
    for (const bool isAuto : {false, true}) {
        for (int slot = 0; slot < SaveSlot::COUNT; ++slot) repaired |= RepairSummary({slot, isAuto}, app);
    }
    if (repaired) app.SaveSystem();
}

// A boot after a change of language that finds no system save on the disk, as where the data folder has become a
// file since the start, still has the one that it loaded in memory: where the disk refuses a fresh one, the player is
// told why and play goes on with it, to be written at the next save. The first boot's failure ends the start.
void MakeSystem(AppData& app, bool rebooted) {
    try {
        InitApp(app);
    } catch (const std::exception& error) {
        if (!rebooted || !FindCause<engine::FileError>(error)) throw;
        const std::string reason = FileFailure::DescribeForPlayer(error).Replace("<br>", " ").ToUtf8();
        engine::console::Warning("the save data could not be written, and play goes on with what is loaded: " + reason,
                                 "セーブデータを書き込めなかったので、読み込んであるままで続けます: " + reason);
    }
}

// Answers whether this is the first boot ever.
bool UpgradeSystemSave(AppData& app) {
    const Array<int> ints = app.sysSave_->ints;
    if (ints[SYSSAVEI_VER] < APPLI_VERSION) {
        ints[SYSSAVEI_VER] = APPLI_VERSION;
        app.SaveSystem();
    }
    const bool firstBoot = ints[SYSSAVEI_FIRST_BOOT] == 0;
    if (firstBoot) ints[SYSSAVEI_FIRST_BOOT] = 1;
    app.SaveSystem();
    return firstBoot;
}

}  // namespace

BootForm::BootForm() : MyFormBase(FORMID_BOOT) {}

bool BootForm::Init() {
    MyFormBase::Init();
    const bool rebooted = std::exchange(booted_, true);
    if (!LoadOrRenewSystem(*apdat_)) MakeSystem(*apdat_, rebooted);
    VeltoService::GetInstance().Boot();
    RepairSummaries(*apdat_);

    canvas_->SetKeyRepeatInterval(kKeyRepeatFrames);
    canvas_->SetKeyDoubleInterval(kKeyDoubleFrames);
    screen_.emplace();
    Graphics::SetAutoTextLayout(true);

    ChangeState(STATE_BOOT);
    error_ = "";
    skipped_ = false;
    waitedState_ = STATE_BOOT;
    waitSince_ = JSystem::CurrentTimeMillis();
    loadMax_ = 0;
    loadCnt_ = 0;
    JThread::Run([form = RefOf(this)] { form->Run(); });

    app_->ResetOrientation();
    Graphics::SetOutlineWidth(0.5f);
    return true;
}

void BootForm::ChangeState(int state) {
    state_ = state;
    if (MainThread::CheckUiThread()) SetSoftLabels(SOFT_NONE, SOFT_NONE);
}

void BootForm::Run() {
    AppData& app = AppData::GetInstance();
    bool firstBoot = false;
    try {
        firstBoot = UpgradeSystemSave(app);
        ChangeState(STATE_LOAD);
        BootLoader::Load(loadCnt_, loadMax_);
        app.SaveSystem();
    } catch (const std::exception& error) {
        return Fail(error, LT("読み込みに失敗しました。"));
    }

    RunServices(firstBoot);
}

// The start asks each server once at most: a server that did not answer is not waited for again, and once the player
// has chosen to go on, nothing more is asked. The house ads are then left out too.
void BootForm::RunServices(bool firstBoot) {
    auto connection = VeltoBase::ReadyConnection();
    connection.AskSilentHostsOnce(kSilenceAllowanceMillis);
    {
        const std::scoped_lock lock(connectionLock_);
        connection_ = &connection;
        if (skipped_) connection.Abandon();
    }
    const ScopeExit takeBack([this] {
        const std::scoped_lock lock(connectionLock_);
        connection_ = nullptr;
    });

    ChangeState(STATE_LOAD_VELTOSERVICE);
    VeltoService& service = VeltoService::GetInstance();
    // A boot after a change of language finds the services started, and asks nothing.
    const bool asks = !service.IsStart() && !VeltoBase::OfflineMode();
    StartServices();
    if (state_ != STATE_LOAD_ADVERTISE) return;
    apdat_->servicesUnreachable_ = asks && !service.IsLogin();

    try {
        if (!skipped_) MyLineup::GetInstance().Load_advertise(firstBoot);
    } catch (const std::exception& error) {
        ReportIgnored(error);  // The game does very well without its house ads.
    }
    ChangeState(STATE_FINISH);
}

void BootForm::StartServices() {
    try {
        Log::Info("BootForm: starting the services");
        VeltoService::GetInstance().Start();
        const bool closing = MainThread::RunOnUiThread([this] { return formMan_->GetFormsNum() == 0; });
        if (closing) return;
        AnalyticsTracker::DispatchPageView();
        ChangeState(STATE_LOAD_ADVERTISE);
        Log::Info("BootForm: the services have started");
    } catch (const std::exception& error) {
        if (!skipped_) return Fail(error, Http::GetErrorText());
        // The player went on without the servers, which is no failure of the game's.
        ReportIgnored(error);
        ChangeState(STATE_LOAD_ADVERTISE);
    }
}

void BootForm::Fail(const std::exception& error, const String& text) {
    ReportIgnored(error);
    error_ = DamagedFileException::Find(error) ? IApplication::DescribeForPlayer(error) : text;
    ChangeState(STATE_ERROR);
}

bool BootForm::Update() {
    MyFormBase::Update();
    const int state = state_;
    if (state == STATE_ERROR) {
        ShowError();
        return true;
    }
    if (state == STATE_FINISH) {
        formMan_->ChangeCurrentForm(apdat_->frmTitle_);
        MainThread::Sleep(kIdleMillis);
        return true;
    }
    WatchTheWait(state);
    if (OffersToSkip() && IsPushSoftLabel(SOFT_SKIP, Canvas::KEY_SELECT)) Skip();
    // Once the worker has ended there is nobody left to rest for.
    MainThread::Wait([this] { return state_ == STATE_FINISH || state_ == STATE_ERROR; }, 1, kIdleMillis);
    return true;
}

void BootForm::WatchTheWait(int state) {
    if (state != std::exchange(waitedState_, state)) waitSince_ = JSystem::CurrentTimeMillis();
    JSystem::MillisSince(waitSince_);  // a clock set back meanwhile does not put off the offer to skip
    SetSoftLabels(SOFT_NONE, OffersToSkip() ? SOFT_SKIP : SOFT_NONE);
}

bool BootForm::OffersToSkip() const {
    const int state = waitedState_;
    return (state == STATE_LOAD_VELTOSERVICE || state == STATE_LOAD_ADVERTISE) && !skipped_ &&
           JSystem::CurrentTimeMillis() - waitSince_ >= kPatienceMillis;
}

void BootForm::Skip() {
    Log::Info("BootForm: going on without the servers");
    skipped_ = true;
    SetSoftLabels(SOFT_NONE, SOFT_NONE);
    const std::scoped_lock lock(connectionLock_);
    if (connection_ != nullptr) connection_->Abandon();
}

// This form updates only while it is on top, so a dialog that it has pushed is closed by the next call.
void BootForm::ShowError() {
    if (dialog_) {
        formMan_->RemoveAllForms();
    } else if (apdat_->resCom_) {
        dialog_ = SubForm::MakeDialog(error_);
        formMan_->Push(dialog_);
    } else {
        if (Http::GetErrorCode() != kNoHttpError && error_.IsNullOrEmpty()) error_ = LT("ｴﾗｰ");
        ui::Dialog dialog(ui::Dialog::DIALOG_INFO, LT("ｴﾗｰ"));
        dialog.SetTextWithoutLink(error_);
        dialog.Show();
        formMan_->RemoveAllForms();
    }
}

void BootForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    const int width = view_->GetGameWidth();
    const int height = view_->GetGameHeight();
    g.FillRect(0, 0, width + 1, height + 1, Color(108, 213, 247));

    const int state = state_;
    if (state == STATE_BOOT) return;
    const bool showsProgress = state == STATE_LOAD || state == STATE_LOAD_ADVERTISE;
    const Graphics::StateScope restore(g);
    g.PushOrigin((width - kColumnWidth) / 2, 0);
    screen_->LoadBox(g, height, WaitLabel(state), loadCnt_, showsProgress ? loadMax_.load() : 0);
    if (!OffersToSkip()) return;

    // What the wait is for, over the town and under the box.
    const int top = height - kNoticeRise;
    g.FillRect(kSceneLeft + 4, top, kSceneWidth - 8, kNoticeHeight, Color(48, 36, 92));
    g.SetColor(249, 244, 233);
    g.DrawRect(kSceneLeft + 4, top, kSceneWidth - 9, kNoticeHeight - 1);
    g.DrawString(LT("サーバーの応答が遅れています"), kColumnWidth / 2, top + kNoticeHeight / 2,
                 Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

// The step of the start that the worker waits for.
String BootForm::WaitLabel(int state) const {
    if (state == STATE_LOAD_ADVERTISE) return LT("広告読込中");
    if (state != STATE_LOAD_VELTOSERVICE) return LT("ｱﾌﾟﾘ起動中");
    const String step = VeltoService::GetInstance().GetStartProcessName();
    if (step == VeltoBase::STEP_LOGIN) return LT("ログイン中");
    if (step == VeltoBase::STEP_APPLIST) return LT("一覧を取得中");
    return LT("ｱﾌﾟﾘ起動中");
}

bool BootForm::Finish() {
    MyFormBase::Finish();
    screen_.reset();
    return true;
}

String BootForm::ToString() const {
    return Concat("BootForm:", state_.load());
}

}  // namespace brix::game
