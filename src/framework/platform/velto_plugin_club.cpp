// VeltoPlugin's dealings with the companion app.
#include "framework/base/url_encoder.h"
#include "framework/graphics/canvas.h"
#include "framework/platform/plugin_call.h"
#include "framework/platform/velto_plugin_apps.h"
#include "framework/platform/velto_plugin_sql.h"
#include "framework/services/support_transfer.h"
#include "framework/services/velto_club.h"

namespace brix::VeltoPlugin {
namespace {

using engine::Intent;

constexpr const char* USER_TABLE = "club_user";
// Sent along with the data in each Intent that CreateZeviIntent builds.
constexpr int ZEVI_DATA_VERSION = 100;

// Any type other than chat and ranking gets the plain main action.
const char* ZeviAction(int type) {
    if (type == ZEVI_CHAT) return "net.quillbrae.android.ZEVI_CHAT";
    return type == ZEVI_RANKING ? "net.quillbrae.android.ZEVI_RANKING" : Intent::ACTION_MAIN;
}

// Without an account it returns null before any connection is made. GetCloudData and SetCloudData
// differ only in the mode and the body they pass.
Bytes ConnectCloud(const String& mode, const Bytes& body) {
    const String account = GetAccount();
    if (account.IsNull()) return nullptr;
    // The account is encoded because it becomes part of a query: "a&b" goes out as a%26b and does
    // not start a new parameter.
    const String cgi = Concat("/android/pz904/cgi/user.php?mode=", mode, "&userid=", URLEncoder::Encode(account));
    return SupportTransfer::SConnect(Config::endpoints.developmentServiceServer, cgi, body);
}

}  // namespace

bool IsInstalledVeltoClub() {
    return IsInstalledApplication(VeltoClub::PACKAGE_NAME);
}

bool CloseVeltoClub() {
    // The fallback is the editor flag, so an unanswered call counts as closed in the editor and as
    // not closed elsewhere.
    return Ask(&Plugin::CloseVeltoClub, Config::ENGINE_EDITOR);
}

std::optional<Intent> CreateZeviIntent(const String& data, int type, int /*number*/) {
    if (!OnAndroid()) return std::nullopt;
    Intent intent;
    intent.action = ZeviAction(type);
    intent.packageName = VeltoClub::PACKAGE_NAME;
    intent.className = VeltoClub::ZEVI_CLASS_NAME;
    // Together these start the activity in a task of its own and clear what that task held before.
    intent.flags = Intent::FLAG_ACTIVITY_NEW_TASK | Intent::FLAG_ACTIVITY_CLEAR_TASK;
    intent.extras["net.quillbrae.android.ZeviDataVersion"] = ZEVI_DATA_VERSION;
    intent.extras["net.quillbrae.android.ZeviData"] = Utf8OrEmpty(data);
    return intent;
}

void LaunchZevi(const String& data, int type, int /*number*/) {
    // value() throws on an empty optional, so this relies on the call running only on Android,
    // where CreateZeviIntent yields an Intent.
    const auto start = [&](Plugin& plugin) { return plugin.StartActivity(CreateZeviIntent(data, type).value()); };
    if (!Ask(start, false)) Canvas::OpenBrowser(VeltoClub::SITE_URL());
}

String GetAccount() {
    // The table is looked for before it is read. Only its first row counts, and a missing
    // application, table, row or text column all give null.
    if (!IsInstalledVeltoClub() || !ExistsSQL(USER_TABLE, nullptr)) return nullptr;
    const auto rows = SelectSQL(USER_TABLE, nullptr, nullptr);
    if (!rows || rows->empty()) return nullptr;
    for (const auto& [column, value] : rows->front()) {
        if (column == "account" && std::holds_alternative<String>(value)) return std::get<String>(value);
    }
    return nullptr;
}

Bytes GetCloudData() {
    const Bytes reply = ConnectCloud("get_data", nullptr);
    // An empty reply becomes null, so callers see one form of "no data".
    return reply.IsNullOrEmpty() ? nullptr : reply;
}

void SetCloudData(const Bytes& data) {
    ConnectCloud("set_data", data);
}

}  // namespace brix::VeltoPlugin
