/*
 * Turns a run of quoted words into pairs of Japanese and English texts and fails on a pair that
 * breaks a rule. The constructor collects the font's characters once; Read then joins the pieces,
 * takes them two by two and passes each pair to Check.
 */
#include "content/data/bilingual_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

namespace brix::content {
namespace {

std::set<char32_t> CharactersOf(const Path& fontFile) {
    std::set<char32_t> characters;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // Any failure here leaves the set empty, so the one check below covers them all, as well as a
    // font that maps no characters.
    if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, fontFile.c_str(), 0, &face) == 0) {
        FT_UInt glyph = 0;
        for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0; c = FT_Get_Next_Char(face, c, &glyph)) {
            // FreeType lists the characters in rising order, so the hint at the end keeps each
            // insertion cheap.
            characters.insert(characters.end(), static_cast<char32_t>(c));
        }
    }
    // Frees the face along with the library.
    FT_Done_FreeType(library);
    if (characters.empty()) Fail({fontFile.string()}, "the font cannot be read");
    return characters;
}

bool IsKanaOrKanji(char32_t c) {
    // The middle dot, the long vowel mark and full-width Latin letters lie outside these ranges,
    // so this test lets them stand in an English text.
    return (c >= U'ぁ' && c <= U'ヺ') || (c >= U'一' && c <= U'\u9FFF') || (c >= U'ｦ' && c <= U'ﾟ');
}

std::set<int> Placeholders(const std::string& text) {
    // A set, so neither order nor repetition counts: "<1> of <2>" agrees with "<2>: <1>". The text
    // in <br> is no integer and is passed over.
    std::set<int> numbers;
    for (std::size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        if (close == std::string::npos) break;
        if (const auto number = ParseInteger(text.substr(open + 1, close - open - 1))) numbers.insert(*number);
    }
    return numbers;
}

std::string CodePoint(char32_t c) {
    char name[sizeof "U+FFFFFFFF"];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

Words JoinPieces(const Words& words) {
    Words texts;
    bool joining = false;
    for (const Word& word : words) {
        // Only a bare + joins, since the text "+" still has its quotes here. "ab" + "cd" "ef"
        // becomes abcd and ef, and abcd keeps the location of "ab".
        if (word.text == "+" && !texts.empty()) {
            joining = true;
            continue;
        }
        if (!word.IsQuoted() || !word.text.ends_with('"')) {
            Fail(word.where, "expected a text in quotes, not " + Quoted(word.text));
        }
        if (!joining) texts.push_back({"", word.where});
        texts.back().text += ReplaceAll(Unquote(word.text), "\n", "<br>");
        joining = false;
    }
    return texts;
}

}  // namespace

TextReader::TextReader(const Path& fontFile) : characters_(CharactersOf(fontFile)) {}

std::vector<BilingualText> TextReader::Read(const Words& words) const {
    const Words pieces = JoinPieces(words);
    std::vector<BilingualText> texts;
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        if (i + 1 == pieces.size()) Fail(pieces[i].where, "a language is missing: give the Japanese, then the English");
        texts.push_back({pieces[i].where, pieces[i].text, pieces[i + 1].text});
        Check(texts.back());
    }
    return texts;
}

void TextReader::Check(const BilingualText& text) const {
    for (const char32_t c : DecodeUtf8(text.where, text.japanese + text.english)) {
        if (c != '\t' && !characters_.contains(c)) Fail(text.where, "the font lacks the character " + CodePoint(c));
    }
    if (std::ranges::any_of(DecodeUtf8(text.where, text.english), IsKanaOrKanji)) {
        Fail(text.where, "a language is missing: " + Quoted(text.english) + " stands where the English belongs");
    }
    if (Placeholders(text.japanese) != Placeholders(text.english)) {
        Fail(text.where, "the two languages differ in their placeholders");
    }
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece that equals the first still gets its
        // separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

}  // namespace brix::content
