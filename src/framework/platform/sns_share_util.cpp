#include "framework/platform/sns_share_util.h"

#include "framework/app/main_thread.h"
#include "framework/base/j_thread.h"
#include "framework/platform/log.h"

namespace brix::SNSShareUtil {

void ShareScreenshot(const String& /*text*/, const String& /*url*/, std::function<void()> onCompleted) {
    constexpr int kDelayMillis = 2000;
    Log::Info("ストレージにアクセス出来ないのでこの機能は廃止中");
    JThread::Run([onCompleted = std::move(onCompleted)] {
        JThread::Sleep(kDelayMillis);
        if (onCompleted) MainThread::RunOnUiThread(onCompleted);
    });
}

}  // namespace brix::SNSShareUtil
