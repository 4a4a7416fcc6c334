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
// Writes the store to disk. During play a write that the disk refuses is told to the player and answers false, the
// store kept for the next write; with no engine it throws.
bool Save();
// What reading the store set aside at start, once: the name of the file in the data folder, null when nothing was,
// and whether it is the whole store that was moved there rather than the lines that could not be read.
struct SetAside {
    String name;
    bool whole = false;
};
SetAside TakeSetAside();

}  // namespace brix::PlayerPrefs
