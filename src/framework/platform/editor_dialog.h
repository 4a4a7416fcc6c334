// In the editor, dialogs are shown by a tool program in the working folder.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::engine {
class ChildProcess;
}

namespace brix::util::Dialog {

// Called on a thread of its own.
using OnClosed = std::function<void()>;

// `values` are the kind ("dialog", "ime", "input", "lang" or "web") and its arguments; null ones are left out.
// Answers the tool's tokens; null outside the editor, for "web" (which does not wait) and when the tool has no answer.
Array<String> ShowEditorDialog(const std::vector<String>& values, OnClosed onClosed = {});

// The tool that is running, or null. Main thread only.
std::shared_ptr<engine::ChildProcess> LastProcess();
// Ends the tools that were left running.
void EndStrayProcesses();

}  // namespace brix::util::Dialog
