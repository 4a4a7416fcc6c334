// The application-wide event hub, which also gives objects the numbers under which saves refer to them. The base
// does neither; a game installs a subclass with IApplication::SetCommonControl.
#pragma once

#include <any>
#include <map>

#include "framework/app/id.h"
#include "framework/base/object.h"

namespace brix {

class CommonControl {
public:
    using Parameters = std::map<String, std::any>;

    virtual ~CommonControl() = default;

    static const Id& EVT_HIDDEN();
    static const Id& EVT_SLEEP();
    static const Id& EVT_BROWSER();
    static const Id& EVT_EXIT();
    static const Id& EVT_RESUME();
    // An event id that nothing else has.
    static Id RegistId(const String& name = "Unknown");

    // Hands the event to the application's control. Parameters with a null key are left out.
    static void DoEvent(const Id& evtId, const std::any& value = {}, Parameters param = {});

    virtual void OnEvent(const Id& /*evtId*/, const std::any& /*value*/, const Parameters& /*param*/) {}
    virtual int ToId(const Ref<Object>& /*obj*/) { return -1; }
    virtual Ref<Object> FromId(int /*id*/) { return nullptr; }
};

}  // namespace brix
