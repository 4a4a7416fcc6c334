#include "framework/app/common_control.h"

#include "framework/app/application.h"

namespace brix {
namespace {

constexpr const char* TYPE_NAME = "brix.CommonControl";

enum BuiltInEvent { HIDDEN = 1, SLEEP, BROWSER, EXIT, RESUME };

}  // namespace

const Id& CommonControl::EVT_HIDDEN() {
    static const Id id(HIDDEN, TYPE_NAME, "EVT_HIDDEN");
    return id;
}

const Id& CommonControl::EVT_SLEEP() {
    static const Id id(SLEEP, TYPE_NAME, "EVT_SLEEP");
    return id;
}

const Id& CommonControl::EVT_BROWSER() {
    static const Id id(BROWSER, TYPE_NAME, "EVT_BROWSER");
    return id;
}

const Id& CommonControl::EVT_EXIT() {
    static const Id id(EXIT, TYPE_NAME, "EVT_EXIT");
    return id;
}

const Id& CommonControl::EVT_RESUME() {
    static const Id id(RESUME, TYPE_NAME, "EVT_RESUME");
    return id;
}

Id CommonControl::RegistId(const String& name) {
    static int makeId = RESUME;
    return Id(++makeId, TYPE_NAME, name);
}

void CommonControl::DoEvent(const Id& evtId, const std::any& value, Parameters param) {
    param.erase(nullptr);
    IApplication::GetInstance().GetCommonControl()->OnEvent(evtId, value, param);
}

}  // namespace brix
