/*
 * Gathers faults from two sides and prints each once. Exceptions are pushed in through Note as
 * they happen, while drawing faults wait in MediaDiagnostics until PrintNew fetches them.
 */
#include "lab/play/fault_log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "engine/engine.h"
#include "framework/base/exceptions.h"
#include "framework/forms/form_manager_base.h"

namespace brix::lab::fault_log {
namespace {

using MediaDiagnostics::Fault;

constexpr std::pair<Fault, const char*> kFaultNames[] = {
    {Fault::MissingResource, "missing art"},
    {Fault::Untranslated, "untranslated"},
    {Fault::TextOverflow, "overflow"},
    {Fault::TextShrunk, "shrunk"},
};

// Kept for the whole run and touched only by PrintNew and CountOffenders, not by Note, so the
// mutex does not cover it.
std::map<Fault, std::set<std::string>> offenders;

// Exceptions come from workers too.
std::mutex mutex;
std::set<std::string> known;
std::vector<std::string> unprinted;

void Note(const std::exception& error) {
    std::string text = Describe(error).ToUtf8();
    if (engine::Engine::Get().IsMainThread()) {
        if (const Ref<FormBase> top = FormManagerBase::FindTopForm()) text += " [" + top->ToString().ToUtf8() + "]";
    }
    const std::lock_guard lock(mutex);
    if (known.insert(text).second) unprinted.push_back(text);
}

}  // namespace

void Watch() {
    SetIgnoredExceptionSink(Note);
}

void PrintNew(const std::string& where) {
    for (const auto& [fault, label] : kFaultNames) {
        for (const auto& finding : MediaDiagnostics::Findings(fault)) {
            const std::string subject = finding.subject.ToUtf8();
            if (offenders[fault].insert(subject).second)
                std::printf("%s: %s: %s\n", where.c_str(), label, subject.c_str());
        }
    }
    // The offenders outlive this, so a subject found again later is not printed twice.
    MediaDiagnostics::Reset();

    const std::lock_guard lock(mutex);
    for (const std::string& text : unprinted) std::printf("%s: error: %s\n", where.c_str(), text.c_str());
    unprinted.clear();
}

// Counts distinct subjects, not sightings, and only what PrintNew has already taken in; exceptions
// are not among them. A fault never met gives 0.
int CountOffenders(Fault fault) {
    return static_cast<int>(offenders[fault].size());
}

}  // namespace brix::lab::fault_log
