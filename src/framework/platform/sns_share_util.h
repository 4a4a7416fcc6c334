// Hands a text, a link and a picture to the platform's share sheet. Main thread only.
#pragma once

#include <functional>

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::SNSShareUtil {

using OnCaptureCompleted = std::function<void()>;

// Translates the text first.
void ShareText(const String& text, const String& url);
// With a picture, the sheet opens once its file exists.
void Share(const String& text, const String& url, const String& imagePath);
// The withdrawn share: nothing is captured or sent. `onCompleted` runs on the main thread two seconds later.
void ShareScreenshot(const String& text, const String& url, OnCaptureCompleted onCompleted);
// Captures the screen and shares it. `onCompleted` runs on the capture's worker.
void ShareScreenshot2(const String& text, const String& url, OnCaptureCompleted onCompleted);
Array<String> GetCaptureTables();

}  // namespace brix::SNSShareUtil
