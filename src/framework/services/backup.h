// Keeps a copy of the player's data on the maker's backup servers. Once a game has installed a source of data, an
// upload is reserved whenever the interval has passed, and a worker sends it, backing off after each failure.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::Backup {

inline constexpr const char* BACKUP_AUTO_PREF = "BACKUP_AUTO";
inline constexpr const char* BACKUP_INTERVAL_PREF = "BACKUP_INTERVAL";
inline constexpr const char* BACKUP_LASTTIME_PREF = "BACKUP_LASTTIME";
inline constexpr const char* BACKUP_LASTDATE_PREF = "BACKUP_LASTDATE";
inline constexpr const char* BACKUP_RESERVE_PREF = "BACKUP_RESERVE";

// Called on the worker. Null means that there is nothing to upload yet.
using BackupDelegate = std::function<Bytes()>;

// With a random interval of three to seven days.
void SetBackupMethod(BackupDelegate method);
// In milliseconds; without a positive interval only reserved backups are sent.
void SetBackupMethod(BackupDelegate method, std::int64_t autoBackupInterval);

bool IsAutoBackup();
void SetAutoBackup(bool on);
// 0 before the first upload.
std::int64_t GetLastBackupTime();

void BackupUploadReserve();
// The main thread's check in every frame.
void UpdateBackupReserve();
// False when there is nothing to upload; throws when the request fails.
bool BackupUpload();

// The host that keeps this player's data; may be empty.
String ConnectSaveServer();
void ConnectSaveSet(const Bytes& data);

// Marked as compressed, or else the data itself where compression gains nothing or does not survive `verify`.
Bytes Compress(const Bytes& data, bool verify);
Bytes Expand(const Bytes& data);

}  // namespace brix::Backup
