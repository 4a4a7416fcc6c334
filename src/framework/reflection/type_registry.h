// What the program knows of its own types at run time: only those that were described with a TypeBuilder.
#pragma once

#include <any>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <typeinfo>
#include <vector>

#include "framework/base/object.h"

namespace brix {

// Marks a component's field whose value is to go through the matching property.
struct VeltoFrameworkFieldAttribute {
    String Folder = nullptr;
    String Summary = nullptr;
    bool OnCreate = false;  // At the application's creation, rather than at the component's start.
    bool PlayingReadOnly = false;
    double Minimum = std::numeric_limits<double>::quiet_NaN();
    double Maximum = std::numeric_limits<double>::quiet_NaN();
};

// A field or a property. The object is null for a static one.
struct ValueInfo {
    String name;
    bool isStatic = false;
    std::function<std::any(Object* object)> get;
    std::function<void(Object* object, const std::any& value)> set;
};

// How to handle boxes of a plain type: a number, a truth value, a text, or an array of these.
struct PlainType {
    bool isArray;
    std::any (*copy)(const std::any& value);
    bool (*equal)(const std::any& a, const std::any& b);
    String (*toText)(const std::any& value);
};

struct FieldInfo : ValueInfo {
    const std::type_info* type = nullptr;
    String typeName;
    bool isPublic = true;
    const PlainType* plain = nullptr;  // Null for every other type.
    // A copy in which arrays, also nested ones, are new and everything else is shared.
    std::any (*copy)(const std::any& value) = nullptr;
    std::optional<VeltoFrameworkFieldAttribute> mark;
};

struct MethodInfo {
    String name;
    bool isStatic = false;
    std::function<bool(std::span<const std::any> args)> accepts;
    std::function<std::any(Object* object, std::span<const std::any> args)> invoke;
};

struct TypeInfo {
    // Throws for a type without a default constructor.
    Ref<Object> CreateInstance() const;
    // Without its namespaces and outer classes.
    String Name() const;

    String assembly;
    String fullName;  // "Game.Outer+Inner"
    const std::type_info* type = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<ValueInfo> properties;
    std::vector<MethodInfo> methods;
    std::function<Ref<Object>()> create;
    std::function<std::any(int value)> toEnum;
};

// Filled at start-up, from one thread; after that anyone may read it.
namespace TypeRegistry {

inline constexpr const char* GAME_ASSEMBLY = "Game";

// A second description of a class replaces the first.
TypeInfo& Add(const String& assembly, const String& fullName, const std::type_info& type);
// In the order of their registration; none for an unknown assembly.
std::vector<const TypeInfo*> GetTypes(const String& assembly);

// These throw for a type that is not registered.
const TypeInfo& Named(const String& fullName);
const TypeInfo& Of(const std::type_info& type);
const TypeInfo& Of(const Object& object);

}  // namespace TypeRegistry
}  // namespace brix
