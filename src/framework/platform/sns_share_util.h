// Sharing with social networks.
#pragma once

#include <functional>

#include "framework/base/string.h"

namespace brix::SNSShareUtil {

// The withdrawn share: nothing is captured or sent. `onCompleted` runs on the main thread two seconds later.
void ShareScreenshot(const String& text, const String& url, std::function<void()> onCompleted);

}  // namespace brix::SNSShareUtil
