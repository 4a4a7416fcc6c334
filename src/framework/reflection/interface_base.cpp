#include "framework/reflection/interface_base.h"

#include <algorithm>
#include <regex>

#include "engine/files.h"
#include "engine/system_info.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_float.h"
#include "framework/base/j_integer.h"
#include "framework/base/rect.h"
#include "framework/graphics/graphics.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

constexpr const char* FRAMEWORK_OBJECT = "VeltoFramework";

// VeltoSoundInterface lives on "Sound".
std::string SceneName(const TypeInfo& type) {
    static const std::regex PATTERN("Velto([a-zA-Z0-9]+)Interface");
    const std::string name = type.Name().ToUtf8();
    std::smatch match;
    return std::regex_search(name, match, PATTERN) ? match.str(1) : name;
}

bool ParseBoolean(const String& text) {
    const String word = text.ToLower();
    if (word != "true" && word != "false") throw FormatException(Concat('"', text, "\" is no truth value."));
    return word == "true";
}

RectF ParseRect(const String& text) {
    static const std::regex PATTERN(
        R"(x\s*:\s*([0-9.]+).*y\s*:\s*([0-9.]+).*width\s*:\s*([0-9.]+).*height\s*:\s*([0-9.]+))");
    const std::string utf8 = text.ToUtf8();
    std::smatch match;
    if (!std::regex_search(utf8, match, PATTERN)) throw FormatException(Concat('"', text, "\" is no rectangle."));
    const auto group = [&](int index) { return JFloat::ParseFloat(match.str(index)); };
    return {group(1), group(2), group(3), group(4)};
}

// Empty for a type that is left alone.
std::any ParseValue(const std::type_info& type, const String& text) {
    if (type == typeid(int)) return JInteger::ParseInt(text);
    if (type == typeid(std::int64_t)) return JLong::ParseLong(text);
    if (type == typeid(float)) return JFloat::ParseFloat(text);
    if (type == typeid(double)) return JDouble::ParseDouble(text);
    if (type == typeid(bool)) return ParseBoolean(text);
    if (type == typeid(String)) return text;
    if (type == typeid(RectF)) return ParseRect(text);
    if (type == typeid(ColorF)) return Graphics::ArgbToColor(JInteger::ParseInt(text));
    if (type == typeid(Vector3D) || type == typeid(PointF) || type == typeid(engine::SceneObject*)) {
        throw Exception("un suppoerted type");
    }
    return {};
}

void ApplyLine(Object& component, const String& line) {
    const int equals = line.IndexOf(u'=');
    if (equals < 0) throw FormatException(Concat('"', line, "\" is no assignment."));
    const String name = line.Substring(0, equals).Trim();
    const std::vector<FieldInfo>& fields = TypeRegistry::Of(component).fields;
    const auto field = std::ranges::find_if(
        fields, [&](const FieldInfo& each) { return !each.isPublic && !each.isStatic && each.name == name; });
    if (field == fields.end()) throw KeyNotFoundException(name + " is no private field.");

    const std::any value = ParseValue(*field->type, line.Substring(equals + 1).Trim());
    if (value.has_value()) field->set(&component, value);
}

// volume_ has the property Volume.
String PropertyName(const String& field) {
    const int length = field.Length() - (field.EndsWith("_") ? 1 : 0);
    return field.Substring(0, 1).ToUpper() + field.Substring(1, length - 1);
}

template <class Action>
void Logging(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        ReportIgnored(error);
    }
}

}  // namespace

void InterfaceComponent::CreateAll() {
    const engine::SceneObject* parent = engine::Scene::Get().Find(FRAMEWORK_OBJECT);
    if (parent == nullptr) return;
    for (const engine::SceneObject* child : std::vector(parent->children)) {
        if (child->components.empty()) continue;
        if (auto component = std::dynamic_pointer_cast<InterfaceComponent>(child->components.front())) {
            component->OnCreate();
        }
    }
}

IApplication& InterfaceComponent::App() {
    return IApplication::GetInstance();
}

engine::SceneObject* InterfaceComponent::FindSceneObject(const TypeInfo& type) {
    return engine::Scene::Get().Find(SceneName(type));
}

engine::SceneObject& InterfaceComponent::Instantiate(const TypeInfo& type) {
    engine::Scene& scene = engine::Scene::Get();
    engine::SceneObject* parent = nullptr;
    if (type.fullName.Contains("framework")) {
        parent = scene.Find(FRAMEWORK_OBJECT);
        if (parent == nullptr) parent = &scene.Create(FRAMEWORK_OBJECT);
    }

    engine::SceneObject* existing = FindSceneObject(type);
    engine::SceneObject& object = existing != nullptr ? *existing : scene.Create(SceneName(type), parent);
    if (!object.components.empty()) return object;

    const auto component = type.CreateInstance().Cast<InterfaceComponent>();
    object.components.push_back(component.Shared());
    if (existing != nullptr) component->LoadSerializedObjects();
    return object;
}

void InterfaceComponent::OnCreate() {
    if (std::exchange(initialized_, true)) return;
    if (!Config::ENGINE_EDITOR) LoadSerializedObjects();
    Init();
}

void InterfaceComponent::Start() {
    if (!initialized_) LoadSerializedObjects();
    InitField(false);
}

void InterfaceComponent::LoadSerializedObjects() {
    Logging([&] {
        const String name = TypeRegistry::Of(*this).Name();
        const std::string path = engine::AssetFolder() + "/SerializedObjects/" + name.ToUtf8() + ".txt";
        if (!engine::files::IsFile(path)) return;
        for (const String& line : String(engine::files::ReadText(path)).TrimEnd().Split(u'\n')) {
            Logging([&] { ApplyLine(*this, line); });
        }
    });
}

std::vector<VeltoFrameworkFieldAccessor> InterfaceComponent::GetFieldAccessor() {
    fieldAccessors_.clear();
    OnInitFieldAccessor();
    return fieldAccessors_;
}

void InterfaceComponent::Add(const String& fieldName, VeltoFrameworkFieldAccessor::GetDelegate getMethod,
                             VeltoFrameworkFieldAccessor::SetDelegate setMethod) {
    fieldAccessors_.push_back({fieldName, std::move(getMethod), std::move(setMethod)});
}

void InterfaceComponent::InitField(bool onCreate) {
    std::vector<VeltoFrameworkFieldAccessor> accessors = GetFieldAccessor();
    std::ranges::reverse(accessors);  // The last of a name holds.
    const TypeInfo& type = TypeRegistry::Of(*this);
    for (const FieldInfo& field : type.fields) {
        if (field.isStatic || !field.mark || field.mark->OnCreate != onCreate) continue;
        const String name = PropertyName(field.name);
        const auto property = std::ranges::find(type.properties, name, &ValueInfo::name);
        const auto accessor = std::ranges::find(accessors, field.name, &VeltoFrameworkFieldAccessor::Name);
        if (property != type.properties.end()) {
            property->set(this, field.get(this));
        } else if (accessor == accessors.end()) {
            Log::Error("プロパティ「" + name + "」が見つかりません");
        } else if (accessor->SetMethod) {
            accessor->SetMethod(field.get(this));
        }
    }
}

}  // namespace brix
