#include "framework/io/http.h"

#include <algorithm>
#include <list>
#include <mutex>

#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/io/http_object.h"
#include "framework/platform/velto_plugin.h"

namespace brix {
namespace {

// The connection objects of the threads that made requests, most recently used first.
class HttpThreads {
public:
    static HttpThreads& Get() {
        static HttpThreads threads;
        return threads;
    }

    Ref<HttpObject> MakeHttp() {
        const std::lock_guard lock(lock_);
        if (!MoveOwnToFront()) {
            threads_.push_front({JThread::CurrentThread(), nullptr, true});
            if (threads_.size() > MAX_THREADS) DropOldestIdle();
        }
        HttpThread& entry = threads_.front();
        entry.http = MakeRef<HttpObject>(Http::IsRetryEnable);
        entry.connect = true;
        return entry.http;
    }

    void EndRequest() {
        const std::lock_guard lock(lock_);
        if (MoveOwnToFront()) threads_.front().connect = false;
    }

    // A thread that made no request sees that of another, so the main thread can show a worker's error.
    Ref<HttpObject> GetHttp() {
        const std::lock_guard lock(lock_);
        if (threads_.empty()) return nullptr;
        auto entry = std::find_if(threads_.begin(), threads_.end(), IsOwn);
        if (entry == threads_.end()) entry = std::find_if(threads_.begin(), threads_.end(), IsIdle);
        return entry == threads_.end() ? threads_.front().http : entry->http;
    }

    void Forget() {
        const std::lock_guard lock(lock_);
        threads_.clear();
    }

    void Interrupt() {
        const std::lock_guard lock(lock_);
        for (const HttpThread& entry : threads_) {
            if (entry.connect) entry.http->Interrupt();
        }
    }

private:
    static constexpr std::size_t MAX_THREADS = 20;

    struct HttpThread {
        JThread thread;
        Ref<HttpObject> http;
        bool connect;
    };

    static bool IsOwn(const HttpThread& entry) { return JThread::IsCurrentThread(entry.thread); }
    static bool IsIdle(const HttpThread& entry) { return !entry.connect; }

    bool MoveOwnToFront() {
        const auto own = std::find_if(threads_.begin(), threads_.end(), IsOwn);
        if (own == threads_.end()) return false;
        threads_.splice(threads_.begin(), threads_, own);
        return true;
    }

    void DropOldestIdle() {
        const auto idle = std::find_if(threads_.rbegin(), threads_.rend(), IsIdle);
        if (idle != threads_.rend()) threads_.erase(std::next(idle).base());
    }

    std::mutex lock_;
    std::list<HttpThread> threads_;
};

template <class Query, class Result>
Result Ask(Query query, Result withoutEntry) {
    const Ref<HttpObject> http = HttpThreads::Get().GetHttp();
    return http ? ((*http).*query)() : withoutEntry;
}

}  // namespace

Bytes Http::Connect(const String& url, const Bytes& send, bool check) {
    return Connect(url, send, check, false)[0];
}

Array<Bytes> Http::Connect(const String& url, const Bytes& send, bool check, bool split) {
    if (Config::DEBUG && MainThread::CheckUiThread()) {
        VeltoPlugin::ShowToast("UIスレッドで通信が行われました。\niOS版ではフリーズします。\n" + WithoutQuery(url), 0);
    }
    const Ref<HttpObject> http = HttpThreads::Get().MakeHttp();
    const ScopeExit end([] { HttpThreads::Get().EndRequest(); });
    return http->Connect(url, send, check, split);
}

void Http::Interrupt() {
    HttpThreads::Get().Interrupt();
}

void Http::ForgetThreads() {
    HttpThreads::Get().Forget();
}

int Http::GetErrorCode() {
    return Ask(&HttpObject::GetErrorCode, HttpObject::HTTP_OK);
}
String Http::GetErrorText() {
    return Ask(&HttpObject::GetErrorText, String::Empty());
}
String Http::GetErrorText2() {
    return Ask(&HttpObject::GetErrorText2, String::Empty());
}
String Http::GetErrorUrl() {
    return Ask(&HttpObject::GetErrorUrl, String::Empty());
}
int Http::PopErrorCode() {
    return Ask(&HttpObject::PopErrorCode, HttpObject::HTTP_OK);
}
String Http::PopErrorText() {
    return Ask(&HttpObject::PopErrorText, String::Empty());
}
String Http::PopErrorUrl() {
    return Ask(&HttpObject::PopErrorUrl, String::Empty());
}

String Http::GetHttpsUrl(const String& url) {
    if (!Config::HTTPS) return url;
    String mapped = url;
    for (const auto& [plainHost, secureHost] : Config::endpoints.httpsHosts)
        mapped = mapped.Replace(plainHost, secureHost);
    return mapped.Replace("http://", "https://");
}

String Http::WithoutQuery(const String& url) {
    return url.Split(u'?')[0];
}

}  // namespace brix
