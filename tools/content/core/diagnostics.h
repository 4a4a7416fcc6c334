// How the content compiler tells an author what is wrong, and where.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace brix::content {

struct Location {
    std::string file;
    int line = 0;  // From 1; 0 stands for the file as a whole.

    // "file:line", as editors expect it.
    std::string ToString() const;
};

// A mistake in the sources. what() reads "file:line: error: message".
class ContentError : public std::runtime_error {
public:
    ContentError(const Location& where, const std::string& message);
};

[[noreturn]] void Fail(const Location& where, const std::string& message);

std::string Quoted(std::string_view text);

}  // namespace brix::content
