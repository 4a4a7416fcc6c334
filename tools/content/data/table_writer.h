// Lays a table out as the text file that the game loads.
#pragma once

#include "content/data/catalogue.h"

namespace brix::content {

// `language` is &BilingualText::japanese or &BilingualText::english.
std::string WriteTable(const DataTable& table, std::string BilingualText::*language);

// A text as it stands in the file, in both languages: its record and its field, both counted from 0, as the game
// parts them by the table's separators.
struct TextPlace {
    int line = 0;
    int segment = 0;
    std::string japanese;
    std::string english;
};

// Every text of the table that is not empty, in the order of the file.
std::vector<TextPlace> PlaceTexts(const DataTable& table);

}  // namespace brix::content
