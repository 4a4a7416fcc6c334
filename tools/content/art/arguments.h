// Reads the words after a statement's verb: first values in a fixed order, then flags and key=value options in any.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/core/source.h"

namespace brix::content {

// Any number may be a sum, written without blanks: + - * / % ( ), and floor(), abs(), sin() and cos() in degrees.
double Evaluate(std::string_view expression, const Location& where);
int EvaluateInteger(std::string_view expression, const Location& where);
// "1,2.5,3"; a `count` of 0 takes any number of them.
std::vector<double> EvaluateList(std::string_view list, std::size_t count, const Location& where);
// "0,2,5..7" gives 0 2 5 6 7; a run may also count down.
std::vector<int> EvaluateSequence(std::string_view sequence, const Location& where);

struct Range {
    double low = 0, high = 0;

    double Length() const { return high - low; }
    double Middle() const { return (low + high) / 2; }
    bool Contains(double value) const { return value >= low && value <= high; }
};

// "3..12"
Range EvaluateRange(std::string_view range, const Location& where);

class Arguments {
public:
    using Options = std::vector<std::pair<std::string, std::string>>;

    explicit Arguments(const Statement& statement);

    const Location& Where() const { return where_; }

    // The next value, or an empty text when none is left.
    std::string Peek() const;
    // Whether the next value is a number, and no name.
    bool NumberFollows() const;
    // `what` names the value in the message for its absence.
    std::string Next(const char* what);
    int NextInteger(const char* what) { return EvaluateInteger(Next(what), where_); }

    bool Flag(std::string_view name);
    std::optional<std::string> Option(std::string_view key);
    double Number(std::string_view key, double otherwise);
    int Integer(std::string_view key, int otherwise);
    // As many integers as `otherwise` has.
    std::vector<int> Integers(std::string_view key, std::vector<int> otherwise);
    // The position of the option's value among the choices; -1 without the option.
    int Choice(std::string_view key, const std::vector<std::string>& choices);
    // All the options that nothing has asked for.
    Options TakeOptions() { return std::exchange(options_, {}); }

    // Fails if a word was left unread.
    void Finish() const;

private:
    Location where_;
    std::string verb_;
    std::vector<std::string> values_;
    Options options_;
};

}  // namespace brix::content
