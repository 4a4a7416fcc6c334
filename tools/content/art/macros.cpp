/*
 * Expands the shorthand of an outline into plain statements. Definitions must be collected before
 * the outline that uses them is expanded. Expansion goes through the statements in order, replaces
 * the variables in a line's words and then acts on the verb that results. Scope rests on copying:
 * a nested block runs on a copy of the expansion around it and drops its own variables at the end.
 * The lines below a macro call are expanded first, in the caller's scope, and handed over as the
 * macro's body.
 */
#include "content/art/macros.h"

#include <algorithm>

#include "content/art/arguments.h"

namespace brix::content {
namespace {

constexpr int DEEPEST_CALL = 32;

// The lines below these verbs are pixels, which may well spell a keyword.
bool HoldsPixels(const Statement& statement) {
    return statement.Verb() == "grid" || statement.Verb() == "pixels" || statement.Verb() == "font";
}

// `open` must be the place of an opening bracket. Round and curly brackets share one depth, so in
// "$(a+(b))" a search from 1 passes the inner pair and returns 7.
std::size_t FindClosingBracket(const std::string& word, std::size_t open, const Location& where) {
    int depth = 0;
    for (std::size_t at = open; at < word.size(); ++at) {
        depth += (word[at] == '(' || word[at] == '{') - (word[at] == ')' || word[at] == '}');
        if (depth == 0) return at;
    }
    Fail(where, "a closing bracket is missing in " + Quoted(word));
}

// `is` and `isnt` compare the words as text, so 1.0 and 1 differ, while < and > work out both
// sides as numbers.
bool Holds(const Statement& test) {
    const std::vector<std::string>& words = test.words;
    if (words.size() == 4) {
        if (words[2] == "is") return words[1] == words[3];
        if (words[2] == "isnt") return words[1] != words[3];
        if (words[2] == "<") return Evaluate(words[1], test.where) < Evaluate(words[3], test.where);
        if (words[2] == ">") return Evaluate(words[1], test.where) > Evaluate(words[3], test.where);
    }
    Fail(test.where, "expected: if A is B, if A isnt B, if A < B or if A > B");
}

}  // namespace

// One block of statements with the variables in force there.
class Macros::Expansion {
public:
    explicit Expansion(const Macros& macros) : macros_(macros) {}

    // Takes a copy, so that a `let` ends with its block.
    static void Run(Expansion expansion, const std::vector<Statement>& block, std::vector<Statement>& out) {
        for (const Statement& statement : block) {
            expansion.Add(statement, out);
        }
    }

private:
    void Add(const Statement& source, std::vector<Statement>& out) {
        Statement line{source.where, {}, {}};
        for (const std::string& word : source.words) {
            line.words.push_back(Substitute(word, line.where));
        }
        if (line.Verb() == "for") {
            Repeat(line, source.children, out);
        } else if (line.Verb() == "if" || line.Verb() == "else") {
            // An `else` reverses the last test of its own block. A test in a nested block changes
            // only the copy that Run was given, so it cannot mislead an `else` out here.
            lastTestHeld_ = line.Verb() == "if" ? Holds(line) : !lastTestHeld_;
            if (lastTestHeld_) Run(*this, source.children, out);
        } else if (line.Verb() == "let") {
            Arguments arguments(line);
            // The words were substituted before any variable is set, so in `let a=1 b=$a` b gets
            // the earlier a.
            for (auto& [name, value] : arguments.TakeOptions()) variables_[name] = value;
            arguments.Finish();
        } else if (line.Verb() == "body") {
            // These lines were expanded at the call, so the macro's own variables do not reach
            // into them. Writing `body` twice gives two copies.
            if (body_) out.insert(out.end(), body_->begin(), body_->end());
        } else {
            if (HoldsPixels(line)) {
                line.children = source.children;
            } else {
                Run(*this, source.children, line.children);
            }
            AddOrCall(std::move(line), out);
        }
    }

    void Repeat(const Statement& loop, const std::vector<Statement>& block, std::vector<Statement>& out) const {
        if (loop.words.size() < 4 || loop.words[2] != "in") {
            Fail(loop.where, "expected: for NAME in VALUES");
        }
        std::vector<std::string> values;
        for (auto word = loop.words.begin() + 3; word != loop.words.end(); ++word) {
            if (word->find("..") == std::string::npos || word->starts_with('"')) {
                values.push_back(*word);
            } else {
                for (const int number : EvaluateSequence(*word, loop.where)) values.push_back(std::to_string(number));
            }
        }
        const std::vector<std::string> names = Split(loop.words[1], ",");
        Expansion inner = *this;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // With one name a value keeps its commas; with several it is taken apart. `for x,y in
            // 1,2 3,4` sets x and y to 1 and 2 with x_index 0, then to 3 and 4 with x_index 1.
            const std::vector<std::string> parts = names.size() > 1 ? Split(values[i], ",") : std::vector{values[i]};
            if (parts.size() != names.size()) {
                Fail(loop.where, Quoted(values[i]) + " does not match " + Quoted(loop.words[1]));
            }
            for (std::size_t k = 0; k < names.size(); ++k) inner.variables_[names[k]] = parts[k];
            inner.variables_[names.front() + "_index"] = std::to_string(i);
            // Run gets a copy, so a `let` in one round is gone in the next.
            Run(inner, block, out);
        }
    }

