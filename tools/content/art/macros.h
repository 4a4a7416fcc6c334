// The shorthand of art files: `define`, `for`, `if`, `let` and $variables are expanded before anything else reads them.
#pragma once

#include <map>

#include "content/core/source.h"

namespace brix::content {

class Macros {
public:
    // Removes the top-level `define` statements from the outline and remembers them.
    void Collect(std::vector<Statement>& outline);
    std::vector<Statement> Expand(const std::vector<Statement>& outline) const;

private:
    using Variables = std::map<std::string, std::string>;
    class Expansion;

    std::map<std::string, Statement> definitions_;
};

}  // namespace brix::content
