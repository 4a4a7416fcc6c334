// The maker's companion app, through which the install bonus and the social pages are reached.
#pragma once

#include "framework/base/string.h"

namespace brix::VeltoClub {

inline constexpr const char* APP_NAME = "ヴェルトクラブ";
inline constexpr const char* PACKAGE_NAME = "net.quillbrae.android.veltoclub";
inline constexpr const char* CLASS_NAME = "net.quillbrae.android.veltoclub.Main";
inline constexpr const char* ZEVI_CLASS_NAME = "net.quillbrae.android.veltoclub.ZeviMain";

// The app's guide page, in the language of the first call; empty without a portal.
const String& SITE_URL();
// True when the app's screen was open.
bool FinishActivity();

}  // namespace brix::VeltoClub
