#include "framework/reflection/field_initializer.h"

#include <unordered_map>

#include "framework/base/string_util.h"
#include "framework/media/resource_manager.h"
#include "framework/platform/log.h"
#include "framework/reflection/boxing.h"
#include "framework/reflection/type_registry.h"

namespace brix::FieldInitializer {
namespace {

constexpr int TYPE_COLUMN_WIDTH = 15;
constexpr int NAME_COLUMN_WIDTH = 20;

struct Data {
    FieldInfo field;
    std::any value_;
};
using Snapshot = std::vector<Data>;

struct Snapshots {
    bool backupAssembly_ = false;
    std::unordered_map<const TypeInfo*, Snapshot> staticFields_;
    std::unordered_map<Ref<Object>, Snapshot> instanceFields_;
};

Snapshots& Stored() {
    static Snapshots snapshots;
    return snapshots;
}

std::optional<Data> MakeValue(const FieldInfo& field, Object* obj) {
    const std::any value = field.get(obj);
    if (field.plain != nullptr) return Data{field, field.plain->copy(value)};
    if (!value.has_value()) return Data{field, {}};
    return std::nullopt;
}

Snapshot TakeSnapshot(const TypeInfo& type, Object* obj) {
    Snapshot snapshot;
    for (const FieldInfo& field : type.fields) {
        if (field.isStatic != (obj == nullptr)) continue;
        if (std::optional<Data> data = MakeValue(field, obj)) snapshot.push_back(std::move(*data));
    }
    return snapshot;
}

bool Compare(const Data& data, const std::any& current) {
    return data.field.plain != nullptr ? data.field.plain->equal(current, data.value_) : !current.has_value();
}

void Restore(const Data& data, Object* obj) {
    const FieldInfo& field = data.field;
    if (*field.type == typeid(Ref<ResourceManager>)) Unbox<Ref<ResourceManager>>(field.get(obj))->Dispose();
    field.set(obj, field.plain != nullptr ? field.plain->copy(data.value_) : std::any());
}

String TextOf(const FieldInfo& field, const std::any& value) {
    if (!value.has_value()) return "null";
    return field.plain != nullptr ? field.plain->toText(value) : field.typeName;
}

String ReportLine(const Data& data, const std::any& current) {
    const FieldInfo& field = data.field;
    const bool isArray = field.plain != nullptr && field.plain->isArray;
    return Concat(StringUtil::FormatString(field.typeName, TYPE_COLUMN_WIDTH, u' ', true), " : ",
                  StringUtil::FormatString(field.name, NAME_COLUMN_WIDTH, u' ', true), " ( ",
                  isArray ? "" : TextOf(field, current) + " ⇒ ", TextOf(field, data.value_), " )");
}

void RestoreSnapshot(const TypeInfo& type, Object* obj, const Snapshot& snapshot) {
    StringBuilder report;
    int count = 0;
    for (const Data& data : snapshot) {
        const std::any current = data.field.get(obj);
        if (Compare(data, current)) continue;
        report.Append("\n").Append(ReportLine(data, current));
        Restore(data, obj);
        ++count;
    }
    if (count > 0) Log::Info(Concat("[RESTORE FIELDS]  ", type.Name(), " (", count, ")", report.ToString()));
}

}  // namespace

void Execute(const Ref<Object>& obj) {
    IsBackupFields(obj) ? RestoreFields(obj) : BackupFields(obj);
}

void Execute(const TypeInfo& type) {
    IsBackupFields(type) ? RestoreFields(type) : BackupFields(type);
}

void ExecuteAll() {
    IsBackupAllFields() ? RestoreAllFields() : BackupAllFields();
}

void BackupFields(const Ref<Object>& obj) {
    if (obj) Stored().instanceFields_[obj] = TakeSnapshot(TypeRegistry::Of(*obj), obj.Get());
}

void BackupFields(const TypeInfo& type) {
    Stored().staticFields_[&type] = TakeSnapshot(type, nullptr);
}

void BackupAllFields() {
    for (const TypeInfo* type : TypeRegistry::GetTypes(TypeRegistry::GAME_ASSEMBLY)) BackupFields(*type);
    Stored().backupAssembly_ = true;
}

void RestoreFields(const Ref<Object>& obj) {
    if (IsBackupFields(obj)) RestoreSnapshot(TypeRegistry::Of(*obj), obj.Get(), Stored().instanceFields_[obj]);
}

void RestoreFields(const TypeInfo& type) {
    if (IsBackupFields(type)) RestoreSnapshot(type, nullptr, Stored().staticFields_[&type]);
}

void RestoreAllFields() {
    for (const TypeInfo* type : TypeRegistry::GetTypes(TypeRegistry::GAME_ASSEMBLY)) RestoreFields(*type);
}

bool IsBackupFields(const Ref<Object>& obj) {
    return Stored().instanceFields_.contains(obj);
}

bool IsBackupFields(const TypeInfo& type) {
    return Stored().staticFields_.contains(&type);
}

bool IsBackupAllFields() {
    return Stored().backupAssembly_;
}

}  // namespace brix::FieldInitializer
