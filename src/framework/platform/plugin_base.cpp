/*
 * Looks up a method or field by name in the type's registered lists and runs the first fit on the
 * main thread. A null object selects static members, any other object instance members. If nothing
 * fits, ArgumentException is thrown on the caller's own thread.
 */
#include "framework/platform/plugin_base.h"

#include "framework/app/main_thread.h"
#include "framework/base/exceptions.h"

namespace brix {

std::any PluginBase::Invoke(const TypeInfo& type, Object* object, const String& method, const Arguments& args) {
    for (const MethodInfo& candidate : type.methods) {
        if (candidate.name == method && candidate.isStatic == (object == nullptr) && candidate.accepts(args)) {
            // Capturing by reference relies on the caller waiting here until the call has ended.
            return MainThread::RunOnUiThread([&] { return candidate.invoke(object, args); });
        }
    }
    throw ArgumentException(Concat(type.fullName, " has no method ", method, " for these arguments."));
}

std::any PluginBase::Read(const TypeInfo& type, Object* object, const String& field) {
    for (const FieldInfo& candidate : type.fields) {
        if (candidate.name == field && candidate.isStatic == (object == nullptr)) {
            return MainThread::RunOnUiThread([&] { return candidate.get(object); });
        }
    }
    throw ArgumentException(Concat(type.fullName, " has no field ", field, "."));
}

}  // namespace brix
