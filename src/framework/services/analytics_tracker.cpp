/*
 * Sends stored hits one after the other from a worker and writes the queue back to the preferences
 * after each attempt. Setup loads the queue once and starts the sender; a later DispatchPageView
 * starts it again after a failure. The mutex guards the queue, while sending_ keeps a second
 * worker from running beside the first.
 */
#include "framework/services/analytics_tracker.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <random>

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_locale.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/base/string_util.h"
#include "framework/io/http_object.h"
#include "framework/io/player_prefs.h"
#include "framework/platform/velto_plugin_apps.h"
#include "framework/services/request_util.h"

namespace brix::AnalyticsTracker {
namespace {

// The stored queue is this character, then one line for each hit.
constexpr const char* FORMAT_VERSION = "1";

struct AnalyticsData {
    String Url;
    int Retry;
    std::int64_t Date;

    // One line of the stored queue: the URL, a tab, the retry count, a tab, the date. LoadQueue
    // reads the fields back in this order.
    String ToString() const { return Concat(Url, '\t', Retry, '\t', Date); }
};

std::mutex lock_;
std::vector<AnalyticsData> analyticsBuffer_;
std::atomic<bool> isSetup_ = false;
std::atomic<bool> sending_ = false;

std::optional<String> NextUrl() {
    const std::scoped_lock lock(lock_);
    return analyticsBuffer_.empty() ? std::nullopt : std::optional(analyticsBuffer_.front().Url);
}

bool Send(const String& url) {
    try {
        HttpObject(false).Connect(url, nullptr, false);
        return true;
    } catch (const std::exception& e) {
        ReportIgnored(e);
        return false;
    }
}

void SendUntilFailure() {
    const ScopeExit done([] { sending_ = false; });
    while (const std::optional<String> url = NextUrl()) {
        const bool sent = Send(*url);
        {
            const std::scoped_lock lock(lock_);
            if (sent) {
                // Still the entry that was sent: other code only appends, and sending_ admits one
                // worker.
                analyticsBuffer_.erase(analyticsBuffer_.begin());
            } else {
                ++analyticsBuffer_.front().Retry;
            }
        }
        // Outside the lock, because Save waits for the main thread, which takes the same
        // non-recursive mutex.
        Save();
        if (!sent) return;
    }
}

void LoadQueue() {
    for (const String& line : StringUtil::Split(PlayerPrefs::GetString(ANALYTICS_KEY).Substring(1), "\n")) {
        const Array<String> fields = line.Split(u'\t');
        const std::scoped_lock lock(lock_);
        analyticsBuffer_.push_back({fields[0], JInteger::ParseInt(fields[1]), JLong::ParseLong(fields[2])});
    }
}

// An installation's first hit says where the player came from.
void StartQueue() {
    const String& id = Config::endpoints.frameworkTrackingId;
    if (const String referrer = VeltoPlugin::GetInstallReferrer(nullptr); !referrer.IsNullOrEmpty()) {
        TrackPageView(true, id, {"referrer", referrer});
    } else if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::ENGINE_EDITOR && !Config::DEBUG) {
        TrackPageView(true, id, {"noreferrer", JLocale::GetDefault().ToString()});
    }
    Save();
}

}  // namespace

void Setup() {
    // The exchange lets one caller through and sets the flag before the work, since Save and
    // DispatchPageView do nothing without it.
    if (isSetup_.exchange(true)) return;
    try {
        PlayerPrefs::HasKey(ANALYTICS_KEY) ? LoadQueue() : StartQueue();
        DispatchPageView();
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

void DispatchPageView() {
    // The exchange stands last: had it run before a check that fails, sending_ would stay true and
    // no worker would start again.
    if (!isSetup_ || !Config::INTERNET || Config::ENGINE_EDITOR || !NextUrl() || sending_.exchange(true)) return;
    JThread::Run(SendUntilFailure);
}

void Save() {
    if (!isSetup_) return;
    try {
        MainThread::RunOnUiThread([] {
            const std::scoped_lock lock(lock_);
            PlayerPrefs::SetString(ANALYTICS_KEY, FORMAT_VERSION + StringUtil::Join("\n", analyticsBuffer_));
            PlayerPrefs::Save();
        });
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

String MakeClientId() {
    std::random_device random;
    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : id) {
        // A digit put in for x is never y, so the second test matches only the template's own y.
        // The fixed 4 and the choice of 8, 9, a or b mark a random, version 4 GUID.
        if (digit == 'x') digit = "0123456789abcdef"[random() % 16];
        if (digit == 'y') digit = "89ab"[random() % 4];
    }
    return id;
}

String Encode(const String& url) {
    return EscapeDataString(url);
}

String GetApplicationName() {
    const String package = IApplication::GetPackageName();
    return package.Substring(package.LastIndexOf(u'.') + 1);
}

}  // namespace brix::AnalyticsTracker
