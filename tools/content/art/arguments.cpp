/*
 * Splits a statement into its values and options and works out the formulas in them. Arguments
 * sorts the words once; Next, Flag and the option readers then take out what they return, so
 * asking for an option twice finds nothing the second time, and Finish fails on what is left. The
 * Evaluate functions split lists and ranges first and give each part to a Calculator. That is a
 * recursive descent parser, in which Sum, Product and Factor eat from the front of rest_.
 */
#include "content/art/arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace brix::content {
namespace {

// Nothing in a picture is this large; the limit keeps a slip of the finger from eating all memory.
constexpr double LARGEST_NUMBER = 20000;

class Calculator {
public:
    Calculator(std::string_view text, const Location& where) : text_(text), rest_(text), where_(where) {}

    double Run() {
        const double value = Sum();
        // The comparison is also false for NaN and infinity, so 1/0 is refused here and not in
        // Product.
        Require(rest_.empty() && std::abs(value) <= LARGEST_NUMBER);
        return value;
    }

private:
    double Sum() {
        double value = Product();
        while (rest_.starts_with('+') || rest_.starts_with('-')) {
            // The sign is left for Product to take as its own: in 5-2*3 it reads -2*3 as -6,
            // giving -1.
            value += Product();
        }
        return value;
    }

    double Product() {
        const bool negative = !Take("+") && Take("-");
        double value = Factor();
        while (true) {
            if (Take("*")) {
                value *= Factor();
            } else if (Take("/")) {
                value /= Factor();
            } else if (Take("%")) {
                // The result has the sign of the left side: (-7)%4 is -3, not 1.
                value = std::fmod(value, Factor());
            } else {
                return negative ? -value : value;
            }
        }
    }

    double Factor() {
        constexpr double DEGREE = std::numbers::pi / 180;
        // A second sign lands here, as Product takes only one: 3--2 is 5.
        if (Take("-")) return -Factor();
        if (Take("(")) return Bracketed();
        if (Take("floor(")) return std::floor(Bracketed());
        if (Take("abs(")) return std::abs(Bracketed());
        if (Take("sin(")) return std::sin(Bracketed() * DEGREE);
        if (Take("cos(")) return std::cos(Bracketed() * DEGREE);
        double value = 0;
        const auto result = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        Require(result.ec == std::errc());
        rest_.remove_prefix(static_cast<std::size_t>(result.ptr - rest_.data()));
        return value;
    }

    double Bracketed() {
        const double value = Sum();
        Require(Take(")"));
        return value;
    }

    bool Take(std::string_view token) {
        const bool found = rest_.starts_with(token);
        rest_.remove_prefix(found ? token.size() : 0);
        return found;
    }

    void Require(bool condition) const {
        if (!condition) Fail(where_, "expected a number, not " + Quoted(text_));
    }

    std::string_view text_;
    std::string_view rest_;
    const Location& where_;
};

}  // namespace

double Evaluate(std::string_view expression, const Location& where) {
    return Calculator(expression, where).Run();
}

int EvaluateInteger(std::string_view expression, const Location& where) {
    // Halves round away from zero, 2.5 to 3 and -2.5 to -3. The limit in Run keeps the result
    // within an int.
    return static_cast<int>(std::lround(Evaluate(expression, where)));
}

// A count of 0 allows any length.
std::vector<double> EvaluateList(std::string_view list, std::size_t count, const Location& where) {
    std::vector<double> values;
    for (const std::string& item : Split(list, ",")) {
        values.push_back(Evaluate(item, where));
    }
    if (count != 0 && values.size() != count) {
        Fail(where, "expected " + std::to_string(count) + " numbers with commas between them, not " + Quoted(list));
    }
    return values;
}

