#include "content/core/diagnostics.h"

namespace brix::content {

std::string Location::ToString() const {
    return line > 0 ? file + ":" + std::to_string(line) : file;
}

ContentError::ContentError(const Location& where, const std::string& message)
    : std::runtime_error(where.ToString() + ": error: " + message) {}

void Fail(const Location& where, const std::string& message) {
    throw ContentError(where, message);
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

}  // namespace brix::content
