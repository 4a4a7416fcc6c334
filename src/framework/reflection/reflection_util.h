// Reaches the public members of registered types by name.
//
// A type is named in full, "Game.Outer.Inner", where the first word is its assembly, or as "[Assembly] Full.Name".
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/base/exceptions.h"
#include "framework/reflection/boxing.h"

namespace brix {

struct TypeInfo;

// Wraps an error that came out of an invoked method.
BRIX_DECLARE_EXCEPTION(TargetInvocationException, Exception);
BRIX_DECLARE_EXCEPTION(AmbiguousMatchException, Exception);

namespace ReflectionUtil {

// Whose members are meant: a type's, given by its name, or an object's.
struct Target {
    Target(const String& typeFullName) : typeName(typeFullName) {}
    Target(const char* typeFullName) : typeName(typeFullName) {}
    Target(Object& instance) : object(&instance) {}

    String typeName;
    Object* object = nullptr;
};

// Arguments choose among overloads by their types. Without any the name must be unique.
using Arguments = std::optional<std::vector<std::any>>;

std::any InvokeBoxed(const Target& target, const String& methodName, const Arguments& args);
// Offers the field's value to `take`, and the property's if there is no such field or `take` throws.
void ReadValue(const Target& target, const String& fieldName, const std::function<void(const std::any&)>& take);

template <class T = void>
T Invoke(const Target& target, const String& methodName, const Arguments& args = {}) {
    [[maybe_unused]] const std::any result = InvokeBoxed(target, methodName, args);
    if constexpr (!std::is_void_v<T>) return Unbox<T>(result);
}

// The field of that name or, failing that, the property.
void SetValue(const Target& target, const String& fieldName, const std::any& value);
template <class T>
T GetValue(const Target& target, const String& fieldName) {
    std::optional<T> result;
    ReadValue(target, fieldName, [&](const std::any& value) { result = Unbox<T>(value); });
    return *result;
}

// The number need not be that of a member.
std::any GetEnum(const String& typeFullName, int value);

}  // namespace ReflectionUtil
}  // namespace brix
