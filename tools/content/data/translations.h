// The English of the texts that code holds in Japanese.
#pragma once

#include "content/data/bilingual_text.h"

namespace brix::content {

// The contents of text.txt and softkey.txt.
struct Translations {
    std::string texts;
    std::string softKeys;
};

// A Japanese text may be listed more than once. Where the English then differs, the first holds and the other is
// warned of.
Translations CompileTranslations(const std::vector<Statement>& statements, const TextReader& reader);

}  // namespace brix::content
