// The queue of analytics hits, which lives in the preferences until each has been sent. This version records no new
// hits, so the queue only holds what an earlier one left.
#pragma once

#include <array>
#include <vector>

#include "framework/base/string.h"

namespace brix::AnalyticsTracker {

inline constexpr const char* ANALYTICS_KEY = "_AnalyticsTracker";

enum class HitType { PageView, ScreenView, Event, Transaction, Item, Social, Exception, Timing };
inline constexpr std::array HIT_TYPES = {"pageview", "screenview", "event",     "transaction",
                                         "item",     "social",     "exception", "timing"};

void Setup();
inline void TrackPageView(bool /*packageName*/, const String& /*id*/, const std::vector<String>& /*path*/) {}
// Starts the sender, if there is anything to send.
void DispatchPageView();
void Save();

// A new random GUID with its hyphens.
String MakeClientId();
String Encode(const String& url);
// The last piece of the package name.
String GetApplicationName();

}  // namespace brix::AnalyticsTracker
