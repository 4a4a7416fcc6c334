#include "framework/reflection/reflection_util.h"

#include <algorithm>
#include <regex>

#include "framework/reflection/type_registry.h"

namespace brix::ReflectionUtil {
namespace {

constexpr const char* ENGINE_NAMESPACE = "Engine";
constexpr const char* ENGINE_CORE_ASSEMBLY = "Engine.CoreModule";
constexpr const char* IMAGE_CONVERSION_CLASS = "Engine.ImageConversion";
constexpr const char* IMAGE_CONVERSION_ASSEMBLY = "Engine.ImageConversionModule";

struct QualifiedName {
    String assembly;
    String type;
};

QualifiedName Parse(const String& typeFullName) {
    static const std::regex BRACKETED(R"(\[([a-zA-Z0-9_.]+)\]\s*([a-zA-Z0-9_.]+))");
    const int dot = typeFullName.IndexOf(u'.');
    if (dot < 0) throw ArgumentOutOfRangeException(typeFullName + " has no namespace.");

    const std::string text = typeFullName.ToUtf8();
    std::smatch match;
    if (std::regex_search(text, match, BRACKETED)) return {match.str(1), match.str(2)};
    if (typeFullName == IMAGE_CONVERSION_CLASS) return {IMAGE_CONVERSION_ASSEMBLY, typeFullName};
    return {typeFullName.Substring(0, dot), typeFullName};
}

std::vector<const TypeInfo*> GetAssembly(const String& word) {
    std::vector<const TypeInfo*> types = TypeRegistry::GetTypes(word == ENGINE_NAMESPACE ? ENGINE_CORE_ASSEMBLY : word);
    if (types.empty()) throw Exception("DLLが見つかりません:" + word);
    return types;
}

// Any dot may stand for a nested type: A.B.C is also tried as A.B+C and as A+B+C.
const TypeInfo& GetType(const String& typeFullName) {
    const QualifiedName wanted = Parse(typeFullName);
    const std::vector<const TypeInfo*> types = GetAssembly(wanted.assembly);
    for (String name = wanted.type;;) {
        const auto found = std::ranges::find(types, name, &TypeInfo::fullName);
        if (found != types.end()) return **found;
        const int dot = name.LastIndexOf(u'.');
        if (dot < 0) throw Exception("クラスが見つかりません:" + wanted.type);
        name = name.Remove(dot, 1).Insert(dot, "+");
    }
}

const TypeInfo& GetType(const Target& target) {
    return target.object != nullptr ? TypeRegistry::Of(*target.object) : GetType(target.typeName);
}

// The static members that pass the test or, if there are none, the others.
template <class Member, class Test>
std::vector<const Member*> StaticFirst(const std::vector<Member>& members, Test test) {
    std::vector<const Member*> found;
    for (const bool isStatic : {true, false}) {
        for (const Member& member : members) {
            if (member.isStatic == isStatic && test(member)) found.push_back(&member);
        }
        if (!found.empty()) break;
    }
    return found;
}

template <class Member>
const Member& FirstOf(const std::vector<const Member*>& found, const String& complaint, const TypeInfo& type,
                      const String& name) {
    if (found.empty()) throw Exception(complaint + type.fullName + "." + name);
    return *found.front();
}

const ValueInfo& GetField(const TypeInfo& type, const String& name) {
    const auto found = StaticFirst(type.fields, [&](const FieldInfo& f) { return f.isPublic && f.name == name; });
    return FirstOf(found, "フィールド名が見つかりません:", type, name);
}

const ValueInfo& GetProperty(const TypeInfo& type, const String& name) {
    const auto found = StaticFirst(type.properties, [&](const ValueInfo& p) { return p.name == name; });
    return FirstOf(found, "プロパティ名が見つかりません:", type, name);
}

const MethodInfo& GetMethod(const TypeInfo& type, const String& methodName, const Arguments& args) {
    if (args && !std::ranges::all_of(*args, &std::any::has_value)) throw ArgumentException("An argument is null.");
    const int bracket = methodName.LastIndexOf(u'(');
    const String name = bracket < 0 ? methodName : methodName.Substring(0, bracket);
    const auto found =
        StaticFirst(type.methods, [&](const MethodInfo& m) { return m.name == name && (!args || m.accepts(*args)); });
    if (!args && found.size() > 1) throw AmbiguousMatchException(type.fullName + "." + name + " is overloaded.");
    return FirstOf(found, "メソッド名が見つかりません:", type, name);
}

template <class Use>
void UseFieldOrProperty(const Target& target, const String& name, Use use) {
    try {
        use(GetField(GetType(target), name));
    } catch (const std::exception&) {
        use(GetProperty(GetType(target), name));
    }
}

}  // namespace

std::any InvokeBoxed(const Target& target, const String& methodName, const Arguments& args) {
    const MethodInfo& method = GetMethod(GetType(target), methodName, args);
    try {
        return method.invoke(target.object, args ? std::span(*args) : std::span<const std::any>());
    } catch (const std::exception&) {
        throw TargetInvocationException(method.name + " has failed.", std::current_exception());
    }
}

void ReadValue(const Target& target, const String& fieldName, const std::function<void(const std::any&)>& take) {
    UseFieldOrProperty(target, fieldName, [&](const ValueInfo& member) { take(member.get(target.object)); });
}

void SetValue(const Target& target, const String& fieldName, const std::any& value) {
    UseFieldOrProperty(target, fieldName, [&](const ValueInfo& member) { member.set(target.object, value); });
}

std::any GetEnum(const String& typeFullName, int value) {
    const TypeInfo& type = GetType(typeFullName);
    if (!type.toEnum) throw ArgumentException(type.fullName + " is no enumeration.");
    return type.toEnum(value);
}

}  // namespace brix::ReflectionUtil
