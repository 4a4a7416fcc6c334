// What the game takes for granted about its tables. A table without rows is not yet written, and breaks no rule.
#pragma once

#include "content/data/catalogue.h"

namespace brix::content {

// The "rule" lines of the table's schema.
void CheckDeclaredRules(const DataTable& table);

// The rules that span columns, rows or tables.
void CheckGameRules(const Catalogue& catalogue);

}  // namespace brix::content
