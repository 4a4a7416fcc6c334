// What the engine throws. The text is one line that a player could be shown.
#pragma once

#include <stdexcept>

namespace brix::engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace brix::engine
