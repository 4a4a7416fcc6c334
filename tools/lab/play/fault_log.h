// Names what goes wrong in a run, each offender only once: the faults of drawing, and the exceptions that the game
// catches and ignores, with the form that was on top.
#pragma once

#include <string>

#include "framework/media/media_diagnostics.h"

namespace brix::lab::fault_log {

// Once the application has started, since that sends the exceptions to its own log.
void Watch();
void PrintNew(const std::string& where);
// Of those printed.
int CountOffenders(MediaDiagnostics::Fault fault);

}  // namespace brix::lab::fault_log
