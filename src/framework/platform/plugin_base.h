// One call or read, by name, on a native class or object. It runs on the main thread while the caller waits, and its
// errors reach the caller. Classes are those of the type registry.
#pragma once

#include <any>
#include <type_traits>
#include <vector>

#include "framework/reflection/boxing.h"
#include "framework/reflection/type_registry.h"

namespace brix {

class PluginBase {
public:
    using Arguments = std::vector<std::any>;

    template <class T = void>
    static T CallStatic(const TypeInfo& type, const String& method, const Arguments& args = {}) {
        return As<T>(Invoke(type, nullptr, method, args));
    }
    template <class T = void>
    static T Call(Object& object, const String& method, const Arguments& args = {}) {
        return As<T>(Invoke(TypeRegistry::Of(object), &object, method, args));
    }
    template <class T>
    static T GetStatic(const TypeInfo& type, const String& field) {
        return As<T>(Read(type, nullptr, field));
    }
    template <class T>
    static T Get(Object& object, const String& field) {
        return As<T>(Read(TypeRegistry::Of(object), &object, field));
    }

private:
    template <class T>
    static T As([[maybe_unused]] const std::any& answer) {
        if constexpr (!std::is_void_v<T>) return Unbox<T>(answer);
    }

    static std::any Invoke(const TypeInfo& type, Object* object, const String& method, const Arguments& args);
    static std::any Read(const TypeInfo& type, Object* object, const String& field);
};

}  // namespace brix
