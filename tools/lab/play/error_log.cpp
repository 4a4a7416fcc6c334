/*
 * Collects the exceptions that the game ignores and prints them on request. Watch installs Note as
 * their sink, Note queues each new text under the mutex, and PrintNew empties that queue.
 */
#include "lab/play/error_log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

#include "engine/engine.h"
#include "framework/base/exceptions.h"
#include "framework/forms/form_manager_base.h"

namespace brix::lab::error_log {
namespace {

std::mutex mutex;
std::set<std::string> known;
std::vector<std::string> unprinted;

void Note(const std::exception& error) {
    std::string text = Describe(error).ToUtf8();
    if (engine::Engine::Get().IsMainThread()) {
        if (const Ref<FormBase> top = FormManagerBase::FindTopForm()) text += " [" + top->ToString().ToUtf8() + "]";
    }
    const std::lock_guard lock(mutex);
    // The text already carries the top form, so one exception met under two forms is listed twice.
    if (known.insert(text).second) unprinted.push_back(text);
}

}  // namespace

void Watch() {
    SetIgnoredExceptionSink(Note);
}

void PrintNew(const std::string& where) {
    const std::lock_guard lock(mutex);
    for (const std::string& text : unprinted) std::printf("%s: error: %s\n", where.c_str(), text.c_str());
    unprinted.clear();
}

}  // namespace brix::lab::error_log
