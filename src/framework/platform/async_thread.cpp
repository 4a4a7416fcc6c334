/*
 * Starts a plug-in job and holds the calling thread in a loop, looking on the main thread each
 * time whether the job has stopped and its result can be read.
 */
#include "framework/platform/async_thread.h"

#include "framework/platform/plugin_call.h"

namespace brix::AsyncThread {

String CallStatic(const StartJob& start) {
    const auto job = VeltoPlugin::Ask(start, std::shared_ptr<engine::PluginJob>());
    if (!job) return nullptr;
    std::optional<String> result;
    while (!result) {
        MainThread::RunOnUiThread([&] {
            if (!job->IsRunning()) result = VeltoPlugin::ToString(job->GetResult());
        });
    }
    return *result;
}

}  // namespace brix::AsyncThread
