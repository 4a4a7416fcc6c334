// The engine's preference store, with the running game's prefix on every key.
#pragma once

#include "framework/base/string.h"

namespace brix::PlayerPrefs {

String GetKey(const String& key);

bool HasKey(const String& key);
int GetInt(const String& key, int defaultValue = 0);
void SetInt(const String& key, int value);
String GetString(const String& key, const String& defaultValue = "");
void SetString(const String& key, const String& value);
void DeleteKey(const String& key);
// Writes the store to disk.
void Save();
// The name of the file in the data folder where lines of the store that could not be read were set aside at start,
// once; null when none were.
String TakeSetAsideName();

}  // namespace brix::PlayerPrefs
