// Strings by number: a system table read from "strtbl.txt", and from USERHEAD up the strings
// registered at run time, which can so travel through saved data as four bytes.
#pragma once

#include "framework/base/string.h"

namespace brix {

class InputStream;
class JarInflater;
class OutputStream;

namespace TextTable {

constexpr int USERHEAD = 1000000;

void Load(JarInflater& jar);
// Null for a number that names nothing.
String Get(int id);

// Regist and Clear work on the strings of the current tag.
void SetTag(const String& tag);
int Regist(const String& text);
void Clear();

void Serialize(OutputStream& out);
void Deserialize(InputStream& in);

}  // namespace TextTable
}  // namespace brix
