// The login, the server's time and version, and the access counters.
#include <algorithm>

#include "framework/app/application.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_locale.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/base/string_util.h"
#include "framework/io/http.h"
#include "framework/platform/clock_time.h"
#include "framework/services/velto_base.h"

namespace brix {
namespace {

enum LoginLine { LINE_VERSION, LINE_TIME, LINE_USER_ID, LINE_FRIEND_ID, LINE_PACKAGE_ID, LINE_UNUSED, LINE_ARGUMENTS };

constexpr int CLOCK_TICK_MILLIS = 10;
// The saved record counts a list in one signed byte.
constexpr int MAX_COUNTERS = 127;

}  // namespace

bool VeltoBase::ConnectLogin(bool enforce, bool retry) {
    if (!offlineMode_) {
        try {
            RequestLogin(retry);
        } catch (const std::exception& e) {
            if (enforce || networkLevel_ == NETLEVEL_HIGH || (networkLevel_ == NETLEVEL_MIDDLE && !CheckNetwork()))
                throw;
            ReportIgnored(e);
            return false;
        }
        SetLoginProgress(1);
    }
    if (accountType_ == AccountType::None) {
        accountType_ = IsDevelopmentMode() ? AccountType::Development : AccountType::Production;
    }
    Save();
    login_ = true;
    if (!offlineMode_) Connect(nullptr);
    SetLoginProgress(2);
    return true;
}

// Nothing of a malformed reply is kept.
void VeltoBase::RequestLogin(bool retry) {
    const ScopedValue retrying(Http::IsRetryEnable, Http::IsRetryEnable || retry);
    const Array<String> lines =
        CgiLogin(userId_, JLocale::GetDefault().GetCountry(), IApplication::GetPackageName(), "0", nullptr);
    const int version = JInteger::ParseInt(lines[LINE_VERSION]);
    const std::int64_t time = JLong::ParseLong(lines[LINE_TIME]);
    pkgId_ = JInteger::ParseInt(lines[LINE_PACKAGE_ID]);
    latestVersion_ = version;
    userId_ = lines[LINE_USER_ID];
    friendId_ = lines[LINE_FRIEND_ID];
    if (lines.Length() > LINE_ARGUMENTS) arguments_ = StringUtil::Split(lines[LINE_ARGUMENTS], ",");
    ClockTime::SetTime(time, CLOCK_TICK_MILLIS);
}

Array<String> VeltoBase::CgiLogin(const String& userid, const String& c, const String& pkg, const String& r,
                                  Bytes send) {
    if (offlineMode_) return nullptr;
    String cgi =
        "login.php" + MakeQuery("userid", userid) + MakeQuery("c", c) + MakeQuery("pkg", pkg) + MakeQuery("r", r);
    OnPreConnection(cgi, send);
    const Bytes reply = HttpConnect(MakeUrl(cgi, send), send, true);
    OnPostConnection(cgi, send, reply);
    return StringUtil::Split(JString::New(reply), "\n");
}

void VeltoBase::ConnectTime() {
    ClockTime::SetTime(JLong::ParseLong(CgiTime()), CLOCK_TICK_MILLIS);
}

String VeltoBase::CgiTime() {
    return offlineMode_ ? Concat(JSystem::CurrentTimeMillis())
                        : JString::New(HttpConnect(MakeUrl("time.php"), nullptr, true));
}

void VeltoBase::ConnectVersion() {
    latestVersion_ = JInteger::ParseInt(CgiVersion());
}

String VeltoBase::CgiVersion() {
    return offlineMode_ ? "100" : JString::New(HttpConnect(MakeUrl("version.php"), nullptr, true));
}

int VeltoBase::IdNumber(const String& id) {
    return id.IsNullOrEmpty() ? -1 : JInteger::ParseInt(id);
}

String VeltoBase::GetArgument(int index) const {
    return index >= 0 && index < arguments_.Length() ? arguments_[index] : "";
}

int VeltoBase::GetArgumentInt(int index) const {
    const String text = GetArgument(index);
    return (text.StartsWith("0x") ? JInteger::TryParse(text.Substring(2), 16) : JInteger::TryParse(text)).value_or(0);
}

void VeltoBase::AccessCounter(int type, const String& name, std::int64_t up, bool save) {
    {
        const std::scoped_lock lock(listLock_);
        auto& counters = (type == ACCESSCOUNT_COMMON ? accessCounter_ : userCounter_).List();
        const auto known = std::ranges::find(counters, name, &AccessCount::name_);
        if (known != counters.end()) {
            known->value_ += up;
        } else if (counters.size() < MAX_COUNTERS) {
            counters.push_back({name, up});
        }
    }
    try {
        if (save) Save();
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

void VeltoBase::ConnectAccessCounter() {
    if (!login_ || offlineMode_ || sendingCounters_.exchange(true)) return;
    const ScopeExit done([this] { sendingCounters_ = false; });
    UploadCounters(accessCounter_, "counter.php", MakeQuery("pkg", IApplication::GetPackageName()));
    UploadCounters(userCounter_, "user_counter.php", "");
}

// The counts stay in their list until the server has them, so neither a failure nor a save in between loses any. Lists
// that were replaced meanwhile are left as they came.
void VeltoBase::UploadCounters(Vector<AccessCount>& counters, const String& script, const String& moreQuery) {
    std::unique_lock lock(listLock_);
    const Vector<AccessCount> sent = counters;
    const int replaced = countersReplaced_;
    lock.unlock();
    if (sent.IsEmpty()) return;
    HttpConnect(MakeUrl(script + MakeQuery("values", StringUtil::Join(",", sent)) + moreQuery), nullptr, true);

    lock.lock();
    if (countersReplaced_ == replaced) {
        for (int i = 0; i < sent.Size(); ++i) counters[i].value_ -= sent[i].value_;
        counters.RemoveIf([](const AccessCount& counter) { return counter.value_ == 0; });
    }
    lock.unlock();
    Save();
}

}  // namespace brix
