/*
 * Uploads the game's data from a worker and remembers in the preferences what is due.
 * UpdateBackupReserve sets the reservation once the interval has passed and starts the worker,
 * which uploads and then sleeps; while it lives no other starts. ConnectSaveSet first asks the
 * main server for the player's host and then posts the data there, compressed where that helps.
 * The preferences count in seconds, the intervals and pauses in milliseconds.
 */
#include "framework/services/backup.h"

#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/base/j_random.h"
#include "framework/base/j_string.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/base/streams.h"
#include "framework/base/string_ex.h"
#include "framework/base/table.h"
#include "framework/io/compressor.h"
#include "framework/io/player_prefs.h"
#include "framework/platform/clock_time.h"
#include "framework/services/request_util.h"
#include "framework/services/velto_base.h"

namespace brix::Backup {
namespace {

constexpr int SECOND = 1000;
constexpr int MINUTE = 60 * SECOND;
// Seven days are 604,800,000 ms and fit an int; 25 days would not.
constexpr int DAY = 24 * 60 * MINUTE;

constexpr int PAUSE_AFTER_SUCCESS = 3 * MINUTE;
constexpr int PAUSE_WITHOUT_DATA = 30 * SECOND;
// By the number of failures that came before.
constexpr Table PAUSES_AFTER_FAILURE = {5 * MINUTE, 10 * MINUTE, 30 * MINUTE, 60 * MINUTE};

constexpr std::string_view COMPRESSED_MARK = "ZIP";
// The one product whose backups are filed under its second user id.
constexpr int PID_WITH_NET_USER_ID = 85;

BackupDelegate backupMethod_;
std::int64_t autoBackupInterval_ = 0;
// It outlives its upload by the pause, which keeps the next one from starting.
JThread thBackupThread_;
int failedBackupCount_ = 0;

int ClockSeconds() {
    return static_cast<int>(ClockTime::GetTime() / SECOND);
}

void Store(const char* key, int value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}

void ReserveWhenDue() {
    const int interval = PlayerPrefs::GetInt(BACKUP_INTERVAL_PREF, static_cast<int>(autoBackupInterval_ / SECOND));
    const int now = ClockSeconds();
    // Without a stored time this is 0 and counting starts now. A negative value means that the
    // clock was set back, and counting starts afresh as well.
    const int elapsed = now - PlayerPrefs::GetInt(BACKUP_LASTTIME_PREF, now);
    if (elapsed > interval) {
        PlayerPrefs::SetInt(BACKUP_RESERVE_PREF, 1);
        // Dropped once used, so that the next SetBackupMethod stores a fresh interval; until then
        // autoBackupInterval_ applies.
        PlayerPrefs::DeleteKey(BACKUP_INTERVAL_PREF);
    }
    if (elapsed > interval || elapsed < 0 || !PlayerPrefs::HasKey(BACKUP_LASTTIME_PREF)) {
        Store(BACKUP_LASTTIME_PREF, now);
    }
}

// Answers the pause that follows. The reservation stands until an upload succeeds.
int TryUpload() {
    try {
        if (!BackupUpload()) return PAUSE_WITHOUT_DATA;
        failedBackupCount_ = 0;
        return PAUSE_AFTER_SUCCESS;
    } catch (const std::exception& e) {
        ReportIgnored(e);
        // Failures in a row pause 5, 10, 30 and 60 minutes; from the fourth on the index stays at
        // 3.
        return PAUSES_AFTER_FAILURE[std::min(failedBackupCount_++, PAUSES_AFTER_FAILURE.Length() - 1)];
    }
}

Bytes FetchData() {
    try {
        return backupMethod_ ? backupMethod_() : nullptr;
    } catch (const std::exception& e) {
        // An exception in the game's method counts as no data, so it leads to the 30 second pause
        // and leaves the failure count alone.
        ReportIgnored(e);
        return nullptr;
    }
}

const String& MasterServer() {
    return VeltoBase::IsDevelopmentMode() ? Config::endpoints.developmentBackupServer : Config::endpoints.backupServer;
}

}  // namespace

void SetBackupMethod(BackupDelegate method) {
    // From three days up to seven.
    const int drawn = JRandom(JSystem::CurrentTimeMillis()).NextInt();
    // Adding four days before the second remainder removes a negative sign: -1 day becomes 3,
    // which gives an interval of 6 days.
    SetBackupMethod(std::move(method), 3 * DAY + (Mod(drawn, 4 * DAY) + 4 * DAY) % (4 * DAY));
}

void SetBackupMethod(BackupDelegate method, std::int64_t autoBackupInterval) {
    backupMethod_ = std::move(method);
    autoBackupInterval_ = autoBackupInterval;
    // A stored interval is kept, so a new random draw at each start does not move the due time.
    if (autoBackupInterval > 0 && !PlayerPrefs::HasKey(BACKUP_INTERVAL_PREF)) {
        Store(BACKUP_INTERVAL_PREF, static_cast<int>(autoBackupInterval / SECOND));
    }
}

bool IsAutoBackup() {
    return PlayerPrefs::GetInt(BACKUP_AUTO_PREF, 1) == 1;
}

void SetAutoBackup(bool on) {
    Store(BACKUP_AUTO_PREF, on ? 1 : 0);
}

std::int64_t GetLastBackupTime() {
    // Widened first, since present-day seconds times 1000 overflow an int.
    return std::int64_t{PlayerPrefs::GetInt(BACKUP_LASTDATE_PREF)} * SECOND;
}

void BackupUploadReserve() {
    Store(BACKUP_RESERVE_PREF, 1);
}

void UpdateBackupReserve() {
    if (!backupMethod_ || thBackupThread_.IsAlive() || !VeltoBase::GetInstance().IsStart()) return;
    if (autoBackupInterval_ > 0 && IsAutoBackup()) ReserveWhenDue();
    // Read after ReserveWhenDue, so a backup that falls due goes out in this frame. A manual
    // reservation is sent even with automatic backups off.
    if (PlayerPrefs::GetInt(BACKUP_RESERVE_PREF) == 1)
        thBackupThread_ = JThread::Run([] { JThread::Sleep(TryUpload()); });
}

bool BackupUpload() {
    const Bytes data = FetchData();
    if (!data) return false;
    ConnectSaveSet(data);
    const int now = ClockSeconds();
    // This date changes on success alone, whereas ReserveWhenDue also moves BACKUP_LASTTIME_PREF.
    PlayerPrefs::SetInt(BACKUP_LASTDATE_PREF, now);
    PlayerPrefs::DeleteKey(BACKUP_RESERVE_PREF);
    Store(BACKUP_LASTTIME_PREF, now);
    VeltoBase::GetInstance().Save();
    return true;
}

String ConnectSaveServer() {
    const String script = OnServer(MasterServer(), "/cgi/server.php");
    const String user = VeltoBase::GetInstance().GetUserId();
    return JString::New(VeltoBase::Connect(WithQuery(script, {{"pid", Concat(Config::PID)}, {"userid", user}})));
}

void ConnectSaveSet(const Bytes& data) {
    const String host = ConnectSaveServer();
    const VeltoBase& service = VeltoBase::GetInstance();
    const String user = Config::PID == PID_WITH_NET_USER_ID ? service.GetNetUserId() : service.GetUserId();
    const String script = (host.IsEmpty() ? MasterServer() : "https://" + host) + "/cgi/savedata.php";
    VeltoBase::Connect(WithQuery(script, {{"mode", "set"}, {"pkg", IApplication::GetPackageName()}, {"userid", user}}),
                       Compress(data, true));
}

Bytes Compress(const Bytes& data, bool verify) {
    if (data.IsNullOrEmpty()) return data;
    try {
        const Bytes packed = Compressor::Compress(data);
        // Verification expands the result and compares it with the source; after a mismatch or an
        // exception the plain data is used.
        if (packed.Length() >= data.Length() || (verify && !Compressor::Expand(packed).SameElements(data))) return data;
        ByteArrayOutputStream out;
        out.Write(StringEx::GetBytes(COMPRESSED_MARK));
        out.Write(packed);
        return out.ToByteArray();
    } catch (const std::exception& e) {
        ReportIgnored(e);
        return data;
    }
}

Bytes Expand(const Bytes& data) {
    constexpr int MARK_LENGTH = COMPRESSED_MARK.size();
    // Data without the mark is returned as it came, since Compress leaves some backups plain. Of
    // 43 marked bytes, the 40 after the mark are expanded.
    if (!data || data.Length() <= MARK_LENGTH || !AsChars(data.Span()).starts_with(COMPRESSED_MARK)) return data;
    return Compressor::Expand(data.Slice(MARK_LENGTH, data.Length() - MARK_LENGTH));
}

}  // namespace brix::Backup
