#include "framework/services/feature_requests.h"

#include "framework/app/application.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_locale.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/io/stream_util.h"
#include "framework/platform/log.h"
#include "framework/services/backup.h"
#include "framework/services/notify_manager.h"
#include "framework/services/request_util.h"
#include "framework/services/velto_base.h"

namespace brix::FeatureRequests {
namespace {

Bytes ConnectUnlessOffline(const String& cgi, const Bytes& send = nullptr) {
    return VeltoBase::OfflineMode() ? nullptr : VeltoBase::Connect(cgi, send);
}

String MigrationCgi(const char* mode, const String& pw) {
    return WithQuery("migration.php", {{"mode", mode}, {"pw", pw}});
}

int AskMigrationState(const char* mode, const String& pw) {
    if (VeltoBase::OfflineMode()) return MIGRATION_NONE;
    return JInteger::ParseInt(JString::New(VeltoBase::Connect(MigrationCgi(mode, pw))));
}

Array<Bytes> AskForLineup(std::initializer_list<QueryPair> pairs) {
    const String script = VeltoBase::GetInstance().OnCommonServer("com/cgi/lineup.php");
    return VeltoBase::Connect(WithQuery(script, pairs), nullptr, true, false);
}

}  // namespace

String ConnectMigrationStart(const Bytes& data) {
    return VeltoBase::OfflineMode() ? nullptr : JString::New(VeltoBase::Connect(MigrationCgi("start", nullptr), data));
}

Bytes ConnectMigrationRead(const String& pw) {
    return Backup::Expand(ConnectUnlessOffline(MigrationCgi("read", pw)));
}

int ConnectMigrationComplete(const String& pw) {
    return AskMigrationState("complete", pw);
}

int ConnectMigrationCancel(const String& pw) {
    return AskMigrationState("cancel", pw);
}

int ConnectMigrationState(const String& pw) {
    return AskMigrationState("state", pw);
}

std::int64_t ConnectMigrationCheck(const String& pw, int backUserid) {
    const Bytes reply =
        ConnectUnlessOffline(MigrationCgi("check", pw) + VeltoBase::MakeQuery("back_userid", backUserid));
    const std::int64_t stamp = reply ? JLong::TryParse(JString::New(reply)).value_or(-1) : -1;
    return stamp < 1 ? -1 : stamp;
}

// It follows other requests, so it must not have a follow-up of its own.
void ConnectNotificationRegist(const String& gcmId) {
    if (VeltoBase::OfflineMode()) return;
    const String friendId = VeltoBase::GetInstance().GetFriendId();
    VeltoBase::Connect(WithQuery("notification.php", {{"friendid", friendId}, {"mode", "regist"}, {"gcmid", gcmId}}),
                       nullptr, false, false);
}

void ConnectNotificationSend(const String& friendId, const String& text, const String& key) {
    if (VeltoBase::OfflineMode()) return;
    if (const NotifyManager* notifications = NotifyManager::GetInstance();
        notifications != nullptr && !notifications->IsPushEnable()) {
        Log::Info("プッシュ通知が無効になっています。VeltoBase.SetPushNotification で有効にしてください。");
        return;
    }
    const String sender = VeltoBase::GetInstance().GetFriendId();
    VeltoBase::Connect(WithQuery("notification.php",
                                 {{"friendid", sender}, {"mode", "send"}, {"to_friendid", friendId}, {"key", key}}),
                       StringEx::GetBytes(text));
}

bool ConnectUser(const String& mode, const String& other) {
    if (VeltoBase::OfflineMode()) return true;
    const int userId = VeltoBase::GetInstance().GetUserIdInt();
    if (userId == -1) return false;
    ByteArrayOutputStream body;
    StreamUtil::WriteInt(body, userId);
    if (!other.IsNullOrEmpty()) StreamUtil::WriteString(body, other);
    try {
        VeltoBase::Connect(WithQuery("user_operation.php", {{"pkg", IApplication::GetPackageName()},
                                                            {"c", JLocale::GetDefault().GetCountry()},
                                                            {"mode", mode}}),
                           body.ToByteArray());
    } catch (const std::exception& e) {
        Log::Info(e);
        throw;
    }
    return true;
}

Array<Bytes> ConnectLineupList(const String& time) {
    if (!VeltoBase::IsUpdateLineup) return nullptr;
    const Array<Bytes> parts = AskForLineup({{"mode", "list"}, {"time", time}});
    return parts.IsNullOrEmpty() ? nullptr : parts;
}

Array<Bytes> ConnectLineupImage(const String& files) {
    return AskForLineup({{"mode", "img"}, {"files", files}});
}

Bytes ConnectRegistScore(const String& m, const String& s, const String& r, const String& all) {
    return ConnectUnlessOffline(WithQuery("regist_score.php", {{"m", m}, {"s", s}, {"r", r}, {"all", all}}));
}

Bytes ConnectGetScore(const String& m) {
    return ConnectUnlessOffline(WithQuery("get_score.php", {{"m", m}}));
}

Bytes ConnectRanking(const String& m, const String& r, const String& p) {
    return ConnectUnlessOffline(WithQuery("ranking.php", {{"m", m}, {"r", r}, {"p", p}}));
}

}  // namespace brix::FeatureRequests
