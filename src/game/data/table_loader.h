// Reads the tab-separated tables of the data archive into the application data.
#pragma once

#include <functional>

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::game {

// Gives a file's lines, or null if there is no such file.
using TableSource = std::function<Array<String>(const String& fileName)>;

// Replaces all 21 tables, the events placed by id, and checks them against each other. A fault throws a
// FormatException that names the file and the row. The rows' Setting steps are the caller's to run.
void LoadTables(const TableSource& source);

}  // namespace brix::game