std::vector<int> EvaluateSequence(std::string_view sequence, const Location& where) {
    std::vector<int> values;
    for (const std::string& item : Split(sequence, ",")) {
        const std::vector<std::string> ends = Split(item, "..");
        const int last = EvaluateInteger(ends.back(), where);
        values.push_back(EvaluateInteger(ends.front(), where));
        // Counts up or down: `0..2,5,3..1` gives 0, 1, 2, 5, 3, 2, 1. A lone number is both its
        // ends and is added once.
        while (values.back() != last) {
            values.push_back(values.back() + (values.back() < last ? 1 : -1));
        }
    }
    return values;
}

Range EvaluateRange(std::string_view range, const Location& where) {
    const std::vector<std::string> ends = Split(range, "..");
    if (ends.size() == 2) {
        const Range result{Evaluate(ends[0], where), Evaluate(ends[1], where)};
        if (result.Length() > 0) return result;
    }
    Fail(where, "expected a rising range such as 3..12, not " + Quoted(range));
}

Arguments::Arguments(const Statement& statement) : where_(statement.where), verb_(statement.Verb()) {
    // The first word is the verb, so a statement needs at least one word.
    for (auto word = statement.words.begin() + 1; word != statement.words.end(); ++word) {
        // The search starts at the second character, so `=x` stays a value, as does a quoted word.
        // Only the first equals sign found splits: a=b=c is key a with value b=c.
        const std::size_t equals = word->find('=', 1);
        if (equals == std::string::npos || word->starts_with('"')) {
            values_.push_back(*word);
        } else {
            options_.emplace_back(word->substr(0, equals), word->substr(equals + 1));
        }
    }
}

std::string Arguments::Peek() const {
    return values_.empty() ? "" : values_.front();
}

bool Arguments::NumberFollows() const {
    const std::string word = Peek();
    // An expression can start with a name, as floor(7/2) does, so a bracket anywhere counts too.
    return word.find_first_of("0123456789-.") == 0 || word.find('(') != std::string::npos;
}

std::string Arguments::Next(const char* what) {
    if (values_.empty()) {
        Fail(where_, Quoted(verb_) + " needs " + what);
    }
    std::string value = std::move(values_.front());
    values_.erase(values_.begin());
    return value;
}

bool Arguments::Flag(std::string_view name) {
    // Looks at all the values left, so a positional word that could equal the flag's name must be
    // taken with Next first.
    return std::erase(values_, name) > 0;
}

std::optional<std::string> Arguments::Option(std::string_view key) {
    std::optional<std::string> value;
    for (const auto& option : options_) {
        if (option.first == key) value = option.second;
    }
    // Removes repeats too, after the last of them has won, so Finish does not report the others.
    std::erase_if(options_, [&](const auto& option) { return option.first == key; });
    return value;
}

double Arguments::Number(std::string_view key, double otherwise) {
    const auto value = Option(key);
    return value ? Evaluate(*value, where_) : otherwise;
}

int Arguments::Integer(std::string_view key, int otherwise) {
    return Integers(key, {otherwise}).front();
}

// The default also fixes how many numbers the option must have, so it needs at least one itself.
std::vector<int> Arguments::Integers(std::string_view key, std::vector<int> otherwise) {
    if (const auto list = Option(key)) {
        const std::vector<double> values = EvaluateList(*list, otherwise.size(), where_);
        std::transform(values.begin(), values.end(), otherwise.begin(), [](double v) { return std::lround(v); });
    }
    return otherwise;
}

// Gives the position in `choices`, so callers depend on their order; -1 means that the option is
// absent.
int Arguments::Choice(std::string_view key, const std::vector<std::string>& choices) {
    const auto value = Option(key);
    if (!value) {
        return -1;
    }
    std::string known;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] == *value) return static_cast<int>(i);
        known += " " + choices[i];
    }
    Fail(where_, Quoted(key) + " is one of:" + known);
}

void Arguments::Finish() const {
    if (!values_.empty() || !options_.empty()) {
        Fail(where_,
             Quoted(verb_) + " does not take " + Quoted(values_.empty() ? options_.front().first + "=" : Peek()));
    }
}

}  // namespace brix::content
