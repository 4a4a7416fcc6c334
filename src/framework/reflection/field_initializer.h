// Remembers the registered fields of a class (the static ones) or of an object, and later puts back what has changed.
// Plain values are remembered, and so is the fact that any other field was null. For the main thread only.
#pragma once

#include "framework/base/object.h"

namespace brix {

struct TypeInfo;

namespace FieldInitializer {

// The first call takes the snapshot, and every later one restores it.
void Execute(const Ref<Object>& obj);
void Execute(const TypeInfo& type);
// For every class of the game.
void ExecuteAll();

// A snapshot keeps its object alive.
void BackupFields(const Ref<Object>& obj);
void BackupFields(const TypeInfo& type);
void BackupAllFields();

void RestoreFields(const Ref<Object>& obj);
void RestoreFields(const TypeInfo& type);
void RestoreAllFields();

bool IsBackupFields(const Ref<Object>& obj);
bool IsBackupFields(const TypeInfo& type);
bool IsBackupAllFields();

}  // namespace FieldInitializer
}  // namespace brix
