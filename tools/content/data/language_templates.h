// The language-pack templates and the list of files that a pack may rewrite: every text of the tables and of the
// translations, numbered, with each place in its file where it stands.
#pragma once

#include "content/data/catalogue.h"
#include "content/data/translations.h"

namespace brix::content {

struct LanguageTemplates {
    std::string english;   // the texts as the English game has them
    std::string japanese;  // the same records with the Japanese texts
    std::string formats;   // each file by name, with the codes of its line and field separators
};

LanguageTemplates WriteLanguageTemplates(const Catalogue& catalogue, const Translations& translations);

}  // namespace brix::content
