// Lays a table out as the text file that the game loads.
#pragma once

#include "content/data/catalogue.h"

namespace brix::content {

// `language` is &BilingualText::japanese or &BilingualText::english.
std::string WriteTable(const DataTable& table, std::string BilingualText::*language);

}  // namespace brix::content
