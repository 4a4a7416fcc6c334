// The game's side of the analytics: page views under its own tracking id.
#pragma once

#include "framework/app/config.h"
#include "framework/base/string_util.h"
#include "framework/services/analytics_tracker.h"

namespace brix::game::analytics {

// The parts are joined into one path.
inline void TrackPageViewId(bool packageName, const String& id, const std::vector<String>& p) {
    AnalyticsTracker::TrackPageView(packageName, id, {StringUtil::Join("/", p)});
}

inline void TrackPageView(bool packageName, const std::vector<String>& p) {
    TrackPageViewId(packageName, Config::endpoints.gameTrackingId, p);
}

}  // namespace brix::game::analytics
