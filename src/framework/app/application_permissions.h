// Asking the system for a permission, and what follows the player's answer. IApplication inherits all of this.
#pragma once

#include <functional>

#include "framework/base/string.h"

namespace brix {

class ApplicationPermissions {
public:
    enum class Permissions { WRITE_EXTERNAL_STORAGE };
    // Runs on the main thread. After a refusal, true has the permission error shown.
    using OnRequestPermissionResult = std::function<bool(bool granted)>;

    // From any thread. `message` explains the request, and may be null; with `reboot`, a grant ends the application.
    static void RequestPermission(const String& permissionName, const String& message, bool reboot,
                                  const OnRequestPermissionResult& method);
    static void RequestPermission(Permissions permission, const String& message, bool reboot,
                                  const OnRequestPermissionResult& method) {
        RequestPermission(GetPermissionName(permission), message, reboot, method);
    }
    static String GetPermissionName(Permissions permission);
    static void ShowPermissionError(const String& permissionName, const String& message);

    // The plug-in's answers; each serves the oldest request of that name. Main thread only.
    static void OnPermit(const String& permissionName);
    static void OnNotPermit(const String& permissionName);
    static String GetLastPermitPermissionName();
    static String GetLastNotPermitPermissionName();

protected:
    static void ListenToPermissionAnswers();
};

}  // namespace brix
