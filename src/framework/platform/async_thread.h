// Waits for a long job that runs inside the native plug-in.
#pragma once

#include <functional>
#include <memory>

#include "framework/base/string.h"

namespace brix {

namespace engine {
class PluginJob;
class NativePlugin;
}  // namespace engine

namespace AsyncThread {

using StartJob = std::function<std::shared_ptr<engine::PluginJob>(engine::NativePlugin&)>;

// Starts and polls the job on the main thread. Null when there is no plug-in, no job or no result.
String CallStatic(const StartJob& start);

}  // namespace AsyncThread
}  // namespace brix
