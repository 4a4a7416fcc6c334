// Names the exceptions that the game catches and ignores, each only once, with the form that was on top.
#pragma once

#include <string>

namespace brix::lab::error_log {

// Once the application has started, since that sends them to its own log.
void Watch();
void PrintNew(const std::string& where);

}  // namespace brix::lab::error_log
