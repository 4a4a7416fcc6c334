/*
 * Compiles statements into two lists of Japanese and English, one for soft keys and one for other
 * texts. Each text goes through Add into a dictionary keyed by its Japanese, and Write turns the
 * finished dictionaries into lines.
 */
#include "content/data/translations.h"

#include <map>

namespace brix::content {
namespace {

using Dictionary = std::map<std::string, BilingualText>;

// A repeated text with the same English adds nothing; the first entry stays, with its location.
void Add(Dictionary& dictionary, const BilingualText& text) {
    if (text.japanese.empty()) Fail(text.where, "the Japanese is empty");
    const BilingualText& first = dictionary.emplace(text.japanese, text).first->second;
    if (first.english != text.english) {
        Fail(text.where,
             Quoted(text.japanese) + " is already " + Quoted(first.english) + " at " + first.where.ToString());
    }
}

// The game tells its soft keys apart by their labels.
void CheckDistinct(const Dictionary& softKeys) {
    std::map<std::string, Location> seen;
    for (const auto& [japanese, text] : softKeys) {
        const auto [other, isNew] = seen.emplace(text.english, text.where);
        if (!isNew)
            Fail(text.where, Quoted(text.english) + " already labels the soft key at " + other->second.ToString());
    }
}

// Lines follow the sorted order of the Japanese, not that of the sources. A tab parts the two
// languages, so one inside a text is written as a backslash and t.
std::string Write(const Dictionary& dictionary) {
    std::vector<std::string> rows;
    for (const auto& [japanese, text] : dictionary) {
        rows.push_back(ReplaceAll(japanese, "\t", "\\t") + "\t" + ReplaceAll(text.english, "\t", "\\t"));
    }
    return Join(rows, "\n");
}

}  // namespace

Translations CompileTranslations(const std::vector<Statement>& statements, const TextReader& reader) {
    Dictionary texts;
    Dictionary softKeys;
    for (const Statement& statement : statements) {
        // A soft key's verb is not part of its text, whereas other statements begin with the text
        // itself.
        const bool isSoftKey = statement.Verb() == "softkey";
        for (const BilingualText& text : reader.Read(WordsOf(statement, isSoftKey ? 1 : 0))) {
            Add(isSoftKey ? softKeys : texts, text);
        }
    }
    CheckDistinct(softKeys);
    return {Write(texts), Write(softKeys)};
}

}  // namespace brix::content
