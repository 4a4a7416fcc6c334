#include "framework/media/media_diagnostics.h"

#include <algorithm>
#include <mutex>

#include "framework/base/exceptions.h"
#include "framework/platform/log.h"

namespace brix::MediaDiagnostics {
namespace {

// Texts that hold changing numbers must not grow the tally for ever.
constexpr std::size_t MAX_FINDINGS = 512;
// Widths are fractional and boxes whole.
constexpr float OVERFLOW_TOLERANCE = 1;

struct Tally {
    int count = 0;
    std::vector<Finding> findings;
};

std::mutex mutex;
Tally missingResources;
Tally textOverflows;

Tally& TallyOf(Fault fault) {
    return fault == Fault::MissingResource ? missingResources : textOverflows;
}

String Describe(Fault fault, const String& subject) {
    return (fault == Fault::MissingResource ? "Missing resource: " : "Text wider than its box: ") + subject;
}

// True when the subject is new.
bool Record(Fault fault, const String& subject) {
    const std::lock_guard lock(mutex);
    Tally& tally = TallyOf(fault);
    ++tally.count;
    const auto known = std::ranges::find(tally.findings, subject, &Finding::subject);
    if (known != tally.findings.end()) {
        ++known->count;
        return false;
    }
    if (tally.findings.size() == MAX_FINDINGS) return false;
    tally.findings.push_back({subject, 1});
    return true;
}

}  // namespace

void Report(Fault fault, const String& subject) {
    if (Record(fault, subject)) Log::Info(Describe(fault, subject));
}

void ThrowMissing(const String& subject) {
    ReportMissing(subject);
    throw NullReferenceException(Describe(Fault::MissingResource, subject));
}

void CheckTextFits(const String& text, float textWidth, float boxWidth) {
    if (textWidth > boxWidth + OVERFLOW_TOLERANCE) Report(Fault::TextOverflow, text);
}

int Count(Fault fault) {
    const std::lock_guard lock(mutex);
    return TallyOf(fault).count;
}

std::vector<Finding> Findings(Fault fault) {
    const std::lock_guard lock(mutex);
    return TallyOf(fault).findings;
}

void Reset() {
    const std::lock_guard lock(mutex);
    missingResources = {};
    textOverflows = {};
}

}  // namespace brix::MediaDiagnostics
