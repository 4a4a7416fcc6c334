#include "framework/reflection/type_registry.h"

#include <algorithm>
#include <deque>

#include "framework/base/exceptions.h"
#include "framework/base/type_name.h"

namespace brix {
namespace {

// A deque, because descriptions are held by reference.
std::deque<TypeInfo>& Types() {
    static std::deque<TypeInfo> types;
    return types;
}

TypeInfo* Find(const std::type_info& type) {
    const auto found = std::ranges::find_if(Types(), [&](const TypeInfo& info) { return *info.type == type; });
    return found == Types().end() ? nullptr : &*found;
}

[[noreturn]] void ThrowUnknown(const String& name) {
    throw Exception("クラスが見つかりません:" + name);
}

}  // namespace

Ref<Object> TypeInfo::CreateInstance() const {
    if (!create) throw InvalidOperationException(fullName + " has no default constructor.");
    return create();
}

String TypeInfo::Name() const {
    return fullName.Substring(std::max(fullName.LastIndexOf(u'.'), fullName.LastIndexOf(u'+')) + 1);
}

TypeInfo& TypeRegistry::Add(const String& assembly, const String& fullName, const std::type_info& type) {
    TypeInfo* known = Find(type);
    TypeInfo& info = known != nullptr ? (*known = {}) : Types().emplace_back();
    info.assembly = assembly;
    info.fullName = fullName;
    info.type = &type;
    return info;
}

std::vector<const TypeInfo*> TypeRegistry::GetTypes(const String& assembly) {
    std::vector<const TypeInfo*> types;
    for (const TypeInfo& info : Types()) {
        if (info.assembly == assembly) types.push_back(&info);
    }
    return types;
}

const TypeInfo& TypeRegistry::Named(const String& fullName) {
    const auto found = std::ranges::find(Types(), fullName, &TypeInfo::fullName);
    if (found == Types().end()) ThrowUnknown(fullName);
    return *found;
}

const TypeInfo& TypeRegistry::Of(const std::type_info& type) {
    const TypeInfo* info = Find(type);
    if (info == nullptr) ThrowUnknown(TypeName(type));
    return *info;
}

const TypeInfo& TypeRegistry::Of(const Object& object) {
    return Of(typeid(object));
}

}  // namespace brix
