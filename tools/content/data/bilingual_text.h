// Texts in both languages, and what is checked about each.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/core/words.h"

namespace brix::content {

struct BilingualText {
    Location where;
    std::string japanese;
    std::string english;
};

class TextReader {
public:
    // Texts may use only the characters that this font has.
    explicit TextReader(const Path& fontFile);

    // Quoted words, Japanese and English in turn; a + between two joins them. Line breaks become <br>.
    std::vector<BilingualText> Read(const Words& words) const;

private:
    void Check(const BilingualText& text) const;

    std::set<char32_t> characters_;
};

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

}  // namespace brix::content
