/*
 * Turns the words of a cell into numbers as a type string directs. ReadAll and ReadOne pass a
 * shrinking span of words to Read, which takes one word and tries the alternatives of the type in
 * order. A word that names an enum case also brings in ReadArguments, which calls Read again for
 * the case's own arguments, so cases can nest. Lookup resolves other words, and Describe phrases
 * the failure when nothing fits.
 */
#include "content/data/number_reader.h"

#include <algorithm>

#include "content/data/catalogue.h"

namespace brix::content {
namespace {

constexpr std::string_view BOUNDED_INTEGER = "int:";
constexpr int MAX_SCRIPT_ARGUMENT = 99;

// "$2" in a script stands for the third number given by the code that starts it.
std::optional<int> ScriptArgument(const std::string& word) {
    const std::optional<int> position = word.starts_with('$') ? ParseInteger(word.substr(1)) : std::nullopt;
    if (!position || *position < 0 || *position > MAX_SCRIPT_ARGUMENT) return std::nullopt;
    // References take the hundred lowest values of int to stay apart from ordinary numbers: with
    // 32 bits, "$2" becomes -2147483646. "$100" or "$x" is no reference and is read as a plain
    // word.
    return std::numeric_limits<int>::min() + *position;
}

std::optional<Range> IntegerRange(const std::string& type, const Location& where) {
    if (type.starts_with(BOUNDED_INTEGER)) return Range::Parse(type.substr(BOUNDED_INTEGER.size()), where);
    return type == "int" ? std::optional(Range()) : std::nullopt;
}

}  // namespace

std::vector<int> NumberReader::ReadAll(const std::string& type, const Words& words) const {
    std::vector<int> numbers;
    // Each Read takes at least one word, so the loop ends; an empty cell gives an empty list.
    for (Rest rest = words; !rest.empty();) Read(type, rest, numbers);
    return numbers;
}

std::vector<int> NumberReader::ReadOne(const std::string& type, const Words& words) const {
    std::vector<int> numbers;
    Rest rest = words;
    // Needs at least one word, since Read takes the front without a test.
    Read(type, rest, numbers);
    if (!rest.empty()) Fail(rest.front().where, Quoted(rest.front().text) + " is one word too many");
    return numbers;
}

void NumberReader::Read(const std::string& type, Rest& rest, std::vector<int>& numbers) const {
    const Word& word = rest.front();
    // This moves only the view, so word still refers to the caller's words.
    rest = rest.subspan(1);
    for (const std::string& alternative : Alternatives(type)) {
        // Cases are tried before Lookup, and the first alternative that fits wins, so the order
        // within the type matters.
        if (const EnumCase* chosen = schema_.FindCase(alternative, word.text)) {
            numbers.push_back(chosen->number);
            ReadArguments(*chosen, word.where, rest, numbers);
            return;
        }
        if (const std::optional<int> number = Lookup(alternative, word)) {
            numbers.push_back(*number);
            return;
        }
    }
    Fail(word.where, "expected " + Describe(type, word.where) + ", not " + Quoted(word.text));
}

void NumberReader::ReadArguments(const EnumCase& chosen, const Location& where, Rest& rest,
                                 std::vector<int>& numbers) const {
    for (const std::string& argument : chosen.arguments) {
        const bool isOptional = argument.starts_with('[');
        const std::string type = isOptional ? argument.substr(1, argument.size() - 2) : argument;
        // A fixed argument adds its number without using a word. A case numbered 3 with the
        // arguments 0 and [int] gives 3, 0 when it stands alone and 3, 0, 5 when followed by 5.
        if (const std::optional<int> fixed = ParseInteger(type)) {
            numbers.push_back(*fixed);
        } else if (rest.empty()) {
            // An optional argument that is left out adds nothing, so the list is shorter. It can
            // be left out only where the words end; otherwise the next word is read as its value.
            if (!isOptional) Fail(where, Quoted(chosen.name) + " needs " + Describe(type, where));
        } else if (const std::optional<int> reference = ScriptArgument(rest.front().text)) {
            numbers.push_back(*reference);
            rest = rest.subspan(1);
        } else {
            Read(type, rest, numbers);
        }
    }
}

std::vector<std::string> NumberReader::Alternatives(const std::string& type) const {
    std::vector<std::string> alternatives = Split(type, "|");
    for (std::string& alternative : alternatives) {
        // An alias is replaced whole and not split again, so it must stand for a single type.
        if (schema_.typeAliases.contains(alternative)) alternative = schema_.typeAliases.at(alternative);
    }
    return alternatives;
}

std::optional<int> NumberReader::Lookup(const std::string& type, const Word& word) const {
    if (type == "none") return word.text == type ? std::optional(NONE) : std::nullopt;
    if (const std::optional<Range> range = IntegerRange(type, word.where)) {
        const std::optional<int> number = ParseInteger(word.text);
        // A number out of range gives no result rather than a failure, so that Read can try the
        // next alternative.
        return number && range->Holds(*number) ? number : std::nullopt;
    }
    // A table takes precedence over an index list of the same name.
    if (const auto table = rows_.find(type); table != rows_.end()) {
        const auto row = std::ranges::find(table->second, word.text, &RowSource::name);
        return row != table->second.end() ? std::optional(row->number) : std::nullopt;
    }
    const IndexEntry* entry = IndexListOf(index_, type).Find(word.text);
    return entry ? std::optional(entry->number) : std::nullopt;
}

std::string NumberReader::Describe(const std::string& type, const Location& where) const {
    std::vector<std::string> choices;
    // Aliases are resolved here too, so the message names the real types: "none|int" reads "none
    // or a number".
    for (const std::string& alternative : Alternatives(type)) {
        if (const std::optional<Range> range = IntegerRange(alternative, where)) {
            choices.push_back(alternative == "int" ? "a number" : "a number (" + range->ToString() + ")");
        } else if (rows_.contains(alternative)) {
            choices.push_back("a row of the table " + alternative);
        } else if (schema_.enums.contains(alternative)) {
            choices.push_back("a case of the enum " + alternative);
        } else {
            choices.push_back(alternative == "none" ? alternative : "a name from the index list " + alternative);
        }
    }
    return Join(choices, " or ");
}

}  // namespace brix::content