    void AddOrCall(Statement line, std::vector<Statement>& out) const {
        const auto macro = macros_.definitions_.find(line.Verb());
        if (macro == macros_.definitions_.end()) {
            out.push_back(std::move(line));
            return;
        }
        // The outermost expansion has depth 0, so 32 calls may nest and the next one fails.
        if (depth_ == DEEPEST_CALL) {
            Fail(line.where, Quoted(line.Verb()) + " calls itself without end");
        }
        Expansion inner(macros_);
        inner.depth_ = depth_ + 1;
        // Points into `line`, which lives until this method returns, so `inner` and its copies
        // must not outlast the call.
        inner.body_ = &line.children;
        inner.variables_ = variables_;
        inner.Bind(macro->second, line);
        std::vector<Statement> expanded;
        Run(inner, macro->second.children, expanded);
        for (Statement& statement : expanded) {
            Relocate(statement, line.where);
            out.push_back(std::move(statement));
        }
    }

    // Skips `define` and the macro's name, then fills the parameters from left to right. One with
    // a default is set by name or not at all, and its default may use the parameters before it.
    // For `define post x h=$x`, the call `post 3` gives 3 and 3, and `post 3 h=5` gives 3 and 5.
    void Bind(const Statement& macro, const Statement& call) {
        Arguments arguments(call);
        for (auto word = macro.words.begin() + 2; word != macro.words.end(); ++word) {
            const std::size_t equals = word->find('=');
            const std::string name = word->substr(0, equals);
            if (const auto given = arguments.Option(name)) {
                variables_[name] = *given;
            } else {
                variables_[name] = equals == std::string::npos ? arguments.Next(name.c_str())
                                                               : Substitute(word->substr(equals + 1), macro.where);
            }
        }
        arguments.Finish();
    }

    // A mistake inside a macro from another file is nearly always a wrong argument, so it is reported at the call.
    static void Relocate(Statement& statement, const Location& call) {
        if (statement.where.file != call.file) statement.where = call;
        for (Statement& child : statement.children) Relocate(child, call);
    }

    std::string Substitute(const std::string& word, const Location& where) const {
        const std::size_t dollar = word.find('$');
        if (dollar == std::string::npos || dollar + 1 == word.size()) {
            return word;
        }
        std::size_t end = dollar + 1;
        std::string value = "$";
        if (word[end] == '(' || word[end] == '{') {
            end = FindClosingBracket(word, end, where) + 1;
            // In "a$(1+2)b" the bracket opens at 2 and `end` is 7, so three characters are cut out
            // and the word becomes "a3b". The inside is substituted first: with i as 2,
            // "${wall$i}" looks up wall2.
            const std::string inside = Substitute(word.substr(dollar + 2, end - dollar - 3), where);
            value = word[dollar + 1] == '(' ? std::to_string(EvaluateInteger(inside, where)) : ValueOf(inside, where);
        } else if (word[end] == '$') {
            ++end;
        } else if (IsNameCharacter(word[end])) {
            while (end < word.size() && IsNameCharacter(word[end])) ++end;
            value = ValueOf(word.substr(dollar + 1, end - dollar - 1), where);
        }
        return word.substr(0, dollar) + value + Substitute(word.substr(end), where);
    }

    // A sum comes back in brackets, so that "$width*2" doubles all of it.
    std::string ValueOf(const std::string& name, const Location& where) const {
        const auto variable = variables_.find(name);
        if (variable == variables_.end()) {
            Fail(where, "unknown variable " + Quoted("$" + name));
        }
        const std::string& value = variable->second;
        // An operator counts only after the first character, so -5 stays bare, and 1..5 is left
        // alone as a range. With width as 3+4, "$width*2" becomes (3+4)*2, which is 14 and not 11.
        const bool isSum = value.find_first_not_of("0123456789.+-*/%()") == std::string::npos &&
                           value.find("..") == std::string::npos &&
                           value.find_first_of("+-*/%", 1) != std::string::npos;
        return isSum ? "(" + value + ")" : value;
    }

    const Macros& macros_;
    Variables variables_;
    const std::vector<Statement>* body_ = nullptr;
    int depth_ = 0;
    bool lastTestHeld_ = true;
};

// Names add up over several calls, so a name can be defined only once in all the outlines
// collected here.
void Macros::Collect(std::vector<Statement>& outline) {
    for (const Statement& statement : outline) {
        if (statement.Verb() != "define") {
            continue;
        }
        const auto [entry, isNew] = definitions_.emplace(Arguments(statement).Next("a name"), statement);
        if (!isNew) {
            Fail(statement.where, Quoted(entry->first) + " is already defined at " + entry->second.where.ToString());
        }
    }
    std::erase_if(outline, [](const Statement& statement) { return statement.Verb() == "define"; });
}

std::vector<Statement> Macros::Expand(const std::vector<Statement>& outline) const {
    std::vector<Statement> expanded;
    Expansion::Run(Expansion(*this), outline, expanded);
    return expanded;
}

}  // namespace brix::content
