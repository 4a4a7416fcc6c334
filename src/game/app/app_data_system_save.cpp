// The system save, which outlives any one game.
#include <new>

#include "framework/app/config.h"
#include "framework/base/scope_exit.h"
#include "framework/io/bit_util.h"
#include "framework/io/record_store.h"
#include "framework/platform/log.h"
#include "framework/services/velto_base.h"
#include "game/app/app_data.h"
#include "game/app/lib.h"
#include "game/app/save_slot.h"

namespace brix::game {

void AppData::InitSystemSaveData() {
    sysSave_ = MakeDefaultSystemSave();
    if (Config::MUTE_SE && IsSoundlessPlatform()) sysSave_->ints[SYSSAVEI_SE_LEVEL] = 0;
}

bool AppData::LoadSystem() {
    const Ref<RecordStore> store = RecordStore::OpenRecordStore(RS_SYSTEM);
    if (store->GetNumRecords() == 0) return false;
    const Bytes data = store->ReadRecord(RSSYS_SYSSAVE);
    InitSystemSaveData();
    // A first start that was cut short, or a lost file, leaves the games without a system save.
    if (!data.IsNullOrEmpty()) sysSave_->Load(data);
    if (Config::MUTE_SE) sysSave_->ints[SYSSAVEI_SE_LEVEL] = 0;
    return true;
}

// The games are in records of their own and their summaries come back from them, so nothing of theirs is lost. Until
// a fresh file is written, the next start finds none and begins from the defaults again.
void AppData::RenewSystem() {
    InitSystemSaveData();
    try {
        const String aside = RecordStore::OpenRecordStore(RS_SYSTEM)->SetAside(RSSYS_SYSSAVE);
        Log::Info(Concat("AppData: the damaged system save is now ", aside));
        _SaveSystem();
        systemRenewal_ = SystemRenewal::Made;
    } catch (const std::exception& failure) {
        ReportIgnored(failure);
        systemRenewal_ = SystemRenewal::NotWritten;
    }
}

// The key that wrote it may come back, and with it the high scores and settings; the games' summaries come back from
// the games themselves.
void AppData::KeepSystemOfAnotherKey() {
    InitSystemSaveData();
    systemOfAnotherKey_ = true;
    systemRenewal_ = SystemRenewal::OtherKey;
}

// The record keeps its content, so whatever is not written now is written with the next save.
void AppData::OnSaveSystem() {
    try {
        _SaveSystem();
    } catch (const std::bad_alloc&) {
        Lib::Log("------ oom saveSystem ------");
        Lib::Gc();
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

void AppData::_SaveSystem() {
    if (systemOfAnotherKey_) return;
    // Until the service has read its stored record it has none of its own to put in its place.
    if (VeltoBase& service = VeltoBase::GetInstance(); service.IsInit()) {
        sysSave_->bins[SYSSAVEB_VELTO_SERVICE] = service.Write();
    }
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, sysSave_->ToByteArray());
}

void AppData::AppendErrorLog(const String& entry, int maxLength) {
    String& log = sysSave_->strs[SYSSAVES_ERROR];
    log += entry;
    if (log.Length() > maxLength) log = log.Substring(log.Length() - maxLength);
}

void AppData::ResourceReDownload() {
    sysSave_->ints[SYSSAVEI_FLAG] = BitUtil::Off(sysSave_->ints[SYSSAVEI_FLAG], SYSSAVE_FLAG_RES_DOWNLOADED);
    sysSave_->ints[SYSSAVEI_DLCNT] = 0;
    const ScopeExit save([this] { SaveSystem(); });
    RecordStore::OpenRecordStore(RS_RESOURCE)->RemoveAllRecord();
}

}  // namespace brix::game
