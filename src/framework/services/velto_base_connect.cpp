// Sending requests, now or later.
#include <algorithm>

#include "framework/base/scope_exit.h"
#include "framework/io/http.h"
#include "framework/platform/clock_time.h"
#include "framework/platform/velto_plugin.h"
#include "framework/services/connect_batching.h"
#include "framework/services/error_code.h"
#include "framework/services/feature_requests.h"
#include "framework/services/notify_manager.h"
#include "framework/services/velto_base.h"

namespace brix {
namespace {

// Of a deferred request's attempts and days.
constexpr int MAX_LIMIT = 100;

thread_local VeltoBase::ConnectObject* threadConnection = nullptr;

Bytes FirstPart(const Array<Bytes>& parts) {
    return parts.IsNullOrEmpty() ? nullptr : parts[0];
}

bool IsUnderMaintenance() {
    const int code = threadConnection != nullptr ? threadConnection->GetErrorCode() : Http::GetErrorCode();
    return code == ErrorCode::ERROR_MAINTENANCE;
}

}  // namespace

VeltoBase::ConnectObject::ConnectObject() : HttpObject(false) {
    if (threadConnection == nullptr) threadConnection = this;
}

VeltoBase::ConnectObject::~ConnectObject() {
    if (threadConnection == this) threadConnection = nullptr;
}

Array<Bytes> VeltoBase::HttpConnect(const String& url, const Bytes& send, bool check, bool split) {
    if (!url.StartsWith("http")) throw ConnectionException("No service host is set.");
    if (Array<Bytes> batched = ConnectBatching::RegistConnectBatching(url, send, check, split)) return batched;
    return threadConnection != nullptr ? threadConnection->Connect(url, send, check, split)
                                       : Http::Connect(url, send, check, split);
}

Bytes VeltoBase::HttpConnect(const String& url, const Bytes& send, bool check) {
    return FirstPart(HttpConnect(url, send, check, false));
}

Array<Bytes> VeltoBase::Connect(const String& cgi, const Bytes& send, bool split, bool autoLogin) {
    VeltoBase& service = GetInstance();
    const bool session = autoLogin && !offlineMode_;
    Array<Bytes> reply;
    if (!cgi.IsNull()) {
        if (session && !service.login_) service.ConnectLogin(false, false);
        reply = HttpConnect(service.MakeUrl(cgi, send), send, true, split);
    }
    if (session) service.Connected(cgi, send, split);
    return reply;
}

Bytes VeltoBase::Connect(const String& cgi, const Bytes& send) {
    return FirstPart(Connect(cgi, send, false));
}

void VeltoBase::Connected(const String& /*cgi*/, const Bytes& /*send*/, bool /*split*/) {
    RegisterPushToken();
    // Neither may fail the request that has just succeeded.
    try {
        ConnectAccessCounter();
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
    try {
        ExecuteConnectTask();
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

// A token that the server did not take is offered again after the next request.
void VeltoBase::RegisterPushToken() {
    const NotifyManager* notifications = NotifyManager::GetInstance();
    if (notifications == nullptr || !notifications->IsPushEnable()) return;
    try {
        const String token = VeltoPlugin::GetGCMRegistrationId();
        if (token.IsNullOrEmpty() || token == String(gcmId_)) return;
        FeatureRequests::ConnectNotificationRegist(token);
        gcmId_ = token;
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

void VeltoBase::ConnectAsync(const String& cgi, const Bytes& send, int count, int day) {
    VeltoBase& service = GetInstance();
    ConnectTask task;
    task.url_ = service.MakeUrl(cgi, send);
    task.send_ = send.Clone();
    task.time_ = ClockTime::GetTime();
    task.countMax_ = std::min(count, MAX_LIMIT);
    task.dayMax_ = std::min(day, MAX_LIMIT);
    const std::scoped_lock lock(service.listLock_);
    service.connectTaskList_.Add(task);
}

int VeltoBase::GetAsyncConnectNum() const {
    const std::scoped_lock lock(listLock_);
    return connectTaskList_.Size();
}

void VeltoBase::ExecuteAsyncConnects() {
    try {
        GetInstance().ExecuteConnectTask();
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

void VeltoBase::ExecuteConnectTask() {
    if (!login_ || sendingTasks_.exchange(true)) return;
    const ScopeExit done([this] { sendingTasks_ = false; });
    while (GetAsyncConnectNum() > 0 && RunFirstTask()) {
    }
}

// The task stays queued during its request, so that a save in between keeps it. One that fails goes to the back. A
// queue that a record replaced meanwhile is left as it came.
bool VeltoBase::RunFirstTask() {
    std::unique_lock lock(listLock_);
    if (connectTaskList_.IsEmpty()) return false;
    ConnectTask task = connectTaskList_[0];
    lock.unlock();

    bool sent = true;
    bool keep = false;
    try {
        const String url = task.url_;
        HttpConnect(url.Contains("&userid=") ? url : url + "&userid=" + GetUserId(), task.send_, true);
    } catch (const std::exception& e) {
        ReportIgnored(e);
        sent = false;
        keep = IsUnderMaintenance();
        if (!keep) {
            ++task.count_;
            keep = task.MayRetry(ClockTime::GetTime());
        }
    }

    lock.lock();
    if (connectTaskList_.IsEmpty() || !connectTaskList_[0].IsSameRequest(task)) return sent;
    connectTaskList_.RemoveElementAt(0);
    if (keep) connectTaskList_.Add(task);
    return sent;
}

}  // namespace brix
