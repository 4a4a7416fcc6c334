// An error of the user interface, with the status codes of the phone's.
#pragma once

#include "framework/base/exceptions.h"

namespace brix {

class UIException : public Exception {
public:
    static constexpr int UNDEFINED = 0;
    static constexpr int ILLEGAL_STATE = 1;
    static constexpr int NO_RESOURCES = 2;
    static constexpr int BUSY_RESOURCE = 3;
    static constexpr int UNSUPPORTED_FORMAT = 4;

    int GetStatus() const { return -1; }
};

}  // namespace brix
