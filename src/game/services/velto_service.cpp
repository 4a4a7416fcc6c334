/*
 * Joins the lineup, install and coin singletons to the life cycle of the base service, which calls
 * the On... hooks. Two records pass through here, the service's own and the running game's, and
 * each is a plain run of blocks without names. A block is known only by its place, so each write
 * hook and its load hook must keep the same order. Saving goes the other way, out to the
 * application data.
 */
#include "game/services/velto_service.h"

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/j_thread.h"
#include "framework/graphics/canvas.h"
#include "framework/io/stream_util.h"
#include "game/app/app_data.h"
#include "game/app/form_manager.h"
#include "game/app/game_constants.h"
#include "game/app/lib.h"
#include "game/app/velto_text.h"
#include "game/services/my_coin.h"
#include "game/services/my_install.h"
#include "game/services/my_lineup.h"
#include "game/services/my_notify.h"
#include "game/windows/sub_form.h"

namespace brix::game {
namespace {

// Pairs with ReadBlock: both pass the same flag to StreamUtil and have to change together, or
// saved records no longer read back.
void WriteBlock(OutputStream& stream, const Bytes& block) {
    StreamUtil::Write(stream, block, true);
}

Bytes ReadBlock(InputStream& stream) {
    return StreamUtil::Read(stream, true);
}

}  // namespace

VeltoService& VeltoService::GetInstance() {
    static VeltoService service;
    return service;
}

VeltoService::VeltoService() {
    Register();
    MyNotify::GetInstance();
}

void VeltoService::Boot() {
    const String& development = Config::endpoints.developmentServiceServer;
    const String& production = Config::endpoints.serviceServer;
    SetOfflineMode((IsDevelopmentMode() ? development : production).IsEmpty());
    Init(APPLI_VERSION, development, production, AppData::GetInstance().sysSave_->bins[SYSSAVEB_VELTO_SERVICE],
         NETLEVEL_LOW);
    Lib::SetHost(Config::DEBUG ? development : production);
}

void VeltoService::OnInit() {
    MyLineup::GetInstance().Init();
    MyInstall::GetInstance().Init();
    MyCoin::GetInstance().Init();
}

// Sleeps until the notice is no longer usable, so it must run off the UI thread: the dialog is
// made, polled and removed there, and a UI thread blocked here could never close it.
void VeltoService::OnStart() {
    constexpr int POLL_MILLIS = 10;
    if (GetAppliVersion() >= GetLatestVersion()) return;
    const Ref<SubForm> dialog = IApplication::RunOnUiThread([] {
        Ref<SubForm> notice = SubForm::MakeDialog(VeltoText::LT("ｱﾌﾟﾘのﾊﾞｰｼﾞｮﾝｱｯﾌﾟを行います"));
        FormManager::GetInstance().Push(notice);
        return notice;
    });
    while (IApplication::RunOnUiThread([&] { return dialog->CheckUsable(); })) JThread::Sleep(POLL_MILLIS);
    IApplication::RunOnUiThread([] {
        const String package = IApplication::GetPackageName();
        Canvas::OpenBrowser(Lib::GetStoreUrl(package, package + "_lite"));
        FormManager::GetInstance().RemoveAllForms();
    });
}

bool VeltoService::CheckAppliVersion() {
    ConnectVersion();
    return GetAppliVersion() < GetLatestVersion();
}

void VeltoService::Save() {
    AppData::GetInstance().SaveSystem();
}

void VeltoService::SaveAll() {
    AppData& app = AppData::GetInstance();
    if (app.save_) {
        // The manual record is written only when the running game is the one that it holds: a save that the player
        // did not ask for never writes over their own save of another point of the game.
        const bool ownsManualRecord = !app.currentSaveIsAuto_;
        // The flag was copied above, before this automatic save, so nothing the save does to it
        // can alter the choice on the next line.
        app.SaveGame(true, true);
        if (ownsManualRecord) app.SaveGame(false, true);
    }
    // Runs even when no game is loaded, since the system record does not depend on one.
    app.SaveSystem();
}

// Both records begin with a reserved block.

void VeltoService::OnWrite(OutputStream& stream) {
    WriteBlock(stream, Bytes(0));
    WriteBlock(stream, MyLineup::GetInstance().Write());
    WriteBlock(stream, MyInstall::GetInstance().Write());
    WriteBlock(stream, MyCoin::GetInstance().Write());
}

void VeltoService::OnLoad(InputStream& stream) {
    ReadBlock(stream);
    MyLineup::GetInstance().Load(ReadBlock(stream));
    // A record without the install block must skip this read, or the block after it would be
    // handed to the wrong loader.
    if (Check(FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA)) MyInstall::GetInstance().Load(ReadBlock(stream));
    // A record may end before the coin block; MyCoin then keeps what it has.
    if (stream.Available() > 0) MyCoin::GetInstance().Load(ReadBlock(stream));
}

void VeltoService::OnNewGame(bool take) {
    MyCoin::GetInstance().NewGame(take);
}

void VeltoService::OnWriteGame(OutputStream& stream) {
    WriteBlock(stream, Bytes(0));
    WriteBlock(stream, MyInstall::GetInstance().WriteGame());
    WriteBlock(stream, MyCoin::GetInstance().WriteGame());
}

// Takes the blocks in the order of OnWriteGame: reserved, install, coins. The lineup has no part
// in a game's record.
void VeltoService::OnLoadGame(InputStream& stream) {
    ReadBlock(stream);
    MyInstall::GetInstance().LoadGame(ReadBlock(stream));
    MyCoin::GetInstance().LoadGame(ReadBlock(stream));
}

}  // namespace brix::game
